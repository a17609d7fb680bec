#pragma once
// The platform interfaces of the quiz over the page: labels, images and
// scene objects are elements of the scene, the debug log is the browser
// console, the quit request ends the run, and the random source is seeded
// from the browser's cryptographic source.

#include <string_view>

#include "quiz/platform.h"

namespace ui {

// A text label: the element's text (never markup) and its text colour.
class DomLabel final : public quiz::TextLabel {
 public:
  explicit DomLabel(int element) : element_(element) {}
  void SetText(std::string_view text) override;
  void SetTextColor(quiz::ColorF color) override;

 private:
  int element_;
};

// An image: the element's background colour.  It remembers the colour last
// set, from which the scene reads an answer's feedback.
class DomImage final : public quiz::Image {
 public:
  explicit DomImage(int element) : element_(element) {}
  void SetColor(quiz::ColorF color) override;
  bool Colored() const { return colored_; }
  quiz::ColorF Color() const { return color_; }

 private:
  int element_;
  quiz::ColorF color_;
  bool colored_ = false;
};

// A scene object that can be shown or hidden: the element's own `hidden`
// setting, which says nothing about its ancestors.
class DomObject final : public quiz::SceneObject {
 public:
  explicit DomObject(int element) : element_(element) {}
  void SetShown(bool shown) override;
  bool IsSelfShown() const override;

 private:
  int element_;
};

// The debug log: each line to the browser console exactly as given; faults
// caught at the handler boundary go to the console's error level.
class ConsoleLog final : public quiz::DebugLog {
 public:
  void Line(std::string_view line) override;
  void Error(std::string_view line) override;
};

// The quit request: the page stops taking taps and ends the run.
class PageQuit final : public quiz::QuitRequest {
 public:
  void Quit(int exit_code) override;
};

// The draw, straight from the browser's cryptographic source: each number
// from fresh 32-bit words, those at the top of the range that would favour
// the low results drawn again.
class PageRandom final : public quiz::RandomSource {
 public:
  int32_t UniformBelow(int32_t n) override;
};

}  // namespace ui
