// Hostile numbers in a map's data: each is range-checked where it is read, logged
// naming the asset and the field, and the default kept.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "battle/CollectionManager.h"
#include "battle/Map.h"
#include "battle/MapCreatorData.h"
#include "battle/MapVisual.h"
#include "support/LogCapture.h"

namespace {

// Both texts must occur in the same line; an asset named in one message and a field named in
// another do not count.
bool mentions(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  for (const std::string& l : lines)
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}

TEST(MapDataLimits, LaneCountOutsideItsRangeKeepsTheDefault) {
  // The values fail in different ways: a valid int that is far too large, one past the int range,
  // two below the range, a fraction, and a number given as text. The text "4" equals the default,
  // so only the logged error shows that it was refused.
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
  // Lanes are a centre and equal pairs beside it, so an even count yields one lane fewer: 32 gives
  // 1 + 2 * 15 = 31.
  EXPECT_EQ(BuildLanes({{0, 0, 0}, {1, 0, 0}}, 1, most->countLand).size(), 31u);
}

// 1e300 is finite as a double but has no float value, so it has to be checked before it is
// narrowed. Each field logs its own error.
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
  // The good points are (0, 0), (1, 1) and (2, 2), placed before, between and after the bad ones,
  // so a reader that stopped at the first bad point would return too few.
  Json pts = Json::array({Json::array({0, 0})});
  // Even steps add NaN and odd steps infinity. With 160 of them, a message per point would flood
  // the log, which the count of two errors below rules out.
  for (int i = 0; i < 160; ++i) pts.push_back(Json::array({i % 2 ? inf : nan, 0}));
  pts.push_back(Json::array({1, 1}));
  pts.push_back(Json{{"x", 1e39}, {"y", 0}});
  // 5e9 fits in a float, unlike the 1e39 above it, and is refused for its distance alone.
  pts.push_back(Json::array({5e9, 2}));
  pts.push_back(Json::array({2, 2}));
  // The same list serves as a path and as the tower slots, so both have to filter it alike.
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

// A bad value is handled in two ways: a grid cell out of range drops its whole slot record, while
// a bad Vollum keeps the road and sets 1.
TEST(MapDataLimits, GridCellsAndRoadCountsOutsideTheirRanges) {
  testing_support::LogCapture log;
  auto d = MapCreatorData::FromJson(Json::parse(R"({
      "TowerSlot_Setup": [{"Point": [1, 2], "Target": [3, 4]}, {"Point": [9999999999, 2], "Target": [3, 4]}],
      "roads_Setup": [{"Vollum": 3}, {"Vollum": 4294967297}, {"Vollum": -2}]})"),
                                    "m");
  ASSERT_EQ(d->TowerSlot_Setup.size(), 1u);
  ASSERT_EQ(d->roads_Setup.size(), 3u);
  EXPECT_EQ(d->roads_Setup[0].Vollum, 3);
  // 4294967297 is 2^32 + 1 and would wrap to 1, the same as the default, so it is the error count
  // that tells a refusal from a wrap.
  EXPECT_EQ(d->roads_Setup[1].Vollum, 1);
  EXPECT_EQ(d->roads_Setup[2].Vollum, 1);
  EXPECT_EQ(log.errors.size(), 3u);
}

// Movement types may be given by number or by name, both as path group keys and in the road
// records. An unknown path group is dropped with its points, whereas a road with an unknown type
// stays in the list as an ordinary road, so the list keeps its length.
TEST(MapDataLimits, MovementTypesNoRoadHasAreRefused) {
  testing_support::LogCapture log;
  auto d = MapCreatorData::FromJson(Json::parse(R"({
      "paths": {"0": [{"pos": [[0, 0], [1, 0]]}], "air": [{"pos": [[0, 1], [1, 1]]}], "7": [{"pos": [[0, 2]]}],
                "-1": [{"pos": [[0, 3]]}]},
      "roads_Setup": [{"MovementType": 1}, {"MovementType": 42}, {"MovementType": "sea"}, {"MovementType": 1.5},
                      {"MovementType": "lava"}]})"),
                                    "MapDatas/MapData4");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->paths.size(), 2u);  // road and air; 7 and -1 are no movement type
  EXPECT_TRUE(d->paths.contains(static_cast<int32_t>(MovementType::air)));
  ASSERT_EQ(d->roads_Setup.size(), 5u);
  EXPECT_EQ(d->roads_Setup[0].MovementType, MovementType::air);
  EXPECT_EQ(d->roads_Setup[1].MovementType, MovementType::road);
  EXPECT_EQ(d->roads_Setup[2].MovementType, MovementType::sea);
  EXPECT_EQ(d->roads_Setup[3].MovementType, MovementType::road);
  EXPECT_EQ(d->roads_Setup[4].MovementType, MovementType::road);
  // Two from the path groups, "7" and "-1", and three from the roads: 42, 1.5 and "lava".
  EXPECT_EQ(log.errors.size(), 5u);
  EXPECT_TRUE(mentions(log.errors, "MapDatas/MapData4", "\"MovementType\" 42"));
  EXPECT_TRUE(mentions(log.errors, "MapDatas/MapData4", "path group \"7\""));
}

TEST(MapDataLimits, ThemeColourChannelsPastTheIntRangeDoNotWrap) {
  testing_support::LogCapture log;
  // 4294967306 would read as 10 through a 32-bit cast.
  auto d = MapVisualDatas::FromJson(Json::parse(R"({"MapVisuals": [
      {"MapType": "Desert", "Road": [4294967306, 0, 0, 255], "Line": [1, 2, 3, 255]}]})"),
                                    "MapVisualDatas");
  const MapVisual* v = d.GetBackGroundSpawn(MapType::Desert);
  ASSERT_NE(v, nullptr);
  // The refused channel takes the value of a default colour, and the Line colour of the same
  // record is still read.
  EXPECT_EQ(v->Road.r, Color32{}.r);  // white
  EXPECT_EQ(v->Line.g, 2);
  EXPECT_EQ(log.errors.size(), 1u);
}

// The upgrade trees and generated waves of the template collections.
TEST(CollectionLimits, LevelCostsAreWholeNumbersWithinTheirRange) {
  testing_support::LogCapture log;
  // 4294967366 is 2^32 + 70, the cost of N1 after a wrap. 20.0 is accepted because it is whole,
  // while 12.5 and the text "90" are not.
  auto t = BuildTowerConfig::FromJson(Json::parse(R"({"Key": "archer", "TowerID": "archer",
      "NormalDatas": {"N1": {"cost": 70}, "N2": {"cost": -5}, "N3": {"cost": 4294967366}},
      "TypeADatas": {"A1": {"cost": 12.5}, "A2": {"cost": 20.0}, "A3": {"cost": "90"}}})"),
                                      "BuildTowerTypeConfig/archer");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->NormalDatas.at("N1").cost, 70);
  EXPECT_EQ(t->NormalDatas.at("N2").cost, 0);
  EXPECT_EQ(t->NormalDatas.at("N3").cost, 0);  // never wrapped to 70
  EXPECT_EQ(t->TypeADatas.at("A1").cost, 0);
  EXPECT_EQ(t->TypeADatas.at("A2").cost, 20);
  EXPECT_EQ(t->TypeADatas.at("A3").cost, 0);
  // One error each for N2, N3, A1 and A3; a refused cost becomes 0 and its level stays in the
  // tree.
  EXPECT_EQ(log.errors.size(), 4u);
  EXPECT_TRUE(mentions(log.errors, "BuildTowerTypeConfig/archer", "level \"N2\""));
}

TEST(CollectionLimits, ATowerIdentifierNoTowerHasReadsAsNone) {
  // Digits inside a text are no way round the names: "99" is refused just like an unknown word.
  // The tree itself is still returned, so its caller has to expect TowerID::none.
  for (const char* id : {"\"99\"", "\"castle\""}) {
    testing_support::LogCapture log;
    auto t = BuildTowerConfig::FromJson(Json::parse(std::string(R"({"Key": "k", "TowerID": )") + id + "}"), "tree");
    ASSERT_TRUE(t) << id;
    EXPECT_EQ(t->TowerID, TowerID::none) << id;
    EXPECT_EQ(log.errors.size(), 1u) << id;
  }
}

// Keys have to be positive whole numbers within range. "4x" must not be read as 4, so the entire
// key has to be a number, and each of the four bad keys logs one error.
TEST(CollectionLimits, GeneratedWavesOnlyForStageNumbers) {
  testing_support::LogCapture log;
  auto c = LevelEnemiesCollections::FromJson(
      Json::parse(R"({"Datas": {"3": {}, "0": {}, "-2": {}, "99999999999": {}, "4x": {}}})"), "LevelEnemiesCollections");
  EXPECT_EQ(c.Datas.size(), 1u);
  EXPECT_TRUE(c.Datas.contains(3));
  EXPECT_EQ(log.errors.size(), 4u);
}

}  // namespace
