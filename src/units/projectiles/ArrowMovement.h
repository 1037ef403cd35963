#pragma once
#include "units/projectiles/BaseProjectileMovement.h"

// A ballistic arc on the battlefield seen in slanted top view: the ground
// travel L leaves at angle A with speed v0 in the ground direction P, its
// depth share foreshortened by scalePlane, under gravity 9.8 x gravityScale;
// the flight time tEnd is chosen so that the arc passes through the landing
// point. Each physics step moves the flight time on by the step times
// (timeScale + timeScaleBonus + currentTimeScale); a following launch moves
// the whole arc with its walking target.
//
// A launch never divides by zero and never keeps a time that is not a
// number: a target straight above or below (same x) uses the ground distance
// itself, and a landing point too high for the angle (no real flight time)
// lands on the next physics step.
class ArrowMovement : public BaseProjectileMovement {
 public:
  static constexpr float kGravity = 9.8f;
  static constexpr float kPi = 3.1415927f;
  static constexpr float kMaxAngle = 85.0f;  // steeper launches have no usable ground speed

  float timeScale = 1;
  float timeScaleBonus = 0;    // set by the attack (its bonus ratio x timeScale)
  float currentTimeScale = 1;  // 1 for a point launch, 0 for a following one
  float scalePlane = 0.7f;
  float gravityScale = 1;
  eng::Vec2 Velocity;  // the last step's displacement
  eng::Vec3 Offset;    // added to the whole arc
  float _angle = 0;
  float _cosP = 1, _sinP = 0;
  float _sinA = 0, _cosA = 1;
  float _v0 = 0;
  eng::Vec3 _position0;
  eng::Vec3 offset;  // followed target minus the launch point, at launch
  float tEnd = 0;
  float t = 0;

  // Follows the target's body pivot; the flight starts where the projectile
  // stands (startPos is not used).
  void MoveToTarget(eng::Vec3 startPos, HeathObject& target, float Angle, bool IsAoe, float scaleFX_) override;
  void MoveToPoint(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe, float scaleFX_) override;

  // One physics step of the flight; the step after the one that reaches
  // tEnd lands.
  void fixedUpdate() override;

  void OnSpawn() override;
  void OnDespawn() override;

 protected:
  void ResetLaunch() override;

 private:
  // The arc's set-up from the projectile's current position.
  void launch(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe);
  eng::Vec3 origin() const;
  void hideVisual();

  eng::Vec3 lastTargetPos_;  // where the followed target was last seen
};

// The arc of a bomb: it explodes where it lands, over the area, even when
// its target died on the way, and never lies there broken.
class BombMove : public ArrowMovement {
 public:
  void OnMoveSucess(bool isAtk) override;
  void SetBroken(bool show) override { (void)show; }
};
