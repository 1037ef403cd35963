#include "units/projectiles/ArrowMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/Extensions.h"
#include "units/HeathObject.h"

namespace {

// Below this share of the ground distance the target counts as straight
// above or below the projectile.
constexpr float kSameX = 1e-6f;

}  // namespace

void ArrowMovement::MoveToTarget(eng::Vec3 startPos, HeathObject& target, float Angle, bool IsAoe, float scaleFX_) {
  (void)startPos;
  (void)scaleFX_;
  currentTimeScale = 0;
  isDmgAoe = IsAoe;
  scaleFX = 0;
  eng::Transform& pivot = target.PivotPoint();
  _target = &pivot;
  lastTargetPos_ = pivot.position();
  if (eng::SceneObject* b = broken.get()) b->setActive(false);
  launch(pivot.position(), target, Angle, IsAoe);
}

void ArrowMovement::MoveToPoint(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe,
                                float scaleFX_) {
  (void)scaleFX_;
  // A point launch follows nothing and flies at the point rate.
  _target.reset();
  currentTimeScale = 1;
  launch(positionTarget, target, Angle, IsAoe);
}

void ArrowMovement::launch(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe) {
  scaleFX = 0;
  isDmgAoe = IsAoe;
  Heath = &target;
  posTarget = positionTarget;
  if (!(std::fabs(Angle) <= kMaxAngle)) {
    eng::log::error("Projectile {}: launch angle {} is outside -{}..{}; it is kept at the nearest bound",
                    gameObject().name(), Angle, kMaxAngle, kMaxAngle);
    Angle = std::isnan(Angle) ? 0.0f : std::clamp(Angle, -kMaxAngle, kMaxAngle);
  }
  _angle = Angle;
  const float A = Angle * kPi / 180.0f;
  _sinA = std::sin(A);
  _cosA = std::cos(A);

  // The depth of the launch point follows its height.
  const eng::Vec3 p = transform().position();
  _position0 = {p.x, p.y, p.y};
  transform().setPosition(_position0);
  if (eng::Transform* followed = _target.get()) offset = followed->position() - _position0;

  // Ground direction P, unsigned, from the x axis.
  const float dx = posTarget.x - p.x;
  const float dy = posTarget.y - p.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  float L = 0;
  if (dist > 0 && std::fabs(dx) <= kSameX * dist) {
    // Straight above or below: the ground distance itself, exactly upright
    // (the general form would divide 0 by a rounding of cos 90 degrees).
    _cosP = 0;
    _sinP = 1;
    L = dist / _cosA;
  } else {
    float P = 0;
    if (dist > 0) P = std::acos(std::clamp(dx / dist, -1.0f, 1.0f)) * (180.0f / kPi);
    const float rad = P * kPi / 180.0f;
    _cosP = std::cos(rad);
    _sinP = std::sin(rad);
    L = dx / (_cosP * _cosA);
  }

  const float g = kGravity * gravityScale;
  const float root = 2 * (p.y + L * _sinA + _sinP * _cosA * L * scalePlane - posTarget.y) / g;
  if (root >= 0 && std::isfinite(root)) {
    tEnd = std::sqrt(root);
    _v0 = tEnd > 0 ? L / tEnd : 0;
  } else {
    // No real flight time (the point is too high for the angle): it lands
    // on the next physics step, where it stands.
    tEnd = 0;
    _v0 = 0;
  }
  isMoving = true;
  t = eng::time().fixedDeltaTime * (timeScale + timeScaleBonus);
}

eng::Vec3 ArrowMovement::origin() const {
  if (!_target.wasSet()) return _position0;
  return lastTargetPos_ - offset;
}

void ArrowMovement::fixedUpdate() {
  if (!isMoving) {
    hideVisual();
    return;
  }
  // A followed target that is gone leaves the arc where it last was.
  if (eng::Transform* followed = _target.get()) lastTargetPos_ = followed->position();
  if (t < tEnd) {
    t += eng::time().fixedDeltaTime * (timeScale + timeScaleBonus + currentTimeScale);
    t = std::min(t, tEnd);
    const eng::Vec3 O = origin();
    const float ox = O.x + Offset.x;
    const float oy = O.y + Offset.y;
    const float oz = O.z + Offset.z;
    const float x = ox + _v0 * t * _cosA * _cosP;
    const float y = oy + _v0 * t * _sinA - 0.5f * kGravity * gravityScale * t * t + scalePlane * _v0 * t * _cosA * _sinP;
    // Depth runs straight in x from the launch to the end point; straight
    // above or below it runs with the flight time instead.
    const eng::Vec3 E = _target.wasSet() ? lastTargetPos_ : posTarget;
    float z;
    if (std::fabs(ox - E.x) > kSameX) {
      const float s = (oz - E.z) / (ox - E.x);
      z = x * s + (oz - ox * s);
    } else {
      z = oz + (E.z - oz) * (tEnd > 0 ? t / tEnd : 1.0f);
    }
    eng::Transform& tr = transform();
    const eng::Vec3 cur = tr.position();
    // A step that does not move keeps the heading.
    if (std::fabs(x - cur.x) + std::fabs(y - cur.y) > 1e-5f) Extensions::LookAt(gameObject(), {1, 0}, {x, y, z});
    if (eng::SceneObject* v = visual.get(); v && !v->activeSelf()) v->setActive(true);
    Velocity = {x - cur.x, y - cur.y};
    tr.setPosition({x, y, z});
    return;
  }
  hideVisual();
  const bool isAtk = IsAlive(Heath.get());
  // The landing hands the projectile back to the pool, which puts the launch
  // state back; the flight is over either way.
  isMoving = false;
  OnMoveSucess(isAtk);
  _target.reset();
  Velocity = {};
}

void ArrowMovement::hideVisual() {
  if (eng::SceneObject* v = visual.get(); v && v->activeSelf()) v->setActive(false);
}

void ArrowMovement::OnSpawn() {
  BaseProjectileMovement::OnSpawn();
  hideVisual();
}

void ArrowMovement::OnDespawn() {
  BaseProjectileMovement::OnDespawn();
  hideVisual();
}

void ArrowMovement::ResetLaunch() {
  BaseProjectileMovement::ResetLaunch();
  timeScaleBonus = 0;
  currentTimeScale = 1;
  Velocity = {};
  t = 0;
  tEnd = 0;
  _v0 = 0;
  offset = {};
  lastTargetPos_ = {};
}

// ---------------------------------------------------------------- BombMove

void BombMove::OnMoveSucess(bool isAtk) {
  (void)isAtk;  // a bomb explodes where it lands, target or not
  ShowEfxHit();
  if (OnAoeMoveDone) OnAoeMoveDone(transform().position());
  despawnNow();
  PlaySoundHit();
}
