// The page adapter that the compiled quiz talks to (through quiz_module.js):
// elements by id as small handles, texts set as textContent (never markup),
// colours and the `hidden` setting, the scene's controls in document order,
// the browser console as the debug log, and the browser's random source.

// A widget colour (four channels from 0 to 1) as a CSS colour.
export function cssColor(r, g, b, a) {
  const channel = (c) => Math.round(Math.min(Math.max(c, 0), 1) * 255);
  const rgb = `${channel(r)}, ${channel(g)}, ${channel(b)}`;
  return channel(a) === 255 ? `rgb(${rgb})` : `rgba(${rgb}, ${a})`;
}

// `onQuit` ends the run; `onBind(control, element)` learns which element is
// bound control number `control`.  Log lines written before `releaseLog()`
// (those of the start-up step) are held and then written in order, so that
// writing them does not delay the first question on screen.
export function createPage({ onQuit, onBind }) {
  const elements = [];
  const controls = [...document.querySelectorAll('button[data-handler]')];
  let held = [];
  const write = ([error, line]) => {
    if (error) console.error(line);
    else console.log(line);
  };
  return {
    releaseLog() {
      const lines = held;
      held = null;
      lines?.forEach(write);
    },
    element(id) {
      const element = document.getElementById(id);
      if (!element) return -1;
      elements.push(element);
      return elements.length - 1;
    },
    setText(element, text) { elements[element].textContent = text; },
    setColor(element, which, r, g, b, a) {
      const style = elements[element].style;
      if (which === 0) style.color = cssColor(r, g, b, a);
      else style.backgroundColor = cssColor(r, g, b, a);
    },
    setHidden(element, hidden) { elements[element].hidden = hidden; },
    isHidden(element) { return elements[element].hidden; },
    controlCount() { return controls.length; },
    controlHandler(control) { return controls[control].dataset.handler ?? ''; },
    bindControl(control) { onBind(control, controls[control]); },
    log(error, line) {
      if (held) held.push([error, line]);
      else write([error, line]);
    },
    quit() { onQuit(); },
    randomWord() { return crypto.getRandomValues(new Uint32Array(1))[0]; },
  };
}
