// The page's side of ui/host/page.h, linked into the module's JavaScript glue.
// Each import hands over to the page adapter (ui/page/page.js) that the loader
// passes in as Module.page; texts are decoded from the module's memory here.
// (The glue's library format takes plain function expressions.)

mergeInto(LibraryManager.library, {
  page_element: function (id, length) {
    return Module.page.element(UTF8ToString(id, length));
  },
  page_set_text: function (element, text, length) {
    Module.page.setText(element, UTF8ToString(text, length));
  },
  page_set_color: function (element, which, r, g, b, a) {
    Module.page.setColor(element, which, r, g, b, a);
  },
  page_set_hidden: function (element, hidden) {
    Module.page.setHidden(element, hidden !== 0);
  },
  page_is_hidden: function (element) {
    return Module.page.isHidden(element) ? 1 : 0;
  },
  page_control_count: function () {
    return Module.page.controlCount();
  },
  page_control_handler: function (control, buffer, capacity) {
    var name = Module.page.controlHandler(control);
    stringToUTF8(name, buffer, capacity);
    return lengthBytesUTF8(name);
  },
  page_bind_control: function (control) {
    Module.page.bindControl(control);
  },
  page_log: function (error, line, length) {
    Module.page.log(error !== 0, UTF8ToString(line, length));
  },
  page_quit: function () {
    Module.page.quit();
  },
  page_random_word: function () {
    return Module.page.randomWord();
  },
});
