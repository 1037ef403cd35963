#include "units/towers/ArmyObject.h"

#include "engine/core/World.h"
#include "units/towers/ArmyTower.h"

void ArmyObject::OnSpawn() {
  isCallBacked = false;
  CurrentTimeCallBack = 0;
  BonusSizeWeapon = 0;
  // The unit's damage bonus was cleared by its own spawn.
  armyDamage_ = 0;
}

void ArmyObject::SetArmyDamage(float bonus) {
  ::BaseObject* unit = BaseObject.get();
  if (!unit || bonus == armyDamage_) return;
  unit->BonusDmg += bonus - armyDamage_;
  armyDamage_ = bonus;
}

void ArmyObject::update() {
  ::BaseObject* unit = BaseObject.get();
  ArmyTower* owner = Owner.get();
  if (!unit || !owner) return;
  if (unit->StateActionType() != ::BaseObject::StateAction::Idle) {
    isCallBacked = false;
    CurrentTimeCallBack = 0;
    return;
  }
  CurrentTimeCallBack += eng::time().deltaTime;
  if (CurrentTimeCallBack > TimeCallBack && !isCallBacked) {
    isCallBacked = true;
    owner->ArmyCallBack(*this);
  }
}

void ArmyObject::GrossWaepon(float ratioSize, float dmg, float range) {
  iSetScale = 0;
  BonusSizeWeapon = ratioSize;
  if (::BaseObject* unit = BaseObject.get()) {
    // The perk sets the bonus; the barracks' merge share stays on top.
    unit->BonusDmg = dmg + armyDamage_;
    unit->RangeAtkBonus = (unit->ConfigRangeAttack + unit->RangeAtkBonus) * range;
  }
  const bool normal = BonusSizeWeapon == 0;
  for (auto& h : WeaponObj)
    if (eng::Transform* w = h.get()) w->setLocalScale(normal ? eng::Vec3{1, 1, 0} : eng::Vec3{0, 0, 0});
  for (auto& h : WeaponObjVip)
    if (eng::Transform* w = h.get()) w->setLocalScale(normal ? eng::Vec3{0, 0, 0} : eng::Vec3{1, 1, 0});
  weaponsOverride_ = true;
}

void ArmyObject::lateUpdate() {
  // Two frames after a weapon change the weapons follow the body again; the
  // body has no weapon bones of its own, so the chosen scales stay.
  if (iSetScale > 1 && weaponsOverride_) weaponsOverride_ = false;
  else if (iSetScale <= 1) ++iSetScale;  // counting further tells nothing more
}
