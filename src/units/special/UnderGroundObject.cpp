#include "units/special/UnderGroundObject.h"

void UnderGroundObject::ActionBehaviorEnemy() {
  // The core's single-fighter targeting, without its test for abilities that
  // hide the unit from fights: both switches are put back as they were.
  const SelecteTarget select = SelecteTargetType;
  const bool hidden = CanHidenAttack;
  SelecteTargetType = SelecteTarget::Solo;
  CanHidenAttack = false;
  BaseObject::ActionBehaviorEnemy();
  SelecteTargetType = select;
  CanHidenAttack = hidden;
}
