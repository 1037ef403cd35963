#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "foundation/Pool.h"

namespace eng {
struct Template;
}
class HeathObject;

// The mover of a pooled projectile (arrow, cannon ball, bolt). The attack
// that fires it sets the landing delivery, then launches it at a unit or at a
// point; the flight runs on the fixed physics step (so it stops while the
// game is paused), and the landing delivers the hit, shows the hit effect and
// plays the hit sound, or, when the target died on the way, shows the missed
// look. Either way the projectile goes back to its pool exactly once.
//
// Everything a launch sets is put back when the projectile leaves the pool
// and when it returns to it, so a reused projectile never carries an earlier
// flight's target, delivery or speed.
class BaseProjectileMovement : public eng::Component, public IPoolObject {
 public:
  static constexpr float kMissStay = 0.5f;    // seconds a missed projectile lies there
  static constexpr float kHitEfxLife = 1.0f;  // seconds of the hit effect

  eng::Handle<eng::SceneObject> broken;  // the missed look (an arrow stuck in the ground)
  eng::Handle<eng::SceneObject> visual;  // the flying look
  const eng::Template* efxHit = nullptr;
  std::string soundHit;
  // Set by the attack before the launch. Callers keep them small (a handle
  // to the attack): assigning one then allocates nothing.
  std::function<void(HeathObject&)> OnSingleMoveDone;
  std::function<void(eng::Vec3)> OnAoeMoveDone;
  eng::Handle<eng::Transform> _target;  // the followed transform, or none
  eng::Handle<HeathObject> Heath;       // whose life decides hit or miss
  eng::Vec3 posTarget;                  // the landing point
  bool isMoving = false;
  bool isDmgAoe = false;
  float scaleFX = 0;  // added to the hit effect's scale

  // Flies to a unit and follows it.
  virtual void MoveToTarget(eng::Vec3 startPos, HeathObject& target, float Angle, bool IsAoe, float scaleFX_);
  // Flies to a fixed point; `target`'s life still decides hit or miss.
  virtual void MoveToPoint(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe, float scaleFX_);
  virtual void OnVisualStart();
  // The landing: a hit when `isAtk`, else a miss.
  virtual void OnMoveSucess(bool isAtk);
  virtual void ShowEfxHit();
  virtual void SetBroken(bool show);
  virtual void PlaySoundHit();

  // Whether the unit is still there to be hit.
  static bool IsAlive(const HeathObject* heath);

  void OnSpawn() override { ResetLaunch(); }
  void OnDespawn() override { ResetLaunch(); }
  void OnCreated() override {}

 protected:
  // Back to the state of a projectile that has never been launched.
  virtual void ResetLaunch();
  void despawnNow();
  void despawnAfter(float seconds);
};
