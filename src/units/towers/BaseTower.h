#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/TowerDatabase.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "foundation/Pool.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"

class BuildTower;
class Setup_Tower;
namespace eng {
class SortingGroup;
}

// The tower part of a tower's object: where it stands in its slot's stack,
// which upgrade tree and level it was built from, and its merge-buff popups.
class BaseTower : public eng::Component, public IPoolObject {
 public:
  TowerID ID = TowerID::none;
  int Index = 0;
  eng::Handle<::BuildTower> BuildTower;
  eng::Handle<::BaseObject> BaseObject;
  std::string Key;
  std::string ConfigName;
  float Price = 0;
  eng::Handle<eng::Transform> PivotSpawnUp;
  // One popup per merge-buff kind, in the kinds' order.
  std::vector<eng::Handle<eng::Transform>> PopupBuff;
  float TimePops = 0.6f;
  eng::Ease PopsTween = eng::Ease::OutQuad;

  // Called by the slot once the tower stands: hides the buff popups and
  // mirrors about half of the towers so that a row of them looks less alike.
  void BeginBuild();
  Setup_Tower* SetupTower();
  eng::SortingGroup* VisualSorting();
  // Pops the popup of `typeMerge` up and hides the others.
  void ShowBuff(TypeMergeBuff typeMerge);
  // What selling the tower gives back: three quarters of its price, the
  // fraction dropped.
  int costSell() const;

  void awake() override;
  void OnSpawn() override {}
  void OnDespawn() override {}
  void OnCreated() override {}

 private:
  eng::Handle<Setup_Tower> setupTower_;
  eng::Handle<eng::SortingGroup> visualSorting_;
};

// A tower's set-up: reads the stats of its level and hands them to the unit,
// then lets its slot refresh the range circle and the upgrade hint. The unit
// runs it on its first frame after the spawn (its slot has placed it then).
class Setup_Tower : public Setup_Data {
 public:
  ::TowerID TowerID = ::TowerID::none;
  // The level (LevelOrigin, LevelA, LevelB), read from the slot's upgrade
  // tree at set-up: (n, 0, 0) normal, (4, k, 0) branch A, (4, 0, k) branch B.
  int LevelOrigin = 1;
  int LevelA = 0;
  int LevelB = 0;
  std::shared_ptr<TowerData> towerData;
  std::vector<std::shared_ptr<TowerData>> TowerDataNext;
  std::shared_ptr<TowerDatabase> towerDatabase;
  std::shared_ptr<BaseData> cloneData;

  TowerLevel level() const { return {LevelOrigin, LevelA, LevelB}; }
  // The level's record and the records of the levels the tower can go to
  // next: both branch starts after the last normal level, none at the top of
  // a branch.
  void GetCloneBaseData() override;
  void Init() override;
  ICharacterInfomation GetInformation() const override;
  // Kinds with a second attack set it from the level's damage.
  virtual void OnSetupDetail(const AttackData& data) { (void)data; }

  void onEnable() override { IsLoadData = false; }
};

// Archer branch A: a critical shot of 2.2 times the level's damage.
class Setup_ArcherBranchA : public Setup_Tower {
 public:
  eng::Handle<BaseAttack> CritAtk;
  void OnSetupDetail(const AttackData& data) override;
};

// Archer branch B: a stunning shot of the level's damage.
class Setup_ArcherBranchB : public Setup_Tower {
 public:
  eng::Handle<BaseAttack> StunAtk;
  void OnSetupDetail(const AttackData& data) override;
};
