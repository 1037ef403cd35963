#pragma once
#include "engine/tween/Animator.h"
#include "units/combat/BaseEffect.h"

// Buffs that add to a unit's numbers while they run. Each records what it
// added at its start and gives back exactly that at its end, whatever a
// merge did to Value in between.

// Armour and magic defence + Value.
class BuffArmor : public BaseEffect {
 public:
  float Added() const { return added_; }
  void OnBegin(HeathObject& heath) override;

 protected:
  void OnEnding(HeathObject& heath) override;

 private:
  float added_ = 0;
};

// Bonus damage ratio + Value (the Glamour kind's template carries it).
class BuffAtk : public BaseEffect {
 public:
  float Added() const { return added_; }
  void OnBegin(HeathObject& heath) override;

 protected:
  void OnEnding(HeathObject& heath) override;

 private:
  float added_ = 0;
};

// Faster swings: Value x the unit's attack time is taken off the time
// between swings; a Value of 0 or less takes it down to 0.05 s.
class BuffSpeedAtk : public BaseEffect {
 public:
  float value = 0;  // seconds taken off at the start

  void OnBegin(HeathObject& heath) override;

 protected:
  void OnEnding(HeathObject& heath) override;
};

// Blocks a hit with the chance Value (the health module rolls it) and
// plays "TakeDmg" on its shield when it does.
class WindShield : public BaseEffect {
 public:
  static constexpr const char* kTakeDmgTrigger = "TakeDmg";
  eng::Handle<eng::Animator> Shield;

  void OnUsing() override;
};
