#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// A flash over a pet just unlocked or levelled: it swells and fades out in
// 0.6 s of real time, then switches its object off.
class UnlockBurst : public eng::Component {
 public:
  static constexpr double kSeconds = 0.6;
  void onEnable() override;

 private:
  eng::Routine play();
};
