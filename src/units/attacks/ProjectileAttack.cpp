/*
 * Launches a projectile and ties its landing to this attack's damage. OnAttack finds the target,
 * then spawns and scales the shot. FireProjectile stores the landing callback in the mover before
 * it starts the flight, so the damage is worked out on arrival from the attack's values at that
 * time.
 */
#include "units/attacks/ProjectileAttack.h"

#include "battle/Map.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"
#include "units/projectiles/ArrowMovement.h"
#include "units/projectiles/BaseProjectileMovement.h"

void ProjectileAttack::OnAttack() {
  eng::Vec3 start = SpawnPos ? SpawnPos->position() : transform().position();
  if (isRandomStart) start.x += eng::world().random().range(-RangeRandom.x, RangeRandom.x);
  // Searched before the spawn, so that no shot is taken from the pool without a target.
  HeathObject* target = GetTarget(AttackPivot(), TeamIDTarget());
  if (!target || !Projectile) return;
  Map* map = Map::Instance();
  eng::SceneObject* shot = SceneObjectExtension::Spawn(Projectile, start, map ? &map->transform() : nullptr);
  if (!shot) return;
  // The pool hands it out at scale 1.
  shot->transform().setLocalScale({1 + ScaleProjectile, 1 + ScaleProjectile, 1});
  FireProjectile(shot->transform(), target->transform().position(), *target, start);
}

void ProjectileAttack::FireProjectile(eng::Transform& projectile, eng::Vec3 targetPosition, HeathObject& target,
                                      eng::Vec3 startPos) {
  BaseProjectileMovement* mover = projectile.gameObject().getComponent<BaseProjectileMovement>();
  if (!mover) {
    eng::log::error("Attack {}: projectile \"{}\" has no mover; it is not fired", gameObject().name(),
                    projectile.gameObject().name());
    // Without a mover it would hang where it spawned, so it goes back at once.
    SceneObjectExtension::Despawn(&projectile.gameObject());
    return;
  }
  // With a ratio of 0.5 and a timeScale of 2 the bonus is 1; it is assigned and not added, so it
  // does not build up over shots.
  if (auto* arc = dynamic_cast<ArrowMovement*>(mover)) arc->timeScaleBonus = BonusRatioSpeedMoveProjectile * arc->timeScale;
  // The delivery holds a handle: an attacker gone by the landing deals nothing.
  const eng::Handle<ProjectileAttack> self = this;
  if (IsAoe) {
    mover->OnAoeMoveDone = [self](eng::Vec3 at) {
      if (ProjectileAttack* a = self.get()) a->dealDmgAoe(at.xy());
    };
  } else {
    mover->OnSingleMoveDone = [self](HeathObject& hit) {
      if (ProjectileAttack* a = self.get()) a->dealDmg(hit);
    };
  }
  if (IsFollowEnemy) mover->MoveToTarget(startPos, target, angle, IsAoe, ScaleProjectile);
  else mover->MoveToPoint(targetPosition, target, angle, IsAoe, ScaleProjectile);
  if (!soundFireName.empty()) AudioManager::PlaySoundStatic(soundFireName);
}
