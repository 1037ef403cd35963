#include "units/combat/BaseAttack.h"

#include "units/BaseObject.h"

void BaseAttack::Init(BaseObject& owner) {
  Ower = &owner;
  if (!damage.Creator) damage.Creator = &owner;
}

void BaseAttack::OnAttack() {
  BaseObject* owner = Ower.get();
  HeathObject* target = owner ? owner->EnemyTarget.get() : nullptr;
  if (target) dealDmg(*target);
}

void BaseAttack::dealDmg(HeathObject& target) {
  damage.target = target.BaseObject;
  target.UpdateHp(damage);
}
