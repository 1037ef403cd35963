/*
 * Checks how a map is drawn on a cell grid and turned into data the game can load. Grid_Manager
 * holds the settings, the random source and the results; its DataX and DataY members lay roads
 * across the grid, and Build combines roads with tower slots. Where a test sets a generator's
 * limits itself, it does so before Start, which precedes GeneratePath or Build. The later tests
 * follow the slots to their marker positions, then a whole map through GridMapWriter into
 * MapCreatorData, the navigation bake and a second Grid_Manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "battle/MapCreatorData.h"
#include "battle/authoring/GridMapWriter.h"
#include "battle/authoring/Grid_Manager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "support/LogCapture.h"

namespace {

bool has(const std::vector<GridCell>& cells, GridCell c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

TEST(GridCreatorMap, DefaultRoadsRunFromTheRightColumnToTheLeftWithoutSteppingBack) {
  Grid_Manager grid;
  grid.DataX.Start();
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Reseeding before each road lets a failure be repeated from the seed it prints.
    grid.random().setSeed(seed);
    std::vector<GridCell> road = grid.DataX.GeneratePath();
    ASSERT_FALSE(road.empty()) << seed;
    EXPECT_EQ(road.front().x, 9) << seed;
    EXPECT_EQ(road.back().x, 0) << seed;
    // Crossing from column 9 to column 0 in single steps touches ten columns, so no valid road can
    // be shorter.
    EXPECT_GE(road.size(), 10u) << seed;
    EXPECT_LE(road.size(), 18u) << seed;
    for (size_t i = 1; i < road.size(); ++i) {
      int dx = road[i].x - road[i - 1].x, dy = road[i].y - road[i - 1].y;
      EXPECT_EQ(std::abs(dx) + std::abs(dy), 1) << seed;
      EXPECT_LE(dx, 0) << "stepped right, seed " << seed;
    }
  }
  // Top to bottom with the second generator: never steps up.
  grid.DataY.Start();
  std::vector<GridCell> down = grid.DataY.GeneratePath();
  ASSERT_FALSE(down.empty());
  EXPECT_EQ(down.front().y, 9);
  EXPECT_EQ(down.back().y, 0);
  for (size_t i = 1; i < down.size(); ++i) EXPECT_LE(down[i].y - down[i - 1].y, 0);
}

TEST(GridCreatorMap, StartEqualToGoalGivesTheOneCellRoad) {
  Grid_Manager grid;
  // Equal bounds put start and goal in the same column. The minimum length below is lowered to 1
  // so that a single cell counts as long enough.
  grid.DataX.restrictXMin = grid.DataX.restrictXMax = 4;
  grid.DataX.minPathLength = 1;
  grid.DataX.Start();
  std::vector<GridCell> road = grid.DataX.GeneratePath();
  ASSERT_EQ(road.size(), 1u);
  EXPECT_EQ(road[0].x, 4);
}

TEST(GridCreatorMap, SettingsThatAdmitNoRoadEndWithAnErrorInsteadOfWalkingForEver) {
  testing_support::LogCapture log;
  struct Case {
    const char* what;
    int minLength;
    std::vector<GridCell> blocks;
  };
  // A full column at x = 5. Roads move one cell at a time along an axis, so none can pass from
  // column 9 to column 0.
  std::vector<GridCell> wall;
  for (int y = 0; y < 10; ++y) wall.push_back({5, y});
  // Blocks the whole right column, where these roads begin.
  std::vector<GridCell> everyStart;
  for (int y = 0; y < 10; ++y) everyStart.push_back({9, y});
  for (const Case& c : {Case{"too long", 40, {}}, Case{"walled off", 10, wall}, Case{"no start", 10, everyStart}}) {
    Grid_Manager grid;
    grid.CellBlocks = c.blocks;
    grid.DataX.minPathLength = c.minLength;
    // Limits the tries, so that Build gives up and returns false when no road can satisfy the
    // settings.
    grid.DataX.maxAttempts = 30;
    grid.DataX.Start();
    grid.roads = {{MovementType::road, 1, false}};
    EXPECT_FALSE(grid.Build()) << c.what;
    EXPECT_TRUE(grid.TowerSlot.empty()) << c.what;
  }
  // One capture spans all three cases, so this proves only that at least one of them logged the
  // message.
  EXPECT_TRUE(std::any_of(log.errors.begin(), log.errors.end(),
                          [](const std::string& e) { return e.rfind("No road fits", 0) == 0; }));
}

TEST(GridManager, SlotsSitBesideRoadsInsideTheTowerAreaOnly) {
  Grid_Manager grid;
  grid.restrictTowerXMin = 2;
  // An L-shaped road: (5,5) (4,5) (4,4).
  grid.roadPathCells = {{5, 5}, {4, 5}, {4, 4}};
  grid.roadPathCells.push_back({3, 4});
  grid.roadPathCells.push_back({2, 4});
  // Asks for 100 slots. Five road cells have at most 20 neighbours, so the requested number does
  // not cut the result short.
  grid.TowerVollum = {100, 101};
  std::vector<AdjacentData> slots = grid.GetAdjacentCells();
  ASSERT_FALSE(slots.empty());
  for (const AdjacentData& s : slots) {
    EXPECT_FALSE(has(grid.roadPathCells, s.Point));
    EXPECT_GT(s.Point.x, 2);  // x = restrictTowerXMin is on the bound
    // Target is the road cell the slot belongs to; a distance of exactly 1 rules out diagonal
    // neighbours.
    EXPECT_EQ(std::abs(s.Point.x - s.Target.x) + std::abs(s.Point.y - s.Target.y), 1);
  }
  // (1,4) touches the road's end at (2,4) but lies left of the tower area.
  EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const AdjacentData& s) { return s.Point == GridCell{1, 4}; }), 0);

  struct Case {
    std::pair<int, int> vollum;
    size_t expected;
  };
  // The upper bound is exclusive, so {3, 4} gives 3 and {0, 1} gives 0, while equal bounds such as
  // {3, 3} give that number itself.
  for (Case c : {Case{{3, 3}, 3}, Case{{3, 4}, 3}, Case{{0, 1}, 0}}) {
    grid.TowerVollum = c.vollum;
    EXPECT_EQ(grid.GetAdjacentCells().size(), c.expected) << c.vollum.first << "," << c.vollum.second;
  }
}

TEST(GridManager, SlotMarkersSitAtTheirGapBetweenRoadAndSlot) {
  Grid_Manager grid;
  // Both gaps are percentages of the 1.1 cell step. SpaceGapY shifts the marker of a slot to the
  // right of the road along x, from 3.8 by 0.55 to 4.35; SpaceGapX shifts the marker of a slot
  // above the road along y, by 0.275.
  grid.SpaceGapY = 50;
  grid.SpaceGapX = 25;
  grid.TowerSlot = {{{4, 3}, {3, 3}}, {{3, 4}, {3, 3}}};  // right of the road cell, then above it
  grid.SpawnObjects();
  ASSERT_EQ(grid.cacheObjs.size(), 2u);
  eng::Vec2 road = grid.GetPointInWorldSpace({3, 3});
  EXPECT_FLOAT_EQ(road.x, 1.1f * 3 + 0.5f);
  EXPECT_FLOAT_EQ(grid.cacheObjs[0].x, road.x + 1.1f * 0.5f);
  EXPECT_FLOAT_EQ(grid.cacheObjs[0].y, road.y);
  EXPECT_FLOAT_EQ(grid.cacheObjs[1].y, road.y + 1.1f * 0.25f);
}

// The creator's example settings, as an author runs them.
Json exampleSettings() {
  // The path starts from the test directory set at compile time, whose parent also holds tools.
  std::filesystem::path file = std::filesystem::path(VARDEL_TEST_DIR).parent_path() / "tools" / "maps" / "grid" / "example.json";
  std::ifstream in(file);
  return Json::parse(in);
}

TEST(GridMapWriter, ASeedMakesOneMapThatTheGameLoadsAndBakes) {
  auto make = [](uint64_t seed) {
    Grid_Manager grid;
    GridMapWriter::Options options;
    std::string error;
    EXPECT_TRUE(GridMapWriter::ReadSettings(exampleSettings(), grid, options, &error)) << error;
    // Seeded after the settings are read and before Build makes its draws, so maps from the same
    // settings differ by seed alone.
    grid.random().setSeed(seed);
    EXPECT_TRUE(grid.Build());
    return GridMapWriter::ToMapData(grid, options);
  };
  Json map = make(3);
  EXPECT_EQ(map.dump(), make(3).dump());
  EXPECT_NE(map.dump(), make(4).dump());

  testing_support::LogCapture log(false);
  std::optional<MapCreatorData> data = MapCreatorData::FromJson(map, "created map");
  ASSERT_TRUE(data);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  const auto* roads = data->paths.tryGet(static_cast<int32_t>(MovementType::road));
  ASSERT_NE(roads, nullptr);
  ASSERT_EQ(roads->size(), 1u);
  // The road enters past the right edge and leaves past the left one.
  EXPECT_GT(roads->front().pos.front().x, 10.5f);
  EXPECT_LT(roads->front().pos.back().x, -10.1f);
  ASSERT_NE(data->paths.tryGet(static_cast<int32_t>(MovementType::air)), nullptr);  // the example has flyers
  EXPECT_GE(data->TowerSlot.size(), 7u);
  // Each slot is stored in two lists of equal length; the second is the one whose size the
  // reloaded creator must match below.
  EXPECT_EQ(data->TowerSlot_Setup.size(), data->TowerSlot.size());
  ASSERT_TRUE(data->heroStartPoint);

  eng::World world;
  EXPECT_TRUE(eng::navigation().bake(data->walkable));
  // The capture is still the one opened before loading, so this covers errors from the bake as
  // well.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();

  // The saved cells load back into a creator as the same layout.
  Grid_Manager again;
  // Loading also creates the slot markers, one per saved cell, without a separate SpawnObjects
  // call.
  again.RefestData(*data);
  EXPECT_EQ(again.TowerSlot.size(), data->TowerSlot_Setup.size());
  EXPECT_EQ(again.cacheObjs.size(), data->TowerSlot_Setup.size());
}

}  // namespace
