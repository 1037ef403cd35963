// Hostile numbers in a map's data: each is range-checked where it is read, logged
// naming the asset and the field, and the default kept.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "battle/Map.h"
#include "battle/MapCreatorData.h"
#include "support/LogCapture.h"

namespace {

bool mentions(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  for (const std::string& l : lines)
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}

TEST(MapDataLimits, LaneCountOutsideItsRangeKeepsTheDefault) {
  for (const char* bad : {"2147483647", "1e10", "-3", "0", "2.5", "\"4\""}) {
    testing_support::LogCapture log;
    auto d = MapCreatorData::FromJson(Json::parse(std::string(R"({"countLand": )") + bad + "}"), "MapDatas/MapData7");
    ASSERT_TRUE(d) << bad;
    EXPECT_EQ(d->countLand, 4) << bad;
    EXPECT_TRUE(mentions(log.errors, "MapDatas/MapData7", "countLand")) << bad;
  }
  auto ok = MapCreatorData::FromJson(Json::parse(R"({"countLand": 5, "radius": 0.8, "pointDistance": 0.3})"), "m");
  EXPECT_EQ(ok->countLand, 5);
  EXPECT_FLOAT_EQ(ok->radius, 0.8f);
  // The largest accepted count builds its lanes without trouble.
  auto most = MapCreatorData::FromJson(Json::parse(R"({"countLand": 32})"), "m");
  EXPECT_EQ(BuildLanes({{0, 0, 0}, {1, 0, 0}}, 1, most->countLand).size(), 31u);
}

TEST(MapDataLimits, RadiusAndDistancePastTheirRangesKeepTheDefaults) {
  testing_support::LogCapture log;
  auto d = MapCreatorData::FromJson(Json::parse(R"({"radius": -1, "pointDistance": 1e300})"), "m");
  EXPECT_FLOAT_EQ(d->radius, 0.5f);
  EXPECT_FLOAT_EQ(d->pointDistance, 0.51f);
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST(MapDataLimits, NonFiniteOrFarPointsAreSkippedWithOneLinePerList) {
  // Infinite and NaN numbers reach the reader from data built in memory (an
  // authoring tool) or from a number past the float range.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  Json pts = Json::array({Json::array({0, 0})});
  for (int i = 0; i < 160; ++i) pts.push_back(Json::array({i % 2 ? inf : nan, 0}));
  pts.push_back(Json::array({1, 1}));
  pts.push_back(Json{{"x", 1e39}, {"y", 0}});
  pts.push_back(Json::array({5e9, 2}));
  pts.push_back(Json::array({2, 2}));
  Json map = {{"paths", {{"0", Json::array({Json{{"pos", pts}}})}}}, {"TowerSlot", pts}};
  testing_support::LogCapture log;
  auto d = MapCreatorData::FromJson(map, "MapDatas/MapData3");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->paths[0].size(), 1u);
  EXPECT_EQ(d->paths[0][0].pos.size(), 3u);
  EXPECT_EQ(d->TowerSlot.size(), 3u);
  EXPECT_EQ(log.errors.size(), 2u);  // one for the path, one for the slots
  EXPECT_TRUE(mentions(log.errors, "MapDatas/MapData3", "TowerSlot"));
}

TEST(MapDataLimits, GridCellsAndRoadCountsOutsideTheirRanges) {
  testing_support::LogCapture log;
  auto d = MapCreatorData::FromJson(Json::parse(R"({
      "TowerSlot_Setup": [{"Point": [1, 2], "Target": [3, 4]}, {"Point": [9999999999, 2], "Target": [3, 4]}],
      "roads_Setup": [{"Vollum": 3}, {"Vollum": 4294967297}, {"Vollum": -2}]})"),
                                    "m");
  ASSERT_EQ(d->TowerSlot_Setup.size(), 1u);
  ASSERT_EQ(d->roads_Setup.size(), 3u);
  EXPECT_EQ(d->roads_Setup[0].Vollum, 3);
  EXPECT_EQ(d->roads_Setup[1].Vollum, 1);
  EXPECT_EQ(d->roads_Setup[2].Vollum, 1);
  EXPECT_EQ(log.errors.size(), 3u);
}

}  // namespace
