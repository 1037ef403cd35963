#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "foundation/Pool.h"
#include "units/BaseObject.h"

class BuildTower;

// A soldier of a barracks tower.
class ArmyObject : public eng::Component {
 public:
  eng::Handle<::BaseObject> BaseObject;
  int IDPos = 0;  // its place among the slot's rally places

  void awake() override {
    if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  }
};

// The soldier module of a barracks tower: keeps `Units` soldiers near the
// slot's rally point.
class SpawnArmy : public eng::Component, public IPoolObject {
 public:
  std::vector<eng::Handle<ArmyObject>> units;
  int Units = 3;
  float BonusDmgArmy = 0;
  float BonusSpeedArmy = 0;
  bool isPause = false;
  const eng::Template* Soldier = nullptr;

  // After 0.8 s, the module's soldiers at the slot's soldier spawn point.
  void Init();
  // A fresh soldier in place of every live one of `old`, then new ones up to
  // `Units`.
  void Upgrade(std::vector<eng::Handle<ArmyObject>> old);
  // Every soldier destroyed, last first; the module stops.
  void DeUnit();

  // Back from the pool: the merge bonuses of an earlier life are gone (an
  // upgrade hands the old barracks' bonuses over after the spawn).
  void OnSpawn() override {
    BonusDmgArmy = 0;
    BonusSpeedArmy = 0;
  }
  void OnDespawn() override {}
  void OnCreated() override {}

 private:
  eng::Routine startSpawn();
  void spawnAt(eng::Vec3 position);
  eng::Vec3 spawnPoint() const;
  void rally();
};
