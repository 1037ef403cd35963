#pragma once
#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/Pool.h"

// A pooled pickup icon of the battle: jumps out of a body to a scatter point,
// bounces, rests, then flies to its HUD target, runs its arrival callback and
// goes back to the pool.
class ItemGameMove : public eng::Component, public IPoolObject {
 public:
  // Runs once when the icon reaches its target; cleared when it is pooled.
  std::function<void()> onEnd;

  static constexpr float kRestSeconds = 2.0f;
  static constexpr float kFlySeconds = 0.7f;

  // Stops any running move and starts a new one. `speed` is kept for
  // callers; the flight times are fixed.
  void Move(eng::Vec2 positionMediate, eng::Transform* end, float speed);

  // The pickups' own random source: their scatter, jumps and sounds are
  // decoration and must not move the battle's rolls (hits, effects, drops).
  static eng::Random& FlightRandom() {
    static eng::Random random(0x9e3779b97f4a7c15ULL);
    return random;
  }

  void OnSpawn() override {}
  void OnDespawn() override { onEnd = nullptr; }
  void OnCreated() override {}

 private:
  eng::Routine flight(eng::Vec2 mid);
  void arrive();
  eng::Handle<eng::Transform> end_;
};
