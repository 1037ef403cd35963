/*
 * Raises the unit's CanHidenAttack flag for durration seconds; running_ marks that this component
 * raised it.
 */
#include "units/attacks/MoveAttack.h"

#include "units/BaseObject.h"

void MoveAttack::awake() {
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
}

void MoveAttack::Active() {
  ::BaseObject* unit = BaseObject.get();
  if (!unit || unit->CanHidenAttack) return;
  unit->CanHidenAttack = true;
  running_ = true;
  invoke([this] { OffEffect(); }, durration);
}

void MoveAttack::OffEffect() {
  running_ = false;
  if (::BaseObject* unit = BaseObject.get()) unit->CanHidenAttack = false;
}

void MoveAttack::onDisable() {
  // A flag raised by something else is left alone.
  if (running_) OffEffect();
}
