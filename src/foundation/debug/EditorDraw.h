#pragma once
#include "engine/core/Math.h"

// Where authoring components draw their aids (control points, guide lines).
// The game has no editor view: nothing is drawn unless a tool or a test sets
// a sink. Lines with a duration stay visible that long in a view that keeps them.
class EditorDraw {
 public:
  virtual ~EditorDraw() = default;
  virtual void line(eng::Vec3 from, eng::Vec3 to, eng::Color color, float seconds = 0) = 0;
  virtual void solidSphere(eng::Vec3 center, float radius, eng::Color color) = 0;

  // The sink in use, or null.
  static EditorDraw* current();
  static void setCurrent(EditorDraw* sink);
};
