#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/Pool.h"
#include "units/BaseObject.h"

class ArmyTower;

// A soldier of a barracks tower. It fights as any player unit; left idle for
// `TimeCallBack` seconds it is sent back to its rally place, once, until it
// fights again. The soldier's share of its barracks' damage merge is kept
// here, so that the unit's damage bonus carries it beside whatever perks and
// effects add.
class ArmyObject : public eng::Component, public IPoolObject {
 public:
  eng::Handle<::BaseObject> BaseObject;
  eng::Handle<ArmyTower> Owner;
  float TimeCallBack = 3;  // idle seconds before walking back
  int IDPos = 0;           // its place among the slot's rally places
  float CurrentTimeCallBack = 0;
  // The weapon drawn normally and the enlarged one of a weapon perk.
  std::vector<eng::Handle<eng::Transform>> WeaponObj;
  std::vector<eng::Handle<eng::Transform>> WeaponObjVip;
  float BonusSizeWeapon = 0;
  int iSetScale = 0;
  bool isCallBacked = false;

  // A weapon perk: the enlarged weapon shown (the normal one when
  // `ratioSize` is 0), the unit's damage bonus `dmg` on top of its barracks'
  // damage merge, its reach ((base reach + old bonus) × `range`) added.
  void GrossWaepon(float ratioSize, float dmg, float range);
  // Brings the unit's damage bonus to `bonus` from its barracks' damage
  // merge (replacing the share given before).
  void SetArmyDamage(float bonus);
  float ArmyDamage() const { return armyDamage_; }
  // The weapon transforms are held at the perk's scales for the first frames.
  bool WeaponsOverridden() const { return weaponsOverride_; }

  void awake() override {
    if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  }
  void update() override;
  void lateUpdate() override;
  void OnSpawn() override;
  void OnDespawn() override { BonusSizeWeapon = 0; }
  void OnCreated() override {}

 private:
  float armyDamage_ = 0;
  bool weaponsOverride_ = false;
};
