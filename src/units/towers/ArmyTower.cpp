/*
 * Links a barracks to its soldier module and keeps the slot's rally point within attack reach. A
 * wanted point is first clamped to the range ellipse, then written to the slot's pivot, and only
 * then does the slot move its units.
 */
#include "units/towers/ArmyTower.h"

#include "battle/BuildTower.h"
#include "foundation/ExtensionSpace.h"
#include "units/towers/ArmyObject.h"
#include "units/towers/SpawnArmy.h"

void ArmyTower::awake() {
  BaseTower::awake();
  if (!SpawnArmy) SpawnArmy = getComponent<::SpawnArmy>();
}

void ArmyTower::ArmyCallBack(ArmyObject& soldier) {
  if (::SpawnArmy* army = SpawnArmy.get()) army->MoveToBackPoint(soldier);
}

eng::Vec3 ArmyTower::PivotInRange(eng::Vec3 p) const {
  // Without a unit both radii stay 0, so the result is the tower's own position whatever `p` is.
  const ::BaseObject* unit = BaseObject.get();
  const eng::Vec3 pivot = unit ? unit->GetPivotAttack().position() : transform().position();
  const float rx = unit ? unit->RangeAttack() : 0;
  const float ry = unit ? unit->RangeAttackY() : 0;
  // A barracks without a reach keeps its soldiers at its pivot.
  if (rx <= 0 || ry <= 0) return {pivot.x, pivot.y, 0};
  const eng::Vec2 at = ExtensionSpace::FindEllipsePoint({pivot.x, pivot.y}, {p.x, p.y}, rx, ry);
  return {at.x, at.y, 0};
}

eng::Vec3 ArmyTower::ChangePivotSpawm(eng::Vec3 p) {
  const eng::Vec3 at = PivotInRange(p);
  ::BuildTower* slot = BuildTower.get();
  if (!slot) return at;
  if (eng::Transform* pivot = slot->PivotTarget.get()) pivot->setPosition(at);
  slot->ChangeMoveAllUnit(0);
  return at;
}
