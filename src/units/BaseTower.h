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
  // Branch levels of the template's level (3 is the last); confirmed by Init.
  int LevelA = 0;
  int LevelB = 0;
  std::shared_ptr<TowerData> towerData;
  std::vector<std::shared_ptr<TowerData>> TowerDataNext;

  // The level record and the records of the levels the tower can go to next.
  void GetCloneBaseData(TowerLevel level);
  void Init() override;

  void onEnable() override { IsLoadData = false; }
};
