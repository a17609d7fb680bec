// What the page calls: start the quiz, deliver a tap, and read what the
// scene dresses the screen with (the answer cues, whether the menu is open,
// the active bank, the place in the cycle, the row's reference, and its
// explanation and notes).  The host lives as long as the page.
//
// A module carries one edition, named by the build (PPL_MODULE_EDITION:
// kEnglish or kFrench): its page is that edition's, and the module holds
// that edition's tables alone.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string_view>

#include "banks/cells_digest.h"
#include "banks/edition.h"
#include "ui/host/scene_host.h"

#ifndef PPL_MODULE_EDITION
#error "the build names the module's edition: PPL_MODULE_EDITION=kEnglish or kFrench"
#endif

namespace {

constexpr banks::Edition kModuleEdition = banks::Edition::PPL_MODULE_EDITION;

ui::SceneHost* g_host = nullptr;

// The teaching text of the row on screen: field 0 its explanation, fields 1
// to 4 the notes on answers 1 to 4; empty before start-up and for any other
// field.  Every explanation and note that the page shows is read here.
std::string_view Teaching(int field) {
  if (g_host == nullptr) return {};
  const quiz::QuizView view = g_host->Controller().View();
  return field == 0 ? view.Explanation() : view.Note(field);
}

// The fingerprint of the module's cells, as 16 hex digits: the page takes a
// teaching file only when it names the same one.
const char* CellsDigestHex() {
  static char hex[17] = {};
  if (hex[0] == '\0') {
    uint64_t digest = banks::kDigestSeed;
    for (const banks::Topic topic : banks::kTopics) {
      digest = banks::DigestCells(digest, banks::TopicRows(kModuleEdition, topic));
    }
    for (int i = 15; i >= 0; --i, digest >>= 4) hex[i] = "0123456789abcdef"[digest & 0xF];
  }
  return hex;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void quiz_start() {
  if (g_host != nullptr) return;
  g_host = new ui::SceneHost(kModuleEdition);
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

// The row on screen as the tables number it: its topic bank's name (a
// NUL-terminated text that lives with the active bank, empty before
// start-up) and its row number there.
EMSCRIPTEN_KEEPALIVE const char* quiz_origin_bank() {
  return g_host != nullptr ? g_host->Controller().View().Origin().bank.data() : "";
}

EMSCRIPTEN_KEEPALIVE int32_t quiz_origin_row() {
  return g_host != nullptr ? g_host->Controller().View().Origin().row : 0;
}

// A field of the row's teaching text (see Teaching): its UTF-8 bytes and
// their length.
EMSCRIPTEN_KEEPALIVE const char* quiz_teaching(int field) { return Teaching(field).data(); }

EMSCRIPTEN_KEEPALIVE const char* quiz_cells_digest() { return CellsDigestHex(); }

EMSCRIPTEN_KEEPALIVE int quiz_teaching_length(int field) {
  return static_cast<int>(Teaching(field).size());
}

}  // extern "C"
