/*
 * Each path is a straight Line() plus an offset on one axis, taken from Arc() or from a cosine;
 * nothing is stored between calls.
 */
#include "foundation/curves/MathParabola.h"

#include <cmath>

// Height 2 at t = 0.25 gives a = 2 and 2 - 0.5 = 1.5; at t = 1.5 it gives 12 - 18 = -6.
float MathParabola::Arc(float height, float t) {
  const float a = height * 4 * t;
  return a - a * t;
}

eng::Vec3 MathParabola::Line(eng::Vec3 start, eng::Vec3 end, float t) { return start + (end - start) * eng::clamp01(t); }

eng::Vec3 MathParabola::Parabola(eng::Vec3 start, eng::Vec3 end, float height, float t) {
  return Line(start, end, t) + eng::Vec3{0, Arc(height, t), 0};
}

eng::Vec2 MathParabola::Parabola(eng::Vec2 start, eng::Vec2 end, float height, float t) {
  return start + (end - start) * eng::clamp01(t) + eng::Vec2{0, Arc(height, t)};
}

eng::Vec3 MathParabola::Curve(eng::Vec3 start, eng::Vec3 end, float height, float t, bool direction) {
  const float d = direction ? 1.0f : -1.0f;
  return Line(start, end, t) + eng::Vec3{0, 0, d * Arc(height, t)};
}

// The period is measured in t. With period 1 and offset 0, the path starts at +height, not on
// `start`, and reaches -height at t = 0.5.
eng::Vec3 MathParabola::Cos(eng::Vec3 start, eng::Vec3 end, float height, float period, float t, float offset) {
  return Line(start, end, t) + eng::Vec3{0, 0, height * std::cos(t * 6.2831855f / period + offset)};
}
