/*
 * Applies timed changes to a unit's shared bonus numbers by plain addition, so overlapping effects
 * add up; each end subtracts the recorded amount and clears the record before passing on to
 * BaseEffect::OnEnding.
 */
#include "units/effects/BuffEffects.h"

#include "units/BaseObject.h"
#include "units/HeathObject.h"

void BuffArmor::OnBegin(HeathObject& heath) {
  added_ = Value;
  heath.ArmorBonus += added_;
  heath.MDefBonus += added_;
}

void BuffArmor::OnEnding(HeathObject& heath) {
  heath.ArmorBonus -= added_;
  heath.MDefBonus -= added_;
  added_ = 0;
  BaseEffect::OnEnding(heath);
}

void BuffAtk::OnBegin(HeathObject& heath) {
  added_ = 0;
  if (BaseObject* unit = heath.BaseObject.get()) {
    added_ = Value;
    unit->BonusDmg += added_;
  }
}

void BuffAtk::OnEnding(HeathObject& heath) {
  if (BaseObject* unit = heath.BaseObject.get()) unit->BonusDmg -= added_;
  added_ = 0;
  BaseEffect::OnEnding(heath);
}

void BuffSpeedAtk::OnBegin(HeathObject& heath) {
  value = 0;
  BaseObject* unit = heath.BaseObject.get();
  if (!unit) return;
  float a = unit->TimeAttack * Value;
  // With a TimeAttack of 1.2, a Value of 0.2 takes off 0.24 s; a Value of 0 takes off 1.15 s,
  // leaving 0.05 s before other bonuses.
  if (a <= 0) a = unit->TimeAttack - 0.05f;
  unit->BonusTimeAttack -= a;
  value = a;
}

void BuffSpeedAtk::OnEnding(HeathObject& heath) {
  if (BaseObject* unit = heath.BaseObject.get()) unit->BonusTimeAttack += value;
  value = 0;
  BaseEffect::OnEnding(heath);
}

void WindShield::OnUsing() {
  if (eng::Animator* shield = Shield.get()) shield->setTrigger(kTakeDmgTrigger);
}
