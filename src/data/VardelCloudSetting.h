#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "data/HeroCloudData.h"
#include "data/LevelProgress.h"
#include "data/PerkCloudData.h"
#include "data/TowerLevel.h"
#include "data/UnitCloudData.h"
#include "foundation/Dictionary.h"

// One level of a tower in the cloud tables (kept with the asset; the battle
// reads tower stats from the tower databases).
class TowerLevelData : public UnitCloudData {
 public:
  PerkDatas ValueBase;
  int price = 0;
  ::TowerID TowerID = ::TowerID::none;

  std::shared_ptr<UnitCloudData> Clone() const override { return std::make_shared<TowerLevelData>(*this); }
};

class TowerCloudData : public DataAsset {
 public:
  ::TowerID TowerID = ::TowerID::none;
  Dictionary<TowerLevel, std::shared_ptr<TowerLevelData>, TowerLevelHash> Levels;
};

// The unit stat tables, the perk tables and the wave-difficulty curves, from
// the asset "CloudSettings". Loaded on first use and kept; read-only at run
// time apart from the two enemy lookup memos.
class VardelCloudSetting : public DataAsset {
 public:
  static constexpr std::string_view kAssetName = "CloudSettings";

  std::string SheetId;
  std::string EnemyGridId, HeroGridId, TowerGridId, SoldierGridId, PerkBattleGridId, PerkLevelGridId,
      LevelProgressGridId;
  std::vector<std::shared_ptr<EnemyCloudData>> EnemiesCloud;
  std::vector<std::shared_ptr<LevelProgress>> levelProgressDefault;  // pool for stages without their own curve
  std::vector<std::shared_ptr<LevelProgress>> LevelProgressCustom;   // curves of particular stages
  std::vector<std::shared_ptr<TowerCloudData>> TowersCloud;
  std::vector<std::shared_ptr<HeroCloudData>> HeroesCloud;
  Dictionary<PerkID, std::shared_ptr<PerkCloudData>> perkBattleCloudDatas;  // dealt as cards
  Dictionary<PerkID, std::shared_ptr<PerkCloudData>> perkLevelCloudDatas;   // granted by hero levels

  // The loaded asset. When it is missing or unreadable the error is logged
  // once and empty tables stand in, so lookups find nothing.
  static VardelCloudSetting& Instance();
  // Replaces the loaded asset (tests, tools); nullptr loads it again on the
  // next use.
  static void SetInstance(std::shared_ptr<VardelCloudSetting> setting);
  static std::shared_ptr<VardelCloudSetting> FromJson(const Json& object, std::string source = std::string(kAssetName));

  // The first enemy record with that id (or id name, exact case), or
  // nullptr; each key is searched once and remembered, misses included.
  std::shared_ptr<EnemyCloudData> GetEnemiesData(EnemyID codeName);
  std::shared_ptr<EnemyCloudData> GetEnemiesData(const std::string& codeName);
  // The first hero record whose Name is exactly `codeName`, or nullptr.
  std::shared_ptr<HeroCloudData> GetHeroData(std::string_view codeName) const;
  // A new list of the hero records that name a hero.
  std::vector<std::shared_ptr<HeroCloudData>> GetDataHeros() const;

  // From the battle table, else the level table, else nullptr.
  static std::shared_ptr<PerkCloudData> GetPerkCloudData(PerkID perkName);
  // The stage's first own curve, else a default drawn anew on every call,
  // else nullptr.
  static std::shared_ptr<LevelProgress> GetLevelProgress(int level);

 private:
  std::unordered_map<EnemyID, std::shared_ptr<EnemyCloudData>> loadCache;
  std::unordered_map<std::string, std::shared_ptr<EnemyCloudData>> loadCacheEnemies;
};
