#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// Moves its object towards a point at `speed` units a second (times
// `speedMultiply()` when set), in game time or, with `unTimeScale`, in real
// time. A speed of 0 holds the object in place until the speed changes. The
// menu's hint pointer flies with it.
class PointerMove : public eng::Component {
 public:
  static constexpr float kArriveDistance = 0.1f;  // in x and y

  float speed = 1;
  std::function<float()> speedMultiply;
  bool unTimeScale = false;
  eng::Event<eng::Vec2> OnMoveNext;  // the next position (x, y), before the move
  eng::Event<float> progress;        // the fraction of the way done, after the move

  // Starts a move to `point`, cancelling the one under way (its callback is
  // not called); `callback` runs on arrival.
  void SetPoint(eng::Vec3 point, std::function<void()> callback = {});
  // Stops where it is; no callback.
  void Stop();
  float currentSpeed() const { return currentSpeed_; }

 private:
  eng::Routine Move(eng::Vec3 point, std::function<void()> callback);
  float currentSpeed_ = 0;
};
