// What the page calls: start the quiz, deliver a tap, and read what the
// scene dresses the screen with (the answer cues, whether the menu is open,
// the active bank, the place in the cycle and the row's explanation).
// The host lives as long as the page.

#include <emscripten/emscripten.h>

#include <cstdint>

#include "ui/host/scene_host.h"

namespace {

ui::SceneHost* g_host = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void quiz_start() {
  if (g_host != nullptr) return;
  g_host = new ui::SceneHost();
  g_host->Start();
}

EMSCRIPTEN_KEEPALIVE void quiz_tap(int control) {
  if (g_host != nullptr) g_host->Tap(control);
}

EMSCRIPTEN_KEEPALIVE void quiz_end() {
  if (g_host != nullptr) g_host->End();
}

// 0 resting, 1 right (green), 2 wrong (red), for answer 0..3.
EMSCRIPTEN_KEEPALIVE int quiz_answer_cue(int answer) {
  return g_host != nullptr ? static_cast<int>(g_host->Cue(answer)) : 0;
}

EMSCRIPTEN_KEEPALIVE int quiz_menu_open() { return g_host != nullptr && g_host->MenuOpen(); }

// The active bank's name, a NUL-terminated text that lives with its bank
// (or an empty literal before start-up).
EMSCRIPTEN_KEEPALIVE const char* quiz_bank_name() {
  return g_host != nullptr ? g_host->Controller().View().BankName().data() : "";
}

EMSCRIPTEN_KEEPALIVE int32_t quiz_place() {
  return g_host != nullptr ? g_host->Controller().View().Place() : 0;
}

EMSCRIPTEN_KEEPALIVE int32_t quiz_row_count() {
  return g_host != nullptr ? g_host->Controller().View().RowCount() : 0;
}

// The explanation of the row on screen: its UTF-8 bytes and their length.
EMSCRIPTEN_KEEPALIVE const char* quiz_explanation() {
  return g_host != nullptr ? g_host->Controller().View().Explanation().data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int quiz_explanation_length() {
  return g_host != nullptr ? static_cast<int>(g_host->Controller().View().Explanation().size()) : 0;
}

}  // extern "C"
