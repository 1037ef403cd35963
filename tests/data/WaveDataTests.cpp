/*
 * Checks the data behind enemy waves: an enemy's price and range rules, how wave groups are read
 * from JSON, the cache of packaged waves and the scaling of enemy stats. Reading goes from a Json
 * through a ContentReader into DataSpawnEnemy, which turns a malformed wave into an empty one so
 * that later waves keep their index. Scaling takes the mode, level and stage from GameSetup when
 * Enemy_Data::Init runs, so these are set first.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/EnemyDatabase.h"

namespace {

class WaveDataTest : public DataTest {};

TEST(EnemyData, PriceFromHitPoints) {
  struct Case {
    float hp;
    int price;
  };
  // The price stays between 25 and 190: zero hit points cost the same as 100000, and fifty million
  // the same as two million. 600000 falls between the limits, at 110.
  for (Case c : {Case{100000, 25}, Case{600000, 110}, Case{2000000, 190}, Case{0, 25}, Case{5e7f, 190}}) {
    EnemyData e;
    e.maxHp = c.hp;
    e.CaculatePrice();
    EXPECT_EQ(e.price, c.price) << c.hp;
  }
}

TEST(EnemyData, RangeIsAtLeastMelee) {
  EnemyData e;
  // 0.5 is below the melee reach and is raised to 0.8, while 1.2 is already above it and stays.
  e.range = 0.5f;
  e.FixRange();
  EXPECT_FLOAT_EQ(e.range, 0.8f);
  e.range = 1.2f;
  e.FixRange();
  EXPECT_FLOAT_EQ(e.range, 1.2f);
}

TEST(DataSpawnEnemy, CountsAnEnemyInAWave) {
  DataSpawnEnemy data;
  // There is one wave, so index 1 is already past the end. Like -1 and an enemy that is not in the
  // wave, it counts as 0.
  data.listEnemyIDs.push_back({{EnemyID::enemy3, EnemyID::enemy5, EnemyID::enemy3}});
  EXPECT_EQ(data.GetEnemyCountInWave(EnemyID::enemy3, 0), 2);
  EXPECT_EQ(data.GetEnemyCountInWave(EnemyID::enemy7, 0), 0);
  EXPECT_EQ(data.GetEnemyCountInWave(EnemyID::enemy3, 1), 0);
  EXPECT_EQ(data.GetEnemyCountInWave(EnemyID::enemy3, -1), 0);
}

TEST_F(WaveDataTest, WavesReadWithTheirGroupsInOrder) {
  // The last wave is a bare 7 instead of an object, and maxWave says 2 although the array has
  // three entries. The number of waves read follows the array.
  Json j = Json::parse(R"({"name": "w", "maxWave": 2, "timeGroup": [1, 3], "waves": [
      {"groups": [{"enemyID": "enemy2", "count": 4, "timeSpawn": 1.5, "timeSpawnGroup": 2,
                   "pathIndexNormal": 1, "pathIndexHard": -1},
                  {"enemyID": "enemy9", "count": 0}]},
      {"groups": []},
      7]})");
  ContentReader r(j, "w");
  DataSpawnEnemy data;
  data.Read(r);
  ASSERT_EQ(data.waves.size(), 3u);  // a bad wave keeps its place, empty
  ASSERT_EQ(data.waves[0].groups.size(), 2u);
  const auto& g = data.waves[0].groups[0];
  EXPECT_EQ(g.enemyID, EnemyID::enemy2);
  EXPECT_EQ(g.count, 4);
  EXPECT_FLOAT_EQ(g.timeSpawn, 1.5f);
  EXPECT_FLOAT_EQ(g.timeSpawnGroup, 2);
  EXPECT_EQ(g.pathIndexNormal, 1);
  EXPECT_EQ(g.pathIndexHard, -1);
  EXPECT_EQ(data.waves[0].groups[1].enemyID, EnemyID::enemy9);
  EXPECT_TRUE(data.waves[1].groups.empty());
  EXPECT_TRUE(data.waves[2].groups.empty());
  EXPECT_EQ(data.timeGroup, (std::pair<float, float>{1, 3}));
  // The JSON gives neither this field nor distanceRow, so both show their defaults.
  EXPECT_EQ(data.maxEnemiesInWave, 50);
  EXPECT_FLOAT_EQ(data.distanceRow, 0.5f);
  // The one error belongs to the bare 7. An empty group list and a count of 0 are valid and log
  // nothing.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(WaveDataTest, PackagedWaveDataIsLoadedOnceAndKept) {
  // The asset names have two spaces before "Map", and the lookup below depends on the exact text.
  EXPECT_EQ(DataSpawnEnemy::NormalAssetName(3), "Normal/Data Spawn Enemy  Map 3");
  EXPECT_EQ(DataSpawnEnemy::TournamentAssetName(2), "Tournament/Data Spawn Enemy  Map 2");
  auto first = DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(3));
  ASSERT_NE(first, nullptr);
  first->waves[0].groups[0].pathIndexNormal = -1;  // a drawn path written back lasts
  auto again = DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(3));
  // This compares pointers: the second load must return the same object, or the path index written
  // above would be lost.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->waves[0].groups[0].pathIndexNormal, -1);
  EXPECT_EQ(DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(99)), nullptr);
}

TEST_F(WaveDataTest, OlderScalingOnlyInTheNormalMode) {
  auto enemy = std::make_shared<EnemyDatabase>();
  auto stats = std::make_shared<EnemyData>();
  stats->maxHp = 100;
  stats->damage = 10;
  enemy->data = stats;
  struct Case {
    GameMode mode;
    GameLevel level;
    int stage;
    float hp, damage;
  };
  // The factors depend on level and stage together, so no case can be worked out from another:
  // hard multiplies damage by 3 at stage 10 but by 1.69 at stage 50. The tournament case repeats
  // hard at stage 10 and expects the plain 100 and 10.
  for (Case c : {Case{GameMode::normal, GameLevel::normal, 10, 100, 10}, Case{GameMode::normal, GameLevel::hard, 10, 130, 30},
                 Case{GameMode::normal, GameLevel::veryHard, 20, 320, 22},
                 Case{GameMode::normal, GameLevel::normal, 30, 130, 13},
                 Case{GameMode::normal, GameLevel::hard, 50, 156, 16.9f},
                 Case{GameMode::tournament, GameLevel::hard, 10, 100, 10}}) {
    GameSetup::gameMode = c.mode;
    GameSetup::gameLevel = c.level;
    GameSetup::stageSelect(c.stage);
    // Each case starts from a new Enemy_Data on the same definition. Scaling that leaked into the
    // definition would build up from case to case.
    Enemy_Data data;
    data.database = enemy;
    data.Init();
    auto scaled = std::dynamic_pointer_cast<EnemyData>(data.currentData);
    ASSERT_NE(scaled, nullptr);
    EXPECT_NEAR(scaled->maxHp, c.hp, 1e-3f) << c.stage;
    EXPECT_NEAR(scaled->damage, c.damage, 1e-3f) << c.stage;
  }
  EXPECT_EQ(stats->maxHp, 100);  // the definition is untouched
}

}  // namespace
