#pragma once
#include "engine/core/SceneObject.h"

// Places the children evenly on a circle around the object, in world space,
// the first at StartAngle measured from the left.
class CircleLayout : public eng::Component {
 public:
  float radius = 5;
  float StartAngle = 0;  // degrees
  void SetPosition();
};

// Places the children evenly on an ellipse in the object's local space, the
// first at startAngle measured from the right, and activates them.
class EllipseLayout : public eng::Component {
 public:
  float radiusX = 5;
  float startAngle = 0;  // degrees
  float radiusY() const { return 0.65f * radiusX; }
  void UpdateLayout();
};
