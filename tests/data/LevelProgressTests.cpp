/*
 * Checks the level curve, which turns a progress value into an interpolated one, and the lookup
 * that picks a curve for a stage. The lookup prefers a curve written for that stage, then draws
 * from the default pool, and gives null when both are missing.
 */
#include <gtest/gtest.h>

#include <map>

#include "DataFixture.h"
#include "data/VardelCloudSetting.h"

namespace {

// Note holds the points along the curve and Val the value at the same index.
LevelProgress curve(std::vector<float> note, std::vector<float> val) {
  LevelProgress c;
  c.Note = std::move(note);
  c.Val = std::move(val);
  return c;
}

TEST(LevelProgress, InterpolatesBetweenTheFirstEnclosingPair) {
  LevelProgress c = curve({0, 0.25f, 0.5f, 0.75f, 1}, {0, 0.1f, 0.2f, 0.4f, 0.8f});
  struct Case {
    float p, expected;
  };
  // For 0.9 the pair is 0.75 and 1: the position is 0.15 / 0.25 = 0.6, so the result is 0.4 + 0.6
  // * 0.4 = 0.64. Past either end the result is 0, not the nearest value.
  for (Case k : {Case{0, 0}, Case{0.125f, 0.05f}, Case{0.25f, 0.1f}, Case{0.9f, 0.64f}, Case{1, 0.8f},
                 Case{1.01f, 0}, Case{-0.5f, 0}})
    EXPECT_NEAR(c.GetInterpolatedValue(k.p), k.expected, 1e-6f) << k.p;
}

TEST(LevelProgress, GivesZeroOutsideItsPoints) {
  EXPECT_EQ(curve({0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}).GetInterpolatedValue(0.1f), 0);
  EXPECT_EQ(curve({0, 0.3f, 0.5f, 0.7f, 0.9f}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}).GetInterpolatedValue(0.95f), 0);
  EXPECT_EQ(curve({}, {}).GetInterpolatedValue(0.5f), 0);
}

TEST(LevelProgress, EqualPointsNeverDivideByZero) {
  LevelProgress c = curve({0.5f, 0.5f, 0.5f, 0.75f, 1}, {0.1f, 0.3f, 0.35f, 0.4f, 0.8f});
  // The first enclosing pair has no width here, so dividing by it is avoided and its second value,
  // 0.3, is taken.
  EXPECT_FLOAT_EQ(c.GetInterpolatedValue(0.5f), 0.3f);
  EXPECT_NEAR(c.GetInterpolatedValue(0.625f), 0.375f, 1e-6f);
  // Points with fewer values read the missing values as 0.
  EXPECT_NEAR(curve({0, 0.5f, 1}, {0.4f}).GetInterpolatedValue(0.25f), 0.2f, 1e-6f);
}

TEST(LevelProgress, FilledFromASheetRow) {
  LevelProgress c;
  // The row holds the level, then five points, then five values.
  c.UpdateData({7, 0, 0.2f, 0.4f, 0.6f, 1, 0, 0.1f, 0.2f, 0.3f, 0.5f});
  EXPECT_EQ(c.Level, 7);
  EXPECT_EQ(c.Note, (std::vector<float>{0, 0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(c.Val, (std::vector<float>{0, 0.1f, 0.2f, 0.3f, 0.5f}));
}

class CurveLookupTest : public DataTest {};

TEST_F(CurveLookupTest, AStagesOwnCurveComesFirst) {
  useCloud(R"({"LevelProgressCustom": [{"name": "a", "Level": 7}, {"name": "b", "Level": 7}],
               "levelProgressDefault": [{"name": "d"}]})");
  // Repeated because a random choice between the two duplicates could return "a" once by luck.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(VardelCloudSetting::GetLevelProgress(7)->name, "a");
}

TEST_F(CurveLookupTest, OtherStagesDrawFromTheDefaultPoolEachTime) {
  useCloud(R"({"levelProgressDefault": [{"name": "x"}, {"name": "y"}, {"name": "z"}]})");
  std::map<std::string, int> drawn;
  for (int i = 0; i < 600; ++i) ++drawn[VardelCloudSetting::GetLevelProgress(4)->name];
  ASSERT_EQ(drawn.size(), 3u);
  // An even draw gives about 200 each; 120 leaves ample room for chance.
  for (const auto& [name, count] : drawn) EXPECT_GT(count, 120) << name;
  useCloud("{}");
  EXPECT_EQ(VardelCloudSetting::GetLevelProgress(4), nullptr);
}

TEST_F(CurveLookupTest, FirstLookupLoadsTheShippedAsset) {
  // No settings are supplied here, so the lookup itself has to load them.
  for (int stage = 1; stage <= 30; ++stage) EXPECT_NE(VardelCloudSetting::GetLevelProgress(stage), nullptr) << stage;
}

}  // namespace
