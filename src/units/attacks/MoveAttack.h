#pragma once
#include "engine/core/SceneObject.h"

class BaseObject;

// Lets its unit walk past fights for a while: while it runs, the unit picks
// no target and keeps to its road.
class MoveAttack : public eng::Component {
 public:
  eng::Handle<::BaseObject> BaseObject;
  float durration = 5;  // seconds

  // Starts it, unless the unit walks past fights already (a second call
  // does not make it last longer).
  void Active();
  // The unit fights again.
  void OffEffect();

  void awake() override;
  // Switched off while running: the unit is not left walking past fights.
  void onDisable() override;

 private:
  bool running_ = false;
};
