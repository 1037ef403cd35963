#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace test_support {

// Whether box `in` lies within `out`, give or take a pixel of rounding.
inline bool inside(const eng::Rect& in, const eng::Rect& out) {
  return in.x >= out.x - 1 && in.y >= out.y - 1 && in.x + in.width <= out.x + out.width + 1 &&
         in.y + in.height <= out.y + out.height + 1;
}

// Relative luminance of a colour, as screen-reading guidelines measure it.
inline float luminance(eng::Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
// Contrast ratio of two luminances (1 to 21).
inline float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The darkest and lightest pixel of a box of the last drawn frame (every
// second column), and how many of them are lighter than `inkLevel`.
struct Ink {
  float dark = 1, light = 0;
  int inked = 0;
};
inline Ink inkIn(eng::Renderer& r, eng::Rect box, float inkLevel) {
  Ink ink;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); x += 2) {
      const float l = luminance(r.readPixel(x, y));
      ink.dark = std::min(ink.dark, l);
      ink.light = std::max(ink.light, l);
      ink.inked += l > inkLevel;
    }
  return ink;
}

}  // namespace test_support
