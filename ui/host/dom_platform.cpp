/*
 * Carries the quiz's platform calls over to the page's imports, passing texts as pointer and
 * length, so they need no terminating NUL. An object's visibility is read back from the page,
 * while an image's colour is remembered here. Only the random draw does work of its own.
 */
#include "ui/host/dom_platform.h"

#include <cstdint>

#include "ui/host/page.h"

namespace ui {
namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void DomLabel::SetText(std::string_view text) {
  page_set_text(element_, text.data(), Length(text));
}

void DomLabel::SetTextColor(quiz::ColorF c) {
  page_set_color(element_, kPageTextColor, c.r, c.g, c.b, c.a);
}

void DomImage::SetColor(quiz::ColorF c) {
  page_set_color(element_, kPageBackground, c.r, c.g, c.b, c.a);
  color_ = c;
  colored_ = true;
}

void DomObject::SetShown(bool shown) { page_set_hidden(element_, shown ? 0 : 1); }

bool DomObject::IsSelfShown() const { return page_is_hidden(element_) == 0; }

void ConsoleLog::Line(std::string_view line) { page_log(0, line.data(), Length(line)); }

void ConsoleLog::Error(std::string_view line) { page_log(1, line.data(), Length(line)); }

void PageQuit::Quit(int /*exit_code*/) { page_quit(); }

int32_t PageRandom::UniformBelow(int32_t n) {
  if (n <= 1) return 0;
  const uint32_t range = static_cast<uint32_t>(n);
  // The last word of the most whole ranges that 32 bits hold: up to it,
  // every result is equally likely.
  const uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
  // For n = 10 the limit is 4294967289, so the six words above it are drawn again; for n = 8 the
  // ranges fit exactly and no word is refused.
  uint32_t word;
  do {
    word = page_random_word();
  } while (word > limit);
  return static_cast<int32_t>(word % range);
}

}  // namespace ui
