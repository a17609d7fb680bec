#pragma once
// What the page offers the quiz's host: the few DOM operations that the
// platform adapters need, implemented in page_imports.js over the page's own
// scene module.  Elements and controls are small integer handles that the
// page hands out; texts cross as UTF-8 bytes with their length, and reach the
// page as text, never as markup.

#include <cstdint>

extern "C" {

// The element whose id is `id`, or -1 when the scene has none.
int page_element(const char* id, int id_length);

// Sets the element's text (as textContent).
void page_set_text(int element, const char* text, int length);

// Sets a colour of the element: its text colour, or its background colour.
enum PageColor : int { kPageTextColor = 0, kPageBackground = 1 };
void page_set_color(int element, int which, float r, float g, float b, float a);

// Shows or hides the element itself, and reads that setting back.
void page_set_hidden(int element, int hidden);
int page_is_hidden(int element);

// The scene's controls (<button data-handler="...">) in document order, and
// the handler name that control `control` gives: written as UTF-8 into
// `buffer` (at most `capacity` bytes), its full length in bytes returned.
int page_control_count();
int page_control_handler(int control, char* buffer, int capacity);
// Binds a control that names a handler of the quiz; the page then delivers
// its taps with quiz_tap(control).
void page_bind_control(int control);

// A line of the debug log: progress (error 0) or a fault (error 1).
void page_log(int error, const char* line, int length);

// The quit request: the page ends the run.
void page_quit();

// 32 random bits from the browser's cryptographic source, to seed the draw.
uint32_t page_random_word();

}  // extern "C"
