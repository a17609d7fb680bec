#pragma once
// What the page offers the quiz's host: the few DOM operations that the
// platform adapters need.  Each is an import of the module from "page",
// named as below without its "page_" prefix; ui/page/quiz_module.js
// supplies them over the page's own scene adapter.  Elements and controls are small integer handles
// that the page hands out; texts cross as UTF-8 bytes with their length, and reach the page as
// text, never as markup.

#include <cstdint>

// An import of the module: function `name` of the import module "page".
#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {

// The element whose id is `id`, or -1 when the scene has none.
PAGE_IMPORT(element) int page_element(const char* id, int id_length);

// Sets the element's text (as textContent).
PAGE_IMPORT(set_text) void page_set_text(int element, const char* text, int length);

// Sets a colour of the element: its text colour, or its background colour.
enum PageColor : int { kPageTextColor = 0, kPageBackground = 1 };
PAGE_IMPORT(set_color)
void page_set_color(int element, int which, float r, float g, float b, float a);

// Shows or hides the element itself, and reads that setting back.
PAGE_IMPORT(set_hidden) void page_set_hidden(int element, int hidden);
PAGE_IMPORT(is_hidden) int page_is_hidden(int element);

// The scene's controls (<button data-handler="...">) in document order, and
// the handler name that control `control` gives: written as UTF-8 into
// `buffer` (at most `capacity` bytes); returned, its length in bytes, or
// more than `capacity` when it was cut short.
PAGE_IMPORT(control_count) int page_control_count();
PAGE_IMPORT(control_handler) int page_control_handler(int control, char* buffer, int capacity);
// Binds a control that names a handler of the quiz; the page then delivers
// its taps with quiz_tap(control).
PAGE_IMPORT(bind_control) void page_bind_control(int control);

// A line of the debug log: progress (error 0) or a fault (error 1).
PAGE_IMPORT(log) void page_log(int error, const char* line, int length);

// The quit request: the page ends the run.
PAGE_IMPORT(quit) void page_quit();

// 32 random bits from the browser's cryptographic source, to seed the draw.
PAGE_IMPORT(random_word) uint32_t page_random_word();

}  // extern "C"
