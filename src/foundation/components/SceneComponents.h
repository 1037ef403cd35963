#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

// Relays animation events: OnTrigger(i) runs the calls bound to entry i.
class AnimationEvent : public eng::Component {
 public:
  std::vector<eng::Event<>> OnTriggerPool;
  // An index outside the pool, or an entry with nothing bound, does nothing.
  void OnTrigger(int i);
};

// Bound in scenes: destroys its own object.
class SceneObjectAction : public eng::Component {
 public:
  void OnDestroyObj();
};

// When it wakes, the 2D colliders of its object and of its active
// descendants stop colliding with each other.
class HidenCollderChildren : public eng::Component {
 public:
  void awake() override;
};

// A placeholder of the wave authoring scenes.
class WaveSpawnEditer : public eng::Component {
 public:
  void start() override {}
  void update() override {}
};
