/*
 * Checks the geometry of a map: the parallel lanes that enemies' paths are split into and the
 * smooth curve a road is drawn with. Lanes are built from a list of points, either directly,
 * through CreateWayModuls or from the child objects of a PathMap. Roads turn control points into
 * samples of a Catmull-Rom curve and hand them to a line renderer. Expected positions are worked
 * out by hand, so a change of spacing, side or sample count shows up here.
 */
#include <gtest/gtest.h>

#include "battle/CreatorMap_Pathfinding.h"
#include "battle/Map.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// The size is asserted first so that the loop cannot index past the expected points. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void expectLane(const Lane& lane, const std::vector<eng::Vec3>& expected, const char* what) {
  ASSERT_EQ(lane.size(), expected.size()) << what;
  for (size_t i = 0; i < lane.size(); ++i) {
    EXPECT_NEAR(lane[i].x, expected[i].x, 1e-5f) << what << " point " << i;
    EXPECT_NEAR(lane[i].y, expected[i].y, 1e-5f) << what << " point " << i;
    EXPECT_NEAR(lane[i].z, expected[i].z, 1e-5f) << what << " point " << i;
  }
}

// The spacing is the radius divided by one more than the number of pairs: 0.5 / 2 = 0.25. The +
// side lies to the left of the walking direction, here up, and depth shifts by the same amount as
// y.
TEST(MapLanesTest, HorizontalPathGetsLanesAQuarterUnitEitherSide) {
  CreateWayModuls w({{0, 0}, {1, 0}, {2, 0}}, 1, 0.5f, 3);
  const PathLanes& lanes = w.GetPath();
  ASSERT_EQ(lanes.size(), 3u);
  expectLane(lanes[0], {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, "centre");
  expectLane(lanes[1], {{0, 0.25f, 0.25f}, {1, 0.25f, 0.25f}, {2, 0.25f, 0.25f}}, "+side");
  expectLane(lanes[2], {{0, -0.25f, -0.25f}, {1, -0.25f, -0.25f}, {2, -0.25f, -0.25f}}, "-side");
}

TEST(MapLanesTest, LaneCountFollowsCountLand) {
  struct Case {
    int countLand;
    std::vector<float> offsets;  // y of each lane, in order
  };
  // The number of pairs is (countLand - 1) / 2 in whole numbers, so 4 gives the same lanes as 3.
  // For 5 there are two pairs, at 0.5 / 3 and twice that.
  for (const Case& c : {Case{1, {0}}, Case{2, {0}}, Case{3, {0, 0.25f, -0.25f}}, Case{4, {0, 0.25f, -0.25f}},
                        Case{5, {0, 0.5f / 3, -0.5f / 3, 1.0f / 3, -1.0f / 3}}}) {
    const PathLanes lanes = BuildLanes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f, c.countLand);
    ASSERT_EQ(lanes.size(), c.offsets.size()) << "countLand " << c.countLand;
    for (size_t i = 0; i < lanes.size(); ++i) EXPECT_NEAR(lanes[i][1].y, c.offsets[i], 1e-5f);
  }
}

TEST(MapLanesTest, ClosePointsAreDroppedAndShortPathsHaveNoLanes) {
  // The point 0.1 from the start is dropped, which leaves each lane with its first and last point.
  const PathLanes close = BuildLanes({{0, 0, 0}, {0.1f, 0, 0}, {1, 0, 0}}, 0.5f, 3);
  for (const Lane& l : close) {
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[1].x, 1.0f, 1e-5f);
  }
  // Two given points yield the usual number of lanes, but all of them empty, so callers must not
  // index into a lane unchecked. The case above shows that two points left over from three do make
  // a lane.
  const PathLanes two = BuildLanes({{0, 0, 0}, {1, 0, 0}}, 0.5f, 3);
  ASSERT_EQ(two.size(), 3u);
  for (const Lane& l : two) EXPECT_TRUE(l.empty());
}

TEST(MapLanesTest, SceneBuiltPathUsesItsChildrenInOrder) {
  eng::World world;
  auto& o = world.createObject("path");
  auto& p = o.addComponent<PathMap>();
  p.radius = 0.5f;
  for (float y : {0.0f, 1.0f, 2.0f}) world.createObject("pt", &o.transform()).transform().setPosition({5, y, 0});
  const PathLanes& lanes = p.GetPath();
  ASSERT_EQ(lanes.size(), 3u);
  // Walking up, the + side is to the left (smaller x); depth follows dx, which is 0.
  expectLane(lanes[1], {{4.75f, 0, 0}, {4.75f, 1, 0}, {4.75f, 2, 0}}, "+side");
  // A second call returns the same object, so the reference taken above still refers to the
  // current lanes.
  EXPECT_EQ(&p.GetPath(), &lanes);
}

TEST(RoadDrawingTest, CatmullRomSamplesOfAStraightRoad) {
  eng::World world;
  auto& road = world.createObject("road").addComponent<CreatorMap_Pathfinding>();
  auto& fill = world.createObject("fill").addComponent<eng::LineRenderer>();
  road.lineRenderer = &fill;
  road.controlPoints = {{0, 0, -3}, {1, 0, -3}, {2, 0, -3}};
  road.GenerateSpline();
  // Ten samples for each of the two segments, with the end points repeated as outer neighbours. At
  // t = 0.1 the first segment gives 0.5 * (0.1 + 2 * 0.01 - 0.001) = 0.0595. The last sample is at
  // t = 0.9, so the curve stops short of x = 2.
  const float xs[] = {0,      0.0595f, 0.136f, 0.2265f, 0.328f, 0.4375f, 0.552f,  0.6685f, 0.784f,  0.8955f,
                      1,      1.1045f, 1.216f, 1.3315f, 1.448f, 1.5625f, 1.672f,  1.7735f, 1.864f,  1.9405f};
  ASSERT_EQ(road.splinePoints.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_NEAR(road.splinePoints[i].x, xs[i], 1e-4f) << i;
    EXPECT_FLOAT_EQ(road.splinePoints[i].y, 0);
    // The depth of the control points, -3, is not carried over; the samples are put at z = 1.
    EXPECT_FLOAT_EQ(road.splinePoints[i].z, 1);
  }
  EXPECT_EQ(fill.positions, road.splinePoints);
}

TEST(RoadDrawingTest, SegmentStartsAtItsFirstPointAndTwoPointsMakeALine) {
  eng::Vec3 p = CreatorMap_Pathfinding::CalculateCatmullRom(0, {9, 9}, {1, 2}, {3, 4}, {-5, 7});
  EXPECT_EQ(p, (eng::Vec3{1, 2, 1}));
  eng::World world;
  auto& road = world.createObject("road").addComponent<CreatorMap_Pathfinding>();
  road.resolution = 2;
  road.controlPoints = {{0, 0, 0}, {4, 2, 0}};
  // One segment at resolution 2 is sampled at t = 0 and t = 0.5, which gives the start and the
  // midpoint (2, 1) but not the end (4, 2).
  road.GenerateSpline();
  ASSERT_EQ(road.splinePoints.size(), 2u);
  EXPECT_EQ(road.splinePoints[0], (eng::Vec3{0, 0, 1}));
  EXPECT_EQ(road.splinePoints[1], (eng::Vec3{2, 1, 1}));
}

TEST(RoadDrawingTest, FewerThanTwoPointsWarnsAndKeepsTheOldCurve) {
  eng::World world;
  auto& road = world.createObject("road").addComponent<CreatorMap_Pathfinding>();
  road.controlPoints = {{0, 0, 0}, {4, 2, 0}};
  road.GenerateSpline();
  std::vector<std::string> warnings;
  int token = eng::log::subscribe([&](eng::LogLevel l, const std::string& m) {
    if (l == eng::LogLevel::Warning) warnings.push_back(m);
  });
  road.controlPoints = {{7, 7, 0}};
  road.GenerateSpline();
  eng::log::unsubscribe(token);
  EXPECT_EQ(warnings, std::vector<std::string>{"Cần ít nhất 2 điểm điều khiển để tạo spline!"});
  // The ten samples of the earlier two-point road are still there; the failed call neither clears
  // nor replaces them.
  EXPECT_EQ(road.splinePoints.size(), 10u);
}

TEST(RoadDrawingTest, ThemeColoursGoToEdgeAndFill) {
  eng::World world;
  auto& road = world.createObject("road").addComponent<CreatorMap_Pathfinding>();
  auto& fill = world.createObject("fill").addComponent<eng::LineRenderer>();
  auto& edge = world.createObject("edge").addComponent<eng::LineRenderer>();
  road.lineRenderer = &fill;
  road.lineRendererGb = &edge;
  // The first colour goes to lineRendererGb, the edge, and the second to lineRenderer, the fill.
  // Channels are scaled to the range 0 to 1: 128 / 255 = 0.50196.
  road.SetupLineColor({255, 0, 0, 255}, {0, 128, 0, 255});
  EXPECT_EQ(edge.startColor, (eng::Color{1, 0, 0, 1}));
  EXPECT_NEAR(fill.startColor.g, 0.50196f, 1e-5f);
  EXPECT_EQ(fill.startColor.r, 0);
  EXPECT_EQ(fill.endColor, fill.startColor);
}

}  // namespace
