#pragma once
#include <string>

#include "units/combat/BaseAttack.h"

namespace eng {
struct Template;
}
class BaseProjectileMovement;

// An attack that launches a pooled projectile at its target; the hit (single
// or over an area) is dealt when the projectile lands, not when it leaves.
// Projectiles start from SpawnPos (or the attack itself), spread at random
// across x, and are placed under the map.
class ProjectileAttack : public BaseAttack {
 public:
  bool isRandomStart = true;
  eng::Vec2 RangeRandom{0.4f, 0.6f};  // x: the spread of the start; y unused
  eng::Handle<eng::Transform> SpawnPos;
  const eng::Template* Projectile = nullptr;
  float angle = 2;  // launch angle of arcs, degrees
  std::string soundFireName;
  float ScaleProjectile = 0;                // added to the projectile's x and y scale
  float BonusRatioSpeedMoveProjectile = 0;  // extra flight rate of arcs, x their timeScale
  bool IsFollowEnemy = false;

  void OnAttack() override;
  // Hands the flight to the projectile's mover: the landing delivery, then
  // the launch (following the target, or at where it stands now).
  void FireProjectile(eng::Transform& projectile, eng::Vec3 targetPosition, HeathObject& target, eng::Vec3 startPos);
  void StartDmgAttack() {}
};
