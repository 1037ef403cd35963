#include "units/projectiles/LineProjectileMovement.h"

#include <algorithm>

#include "engine/core/World.h"
#include "units/HeathObject.h"

void LineProjectileMovement::MoveToTarget(eng::Vec3 startPos, HeathObject& target, float Angle, bool IsAoe,
                                          float scaleFX_) {
  (void)startPos;
  (void)scaleFX_;
  isDmgAoe = IsAoe;
  scaleFX = 0;
  _target = &target.transform();
  MoveToPoint(target.transform().position(), target, Angle, IsAoe, 0);
}

void LineProjectileMovement::MoveToPoint(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe,
                                         float scaleFX_) {
  (void)Angle;
  (void)scaleFX_;
  BonusSpeed = 0;  // every flight starts at the base speed
  scaleFX = 0;
  isDmgAoe = IsAoe;
  Heath = &target;
  OnVisualStart();
  posTarget = positionTarget;
  isMoving = true;
}

void LineProjectileMovement::fixedUpdate() {
  if (!isMoving) return;
  bool isAtk = false;
  if (HeathObject* h = Heath.get(); IsAlive(h)) {
    posTarget = h->transform().position();
    isAtk = true;
  }
  eng::Transform& tr = transform();
  const eng::Vec3 p = tr.position();
  const eng::Vec2 left{posTarget.x - p.x, posTarget.y - p.y};
  if (left.sqrMagnitude() <= kArrive * kArrive) {
    isMoving = false;
    OnMoveSucess(isAtk);
    return;
  }
  // Past a whole share a step would overshoot the point (and past two fly
  // away from it): the bolt then reaches the point in that step.
  const float share = std::min(eng::time().fixedDeltaTime * (speed + BonusSpeed), 1.0f);
  tr.setPosition(p + (posTarget - p) * share);
  BonusSpeed += kGrowth * speed;
}

void LineProjectileMovement::ResetLaunch() {
  BaseProjectileMovement::ResetLaunch();
  BonusSpeed = 0;
}
