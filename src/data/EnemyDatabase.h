#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/BaseData.h"
#include "data/ContentIDs.h"

class EnemyData : public AttackData {
 public:
  int price = 0;

  // Authoring commands: a melee reach of at least 0.8, and a price from the
  // hit points (25 to 190 gold).
  void FixRange();
  void CaculatePrice();

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<EnemyData>(*this); }
  void Read(ContentReader& r) override {
    AttackData::Read(r);
    r.field("price", price, bounds::kPrice);
  }
};

// An enemy's definition; its battle stats are in its cloud record.
class EnemyDatabase : public BaseDatabase {
 public:
  MovementType roadType = MovementType::road;
  EnemyID enemyID = EnemyID::none;
  std::string enemyName;
  std::string enemyDescribe;
  std::string source;
  std::shared_ptr<BaseData> data;  // an EnemyData
  std::string smallIcon;
  int countLife = 1;
  bool boss = false;
  float timeSpawn = 2;

  const std::string& GetSource() const { return source; }
  void Read(ContentReader& r) override;
};

// A run-time copy of an enemy definition's stats, with the older difficulty
// scaling of the normal mode.
class Enemy_Data : public Base_Data {
 public:
  std::shared_ptr<const EnemyDatabase> database;

  MovementType movementType() const { return database ? database->movementType : MovementType::road; }
  void Init() override;
  void CaculateData();
};

// Generator settings and the enemies of each wave.
class DataSpawnEnemyPropertyCreator : public DataAsset {
 public:
  struct EnemyIDs {
    std::vector<EnemyID> enemyIDs;
  };

  std::vector<std::string> enemyDatabases;  // names of definitions
  std::vector<int> enemyDatabasesCount;
  std::vector<int> percent;
  int maxWave = 0;
  std::pair<float, float> timeGroup{2.f, 4.f};
  int maxEnemiesInWave = 50;
  float distanceRow = 0.5f;
  std::vector<EnemyIDs> listEnemyIDs;  // entry w: the enemies of wave w

  // How often the enemy is listed for wave `wave`; 0 for a wave not listed.
  int GetEnemyCountInWave(EnemyID enemyID, int wave) const;
  virtual void Read(ContentReader& r);
};

// The waves of one stage: entry i is played as wave i + 1.
class DataSpawnEnemy : public DataSpawnEnemyPropertyCreator {
 public:
  struct Wave {
    struct Group {
      EnemyID enemyID = EnemyID::none;
      int count = 0;           // 0 or less spawns none
      float timeSpawn = 0;     // before each row
      float timeSpawnGroup = 0;  // before the group's first enemy
      int pathIndexNormal = 0;  // among the paths of the enemy's road kind; -1 drawn by the wave loop
      int pathIndexHard = 0;
    };
    std::vector<Group> groups;
  };

  std::vector<Wave> waves;

  void Read(ContentReader& r) override;

  // Asset names of a stage's packaged wave data (two blanks before "Map").
  static std::string NormalAssetName(int stage);
  static std::string TournamentAssetName(int stage);
  // The packaged wave data of that name, loaded once and kept for the run
  // (the wave loop writes drawn paths into it); nullptr when there is none.
  static std::shared_ptr<DataSpawnEnemy> LoadPackaged(const std::string& assetName);
  // Forgets the loaded wave data (tests, tools).
  static void ClearPackaged();
};
