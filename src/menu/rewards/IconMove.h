#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/Pool.h"

// A pooled reward icon of the menu: it curves from where it was spawned
// through a mediate point towards a counter, fading in on the way, then homes
// onto the counter (following it if it moves), runs its arrival callback and
// goes back to the pool. All on real time, so it flies while the game is
// paused.
class IconMove : public eng::Component, public IPoolObject {
 public:
  static constexpr const char* kTemplateName = "IconMove";
  static constexpr float kStartAlpha = 0.5f;
  static constexpr float kHomingRate = 55;       // times the speed, per real second
  static constexpr float kArriveDistance = 0.1f;  // flight units

  // Runs once when the icon reaches its target.
  std::function<void()> onEnd;
  eng::Handle<eng::Image> iconImage;
  // Shown only while the icon homes in.
  eng::Handle<eng::SceneObject> trail;
  // Screen pixels per flight unit (the effect sets it from its canvas).
  float unitSize = 1;

  void SetIcon(std::string_view sprite);
  // The sprite last set.
  const std::string& Icon() const { return icon_; }
  // Stops the running flight and starts a new one from the icon's position
  // through `positionMediate` to `end`. `speed` sets the curve's step (speed x
  // this frame's real time) and the homing rate. A missing target ends the
  // flight at the mediate point.
  void Move(eng::Vec2 positionMediate, eng::Transform* end, float speed);
  // Whether a flight is under way.
  bool Flying() const { return static_cast<bool>(flight_); }
  // The curve points of the running flight (empty before the first one).
  const std::vector<eng::Vec3>& Curve() const { return curve_; }

  void OnSpawn() override;
  void OnDespawn() override;
  void OnCreated() override {}

 private:
  eng::Routine Flight(eng::Handle<eng::Transform> end, eng::Vec3 lastEnd, float speed);
  void place(eng::Vec3 world);
  void setAlpha(float alpha);
  void setTrail(bool on);
  void arrive();

  std::vector<eng::Vec3> curve_;
  std::string icon_;
  eng::RoutineId flight_;
};
