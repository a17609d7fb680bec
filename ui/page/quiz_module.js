// The compiled quiz's web glue: instantiates ppl_quiz.wasm with what it
// imports and hands its exports to the page.  The module imports the page's
// few DOM operations (ui/host/page.h, import module "page"), each handed to
// the page adapter (page.js) with its texts decoded from the module's
// memory, and two runtime calls.  Texts cross as UTF-8 bytes with a length.

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// The instantiated quiz: every export as `_name` (quiz_start as
// _quiz_start, ...) and UTF8ToString(pointer, maxBytes), which reads a text
// from the module's memory up to its NUL or `maxBytes` bytes.
export function instantiateQuiz(compiled, page) {
  let memory = null;
  // A fresh view each time: the memory's buffer changes when it grows.
  const bytes = () => new Uint8Array(memory.buffer);
  const text = (pointer, length) => decoder.decode(bytes().subarray(pointer, pointer + length));

  const imports = {
    page: {
      element: (id, length) => page.element(text(id, length)),
      set_text: (element, pointer, length) => page.setText(element, text(pointer, length)),
      set_color: (element, which, r, g, b, a) => page.setColor(element, which, r, g, b, a),
      set_hidden: (element, hidden) => page.setHidden(element, hidden !== 0),
      is_hidden: (element) => (page.isHidden(element) ? 1 : 0),
      control_count: () => page.controlCount(),
      // Writes the handler's name into the module's buffer (as much as fits)
      // and returns its length in bytes, or more than `capacity` when it was
      // cut short.
      control_handler: (control, buffer, capacity) => {
        const name = page.controlHandler(control);
        const room = bytes().subarray(buffer, buffer + Math.max(capacity, 0));
        const { read, written } = encoder.encodeInto(name, room);
        return read < name.length ? capacity + 1 : written;
      },
      bind_control: (control) => page.bindControl(control),
      log: (error, pointer, length) => page.log(error !== 0, text(pointer, length)),
      quit: () => page.quit(),
      random_word: () => page.randomWord(),
    },
    // Growth needs nothing here: every read takes a fresh view.
    env: { emscripten_notify_memory_growth: () => {} },
    // Reached only when the C++ runtime aborts.
    wasi_snapshot_preview1: {
      proc_exit: (code) => {
        throw new Error(`the quiz stopped (exit code ${code})`);
      },
    },
  };

  // At once, not through one more promise: the module is compiled already,
  // and the question comes a task sooner.
  const instance = new WebAssembly.Instance(compiled, imports);
  const { exports } = instance;
  memory = exports.memory;
  exports._initialize();

  const quiz = {
    UTF8ToString(pointer, maxBytes = Infinity) {
      if (!pointer) return '';
      const all = bytes();
      let end = pointer;
      const limit = Math.min(all.length, pointer + maxBytes);
      while (end < limit && all[end] !== 0) end += 1;
      return decoder.decode(all.subarray(pointer, end));
    },
  };
  for (const [name, value] of Object.entries(exports)) {
    if (typeof value === 'function') quiz[`_${name}`] = value;
  }
  return quiz;
}
