#pragma once
#include "units/projectiles/BaseProjectileMovement.h"

// A homing bolt in a straight line: each physics step it covers a share of
// what is left to its target, step x (speed + BonusSpeed), and the share
// grows by a fifth of the base speed every step, so it closes in ever faster.
// It arrives within 0.25 of the target (in x and y); a target that died
// leaves it flying on to the last point it was seen at, where it misses.
class LineProjectileMovement : public BaseProjectileMovement {
 public:
  static constexpr float kArrive = 0.25f;
  static constexpr float kGrowth = 0.2f;  // of `speed`, added every step

  float speed = 5;
  float BonusSpeed = 0;

  void MoveToTarget(eng::Vec3 startPos, HeathObject& target, float Angle, bool IsAoe, float scaleFX_) override;
  void MoveToPoint(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe, float scaleFX_) override;
  void fixedUpdate() override;

 protected:
  void ResetLaunch() override;
};
