#pragma once
#include <memory>
#include <string>

#include "data/BaseData.h"
#include "data/ContentIDs.h"

class EnemyData : public AttackData {
 public:
  int price = 0;

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<EnemyData>(*this); }
  void Read(ContentReader& r) override {
    AttackData::Read(r);
    r.field("price", price);
  }
};

// An enemy's definition; its battle stats are in its cloud record.
class EnemyDatabase : public BaseDatabase {
 public:
  MovementType roadType = MovementType::road;
  EnemyID enemyID = EnemyID::none;
  std::string enemyName;
  std::string enemyDescribe;
  std::shared_ptr<BaseData> data;  // an EnemyData
  int countLife = 1;
  bool boss = false;
  float timeSpawn = 2;

  void Read(ContentReader& r) override;
};

// The waves of one stage. Only the asset's name and the generator's sizes are
// kept so far; the wave groups join with the wave definitions.
class DataSpawnEnemy : public DataAsset {
 public:
  int maxWave = 0;
  int maxEnemiesInWave = 50;

  virtual void Read(ContentReader& r) {
    r.field("name", name).field("maxWave", maxWave).field("maxEnemiesInWave", maxEnemiesInWave);
  }
};
