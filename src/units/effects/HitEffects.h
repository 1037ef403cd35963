#pragma once
#include "units/combat/BaseEffect.h"

class BaseAttack;
namespace eng {
struct Template;
}

// Effects that deal or heal, or change a hit.

// Burns: a Magic hit of Value (negative) at its start and on every tick.
// Under the player's FireSuper perk each burn also takes Ratio x the unit's
// maximum hit points, and the strong flame shows instead of the plain one.
class BurningEffect : public BaseEffect {
 public:
  eng::Handle<eng::SceneObject> VFXSuper;

  bool Begin(HeathObject& heath) override;
  void OnBegin(HeathObject& heath) override;
  void OnRunning(HeathObject& heath) override;
  void EndEffect() override;

  // The hit of one burn on `heath`.
  float BurnValue(const HeathObject& heath) const;

 private:
  void burn(HeathObject& heath);
};

// Heals Value at its start and on every tick. An instant heal on a unit
// still short of its maximum shows the one-shot sparkle for TimeDestroy s.
class HealingEffect : public BaseEffect {
 public:
  const eng::Template* FxOneShoot = nullptr;
  float TimeDestroy = 1;

  void OnBegin(HeathObject& heath) override;
  void OnRunning(HeathObject& heath) override;

 private:
  void heal(HeathObject& heath);
};

// A critical hit: the hit it arrives with deals (1 + Value) times its
// amount, as that one hit: the same record, damage type and creator, so the
// unit's defence applies once and the hit is reported once. The crit burst
// `fx` shows where it struck for 2 s. Heals are left as they are.
class CritHit : public BaseEffect {
 public:
  static constexpr float kFxSeconds = 2;
  const eng::Template* fx = nullptr;

  void OnBegin(HeathObject& heath) override;
};

// Sets a crit attack's damage from another attack's: Parent's damage value
// = Target's total damage x (DmgCrit + DmgCrit x the base CritDamage of the
// player's ArcherCrit perk). Acts on the attacks, not on a unit: no roll,
// no flag.
class CritEffect : public BaseEffect {
 public:
  eng::Handle<BaseAttack> Parent;
  eng::Handle<BaseAttack> Target;
  float DmgCrit = 1.5f;

  bool Begin(HeathObject& heath) override;
  // What Begin does; for the tower set-up, which has no unit to name.
  void ApplyCrit();
};
