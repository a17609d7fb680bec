#include "ui/host/dom_platform.h"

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

unsigned long long CryptoSeed() {
  const unsigned long long high = page_random_word();
  return (high << 32) | page_random_word();
}

}  // namespace ui
