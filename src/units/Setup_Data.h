#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "data/UnitCloudData.h"
#include "engine/core/SceneObject.h"

// A unit's set-up module, run on the unit's first frame after each spawn: a
// fresh id, the stat record's values written onto the unit (assigned, so
// a reused object never piles them up), then the unit's modules started.
class Setup_Data : public eng::Component {
 public:
  bool IsLoadData = false;

  // A copy of the unit's stat record; null for a unit without one.
  virtual std::shared_ptr<UnitCloudData> GetCloneBaseData() { return nullptr; }
  virtual void Init();

 protected:
  void WriteStats(const UnitCloudData& record);

 private:
  float templateMaxHp_ = -1;  // the template's own hit points, read once
};

// An enemy's set-up: its record by id, its name, kill price and souls.
class Setup_Enemy : public Setup_Data {
 public:
  ::EnemyID enemyID = ::EnemyID::none;

  std::shared_ptr<UnitCloudData> GetCloneBaseData() override;
  void Init() override;
};
