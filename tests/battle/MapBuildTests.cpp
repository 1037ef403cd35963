/*
 * Builds battle maps in three ways and checks the result: from small JSON files written for the
 * test, from a scene put together by hand, and from the shipped stages. For data maps the stage is
 * selected and the map creator instantiated, after which lanes, exits, tower slots and hero points
 * are there without a frame being played. Queries mostly go through static Map functions that
 * answer for the current map. The last test renders stage 1 and reads pixels back, so it also
 * covers the drawing.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "battle/CreatorMap_Pathfinding.h"
#include "battle/Map.h"
#include "battle/MapTemplates.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/AnimatorForSkeleton.h"

namespace {

using ErrorLog = testing_support::LogCapture;

// Reads the raw paths of a stage, independent of what Map made of them. If the file can't be
// loaded the result is a null value, which contains no path types.
Json mapData(int stage) {
  return eng::assets().loadJson("MapDatas/MapData" + std::to_string(stage)).value_or(Json::object())["paths"];
}

// The stage has to be selected before the instantiation, because the map builds itself during that
// call. The world owns the returned map.
Map& buildStage(eng::World& world, int stage) {
  RegisterMapTemplates(world.templates());
  GameSetup::stageSelect(stage);
  eng::SceneObject& o = world.instantiate(*world.templates().find("MapCreator"));
  return *o.getComponent<Map>();
}

class GeneratedMapTest : public ::testing::Test {
 protected:
  GeneratedMapTest() {
    // The test's name is part of the folder name, so tests of this fixture don't overwrite each
    // other's files.
    root = std::filesystem::temp_directory_path() /
           ("map_build_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root / "MapDatas");
    std::ofstream(root / "MapVisualDatas.json")
        << R"({"MapVisuals": [{"MapType": "Winter", "BackGround": "bg_winter", "BuildTower": "slot_winter",
               "Road": [10, 20, 30, 255], "Line": [1, 2, 3, 255]}]})";
    // Stage 77 has two roads under "0", one leaving on the left and one at the bottom, and an air
    // path under "1". The stream is a temporary, closed at the end of the statement, so the file
    // is complete before the world reads it.
    std::ofstream(root / "MapDatas" / "MapData77.json") << R"({"MapType": "Winter", "countLand": 3,
      "paths": {"0": [{"pos": [[8, 0], [0, 0], [-12, 0]]}, {"pos": [[3, 6], [3, 2], [3, -8]]}],
                "1": [{"pos": [[8, 4], [0, 4], [-12, 4]]}]},
      "TowerSlot": [[0, 3.2], [5, -3]],
      "heroStartPoint": [-2, 0], "heroPoints": [[-3, 0], [-4, 0]],
      "walkable": {"outer": [[[-11, -1], [9, -1], [9, 1], [-11, 1]]]}})";
    eng::WorldConfig config;
    // The asset folder is given at construction, which is why the world is made last and held by
    // pointer.
    config.assetRoot = root;
    world = std::make_unique<eng::World>(config);
  }
  ~GeneratedMapTest() override {
    // The world goes before its asset folder does, so nothing is still using the files when they
    // are removed.
    world.reset();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::unique_ptr<eng::World> world;
};

TEST_F(GeneratedMapTest, BuildsLanesEndPointsExitsAndSlotsFromData) {
  ErrorLog log;  // the flag skeleton is not in this asset folder
  Map& map = buildStage(*world, 77);
  ASSERT_TRUE(map.IsBuilt());
  EXPECT_EQ(map.MapType, MapType::Winter);
  EXPECT_EQ(Map::Instance(), &map);

  // A path comes as three lanes: the centre line first, then one at 0.25 to each side. This road
  // runs along y = 0, so the offset can be read straight from y.
  const PathLanes* road0 = Map::GetPath({WayType::normal, MovementType::road, 0});
  ASSERT_NE(road0, nullptr);
  ASSERT_EQ(road0->size(), 3u);
  // Walking left, the + side lies below the centre line.
  EXPECT_NEAR((*road0)[1][0].y, -0.25f, 1e-5f);
  EXPECT_NEAR((*road0)[2][0].y, 0.25f, 1e-5f);
  // End points: the last point of the last lane.
  auto end = map.GetEndPath({WayType::normal, MovementType::road, 0});
  ASSERT_TRUE(end);
  EXPECT_NEAR(end->x, -12, 1e-5f);
  EXPECT_NEAR(end->y, 0.25f, 1e-5f);
  EXPECT_TRUE(Map::CheckEndPathValid({WayType::normal, MovementType::air, 0}));

  // Exits: the left-edge road gets a marker and flags above and below; the
  // bottom road flags left and right; the air path nothing.
  ASSERT_EQ(map.pointEnds.size(), 1u);
  const auto& ends = map.pointEnds.at(MovementType::road);
  // Exits follow the order of the roads in the data: index 0 leaves at the left edge, index 1 at
  // the bottom.
  ASSERT_EQ(ends.size(), 2u);
  // The exit is the road's sample nearest to (-9.6, y) or (x, -7).
  EXPECT_NEAR(ends[0].x, -9.6f, 0.7f);
  EXPECT_FLOAT_EQ(ends[0].y, 0);
  EXPECT_NEAR(ends[1].y, -7.0f, 0.7f);
  EXPECT_FLOAT_EQ(ends[1].x, 3);
  std::vector<AnimatorForSkeleton*> flags;
  map.gameObject().getComponentsInChildren(flags);
  std::vector<eng::Vec3> flagAt;
  for (auto* f : flags) flagAt.push_back(f->transform().position());
  // Two roads with two flags each. They come in exit order, one unit to either side of the exit
  // and across the direction of travel: above and below for the left road, left and right for the
  // bottom one.
  ASSERT_EQ(flagAt.size(), 4u);
  EXPECT_NEAR(flagAt[0].y - ends[0].y, 1, 1e-4f);
  EXPECT_NEAR(flagAt[1].y - ends[0].y, -1, 1e-4f);
  EXPECT_NEAR(flagAt[2].x - ends[1].x, -1, 1e-4f);
  EXPECT_NEAR(flagAt[3].x - ends[1].x, 1, 1e-4f);
  int markers = 0;
  std::vector<eng::SpriteRenderer*> sprites;
  map.gameObject().getComponentsInChildren(sprites);
  for (auto* s : sprites) markers += s->spriteName() == "exit_marker";
  EXPECT_EQ(markers, 1);

  // Slots rally at the nearest control point of any path, air included.
  ASSERT_EQ(map.buildTowerList.size(), 2u);
  // Slot 0 at (0, 3.2) is 0.8 from the air point (0, 4) and 3.2 from the road point (0, 0). Slot 1
  // at (5, -3) is about 4.2 from (8, 0) and about 5.4 from (3, 2) and (3, -8).
  EXPECT_EQ(map.buildTowerList[0]->PivotTarget->position(), (eng::Vec3{0, 4, 0}));
  EXPECT_EQ(map.buildTowerList[1]->PivotTarget->position(), (eng::Vec3{8, 0, 0}));
  EXPECT_EQ(map.buildTowerList[0]->BackGround->spriteName(), "slot_winter");
  EXPECT_EQ(map.BackGround->spriteName(), "bg_winter");
  EXPECT_EQ(map.buildObjects.size(), 2u);

  EXPECT_EQ(Map::GetHeroStartPoint(0), (eng::Vec3{-2, 0, 0}));
  EXPECT_EQ(Map::GetHeroStartPointIndex(1), (eng::Vec3{-2, 0, 0}));
  // Hero end points are numbered from 1: of the two in the data, 2 is the last, while 0 and 3 have
  // no point. The start point is a single one, given for both numbers asked above.
  EXPECT_EQ(Map::GetHeroEndPoint(2), (eng::Vec3{-4, 0, 0}));
  EXPECT_TRUE(map.BakeNavMesh());
  EXPECT_TRUE(eng::navigation().nearestPoint({0, 0}, 0.1f));
}

TEST_F(GeneratedMapTest, MissingPathsEndPointsAndHeroPointsAreEmptyNotCrashes) {
  ErrorLog log;
  Map& map = buildStage(*world, 77);
  // An unknown way type and an index past the last path both give null, so callers have to test
  // the pointer before using a lane.
  EXPECT_EQ(Map::GetPath({WayType::special, MovementType::road, 0}), nullptr);
  EXPECT_EQ(Map::GetPath({WayType::normal, MovementType::road, 5}), nullptr);
  EXPECT_FALSE(Map::CheckEndPathValid({WayType::special, MovementType::road, 0}));
  EXPECT_FALSE(Map::CheckEndPathValid({WayType::normal, MovementType::sea, 0}));
  // Two roads exist, so 2 is just past the end, and a negative index is refused as well. The empty
  // result keeps a missing end point apart from a real one at the origin.
  EXPECT_FALSE(map.GetEndPath({WayType::normal, MovementType::road, 2}));
  EXPECT_FALSE(map.GetEndPath({WayType::normal, MovementType::road, -1}));
  EXPECT_FALSE(Map::GetHeroEndPoint(0));
  EXPECT_FALSE(Map::GetHeroEndPoint(3));
  // No road point within 999 of nothing: the map without path objects gives the point back, depth = height.
  EXPECT_EQ(Map::GetCloserPoint({1, 2, 5}), (eng::Vec3{1, 2, 2}));
}

TEST_F(GeneratedMapTest, MissingDataOrThemeLeavesAnEmptyMapAndAnError) {
  ErrorLog log;
  // No data file exists for stage 78. The map component is still created, so callers have to ask
  // IsBuilt before relying on its contents.
  Map& missing = buildStage(*world, 78);
  EXPECT_FALSE(missing.IsBuilt());
  EXPECT_TRUE(missing.ways.empty());
  EXPECT_FALSE(log.errors.empty());
  EXPECT_FALSE(missing.BakeNavMesh());
}

TEST(HandMadeMapTest, ScenePathsAndEndPointsInChildOrder) {
  eng::World world;
  auto& o = world.createObject("map");
  // The object stays inactive while its children and references are filled in. Map reads them when
  // it wakes, which is at setActive(true) below.
  o.setActive(false);
  auto& paths = world.createObject("Paths", &o.transform());
  auto& endParent = world.createObject("Ends", &o.transform());
  for (int i = 0; i < 2; ++i) {
    auto& p = world.createObject("path", &paths.transform());
    auto& pm = p.addComponent<PathMap>();
    pm.type = i == 0 ? MovementType::road : MovementType::air;
    // Path i lies at height i with points at x = 4, 2 and 0. The query (2.2, 0.9) at the end is
    // therefore about 0.22 from (2, 1) and 0.92 from (2, 0), so the path at height 1 wins and its
    // height becomes the depth.
    for (float x : {4.0f, 2.0f, 0.0f}) world.createObject("pt", &p.transform()).transform().setPosition({x, 1.0f * i, 0});
    world.createObject("end", &endParent.transform()).transform().setPosition({-1, 1.0f * i, 0});
  }
  auto& start = world.createObject("start", &o.transform());
  auto& rally = world.createObject("rally", &o.transform());
  world.createObject("r1", &rally.transform()).transform().setPosition({7, 7, 0});
  auto& map = o.addComponent<Map>();
  map.EndPathParent = &endParent.transform();
  map.heroPoints = &rally.transform();
  map.heroStartPoint = &start.transform();
  start.transform().setPosition({3, 3, 0});
  o.setActive(true);
  // Ends are matched to paths by child order, but the index counts within a movement type: air 0
  // is the second path, so it gets the second end.
  EXPECT_EQ(map.GetEndPath({WayType::normal, MovementType::air, 0}), (eng::Vec3{-1, 1, 0}));
  EXPECT_EQ(Map::GetPath({WayType::normal, MovementType::road, 0})->front().front(), (eng::Vec3{4, 0, 0}));
  EXPECT_EQ(Map::GetHeroStartPointIndex(2), (eng::Vec3{3, 3, 0}));
  // Without a start object the hero starts at a rally point instead, here the single child at (7,
  // 7).
  map.heroStartPoint.reset();
  EXPECT_EQ(Map::GetHeroStartPoint(1), (eng::Vec3{7, 7, 0}));
  // Road lanes (normal way type) of the scene paths, nearest point with depth = height.
  EXPECT_EQ(Map::GetCloserPoint({2.2f, 0.9f, 0}), (eng::Vec3{2, 1, 1}));
}

TEST(ShippedMapsTest, EveryShippedStageBuildsWithoutErrorsAndBakesItsNavMesh) {
  for (int stage = 1; stage <= 10; ++stage) {
    // A new world and log for each stage, so nothing carries over and an error is reported under
    // the stage that caused it. The log is in place before the build it has to watch.
    eng::World world;
    ErrorLog log;
    Map& map = buildStage(world, stage);
    ASSERT_TRUE(map.IsBuilt()) << "stage " << stage;
    EXPECT_TRUE(map.BakeNavMesh()) << "stage " << stage;
    EXPECT_TRUE(log.errors.empty()) << "stage " << stage << ": " << (log.errors.empty() ? "" : log.errors[0]);
    // tryGet gives null when the way type is absent; the assertion stops the test before roads is
    // dereferenced.
    const auto* roads = map.ways.tryGet(WayType::normal);
    ASSERT_TRUE(roads && roads->contains(MovementType::road)) << "stage " << stage;
    for (const PathLanes& p : roads->at(MovementType::road)) {
      ASSERT_EQ(p.size(), 3u);
      for (const Lane& l : p) EXPECT_GE(l.size(), 3u) << "stage " << stage;
    }
    EXPECT_GE(map.buildTowerList.size(), 6u) << "stage " << stage;
    // Heroes appear on walkable ground; soldiers rally on the road.
    auto hero = Map::GetHeroStartPoint(0);
    ASSERT_TRUE(hero);
    auto onMesh = eng::navigation().nearestPoint(hero->xy(), 0.2f);
    EXPECT_TRUE(onMesh) << "stage " << stage;
    // (A slot nearer to an air lane's point than to any road rallies there.)
    std::vector<eng::Vec2> airPoints;
    // The control points come from the file itself. A rally point is one of them unchanged, so the
    // exact comparison in the search below works without a tolerance.
    const Json paths = mapData(stage);
    if (paths.contains("1"))
      for (const auto& path : paths["1"])
        for (const auto& p : path["pos"]) airPoints.emplace_back(p[0].get<float>(), p[1].get<float>());
    for (const auto& slot : map.buildTowerList) {
      eng::Vec2 rally = slot->PivotTarget->position().xy();
      bool onAir = std::find(airPoints.begin(), airPoints.end(), rally) != airPoints.end();
      // Air points needn't lie on walkable ground, so they are excused. All other rally points
      // must be within 0.5 of the mesh.
      EXPECT_TRUE(onAir || eng::navigation().nearestPoint(rally, 0.5f)) << "stage " << stage;
    }
  }
}

TEST(ShippedMapsTest, StageOneScreenshotShowsBackgroundRoadAndSlots) {
  eng::World world;
  auto& r = world.service<eng::Renderer>();
  ASSERT_TRUE(r.open(world, true, 960, 640));
  auto& camObj = world.createObject("main");
  auto& cam = camObj.addComponent<eng::Camera>();
  cam.orthographicSize = 7;
  Map& map = buildStage(world, 1);
  ASSERT_TRUE(map.IsBuilt());
  world.step();
  std::filesystem::path shot = std::filesystem::temp_directory_path() / "map_stage1.png";
  EXPECT_TRUE(r.saveScreenshot(shot));
  // A rough check that a picture was written at all; its contents are judged through the pixels
  // below.
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);

  // Takes a world position through the camera to a screen position and cuts it to whole pixels, so
  // the tests can name places in map units.
  auto pixel = [&](eng::Vec2 p) {
    eng::Vec3 s = cam.worldToScreenPoint(p);
    return r.readPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // Colour channels run from 0 to 1 and are scaled to 0 to 255 before comparing. Each one may
  // differ by less than 12, so a red of 201 accepts 190 to 212.
  auto near = [](eng::Color c, int r8, int g8, int b8) {
    return std::abs(c.r * 255 - r8) < 12 && std::abs(c.g * 255 - g8) < 12 && std::abs(c.b * 255 - b8) < 12;
  };
  // The road's fill colour on its centre line, away from any slot.
  // Halfway along the first, nearly level piece of the drawn road.
  auto* drawer = map.gameObject().getComponentInChildren<CreatorMap_Pathfinding>();
  ASSERT_NE(drawer, nullptr);
  // Taking a point the drawer itself used puts the sample on the centre line. The road is nearly
  // level here, so going straight up by 0.85 crosses it to the edge line.
  eng::Vec3 onRoad = drawer->splinePoints[5];
  EXPECT_TRUE(near(pixel(onRoad.xy()), 201, 162, 107)) << "road";
  // The edge line shows just outside the fill.
  eng::Color edge = pixel({onRoad.x, onRoad.y + 0.85f});
  EXPECT_TRUE(near(edge, 122, 94, 58)) << "edge " << edge.r << "," << edge.g << "," << edge.b;
  // Slots are drawn with their own picture, neither road nor grass.
  for (const auto& slot : map.buildTowerList) {
    eng::Color c = pixel(slot->transform().position().xy() + eng::Vec2{0, 0.05f});
    EXPECT_FALSE(near(c, 201, 162, 107));
    EXPECT_FALSE(near(c, 95, 154, 69));
  }
  // Grass far from the road: green dominates.
  int green = 0;
  // Four spots near the corners and the top of the view. A spot counts when green beats both red
  // and blue, and one of the four may miss.
  for (eng::Vec2 p : {eng::Vec2{-8, -5}, eng::Vec2{8, -5}, eng::Vec2{-8, 5.5f}, eng::Vec2{0, 5.5f}}) {
    eng::Color c = pixel(p);
    green += c.g > c.r && c.g > c.b;
  }
  EXPECT_GE(green, 3);
}

}  // namespace
