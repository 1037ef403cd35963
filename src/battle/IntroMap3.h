#pragma once
#include <functional>

#include "engine/core/SceneObject.h"

namespace eng {
class Animator;
}

// What the map's opening effect needs of the battle camera: a handler run
// once when the camera intro has ended, skipped once `owner` is gone. The
// camera layer fills it; unset, there is no intro and the effect never plays.
struct CameraIntroHooks {
  static inline std::function<void(eng::Component& owner, std::function<void()> handler)> addCompleteCamStart;
};

// The opening effect of a map: once the camera intro has settled, the
// ground cracks open ("Open" on its animator) with the sound "map_Crack".
// Never at scene start, and only once.
class IntroMap3 : public eng::Component {
 public:
  static constexpr const char* kOpenTrigger = "Open";
  static constexpr const char* kCrackSound = "map_Crack";

  eng::Handle<eng::Animator> animator;

  void Setup();
  void start() override;
};
