#pragma once
#include "engine/core/Math.h"

// A point between two positions along a straight line with an arc added. t is
// the progress, nominally 0 to 1: the straight part clamps it, the arc does
// not (past the end the arc bends the other way).
class MathParabola {
 public:
  // The line plus (0, f(t), 0), f(x) = 4 height x (1 - x): height at t = 0.5.
  static eng::Vec3 Parabola(eng::Vec3 start, eng::Vec3 end, float height, float t);
  static eng::Vec2 Parabola(eng::Vec2 start, eng::Vec2 end, float height, float t);
  static eng::Vec3 Line(eng::Vec3 start, eng::Vec3 end, float t);
  // The line plus (0, 0, ±f(t)): towards +z with `direction`, else towards -z.
  static eng::Vec3 Curve(eng::Vec3 start, eng::Vec3 end, float height, float t, bool direction);
  // The line plus (0, 0, height cos(t 2 pi / period + offset)), in radians.
  static eng::Vec3 Cos(eng::Vec3 start, eng::Vec3 end, float height, float period, float t, float offset);

  // The arc term f(t).
  static float Arc(float height, float t);
};
