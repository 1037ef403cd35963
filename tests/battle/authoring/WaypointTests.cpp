/*
 * Places path pivots, waypoints and a lane registry in a fresh world for each test and checks the
 * points, neighbours and lanes they hand out. Every component is made through one fixture helper
 * that configures it before its object becomes active, so a test can read cached results as soon
 * as the helper returns. Random picks are drawn many times and judged by the set or share of
 * outcomes. Chain links are set by hand once the waypoints exist.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/authoring/PivotForPath.h"
#include "battle/authoring/Waypoint.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace {

class PlacementAidsTest : public ::testing::Test {
 protected:
  eng::World world;

  // Configured while inactive, then woken as a scene object is.
  template <class T, class F>
  T& make(eng::Vec3 at, F configure) {
    // Position and fields must be in place before the second setActive: the row test reads points
    // that depend on both right after this returns.
    eng::SceneObject& o = world.createObject("aid");
    o.setActive(false);
    o.transform().setPosition(at);
    T& c = o.addComponent<T>();
    configure(c);
    o.setActive(true);
    return c;
  }
};

TEST_F(PlacementAidsTest, PivotRowListsStepsOnBothSidesThenThePivotTwice) {
  PivotForPath& row = make<PivotForPath>({5, 1, 0}, [](PivotForPath& p) {
    p.numberPoints = 3;
    p.spaceGap = 2;
  });
  // Centre y 1, gap 2 and three steps give 1+2, 1-2, 1+4, 1-4 and then the centre twice, so 2 * 3
  // = 6 points.
  std::vector<eng::Vec3> expected{{5, 3, 0}, {5, -1, 0}, {5, 5, 0}, {5, -3, 0}, {5, 1, 0}, {5, 1, 0}};
  ASSERT_EQ(row.GetPoints().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(row.cachePoints[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(row.cachePoints[i].y, expected[i].y) << i;
  }
  std::set<int> drawn;
  // With 200 draws, missing one of two roughly equal outcomes is practically impossible.
  for (int k = 0; k < 200; ++k) {
    int index = -1;
    eng::Vec3 p = row.GetPoint(2, 1, index);
    drawn.insert(index);
    EXPECT_FLOAT_EQ(p.y, row.cachePoints[static_cast<size_t>(index)].y);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2}));
  int index = -1;
  row.GetPoint(40, 5, index);  // far past the end: the last point
  EXPECT_EQ(index, 5);

  PivotForPath& across = make<PivotForPath>({0, 0, 0}, [](PivotForPath& p) {
    p.numberPoints = 2;
    p.spaceGap = 1.5f;
    p.IsHorizon = false;
  });
  ASSERT_EQ(across.cachePoints.size(), 4u);
  EXPECT_FLOAT_EQ(across.cachePoints[0].x, 1.5f);
  EXPECT_FLOAT_EQ(across.cachePoints[1].x, -1.5f);
}

TEST_F(PlacementAidsTest, WaypointChainsTurnAtTheirEndsAndBranchByWeight) {
  Waypoint& a = make<Waypoint>({0, 0, 0}, [](Waypoint&) {});
  Waypoint& b = make<Waypoint>({1, 0, 0}, [](Waypoint&) {});
  Waypoint& side = make<Waypoint>({1, 5, 0}, [](Waypoint&) {});
  Waypoint& c = make<Waypoint>({2, 0, 0}, [&](Waypoint& w) {
    w.MainWeight = 2;
    w.Branches.push_back({&side, BranchData{1, -1}});
  });
  // Linked after creation because each side needs the other's address. a has no previous and c no
  // next, which makes them the ends.
  a.nextWaypoint = &b;
  b.previousWaypoint = &a;
  b.nextWaypoint = &c;
  c.previousWaypoint = &b;

  // The direction is read and written by the call: at c it flips to -1 and yields b, at a it flips
  // back to 1.
  int dir = 1;
  EXPECT_EQ(c.GetNextWaypoint(dir), &b);
  EXPECT_EQ(dir, -1);
  EXPECT_EQ(b.GetNextWaypoint(dir), &a);
  EXPECT_EQ(a.GetNextWaypoint(dir), &b);
  EXPECT_EQ(dir, 1);

  int stays = 0, branches = 0;
  // Staying weighs 2 against the branch's 1, so 2 / (2 + 1) of the draws should stay. Starting at
  // 7 shows that both outcomes overwrite the direction.
  for (int k = 0; k < 3000; ++k) {
    int direction = 7;
    Waypoint* w = c.GetRandomBranch(direction);
    if (!w) {
      ++stays;
      EXPECT_EQ(direction, 0);
    } else {
      ++branches;
      EXPECT_EQ(w, &side);
      EXPECT_EQ(direction, -1);
    }
  }
  // The standard deviation over 3000 draws is about 0.009, so 0.05 leaves more than five of them.
  EXPECT_NEAR(stays / 3000.0, 2.0 / 3.0, 0.05);

  Waypoint& still = make<Waypoint>({0, 0, 0}, [](Waypoint& w) { w.MainWeight = 0; });
  int direction = 3;
  EXPECT_EQ(still.GetRandomBranch(direction), nullptr);  // nothing to choose: stays
  EXPECT_EQ(direction, 0);

  // A spot across the lane lies on the segment through the waypoint along its right axis.
  Waypoint& wide = make<Waypoint>({3, 4, 0}, [](Waypoint& w) { w.width = 2; });
  // Width 2 around x 3 reaches half the width to each side, from 2 to 4.
  for (int k = 0; k < 20; ++k) {
    eng::Vec3 p = wide.GetPosition();
    EXPECT_NEAR(p.y, 4, 1e-5f);
    EXPECT_GE(p.x, 2 - 1e-5f);
    EXPECT_LE(p.x, 4 + 1e-5f);
  }
}

TEST_F(PlacementAidsTest, LaneRegistryHandsOutALanesWaypointsInOrder) {
  Waypoint& a = make<Waypoint>({0, 0, 0}, [](Waypoint&) {});
  Waypoint& b = make<Waypoint>({1, 0, 0}, [](Waypoint&) {});
  TrafficWalkManager& lanes = make<TrafficWalkManager>({0, 0, 0}, [](TrafficWalkManager&) {});
  EXPECT_EQ(TrafficWalkManager::Instance(), &lanes);
  // b is stored before a, against creation order, so b in front shows that the stored order is
  // kept.
  lanes.LaneWaypoints.push_back({&lanes.transform(), {&b, &a}});
  auto path = lanes.GetPath(0);
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path.front().get(), &b);

  testing_support::LogCapture log;
  // With one lane, key 1 is just past the end and -1 lies below the start.
  for (int key : {1, -1}) {
    EXPECT_TRUE(lanes.GetPath(key).empty());
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors.back(), "Not find Path with key: " + std::to_string(key));
  }
}

}  // namespace
