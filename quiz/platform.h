#pragma once
// The small platform layer that the quiz controller talks to.  A host (the
// web page, or a test's fake scene) implements these and hands them over;
// the controller holds no global state and never reaches past them.

#include <cstdint>
#include <string_view>

namespace quiz {

// A colour as widgets take it: four channels from 0 to 1.
struct ColorF {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const ColorF&, const ColorF&) = default;
};

// A colour as the controller stores it: four 8-bit channels.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  // The colour handed to a widget: each channel divided by 255.
  constexpr ColorF ToFloat() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(const Color32&, const Color32&) = default;
};

// A text label: its text, and the colour the text is drawn in.
class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual void SetTextColor(ColorF color) = 0;
};

// An image, such as the background of an answer button.
class Image {
 public:
  virtual ~Image() = default;
  virtual void SetColor(ColorF color) = 0;
};

// A scene object that can be shown or hidden.
class SceneObject {
 public:
  virtual ~SceneObject() = default;
  virtual void SetShown(bool shown) = 0;
  // Whether the object itself is set to shown, whatever its parents are.
  virtual bool IsSelfShown() const = 0;
};

// A pseudo-random integer source.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer from [0, n); n is at least 1.
  virtual int32_t UniformBelow(int32_t n) = 0;
};

// The debug log: one plain line per event.  Faults that the host's handler
// boundary catches go to Error, so a host can keep them apart from progress.
class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void Line(std::string_view line) = 0;
  virtual void Error(std::string_view line) = 0;
};

// The request to end the application.
class QuitRequest {
 public:
  virtual ~QuitRequest() = default;
  virtual void Quit(int exit_code) = 0;
};

// What the host provides to the controller at construction.
struct Platform {
  RandomSource& random;
  DebugLog& log;
  QuitRequest& quit;
};

}  // namespace quiz
