#pragma once
// The colours the widgets are expected to receive, written from their 8-bit
// values independently of the controller.

#include "quiz/platform.h"

namespace quiz::testing {

constexpr ColorF Rgba255(int r, int g, int b, int a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

constexpr ColorF kWhite{1, 1, 1, 1};
constexpr ColorF kRestBackground = Rgba255(58, 58, 58);
constexpr ColorF kDarkGreen = Rgba255(8, 66, 0);
constexpr ColorF kLightGreen = Rgba255(30, 255, 0);
constexpr ColorF kDarkRed = Rgba255(92, 0, 0);
constexpr ColorF kLightRed = Rgba255(255, 117, 117);

}  // namespace quiz::testing
