#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentIDs.h"
#include "data/TowerLevel.h"
#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"
#include "foundation/JsonParse.h"

#define TEMPLATES_COLLECTIONS_TYPE_MEMBERS(X) \
  X(OTHER, 0)                                 \
  X(VFX, 1)                                   \
  X(UNIT, 2)                                  \
  X(EFFECT, 3)
VARDEL_ENUM(TemplatesCollectionsType, int32_t, TEMPLATES_COLLECTIONS_TYPE_MEMBERS)
#undef TEMPLATES_COLLECTIONS_TYPE_MEMBERS

// Object templates by group and name ("PrefabsCollections"). Each entry names
// a template of the world's template registry; it is looked up when asked
// for, so templates may be registered after the collection was loaded.
class TemplatesCollections {
 public:
  Dictionary<TemplatesCollectionsType, Dictionary<std::string, std::string>> Datas;

  // Null when the group, the name or the registered template is missing.
  const eng::Template* GetTemplate(const std::string& ConfigName, TemplatesCollectionsType type) const;
  static TemplatesCollections FromJson(const Json& j, std::string_view source);
};

// One level of a tower's upgrade tree.
struct DataBuildTower {
  int32_t cost = 0;
  std::string tower;     // template name
  std::string towerPVP;  // template name in the two-team battle
  std::string Icon;      // sprite name

  // The template to build (the two-team one when `pvp`); null when missing.
  const eng::Template* GetTower(bool pvp = false) const;
};

// The upgrade tree of one tower type: three normal levels, then two
// branches of three levels each. Positions follow the authored order.
class BuildTowerConfig {
 public:
  ::TowerID TowerID = ::TowerID::none;
  std::string Key;
  Dictionary<std::string, DataBuildTower> NormalDatas;
  std::string TypeA, TypeB;  // branch icons (sprite names)
  Dictionary<std::string, DataBuildTower> TypeADatas;
  Dictionary<std::string, DataBuildTower> TypeBDatas;

  // Empty text stands for "no such level".
  std::string GetFirstNameBuildTower() const;
  std::string GetLastNormalBuildTower() const;
  std::array<std::string, 2> GetFirstBranchBuildTower() const;
  // The record of a level; null when the level names none (also a level
  // beyond the tree, which is logged).
  const DataBuildTower* GetDataConfig(TowerLevel level) const;
  const DataBuildTower* GetDataConfig(const std::string& key) const;
  int GetLevel(const std::string& key) const;
  TowerLevel ConvertLevel(const std::string& key) const;
  TowerLevel ConvertLevelUp(const std::string& key) const;
  bool CanUpgrade(const std::string& key, int cost, bool& isMaxNormal, std::vector<std::string>& KeyCanUpgrade) const;

  // Empty (logged) when `j` is not an object or has no key.
  static std::shared_ptr<BuildTowerConfig> FromJson(const Json& j, std::string_view source);
};

// Generated wave data of a stage, kept as authored; the wave loop reads it
// as wave data (the generator itself, DataSpawnEnemyAI, runs at authoring
// time and writes the stage's wave files).
struct LevelEnemiesData {
  Json Data;
};

// Generated wave data by stage ("LevelEnemiesCollections").
class LevelEnemiesCollections {
 public:
  Dictionary<int32_t, std::shared_ptr<LevelEnemiesData>> Datas;

  // Loaded on first use from the current world's assets.
  static LevelEnemiesCollections& Instance();
  static std::shared_ptr<LevelEnemiesData> GetDataAI(int level);
  static LevelEnemiesCollections FromJson(const Json& j, std::string_view source);
  // Forgets the loaded asset (the next Instance() loads again).
  static void Unload();

 private:
  static inline std::unique_ptr<LevelEnemiesCollections> instance_;
};

// Holder of the template collection and the tower upgrade trees, loaded on
// first use.
class CollectionManager {
 public:
  TemplatesCollections TemplatesPool;
  Dictionary<std::string, std::shared_ptr<::BuildTowerConfig>> BuildTowerConfig;

  static CollectionManager& Instance();
  // Loads "PrefabsCollections" and every tree of "BuildTowerTypeConfig". A
  // tree whose key is taken already is reported and skipped.
  void Init(const eng::Assets& assets);
  // The tree of `key`; null when there is none.
  const ::BuildTowerConfig* GetConfig(const std::string& key) const;
  // Drops the loaded instance (the next Instance() loads again).
  static void Unload();

 private:
  static inline std::unique_ptr<CollectionManager> instance_;
};
