#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// Two markers that run around a border: the children of `points` are the
// corners of the path, in order, and each marker goes from corner to corner
// (back to the first after the last) at `speed` x 100 units a second of game
// time. Each marker starts on its own corner every time the component is
// switched on.
class BorderHightlight : public eng::Component {
 public:
  struct Target {
    eng::Handle<eng::Transform> target;
    int startIndex = 0;
  };

  eng::Handle<eng::Transform> points;
  Target target1, target2;
  float speed = 5;

  void onEnable() override;

 private:
  eng::Routine Run(Target target);
};
