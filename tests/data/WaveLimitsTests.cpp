// Wave groups whose numbers are out of range are left out, logged naming the
// asset and the field; the values the game gives meaning (-1) are kept.
#include <gtest/gtest.h>

#include <string>

#include "data/EnemyDatabase.h"
#include "support/LogCapture.h"

namespace {

// Wraps the given groups in a single wave. The asset name passed to the reader is what the log
// checks look for as "Map 4".
DataSpawnEnemy readWaves(const std::string& groups) {
  Json j = Json::parse(R"({"maxWave": 1, "waves": [{"groups": [)" + groups + "]}]}");
  ContentReader r(j, "Normal/Data Spawn Enemy  Map 4");
  DataSpawnEnemy d;
  d.Read(r);
  return d;
}

TEST(WaveLimits, GroupsWithNumbersOutOfRangeAreLeftOut) {
  struct Case {
    const char* group;
    const char* field;
  };
  // Some of these fit an int and are refused for their size alone, such as a count of 1000000.
  // Others would be damaged by a conversion made before the check: 4294967296 is 2 to the power 32
  // and would wrap to path index 0, which looks valid.
  for (const Case& c : {Case{R"({"count": 2000000000})", "count"}, Case{R"({"count": 1000000})", "count"},
                        Case{R"({"count": -5})", "count"}, Case{R"({"count": 1e300})", "count"},
                        Case{R"({"count": 3, "timeSpawn": -7})", "timeSpawn"},
                        Case{R"({"count": 3, "timeSpawnGroup": 1e12})", "timeSpawnGroup"},
                        Case{R"({"count": 3, "pathIndexNormal": -2})", "pathIndexNormal"},
                        Case{R"({"count": 3, "pathIndexHard": 4294967296})", "pathIndexHard"}}) {
    // A new capture for each case keeps the count of exactly one error from including earlier
    // cases.
    testing_support::LogCapture log;
    // The valid group comes first, with its trailing comma inside the raw string, so dropping the
    // bad one must leave it in place with its count of 2.
    DataSpawnEnemy d = readWaves(std::string(R"({"count": 2}, )") + c.group);
    ASSERT_EQ(d.waves.size(), 1u) << c.group;
    ASSERT_EQ(d.waves[0].groups.size(), 1u) << c.group;  // the good group stays
    EXPECT_EQ(d.waves[0].groups[0].count, 2);
    ASSERT_EQ(log.errors.size(), 1u) << c.group;
    EXPECT_NE(log.errors[0].find("Map 4"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.field), std::string::npos) << log.errors[0];
  }
}

TEST(WaveLimits, MeaningfulMinusOnesAndZeroCountsAreKept) {
  testing_support::LogCapture log;
  // A count of 1000 is accepted here, while the test above has 1000000 refused. A group with count
  // 0 keeps its place in the list instead of being skipped.
  DataSpawnEnemy d = readWaves(
      R"({"count": 0}, {"count": 1000, "timeSpawn": -1, "timeSpawnGroup": -1, "pathIndexNormal": -1, "pathIndexHard": -1})");
  ASSERT_EQ(d.waves[0].groups.size(), 2u);
  EXPECT_EQ(d.waves[0].groups[1].count, 1000);
  EXPECT_EQ(d.waves[0].groups[1].pathIndexNormal, -1);
  EXPECT_FLOAT_EQ(d.waves[0].groups[1].timeSpawn, -1);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
