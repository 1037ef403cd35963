#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// The burst of sparks where the hint pointer lands: each time it is switched
// on, its sparks fly out from its middle and fade in 0.5 s of real time, then
// it switches itself off.
class HintSparks : public eng::Component {
 public:
  static constexpr int kCount = 8;
  static constexpr float kSeconds = 0.5f;
  static constexpr float kReach = 80;  // how far the sparks fly, in its parent's units

  void onEnable() override;
  // Its sparks, built under `o` (which it goes on).
  static HintSparks& Build(eng::SceneObject& o);

 private:
  eng::Routine play();
};
