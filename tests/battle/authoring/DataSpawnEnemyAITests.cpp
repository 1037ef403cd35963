/*
 * Feeds DataSpawnEnemyAI small hand-made enemy tables and checks the waves that CreatorCustom
 * leaves in its public fields. The fixture installs a table as the shared VardelCloudSetting
 * instance, so a test calls SetEnemies before it generates, and the destructor takes the table
 * away again. The generator tests fill in wave count, power range, tolerance and enemy pool, run
 * CreatorCustom and read back waves, DemoProgress or enemyCache. The last test needs no fixture:
 * it runs the real stage input through WaveAssets and compares the outcome with the stored assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "battle/authoring/DataSpawnEnemyAI.h"
#include "battle/authoring/WaveAssets.h"
#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "support/LogCapture.h"

namespace {

// Enemies enemy0..enemyN-1 with the given powers (enemy i has powers[i]).
class WaveGeneratorTest : public ::testing::Test {
 protected:
  // Replaces the shared cloud setting with one record per power. The fixed spawn time of 0.8 is
  // part of the 1.3 that a test below expects.
  void SetEnemies(const std::vector<float>& powers) {
    Json list = Json::array();
    for (size_t i = 0; i < powers.size(); ++i)
      list.push_back(Json{{"EnemyID", "enemy" + std::to_string(i)}, {"TotalPower", powers[i]}, {"timeSpawn", 0.8}});
    VardelCloudSetting::SetInstance(VardelCloudSetting::FromJson(Json{{"EnemiesCloud", list}}, "test"));
  }
  // The instance is static state that outlives the fixture; left in place, it would hand this
  // test's enemies to the next one.
  ~WaveGeneratorTest() override { VardelCloudSetting::SetInstance(nullptr); }

  // Relies on consecutive enemyN values in EnemyID; WavePower reverses the same arithmetic.
  static EnemyID E(int i) { return static_cast<EnemyID>(static_cast<int>(EnemyID::enemy0) + i); }

  // Sums power times count over the groups. The enemy's distance from enemy0 indexes powers
  // without a range check, so pass the same vector that SetEnemies was given.
  static float WavePower(const DataSpawnEnemy::Wave& w, const std::vector<float>& powers) {
    float p = 0;
    for (const auto& g : w.groups) p += powers[static_cast<size_t>(static_cast<int>(g.enemyID) - static_cast<int>(EnemyID::enemy0))] * g.count;
    return p;
  }
};

// The target rises by (300 - 100) / 4 = 50 per wave, so wave 1 aims at 150 and wave 4 at 300.
TEST_F(WaveGeneratorTest, GroupTargetsFollowTheCurveFromStartToEndPower) {
  SetEnemies({1});
  DataSpawnEnemyAI ai;
  ai.maxWave = 5;
  ai.StartEndPower = {100, 300};
  ai.powerTolerance = 0;  // single units of power 1 stop exactly on the target
  // The upper bound is exclusive: {1, 2} gives one group per wave, which then carries the whole
  // target.
  ai.minMaxGroupInWave = {1, 2};
  ai.enemyIDCustom.add(E(0), {{1, 2}, {0, 1000000}});
  ASSERT_TRUE(ai.CreatorCustom());
  ASSERT_EQ(ai.waves.size(), 5u);
  const int targets[] = {100, 150, 200, 250, 300};
  for (size_t w = 0; w < 5; ++w) {
    ASSERT_EQ(ai.waves[w].groups.size(), 1u);
    EXPECT_EQ(ai.waves[w].groups[0].count, targets[w]) << "wave " << w;
  }
  // The display curve: one key per wave at i / (n - 1), valued at its power.
  ASSERT_EQ(ai.DemoProgress.keys.size(), 5u);
  EXPECT_FLOAT_EQ(ai.DemoProgress.keys[1].time, 0.25f);
  EXPECT_FLOAT_EQ(ai.DemoProgress.keys[4].value, 300);
}

// Whichever of the powers 7, 3 and 11 are drawn, a wave must end between 100 - 15 and 100 + 15.
TEST_F(WaveGeneratorTest, GroupsLandWithinTheToleranceAndCarryTheirSpawnTimes) {
  std::vector<float> powers{7, 3, 11};
  SetEnemies(powers);
  DataSpawnEnemyAI ai;
  ai.maxWave = 40;
  ai.StartEndPower = {100, 100};
  ai.powerTolerance = 15;
  ai.minMaxGroupInWave = {1, 2};
  ai.distanceRow = 0.5f;
  ai.timeGroup = {2, 4};
  for (int i = 0; i < 3; ++i) ai.enemyIDCustom.add(E(i), {{1, 4}, {0, 1000000}});
  ai.seed = 5;
  ASSERT_TRUE(ai.CreatorCustom());
  for (const auto& wave : ai.waves) {
    float p = WavePower(wave, powers);
    EXPECT_GE(p, 85);
    EXPECT_LE(p, 115);
    for (const auto& g : wave.groups) {
      EXPECT_FLOAT_EQ(g.timeSpawn, 1.3f);  // distanceRow + the enemy's spawn time
      EXPECT_GE(g.timeSpawnGroup, 2.f);
      EXPECT_LE(g.timeSpawnGroup, 4.f);
      // -1 leaves the path open; the battle draws one for such a group and writes it back.
      EXPECT_EQ(g.pathIndexNormal, -1);
      EXPECT_EQ(g.pathIndexHard, -1);
    }
  }
}

TEST_F(WaveGeneratorTest, HalfPoolsTakeTheWeakOrStrongEndByWavePosition) {
  std::vector<float> powers;
  // Powers 1 to 10 make an enemy's index equal to its rank by power, so the IDs can be checked as
  // pool positions.
  for (int i = 0; i < 10; ++i) powers.push_back(static_cast<float>(i + 1));
  SetEnemies(powers);
  DataSpawnEnemyAI ai;
  ai.maxWave = 11;  // positions 0, 0.1, ..., 1
  ai.StartEndPower = {60, 60};
  ai.powerTolerance = 10;
  ai.minMaxGroupInWave = {3, 4};
  ai.isHalfEnemies = true;
  for (int i = 9; i >= 0; --i) ai.enemyIDCustom.add(E(i), {{1, 3}, {0, 1000000}});  // sorted by power anyway
  ASSERT_TRUE(ai.CreatorCustom());
  for (size_t c = 0; c < ai.waves.size(); ++c) {
    float d = static_cast<float>(c) / 10.f;
    // Waves up to 0.4 draw from ranks 0 to 4 and waves from 0.6 on from ranks 6 to 9. Only wave 5,
    // at 0.5, uses the middle ranks 2 to 7.
    int lo = d <= 0.4f ? 0 : d >= 0.6f ? 6 : 2;
    int hi = d <= 0.4f ? 4 : d >= 0.6f ? 9 : 7;
    for (const auto& g : ai.waves[c].groups) {
      int position = static_cast<int>(g.enemyID) - static_cast<int>(EnemyID::enemy0);
      EXPECT_GE(position, lo) << "wave at " << d;
      EXPECT_LE(position, hi) << "wave at " << d;
    }
  }
}

TEST_F(WaveGeneratorTest, AnEnemyAtItsCapIsNotPickedAgainInLaterGenerations) {
  SetEnemies({1, 1});
  DataSpawnEnemyAI ai;
  ai.maxWave = 6;
  ai.StartEndPower = {10, 10};
  ai.powerTolerance = 0;
  ai.minMaxGroupInWave = {2, 3};
  // The last number is the cap: enemy 0 may be counted four times, enemy 1 practically without
  // limit.
  ai.enemyIDCustom.add(E(0), {{1, 2}, {0, 4}});
  ai.enemyIDCustom.add(E(1), {{1, 2}, {0, 1000000}});
  ASSERT_TRUE(ai.CreatorCustom());
  EXPECT_EQ(ai.enemyCache.at(E(0)), 4);  // candidates that lost count too
  // The same object runs again with another seed. enemyCache carries over, so enemy 0 starts at
  // its cap and every group falls to enemy 1.
  ai.seed = 99;
  ASSERT_TRUE(ai.CreatorCustom());
  for (const auto& wave : ai.waves)
    for (const auto& g : wave.groups) EXPECT_NE(g.enemyID, E(0));
  EXPECT_EQ(ai.enemyCache.at(E(0)), 4);
}

TEST_F(WaveGeneratorTest, ASeedReproducesTheWavesAndEmptyPoolsAreReported) {
  SetEnemies({2, 3, 5});
  // A fresh generator per call keeps one run's enemyCache out of the next, so only the seed
  // differs between the compared texts.
  auto make = [](uint64_t seed) {
    DataSpawnEnemyAI ai;
    ai.name = "stage";
    ai.maxWave = 8;
    ai.StartEndPower = {20, 80};
    ai.powerTolerance = 3;
    ai.minMaxGroupInWave = {1, 4};
    for (int i = 0; i < 3; ++i) ai.enemyIDCustom.add(E(i), {{1, 4}, {0, 1000000}});
    ai.seed = seed;
    EXPECT_TRUE(ai.CreatorCustom());
    return WaveAssets::ToText(ai);
  };
  EXPECT_EQ(make(17), make(17));
  EXPECT_NE(make(17), make(18));

  testing_support::LogCapture log;
  DataSpawnEnemyAI empty;
  empty.maxWave = 2;
  empty.StartEndPower = {20, 20};
  // SetEnemies above defined enemies 0 to 2 only. A pool without a usable enemy makes the call
  // fail and log, yet both waves are still created.
  empty.enemyIDCustom.add(E(7), {{1, 2}, {0, 10}});  // no cloud record
  EXPECT_FALSE(empty.CreatorCustom());
  EXPECT_EQ(empty.waves.size(), 2u);
  EXPECT_FALSE(log.errors.empty());

  DataSpawnEnemyAI none;
  EXPECT_TRUE(none.CreatorCustom());  // no waves asked for
  EXPECT_TRUE(none.waves.empty());
  // Even without waves the curve has two keys and evaluates to 0, so it can be read without a
  // check for emptiness.
  ASSERT_EQ(none.DemoProgress.keys.size(), 2u);
  EXPECT_EQ(none.DemoProgress.Evaluate(0.5f), 0.f);
}

// A change to the generator's arithmetic, to its order of random draws or to stages.json shows up
// here until the assets are rewritten.
TEST(ShippedWaves, TheGeneratorInputRemakesEveryShippedWaveFileByteForByte) {
  std::filesystem::path root = std::filesystem::path(VARDEL_TEST_DIR).parent_path();
  WaveAssets::Result result = WaveAssets::Generate(root / "tools" / "waves" / "stages.json", root / "assets");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.files.size(), 35u);
  std::vector<std::string> differ = WaveAssets::Differences(result, root / "assets");
  std::string list;
  for (const auto& d : differ) list += d + "\n";
  EXPECT_TRUE(differ.empty()) << "run wave_generator to rewrite:\n" << list;
}

}  // namespace
