#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "units/combat/BaseAttack.h"

// An instant blast in front of the unit: every opposing unit within the
// owner's reach whose direction lies inside the cone (coneAngle wide, aimed
// at the owner's target) is hit at once. The muzzle spray plays along the
// aim when the unit has a muzzle pivot.
class ConeAttack : public BaseAttack {
 public:
  float coneAngle = 90;  // degrees, the whole width
  eng::Handle<eng::Transform> SpawnPos;
  eng::Handle<eng::Transform> muzzlePivot;
  const eng::Template* muzzleVFX = nullptr;

  // Seconds the spray stays out before it goes back to its pool.
  static constexpr float kMuzzleLife = 8.0f;

  // The blast needs the owner's target to aim at: without one it does nothing.
  void OnAttack() override;

  // Whether `offset` (from the attack to a unit) lies inside the cone around
  // `aim`; a zero vector counts as straight ahead.
  static bool InsideCone(eng::Vec2 offset, eng::Vec2 aim, float coneAngle);

 private:
  void playMuzzle(eng::Vec2 aim, float range);

  std::vector<HeathObject*> candidates_;  // reused for every blast
};
