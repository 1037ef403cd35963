#pragma once
#include "engine/core/SceneObject.h"

// Lays a column's speech bubbles out from its top down in child order, so
// the first child (the newest bubble) is on top.
class BubbleColumn : public eng::Component {
 public:
  float spacing = 132;  // reference units from one bubble to the next

  void lateUpdate() override;
};
