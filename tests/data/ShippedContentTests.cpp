/*
 * Checks the shipped tables against each other: the registry behind ResourcesData on one side, the
 * stats, perks and curves in VardelCloudSetting on the other. Tests walk one table and look its
 * ids up in the other, so a gap fails with the record's name. For stages, roadPaths supplies the
 * limit for path indices, expectPlayable applies it to each wave, and stageHp gives the total
 * compared from stage to stage. All tests but the curve one also require that nothing was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "DataFixture.h"
#include "data/EnemyDatabase.h"
#include "data/TowerDatabase.h"
#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"

// Every table the game ships loads cleanly and holds every record the game
// can ask for.
namespace {

class ShippedContentTest : public DataTest {};

// The first number runs from 1 to 3 with the others at 0, then stays at 4 while exactly one of the
// other two runs from 1 to 3. The price check in the tower test relies on 1, 2, 3 coming first and
// in order.
const std::vector<TowerLevel> kEveryLevel{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 0}, {4, 2, 0},
                                          {4, 3, 0}, {4, 0, 1}, {4, 0, 2}, {4, 0, 3}};

TEST_F(ShippedContentTest, EveryEnemyAndHeroHasItsStats) {
  VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  for (const auto& enemy : ResourcesData::GetEnemyDatabases()) {
    auto stats = cloud.GetEnemiesData(enemy->enemyID);
    ASSERT_NE(stats, nullptr) << enemy->name;
    // Lookup by text and lookup by id must reach the very same record, not just equal ones.
    EXPECT_EQ(cloud.GetEnemiesData(ExtensionMethods::ToStringCached(enemy->enemyID)), stats);
    EXPECT_GT(stats->maxHp, 0) << enemy->name;
    EXPECT_GT(stats->GetNormalDamage(), 0) << enemy->name;
    EXPECT_GT(stats->speedMove, 0) << enemy->name;
    EXPECT_GT(stats->price, 0) << enemy->name;
    EXPECT_NE(stats->movingType, MovingType::Fly) << enemy->name;  // stages have road paths only
    EXPECT_EQ(stats->Boss, enemy->boss) << enemy->name;
  }
  // Each enemy's stats were found above, so with distinct ids equal sizes rule out stats for an
  // enemy the registry lacks.
  EXPECT_EQ(cloud.EnemiesCloud.size(), ResourcesData::GetEnemyDatabases().size());
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    auto stats = cloud.GetHeroData(ExtensionMethods::ToStringCached(hero->heroID));
    ASSERT_NE(stats, nullptr) << hero->name;
    EXPECT_EQ(stats->heroID, hero->heroID);
    EXPECT_GT(stats->maxHp, 0) << hero->name;
    EXPECT_FALSE(stats->NormalAttacks.empty()) << hero->name;
    EXPECT_FALSE(stats->TypesTargetAtk.empty()) << hero->name;
  }
  EXPECT_EQ(cloud.GetDataHeros().size(), ResourcesData::GetHeroDatabases().size());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedContentTest, EveryPerkHasARecordAndOnlyPerksWithBehaviourAreDealt) {
  VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  std::set<PerkID> usable;
  for (const auto& [id, perk] : cloud.perkBattleCloudDatas) {
    EXPECT_EQ(perk->perkId, id);
    EXPECT_GE(perk->LevelMax, 1) << ExtensionMethods::ToStringCached(id);
    // Perks that can't be used still need a matching id and a LevelMax of at least 1, but no
    // weight or owner.
    if (!perk->CanUse) continue;
    usable.insert(id);
    EXPECT_GT(perk->Weight, 0) << ExtensionMethods::ToStringCached(id);
    if (perk->typePerk == PerkCloudData::TypePerk::Tower) {
      // The owner is stored as text. Parsing alone isn't enough for a tower: fridge is a valid
      // TowerID, yet it has no database and would fail here.
      EXPECT_NE(ResourcesData::GetTowerDatabase(ExtensionMethods::ToEnum<TowerID>(perk->Onwer)), nullptr);
    }
    if (perk->typePerk == PerkCloudData::TypePerk::Hero) {
      EXPECT_NE(ExtensionMethods::ToEnum<HeroID>(perk->Onwer), HeroID::none);
    }
  }
  // Exact equality, so enabling or disabling a perk in the data means changing this list too. The
  // outer parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(usable, (std::set<PerkID>{PerkID::BuffDmg, PerkID::BuffSpeedAtk, PerkID::EarnGold, PerkID::ArdenArmy,
                                      PerkID::ArdenSkill, PerkID::MoonFangFrozen, PerkID::MoonFangCrit,
                                      PerkID::FireTitan, PerkID::RainChicken, PerkID::Storm, PerkID::ArmyFaster,
                                      PerkID::ArmyDodge, PerkID::FireDominates, PerkID::FireSuper, PerkID::BombStun,
                                      PerkID::BombRocket, PerkID::ArcherCrit, PerkID::ArmyBigger, PerkID::FireZone,
                                      PerkID::BombRange}));
  for (int id = 0; id <= 60; ++id)
    EXPECT_NE(VardelCloudSetting::GetPerkCloudData(static_cast<PerkID>(id)), nullptr) << id;
  EXPECT_TRUE(cloud.perkLevelCloudDatas.contains(PerkID::Legendary));
  EXPECT_TRUE(VardelCloudSetting::GetPerkCloudData(PerkID::EarnGold)->isPeakCanEarn);
  EXPECT_TRUE(errors.empty()) << errors.front();  // every number the perks read is there
}

TEST_F(ShippedContentTest, PerkParametersByType) {
  struct Case {
    PerkID perk;
    ParameterPerk parameter;
    float base, perLevel;
  };
  for (Case c : {Case{PerkID::BuffDmg, ParameterPerk::RatioDamge, 10, 5},
                 Case{PerkID::BuffSpeedAtk, ParameterPerk::SpeedAtk, 0.1f, 0.05f},
                 Case{PerkID::Storm, ParameterPerk::Damage, 60, 30},
                 Case{PerkID::FireZone, ParameterPerk::Ratio, 0.2f, 0.1f},
                 Case{PerkID::ArcherCrit, ParameterPerk::Ratio, 0.1f, 0.05f},
                 Case{PerkID::ArmyFaster, ParameterPerk::IncreasesRaio, 0.15f, 0.05f},
                 Case{PerkID::ArdenArmy, ParameterPerk::Quantity, 1, 1}}) {
    auto perk = VardelCloudSetting::GetPerkCloudData(c.perk);
    // GetNumber serves whole values such as 10 and fractions such as 0.1f alike, so one table of
    // cases covers both.
    EXPECT_FLOAT_EQ(perk->ValueBase.GetNumber(c.parameter), c.base) << ExtensionMethods::ToStringCached(c.perk);
    EXPECT_FLOAT_EQ(perk->ValueLevel.GetNumber(c.parameter), c.perLevel) << ExtensionMethods::ToStringCached(c.perk);
  }
  // Kinds as written: whole numbers are ints, fractions floats.
  EXPECT_EQ(VardelCloudSetting::GetPerkCloudData(PerkID::EarnGold)->ValueBase.GetIntData(ParameterPerk::GoldEarn), 150);
  EXPECT_FLOAT_EQ(
      VardelCloudSetting::GetPerkCloudData(PerkID::FireTitan)->ValueBase.GetFloatData(ParameterPerk::DurationLife), 20);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedContentTest, CurvesAreFiveAscendingPointsWithinTheBattle) {
  VardelCloudSetting& cloud = VardelCloudSetting::Instance();
  EXPECT_FALSE(cloud.levelProgressDefault.empty());
  // A copy of the list, so adding the custom curves leaves the settings unchanged; the curves
  // themselves are shared.
  std::vector<std::shared_ptr<LevelProgress>> curves = cloud.levelProgressDefault;
  curves.insert(curves.end(), cloud.LevelProgressCustom.begin(), cloud.LevelProgressCustom.end());
  for (const auto& c : curves) {
    ASSERT_EQ(c->Note.size(), 5u) << c->name;
    ASSERT_EQ(c->Val.size(), 5u) << c->name;
    EXPECT_EQ(c->Note.front(), 0) << c->name;
    EXPECT_EQ(c->Note.back(), 1) << c->name;
    for (size_t i = 1; i < 5; ++i) {
      // Note must rise strictly, as two equal points would enclose a stretch of zero width: 0,
      // 0.5, 0.5 fails. Val may stay level.
      EXPECT_GT(c->Note[i], c->Note[i - 1]) << c->name;
      EXPECT_GE(c->Val[i], c->Val[i - 1]) << c->name;  // enemies never weaken within a battle
    }
  }
  for (const auto& c : cloud.LevelProgressCustom) {
    EXPECT_GE(c->Level, 1);
    EXPECT_LE(c->Level, ResourcesData::GetCountStage());
  }
}

TEST_F(ShippedContentTest, EveryShippedTowerHasStatsAtEveryLevel) {
  EXPECT_EQ(ResourcesData::GetTowerDatabases().size(), 8u);
  for (const auto& tower : ResourcesData::GetTowerDatabases()) {
    const std::string& kind = ExtensionMethods::ToStringCached(tower->towerID);
    int lastPrice = 0;
    for (TowerLevel level : kEveryLevel) {
      auto stats = std::dynamic_pointer_cast<TowerData>(tower->GetData(level));
      ASSERT_NE(stats, nullptr) << kind << level.ToKey();
      EXPECT_GT(stats->damage, 0) << kind << level.ToKey();
      EXPECT_GT(stats->range, 0) << kind << level.ToKey();
      EXPECT_GT(stats->timeAttack, 0) << kind << level.ToKey();
      EXPECT_GT(stats->price, 0) << kind << level.ToKey();
      // Prices may not fall from level 1 to 3. The level 4 entries are left out because they form
      // two alternative branches: {4, 0, 1} follows {4, 3, 0} in the list but is no upgrade of it,
      // so it may cost less.
      if (level.x <= 3) {
        EXPECT_GE(stats->price, lastPrice) << kind;
      }
      lastPrice = stats->price;
    }
    EXPECT_EQ(tower->GetMaxNode(0), 3);
    EXPECT_EQ(tower->priceUpgradeAbilities.size(), 4u) << kind;
    EXPECT_FALSE(tower->sound().empty()) << kind;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(tower->GetAbilityDescribe(k).empty()) << kind << k;
  }
  // Fixed figures for one tower; rebalancing the archer's price or damage at these levels means
  // updating them here.
  auto archer = ResourcesData::GetTowerDatabase(TowerID::archer);
  EXPECT_EQ(archer->price(), 70);
  EXPECT_EQ(std::dynamic_pointer_cast<TowerData>(archer->GetData({4, 2, 0}))->price, 180);
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<TowerData>(archer->GetData({3, 0, 0}))->damage, 36);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The wave count must lie
// between 6 and 15, and maxWave and listEnemyIDs must agree with it.
void expectPlayable(const DataSpawnEnemy& data, int paths, const std::string& what) {
  ASSERT_GE(data.waves.size(), 6u) << what;
  ASSERT_LE(data.waves.size(), 15u) << what;
  EXPECT_EQ(data.maxWave, static_cast<int>(data.waves.size())) << what;
  EXPECT_EQ(data.listEnemyIDs.size(), data.waves.size()) << what;
  for (size_t w = 0; w < data.waves.size(); ++w) {
    EXPECT_FALSE(data.waves[w].groups.empty()) << what << " wave " << w + 1;
    for (const auto& group : data.waves[w].groups) {
      EXPECT_NE(ResourcesData::GetEnemyDatabase(group.enemyID), nullptr) << what;
      EXPECT_NE(VardelCloudSetting::Instance().GetEnemiesData(group.enemyID), nullptr) << what;
      EXPECT_GT(group.count, 0) << what;
      // -1: the wave loop draws the path.
      EXPECT_GE(group.pathIndexNormal, -1) << what;
      // With two paths, -1, 0 and 1 pass and 2 fails.
      EXPECT_LT(group.pathIndexNormal, paths) << what;
      EXPECT_GE(group.pathIndexHard, -1) << what;
      EXPECT_LT(group.pathIndexHard, paths) << what;
      // The expected result is 1 whatever group.count holds, so this is not the number of enemies
      // sent; it requires one group per enemy kind in a wave, which is counted from 0.
      EXPECT_EQ(data.GetEnemyCountInWave(group.enemyID, static_cast<int>(w)), 1) << what;
    }
  }
}

// Road paths of a stage: its map data's when authored, else the plan (one
// path up to stage 5, two up to 15, then three).
int roadPaths(int stage) {
  std::string name = "MapDatas/MapData" + std::to_string(stage);
  // Without a map file the plan applies and no load is tried: stages 5, 6, 15 and 16 give 1, 2, 2
  // and 3.
  if (!std::filesystem::exists(foundationAssets().resolve(name + ".json"))) return stage <= 5 ? 1 : stage <= 15 ? 2 : 3;
  if (auto map = foundationAssets().loadJson(name)) {
    const Json* roads = map->contains("paths") ? &(*map)["paths"] : nullptr;
    // Each test guards the next access. Only a non-empty array under paths, key "0", sets the
    // count, capped at 3; a map of another shape falls through to the plan below.
    if (roads && roads->is_object() && roads->contains("0") && (*roads)["0"].is_array() && !(*roads)["0"].empty())
      return std::min<int>(3, static_cast<int>((*roads)["0"].size()));
  }
  return stage <= 5 ? 1 : stage <= 15 ? 2 : 3;
}

// Hit points the stage sends in all.
float stageHp(const DataSpawnEnemy& data) {
  // Each group adds its count times its enemy's maxHp: 10 enemies of 900 add 9000. Every enemy
  // needs stats, since maxHp is read straight from the lookup.
  float hp = 0;
  for (const auto& wave : data.waves)
    for (const auto& g : wave.groups) hp += static_cast<float>(g.count) * VardelCloudSetting::Instance().GetEnemiesData(g.enemyID)->maxHp;
  return hp;
}

TEST_F(ShippedContentTest, EveryStageHasPlayableWavesThatGrowWithTheStage) {
  ASSERT_EQ(ResourcesData::GetCountStage(), 30);
  // The leading 0 fills index 0, so paths[stage] works with stages counted from 1. All maps are
  // read before errors is cleared; reading them later would let their messages reach the final
  // check.
  std::vector<int> paths{0};
  for (int stage = 1; stage <= 30; ++stage) paths.push_back(roadPaths(stage));
  errors.clear();  // maps not authored yet
  float previous = 0;
  for (int stage = 1; stage <= ResourcesData::GetCountStage(); ++stage) {
    std::string what = DataSpawnEnemy::NormalAssetName(stage);
    auto packaged = DataSpawnEnemy::LoadPackaged(what);
    ASSERT_NE(packaged, nullptr) << what;
    expectPlayable(*packaged, paths[static_cast<size_t>(stage)], what);
    auto registered = ResourcesData::GetDataSpawnEnemyNormal("Data Spawn Enemy  Map " + std::to_string(stage));
    ASSERT_NE(registered, nullptr) << stage;
    // The waves exist both as a packaged asset and in the registry; the two are compared by wave
    // count only.
    EXPECT_EQ(registered->waves.size(), packaged->waves.size()) << stage;
    float hp = stageHp(*packaged);
    // Strictly greater: equal totals fail, and stage 1 must exceed 0.
    EXPECT_GT(hp, previous) << what;
    previous = hp;
  }
  ASSERT_EQ(ResourcesData::GetCountStageTournament(), 5);
  for (int stage = 1; stage <= ResourcesData::GetCountStageTournament(); ++stage) {
    std::string what = DataSpawnEnemy::TournamentAssetName(stage);
    auto packaged = DataSpawnEnemy::LoadPackaged(what);
    ASSERT_NE(packaged, nullptr) << what;
    // Tournament stages use a fixed limit of three paths and need not grow from one to the next.
    expectPlayable(*packaged, 3, what);
    auto registered = ResourcesData::GetDataSpawnEnemyTournament(stage);
    ASSERT_NE(registered, nullptr) << stage;
    EXPECT_EQ(registered->waves.size(), packaged->waves.size()) << stage;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
