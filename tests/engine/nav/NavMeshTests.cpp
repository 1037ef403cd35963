/*
 * Bakes small walkable areas into a navigation mesh and checks paths, nearest points and walking
 * agents against distances worked out by hand. Queries and agents find ground only after a
 * successful bake, and agents walk as the world is stepped. Wherever eng::navigation() is used, a
 * world has been created first. Expected points carry tolerances, since the mesh is built from
 * grid cells and its edges may lie a little off the polygons. Tests of bad input count the logged
 * errors as well as checking the result.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1. Outlines and holes get the
// same winding, so a hole is a hole because of the list it is put in.
std::vector<Vec2> rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Counts the errors logged while it lives.
struct ErrorCount {
  int errors = 0;
  int token;
  ErrorCount() {
    eng::log::setConsoleEnabled(false);
    // The comparison adds 1 for an error and 0 for other levels. The lambda holds this, so the
    // destructor has to unsubscribe before the object goes.
    token = eng::log::subscribe([this](eng::LogLevel l, const std::string&) { errors += l == eng::LogLevel::Error; });
  }
  ~ErrorCount() {
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
  }
};

// The tolerance holds for each axis on its own, not for the distance, and 0 demands equal values.
// Both points are printed because EXPECT_NEAR alone would show a single coordinate.
void expectNear(Vec2 a, Vec2 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol) << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
  EXPECT_NEAR(a.y, b.y, tol) << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// A 20 x 20 field with a rock from (-2, -3) to (2, 2): going round its top is
// shorter than round its bottom. A separate island lies at x 12..14.
class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WalkableArea area;
    area.outer = {rect(-10, -10, 10, 10), rect(12, -1, 14, 1)};
    area.holes = {rect(-2, -3, 2, 2)};
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // mesh.
    ASSERT_TRUE(nav.bake(area));
  }
  // The position is set before the component is added, so the agent has ground under it from the
  // start. Depth 5 lets a test see whether walking disturbs z.
  eng::NavMeshAgent& agent(Vec2 at) {
    auto& o = world.createObject("unit");
    o.transform().setPosition(Vec3(at.x, at.y, 5));
    return o.addComponent<eng::NavMeshAgent>();
  }
  // The rock shrunk by 0.05 on each side, so an agent brushing along its edge does not count as
  // inside.
  static bool inRock(Vec2 p) { return p.x > -1.95f && p.x < 1.95f && p.y > -2.95f && p.y < 1.95f; }
  // Declared before nav because members are initialised in this order, and the world must be there
  // when eng::navigation() is called.
  eng::World world;
  eng::NavMeshSystem& nav = eng::navigation();
};

TEST_F(NavTest, PathGoesRoundTheObstacleByItsCorners) {
  eng::NavMeshPath path;
  ASSERT_TRUE(nav.calculatePath({-5, 0}, {5, 0}, eng::kAllAreas, path));
  EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
  ASSERT_EQ(path.corners.size(), 4u);
  expectNear(path.corners[0], {-5, 0}, 1e-3f);
  expectNear(path.corners[1], {-2, 2}, 0.15f);
  expectNear(path.corners[2], {2, 2}, 0.15f);
  expectNear(path.corners[3], {5, 0}, 1e-3f);
  // Each slanted leg goes 3 across and 2 up, which is sqrt(13), and the top adds 4: about 11.2.
  // Round the bottom it would be 2 * sqrt(18) + 4, about 12.5.
  EXPECT_NEAR(path.length(), 2 * std::sqrt(13.0f) + 4, 0.3f);
}

TEST_F(NavTest, PathsToUnreachableOrOffMeshPointsArePartialOrInvalid) {
  eng::NavMeshPath path;
  // A partial path still returns true, so a caller has to read the status to learn whether the
  // goal is reached. The corners end at the field's point nearest the island.
  ASSERT_TRUE(nav.calculatePath({-5, 0}, {13, 0}, eng::kAllAreas, path));  // the island
  EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathPartial);
  expectNear(path.corners.back(), {10, 0}, 0.15f);
  EXPECT_FALSE(nav.calculatePath({-5, 0}, {40, 40}, eng::kAllAreas, path));
  EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(path.length(), -1);
  // The same points had a complete path above; an empty mask admits no ground at all.
  EXPECT_FALSE(nav.calculatePath({-5, 0}, {5, 0}, 0u, path));
}

TEST_F(NavTest, NearestPointWithinARadius) {
  // One query and its answer; expected counts only where found is true. From (13, 3) the island's
  // top is 2 away and the field's right side 3, so radius 5 finds the island and 1.9 finds
  // nothing.
  struct Case {
    Vec2 from;
    float radius;
    bool found;
    Vec2 expected;
  } cases[] = {
      {{-5, 5}, 1, true, {-5, 5}},         // on the mesh: itself
      {{13, 3}, 5, true, {13, 1}},         // the island is nearer than the field
      {{13, 3}, 1.9f, false, {}},          // ... but not within 1.9
      {{0, 1.5f}, 1, true, {0, 2}},        // inside the rock: its top edge
      {{-14, -14}, 100, true, {-10, -10}}, // off the corner: diagonally
      {{-14, -14}, 5, false, {}},          // the corner is 5.66 away
  };
  for (const Case& c : cases) {
    std::optional<Vec2> p = nav.nearestPoint(c.from, c.radius);
    ASSERT_EQ(p.has_value(), c.found) << c.from.x << "," << c.from.y << " r " << c.radius;
    if (p) expectNear(*p, c.expected, 0.12f);
  }
}

TEST(NavAreas, AreaMasksChooseTheGroundThatCounts) {
  eng::World world;
  eng::NavMeshSystem& nav = eng::navigation();
  eng::WalkableArea area;
  area.outer = {rect(-10, -5, 0, 5), rect(0, -5, 10, 5)};
  // One area number per outline, in the same order: the left half is area 0, the right half area
  // 3.
  area.areas = {0, 3};
  ASSERT_TRUE(nav.bake(area));
  // The mask has one bit per area number. The start stands on area 0, which this mask leaves out,
  // so the answer is the border at x = 0.
  std::optional<Vec2> p = nav.nearestPoint({-5, 0}, 100, 1u << 3);
  ASSERT_TRUE(p);
  expectNear(*p, {0, 0}, 0.12f);
  eng::NavMeshPath path;
  EXPECT_TRUE(nav.calculatePath({-5, 0}, {5, 0}, eng::kAllAreas, path));
  EXPECT_FALSE(nav.calculatePath({-5, 0}, {5, 0}, 1u << 0, path));  // the end is not ground of area 0
}

TEST(NavBake, BadWalkableAreasLeaveNoMeshAndNoCrash) {
  eng::World world;
  ErrorCount log;
  eng::NavMeshSystem& nav = eng::navigation();
  auto& o = world.createObject("unit");
  auto& a = o.addComponent<eng::NavMeshAgent>();
  EXPECT_FALSE(nav.bake({}));
  EXPECT_FALSE(nav.hasMesh());
  EXPECT_FALSE(nav.nearestPoint({0, 0}, 100));
  EXPECT_FALSE(a.setDestination({1, 1}));
  eng::WalkableArea tiny;
  tiny.outer = {rect(0, 0, 0.01f, 0.01f)};  // smaller than a cell
  EXPECT_FALSE(nav.bake(tiny));
  EXPECT_GE(log.errors, 2);
  // Frames must run with an agent waiting and no mesh under it.
  world.stepFrames(3);
  // A later good bake places the waiting agent.
  eng::WalkableArea good;
  good.outer = {rect(-5, -5, 5, 5)};
  ASSERT_TRUE(nav.bake(good));
  // No frame is stepped after the bake, so the agent must be placed without one.
  EXPECT_TRUE(a.isOnNavMesh());
}

TEST(NavJson, ReadsOuterPolygonsHolesAndAreas) {
  ErrorCount log;
  auto j = nlohmann::json::parse(R"({"name": "x", "walkable": {
      "outer": [[[-10, -10], [10, -10], [10, 10], [-10, 10]], [[0, 0], [1, 1]], [[20, 0], [22, 0], [21, 2]]],
      "holes": [[[-1, -1], [1, -1], [1, 1], [-1, 1]], [[0, "a"], [1, 1], [2, 2]]],
      "areas": [0, 1, 2]}})");
  eng::WalkableArea a = eng::readWalkableArea(j, "map 3");
  ASSERT_EQ(a.outer.size(), 2u);  // the two-point polygon is dropped
  EXPECT_EQ(a.outer[1][2], (Vec2{21, 2}));
  EXPECT_EQ(a.holes.size(), 1u);
  EXPECT_EQ(a.areas, (std::vector<int>{0, 2}));  // areas stay with their polygons
  // One error is for the two-point outline and one for the hole with a letter as a coordinate; the
  // good polygons beside them are still read.
  EXPECT_EQ(log.errors, 2);

  // The inner object alone reads the same; holes and areas may be left out.
  eng::WalkableArea b = eng::readWalkableArea(nlohmann::json::parse(R"({"outer": [[[0,0],[1,0],[0,1]]]})"));
  EXPECT_EQ(b.outer.size(), 1u);
  EXPECT_TRUE(b.holes.empty());
  for (const char* bad : {R"({})", R"({"walkable": 3})", R"({"walkable": {"outer": "x"}})", R"([1, 2])"}) {
    // Counted afresh for each document, so a case that logs nothing cannot hide behind an earlier
    // one's errors.
    int before = log.errors;
    EXPECT_TRUE(eng::readWalkableArea(nlohmann::json::parse(bad)).empty()) << bad;
    EXPECT_GT(log.errors, before) << bad;
  }
}

TEST_F(NavTest, AgentWalksRoundTheObstacleAndHaltsWithinItsStoppingDistance) {
  auto& a = agent({-5, 0});
  a.setStoppingDistance(1.0f);
  ASSERT_TRUE(a.isOnNavMesh());
  ASSERT_TRUE(a.setDestination({5, 0}));
  expectNear(a.destination(), {5, 0}, 1e-3f);
  bool enteredRock = false;
  for (int i = 0; i < 600; ++i) {
    world.step();
    // Looked at after every step, because the end position alone would not show a cut through the
    // rock.
    enteredRock |= inRock(a.transform().position().xy());
  }
  Vec2 at = a.transform().position().xy();
  EXPECT_FALSE(enteredRock);
  EXPECT_LE(Vec2::distance(at, {5, 0}), 1.0f + 0.06f);
  EXPECT_GE(Vec2::distance(at, {5, 0}), 0.8f);  // braked at the stop, did not run on to the point
  EXPECT_LE(a.remainingDistance(), 1.06f);
  EXPECT_FALSE(a.hasPath());
  expectNear(a.velocity(), {0, 0}, 1e-4f);
  EXPECT_EQ(a.transform().position().z, 5);  // depth is the game's
  // Further frames show that the agent has settled and does not creep on.
  world.stepFrames(30);
  expectNear(a.transform().position().xy(), at, 1e-4f);
}

TEST_F(NavTest, AgentSpeedAndAccelerationShapeTheWalk) {
  auto& a = agent({-9, -8});
  a.setSpeed(2);
  a.setAcceleration(4);
  a.setAvoidance(false);
  ASSERT_TRUE(a.setDestination({9, -8}));
  world.stepFrames(60);  // one second: half a second speeding up to 2, then cruising
  float covered = a.transform().position().x + 9;
  // Reaching speed 2 at acceleration 4 takes 0.5 s and covers 2 * 2 / (2 * 4) = 0.5; the other
  // half second covers 1, so 1.5 in all.
  EXPECT_NEAR(covered, 2.0f - 2.0f * 2.0f / (2 * 4.0f), 0.1f);
  EXPECT_NEAR(a.velocity().x, 2, 0.05f);
  // The line y = -8 runs clear below the rock, so the path is straight and 18 long.
  EXPECT_NEAR(a.remainingDistance(), 18 - covered, 0.05f);
}

TEST_F(NavTest, TimeScaleZeroFreezesAgentsAndStopHoldsThem) {
  auto& a = agent({-9, -8});
  ASSERT_TRUE(a.setDestination({9, -8}));
  world.stepFrames(10);
  Vec2 before = a.transform().position().xy();
  world.setTimeScale(0);
  world.stepFrames(60);
  // Tolerance 0: with the time scale at zero the agent may not move at all.
  expectNear(a.transform().position().xy(), before, 0);
  world.setTimeScale(1);
  world.stepFrames(10);
  EXPECT_GT(a.transform().position().x, before.x + 0.1f);

  a.stop();
  // Read before any step, so the agent must halt on the spot instead of gliding to a stop.
  Vec2 held = a.transform().position().xy();
  world.stepFrames(30);
  expectNear(a.transform().position().xy(), held, 1e-4f);
  expectNear(a.velocity(), {0, 0}, 1e-4f);
  expectNear(a.destination(), {9, -8}, 1e-3f);  // kept while stopped
  a.resume();
  world.stepFrames(30);
  EXPECT_GT(a.transform().position().x, held.x + 0.1f);
}

TEST_F(NavTest, WarpAndOutsideMovesPlaceTheAgentOnTheMesh) {
  auto& a = agent({-5, 5});
  EXPECT_FALSE(a.warp({40, 40}));
  expectNear(a.transform().position().xy(), {-5, 5}, 1e-4f);
  ASSERT_TRUE(a.warp({0, 1.5f}));  // inside the rock: onto its edge
  expectNear(a.transform().position().xy(), {0, 2}, 0.12f);
  EXPECT_FALSE(a.hasPath());

  ASSERT_TRUE(a.setDestination({8, 8}));
  world.stepFrames(5);
  a.transform().setPosition({-8, 8, 5});  // a jump by hand
  world.stepFrames(2);
  Vec2 p = a.transform().position().xy();
  // The jump lands at x = -8; the margin leaves room for what the agent has already walked since.
  EXPECT_LT(p.x, -7.5f);                        // it went with the jump
  expectNear(a.destination(), {8, 8}, 1e-3f);  // and still heads on
  world.stepFrames(30);
  EXPECT_GT(a.transform().position().x, p.x + 0.5f);
}

TEST_F(NavTest, AgentsOffTheMeshOrSwitchedOffDoNotMove) {
  auto& off = agent({40, 40});
  EXPECT_FALSE(off.isOnNavMesh());
  EXPECT_FALSE(off.setDestination({0, 5}));
  auto& a = agent({-5, 5});
  EXPECT_FALSE(a.setDestination({40, 40}));  // far off: nothing changes
  ASSERT_TRUE(a.setDestination({5, 5}));
  a.setEnabled(false);
  world.stepFrames(20);
  expectNear(a.transform().position().xy(), {-5, 5}, 1e-4f);
  // The agent off the mesh is still counted, while the disabled one is not.
  EXPECT_EQ(nav.agentCount(), 1u);
  world.destroy(&off.gameObject());
  // The count is read after a step, since destroy() may leave the removal until then.
  world.step();
  EXPECT_EQ(nav.agentCount(), 0u);
}

}  // namespace

// Far or absurd coordinates: refused where the walkable area is read, and a
// hand-made area whose grid would overflow the grid size is not baked.
TEST(NavLimits, FarCoordinatesAreRefusedNotOverflowed) {
  ErrorCount log;
  auto j = nlohmann::json::parse(R"({"outer": [
      [[0, 0], [300000000, 0], [300000000, 300000000], [0, 300000000]],
      [[0, 0], [1e300, 0], [0, 1]],
      [[-5, -5], [5, -5], [5, 5], [-5, 5]]]})");
  eng::WalkableArea a = eng::readWalkableArea(j, "map 9");
  ASSERT_EQ(a.outer.size(), 1u);
  EXPECT_EQ(a.outer[0][0], (Vec2{-5, -5}));
  EXPECT_EQ(log.errors, 2);

  eng::World world;
  eng::WalkableArea far;
  far.outer = {rect(0, 0, 2.5e8f, 2.5e8f)};
  // Errors from the reading above are already in the count, so the bake is judged by the increase.
  int before = log.errors;
  EXPECT_FALSE(eng::navigation().bake(far));
  EXPECT_FALSE(eng::navigation().hasMesh());
  EXPECT_GT(log.errors, before);
}
