#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "foundation/Pool.h"
#include "units/BaseObject.h"
#include "units/towers/ArmyObject.h"

class ArmyTower;
class BuildTower;

// The soldier module of a barracks tower: raises `Units` soldiers at the
// slot's soldier spawn point, replaces the fallen every `RateSpawm` seconds,
// and hands each soldier the barracks' merge bonuses.
class SpawnArmy : public eng::Component, public IPoolObject {
 public:
  eng::Handle<::BaseObject> BaseObject;  // the barracks unit
  eng::Handle<ArmyTower> Tower;
  const eng::Template* army = nullptr;  // the soldier
  int Units = 2;                        // soldiers kept alive
  std::vector<eng::Handle<ArmyObject>> units;
  const eng::Template* SpawnSoldier = nullptr;  // shown where a soldier appears
  float RateSpawm = 10;                         // seconds between two replacements
  float currentRateSpawm = 0;
  // The slot's merge buffs: the damage ratio every soldier's hits gain, and
  // the seconds added to a new soldier's attack interval.
  float BonusDmgArmy = 0;
  float BonusSpeedArmy = 0;
  bool isPause = false;
  bool CanSpawm = false;

  // After 0.8 s and once the barracks is awake, its soldiers at the walkable
  // point nearest to the slot's soldier spawn point.
  void Init();
  // A fresh soldier in place of every live one of `old`, then new ones up to
  // `Units`.
  void Upgrade(std::vector<eng::Handle<ArmyObject>> old);
  // Every soldier destroyed, last first; the module stops.
  void DeUnit();
  // The soldier lets go of its enemy and walks back to its rally place.
  void MoveToBackPoint(ArmyObject& soldier);
  // The size gain of the soldier-size perk.
  static float RatioBuffArmyBigger();
  // One soldier at `p`, handed the barracks' bonuses; null without a soldier
  // template.
  ArmyObject* CreateUnit(eng::Vec3 p);

  void awake() override;
  void update() override;
  // Back from the pool: no soldiers, running, the timer at 0, and the merge
  // bonuses of an earlier life gone (an upgrade hands the old barracks'
  // bonuses over after the spawn).
  void OnSpawn() override;
  void OnDespawn() override {}
  void OnCreated() override {}

 private:
  eng::Routine startSpawn();
  eng::Vec3 spawnPoint() const;
  void rally();
  void purge();
  ::BuildTower* slot() const;
};
