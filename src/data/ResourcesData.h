#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "data/EnemyDatabase.h"
#include "data/EquipmentDatabase.h"
#include "data/Gift.h"
#include "data/HeroCloudData.h"
#include "data/ItemDatabase.h"
#include "data/MapDatabase.h"
#include "data/PetDatabase.h"
#include "data/QuestData.h"
#include "data/TowerDatabase.h"

// The content registry: every hero, pet, enemy, tower, stage, item and
// equipment definition, the stages' reward tables, the quests and the wave
// data, from the asset "ResourcesData". Loaded on the first lookup and kept;
// read-only at run time. Lookups scan their list in order and return the
// first match, or nullptr. The lists are handed out as they are: read them,
// never change them.
class ResourcesData : public DataAsset {
 public:
  static constexpr std::string_view kAssetName = "ResourcesData";

  std::vector<std::shared_ptr<HeroCloudData>> heroDatabases;
  std::vector<std::shared_ptr<PetDatabase>> petDatabases;
  std::vector<std::shared_ptr<EnemyDatabase>> enemyDatabases;
  std::vector<std::shared_ptr<TowerDatabase>> towerDatabases;
  std::vector<std::shared_ptr<MapDatabase>> mapDatabases;  // their count is the number of stages
  std::vector<std::shared_ptr<MapDatabase>> mapTournamentDatabases;
  std::vector<std::shared_ptr<RewardsVictory>> rewardsVictories;  // entry i for stage i + 1
  std::vector<std::shared_ptr<RewardsDefeat>> rewardsDefeats;     // entry i for stage i + 1
  std::vector<std::shared_ptr<QuestData>> questdatas;
  std::vector<std::shared_ptr<ItemDatabase>> itemDatabases;
  std::vector<std::shared_ptr<EquipmentDatabase>> equipmentDatabases;
  std::vector<std::shared_ptr<DataSpawnEnemy>> dataSpawnEnemiesNormal;      // found by asset name
  std::vector<std::shared_ptr<DataSpawnEnemy>> dataSpawnEnemiesTournament;  // entry i for stage i + 1

  // By the hero's name: the first hero asset named exactly as the HeroID.
  static std::shared_ptr<HeroCloudData> GetHeroDatabase(HeroID heroID);
  static const std::vector<std::shared_ptr<HeroCloudData>>& GetHeroDatabases();
  static std::shared_ptr<PetDatabase> GetPetDatabase(PetID petID);
  static const std::vector<std::shared_ptr<PetDatabase>>& GetPetDatabases();
  static std::shared_ptr<EnemyDatabase> GetEnemyDatabase(EnemyID enemyID);
  static const std::vector<std::shared_ptr<EnemyDatabase>>& GetEnemyDatabases();
  static std::shared_ptr<TowerDatabase> GetTowerDatabase(TowerID towerID);
  static const std::vector<std::shared_ptr<TowerDatabase>>& GetTowerDatabases();
  static const std::vector<std::shared_ptr<MapDatabase>>& GetMapDatabases();
  // The entry whose stage is `stage`, wherever it stands.
  static std::shared_ptr<MapDatabase> GetMapDatabases(int stage);
  static int GetCountStage();
  static const std::vector<std::shared_ptr<MapDatabase>>& GetMapTournamentDatabases();
  static std::shared_ptr<MapDatabase> GetMapTournamentDatabase(int stage);
  static int GetCountStageTournament();
  // Positional: entry stage - 1; nullptr (logged) for a stage the list lacks.
  static std::shared_ptr<RewardsVictory> GetRewardsVictory(int stage);
  static std::shared_ptr<RewardsDefeat> GetRewardsDefeats(int stage);
  static const std::vector<std::shared_ptr<QuestData>>& GetQuestDatas();
  static const std::vector<std::shared_ptr<ItemDatabase>>& GetItemDatabases();
  static std::shared_ptr<ItemDatabase> GetItemDatabase(ItemID itemID);
  static const std::vector<std::shared_ptr<EquipmentDatabase>>& GetEquipmentDatabases();
  static std::shared_ptr<EquipmentDatabase> GetEquipmentDatabase(EquipmentID equipmentID);
  // By asset name, exactly ("Data Spawn Enemy  Map 3", two blanks).
  static std::shared_ptr<DataSpawnEnemy> GetDataSpawnEnemyNormal(std::string_view stage);
  static std::shared_ptr<DataSpawnEnemy> GetDataSpawnEnemyTournament(int stage);

  // The registry an authored object describes. Bad members and entries are
  // logged and left out (a bad entry of a list read by position keeps its
  // place as an empty record, so later stages do not shift).
  static std::shared_ptr<ResourcesData> FromJson(const Json& object, std::string source = std::string(kAssetName));
  // Replaces the loaded registry (tests, tools); nullptr loads the asset
  // again at the next lookup.
  static void SetInstance(std::shared_ptr<ResourcesData> registry);

 private:
  // The loaded registry. When the asset is missing or unreadable the error is
  // logged once and an empty registry stands in, so lookups find nothing.
  static ResourcesData& Instance();
};
