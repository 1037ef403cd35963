/*
 * Supplies the shared landing of pooled projectiles and the cleanup between flights. A derived
 * mover flies, then calls OnMoveSucess with whether its target is alive, which leads either to a
 * delivered hit and a despawn or to the broken look and a delayed despawn. Spawning also runs
 * ResetLaunch, so the callbacks have to be set after the spawn and before the launch.
 */
#include "units/projectiles/BaseProjectileMovement.h"

#include "battle/Map.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"

// A health component with no unit attached still counts as alive, but a unit being destroyed makes
// the target dead even while isDeath is false.
bool BaseProjectileMovement::IsAlive(const HeathObject* heath) {
  if (!heath || heath->isDestroying() || heath->isDeath) return false;
  const BaseObject* unit = heath->BaseObject.get();
  return !unit || !unit->isDestroying();
}

void BaseProjectileMovement::MoveToTarget(eng::Vec3 startPos, HeathObject& target, float Angle, bool IsAoe,
                                          float scaleFX_) {
  (void)startPos;
  (void)target;
  (void)Angle;
  isDmgAoe = IsAoe;
  scaleFX = scaleFX_;
}

void BaseProjectileMovement::MoveToPoint(eng::Vec3 positionTarget, HeathObject& target, float Angle, bool IsAoe,
                                         float scaleFX_) {
  (void)positionTarget;
  (void)target;
  (void)Angle;
  isDmgAoe = IsAoe;
  scaleFX = scaleFX_;
}

void BaseProjectileMovement::OnVisualStart() { SetBroken(false); }

void BaseProjectileMovement::OnMoveSucess(bool isAtk) {
  if (!isAtk) {
    // The target died or vanished on the way: no hit, no effect, no sound.
    SetBroken(true);
    despawnAfter(kMissStay);
    return;
  }
  ShowEfxHit();
  // The delivery has to come before despawnNow, because the reset on return to the pool clears
  // both callbacks and Heath.
  if (isDmgAoe) {
    if (OnAoeMoveDone) OnAoeMoveDone(transform().position());
  } else if (HeathObject* h = Heath.get(); h && OnSingleMoveDone) {
    OnSingleMoveDone(*h);
  }
  despawnNow();
  // ResetLaunch leaves soundHit alone, so it can still be read after the despawn.
  PlaySoundHit();
}

void BaseProjectileMovement::ShowEfxHit() {
  if (!efxHit) return;
  Map* map = Map::Instance();
  eng::SceneObject* fx = SceneObjectExtension::Spawn(efxHit, transform().position(), map ? &map->transform() : nullptr);
  if (!fx) return;
  eng::Transform& t = fx->transform();
  const eng::Vec3 s = t.localScale();
  // scaleFX is added, not multiplied: a burst of scale 1 with scaleFX 0.5 is shown at 1.5 in x and
  // y.
  t.setLocalScale({s.x + scaleFX, s.y + scaleFX, s.z});
  SceneObjectExtension::DespawnDelay(fx, kHitEfxLife);
}

void BaseProjectileMovement::SetBroken(bool show) {
  eng::SceneObject* b = broken.get();
  // Without a broken look the flying one is left as it is, so a missed magic bolt stays visible
  // until its delayed despawn.
  if (!b) return;
  if (eng::SceneObject* v = visual.get()) v->setActive(!show);
  // The missed look stands upright on the ground, whatever the heading.
  if (show) b->transform().setEulerAngles({});
  b->setActive(show);
}

void BaseProjectileMovement::PlaySoundHit() {
  if (!soundHit.empty()) AudioManager::PlaySoundStatic(soundHit);
}

void BaseProjectileMovement::ResetLaunch() {
  OnSingleMoveDone = nullptr;
  OnAoeMoveDone = nullptr;
  _target.reset();
  Heath.reset();
  posTarget = {};
  isMoving = false;
  isDmgAoe = false;
  scaleFX = 0;
  if (eng::SceneObject* b = broken.get()) b->setActive(false);
}

void BaseProjectileMovement::despawnNow() { SceneObjectExtension::Despawn(&gameObject()); }

void BaseProjectileMovement::despawnAfter(float seconds) { SceneObjectExtension::DespawnDelay(&gameObject(), seconds); }
