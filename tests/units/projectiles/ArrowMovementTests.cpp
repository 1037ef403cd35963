#include <gtest/gtest.h>

#include <cmath>

#include "units/projectiles/ProjectileFixture.h"

namespace {

using projectile_test::ProjectileWorld;

class ArrowTest : public ProjectileWorld {
 protected:
  eng::Vec3 at(const ArrowMovement& m) const { return m.transform().position(); }
};

// Flight times worked out by hand from the arc's set-up (gravity 9.8, ground
// depth share 0.7): L = dx / (cos P cos A), or the ground distance / cos A
// straight above or below; tEnd = sqrt(2 (y0 + L sin A + sin P cos A L 0.7 -
// yT) / 9.8). A point launch moves the flight time on by 0.04 a step after
// starting at 0.02, a following one by 0.02; the step that reaches tEnd
// stands on the landing point, the next one lands.
struct ArcCase {
  const char* what;
  eng::Vec3 from, to;
  float angle;
  float tEnd;
  int pointSteps;   // steps until it stands on the landing point
  int followSteps;  // the same for a following launch
  eng::Vec2 at022;  // where a point launch is at flight time 0.22
};

const ArcCase kArcs[] = {
    {"up and to the right", {0, 0, 0}, {3, 1, 0}, 30, 0.558011f, 14, 27, {1.18277f, 0.75863f}},
    {"straight above (same x)", {0, 0, 0}, {0, 2, 0}, 30, 0.336458f, 8, 16, {0, 1.43328f}},
    {"straight below (same x)", {0, 0, 0}, {0, -2, 0}, 30, 0.964122f, 24, 48, {0, 0.34579f}},
    {"down and to the left, steep", {1, 1, 0}, {-1, 0.5f, 0}, 45, 0.770840f, 19, 38, {0.42919f, 1.45110f}},
    {"flat, at the default angle", {0, 0, 0}, {8, 0, 0}, 2, 0.238775f, 6, 11, {7.37096f, 0.02024f}},
};

TEST_F(ArrowTest, AnArcPassesTheHandComputedPointsAndLandsOnTheStepAfterReachingItsEnd) {
  for (const ArcCase& c : kArcs) {
    SCOPED_TRACE(c.what);
    BaseObject* target = still(c.to);
    // A point launch, then a following one of the same arc.
    for (bool follow : {false, true}) {
      singles = 0;
      auto& m = launcher<ArrowMovement>(arrow, c.from);
      countDeliveries(m);
      if (follow) m.MoveToTarget(c.from, *target->Heath, c.angle, false, 0);
      else m.MoveToPoint(c.to, *target->Heath, c.angle, false, 0);
      EXPECT_NEAR(m.tEnd, c.tEnd, 2e-5f);
      ASSERT_TRUE(std::isfinite(m._v0));
      EXPECT_FLOAT_EQ(m.currentTimeScale, follow ? 0.0f : 1.0f);
      const int reach = follow ? c.followSteps : c.pointSteps;
      if (!follow) {
        steps(5);  // flight time 0.02 + 5 x 0.04
        EXPECT_NEAR(at(m).x, c.at022.x, 1e-4f);
        EXPECT_NEAR(at(m).y, c.at022.y, 1e-4f);
        steps(reach - 6);
      } else {
        steps(reach - 1);
      }
      EXPECT_LT(m.t, m.tEnd) << "one step short of the end";
      steps(1);
      EXPECT_FLOAT_EQ(m.t, m.tEnd);
      EXPECT_NEAR(at(m).x, c.to.x, 1e-4f);
      EXPECT_NEAR(at(m).y, c.to.y, 1e-4f);
      EXPECT_EQ(singles, 0) << "it stands on the point; the landing is the next step";
      steps(1);
      EXPECT_EQ(singles, 1);
      EXPECT_FALSE(m.isMoving);
      EXPECT_EQ(inUse(arrow), 0) << "a hit goes back to the pool at once";
    }
  }
}

TEST_F(ArrowTest, ALandingPointTooHighForTheAngleLandsOnTheNextStepWhereItStands) {
  // At 2 degrees the arc cannot climb 3 units: no real flight time.
  BaseObject* target = still({0.5f, 3, 0});
  auto& m = launcher<ArrowMovement>(arrow, {0, 0, 0});
  countDeliveries(m);
  m.MoveToPoint({0.5f, 3, 0}, *target->Heath, 2, false, 0);
  EXPECT_TRUE(std::isfinite(m.tEnd));
  EXPECT_TRUE(std::isfinite(m._v0));
  steps(1);
  EXPECT_EQ(singles, 1);
  EXPECT_FLOAT_EQ(m.transform().position().x, 0);
  EXPECT_FLOAT_EQ(m.transform().position().y, 0);
}

TEST_F(ArrowTest, AnArcOnTheTargetsOwnPointAndAnAbsurdAngleLandCleanly) {
  BaseObject* target = still({1, 1, 0});
  for (float angle : {30.0f, 90.0f, NAN}) {
    singles = 0;
    auto& m = launcher<ArrowMovement>(arrow, {1, 1, 0});
    countDeliveries(m);
    m.MoveToPoint(angle == 30.0f ? eng::Vec3{1, 1, 0} : eng::Vec3{2, 1, 0}, *target->Heath, angle, false, 0);
    EXPECT_TRUE(std::isfinite(m.tEnd) && std::isfinite(m._v0)) << angle;
    steps(80);
    EXPECT_EQ(singles, 1) << angle;
    EXPECT_TRUE(std::isfinite(m.transform().position().x) && std::isfinite(m.transform().position().y)) << angle;
  }
}

TEST_F(ArrowTest, AFollowingArcLandsOnItsWalkingTargetAndAPointArcWhereTheTargetStood) {
  BaseObject* walker = still({3, 0, 0});
  auto& follow = launcher<ArrowMovement>(arrow, {0, 0, 0});
  auto& point = launcher<ArrowMovement>(arrow, {0, 0, 0});
  eng::Vec3 followLanded, pointLanded, walkerAtLanding;
  follow.OnSingleMoveDone = [&](HeathObject& h) {
    followLanded = follow.transform().position();
    walkerAtLanding = h.transform().position();
  };
  point.OnSingleMoveDone = [&](HeathObject&) { pointLanded = point.transform().position(); };
  follow.MoveToTarget({}, *walker->Heath, 30, false, 0);
  point.MoveToPoint({3, 0, 0}, *walker->Heath, 30, false, 0);
  // The target walks up and to the right while both fly.
  for (int i = 0; i < 60; ++i) {
    const eng::Vec3 p = walker->transform().position();
    walker->transform().setPosition({p.x + 0.03f, p.y + 0.01f, p.z});
    world.step(kStep);
  }
  EXPECT_NEAR(pointLanded.x, 3, 1e-4f);
  EXPECT_NEAR(pointLanded.y, 0, 1e-4f);
  // It came down on the target as the target stood a step before the
  // landing: one move of 0.03 away.
  EXPECT_GT(followLanded.x, 3.5f);
  EXPECT_NEAR(followLanded.x, walkerAtLanding.x - 0.03f, 1e-3f);
  EXPECT_NEAR(followLanded.y, walkerAtLanding.y - 0.01f, 1e-3f);
}

TEST_F(ArrowTest, AnArcHoldsStillWhileTheGameIsPausedAndGoesOnAfter) {
  BaseObject* target = still({3, 1, 0});
  auto& m = launcher<ArrowMovement>(arrow, {0, 0, 0});
  countDeliveries(m);
  m.MoveToPoint({3, 1, 0}, *target->Heath, 30, false, 0);
  steps(5);
  const eng::Vec3 before = m.transform().position();
  const float t = m.t;
  world.setTimeScale(0);
  steps(50);
  EXPECT_EQ(m.t, t);
  EXPECT_EQ(m.transform().position().x, before.x);
  EXPECT_EQ(singles, 0);
  world.setTimeScale(1);
  steps(10);
  EXPECT_EQ(singles, 1) << "of this arc's 15 steps, 5 ran before the pause and 10 after";
}

TEST_F(ArrowTest, APooledArrowStartsEveryLaunchWithItsOwnRates) {
  BaseObject* target = still({3, 1, 0});
  auto& first = launcher<ArrowMovement>(arrow, {0, 0, 0});
  first.timeScaleBonus = 1;  // as an attack with a speed bonus sets it
  countDeliveries(first);
  first.MoveToTarget({}, *target->Heath, 30, false, 0);
  steps(40);
  ASSERT_EQ(singles, 1);
  ASSERT_EQ(inUse(arrow), 0);

  // The same instance again, now a point launch and no bonus: the point
  // rate of 1 on top of timeScale 1, not the following launch's 0.
  auto& again = launcher<ArrowMovement>(arrow, {0, 0, 0});
  ASSERT_EQ(&again, &first) << "the pool hands the same instance out";
  EXPECT_FLOAT_EQ(again.timeScaleBonus, 0);
  EXPECT_FALSE(again._target.wasSet());
  countDeliveries(again);
  again.MoveToPoint({3, 1, 0}, *target->Heath, 30, false, 0);
  EXPECT_FLOAT_EQ(again.currentTimeScale, 1);
  steps(14);
  EXPECT_EQ(singles, 1);
  steps(1);
  EXPECT_EQ(singles, 2) << "the point arc of 14 steps, landed on the 15th";
}

TEST_F(ArrowTest, AnArrowWhoseTargetDiedMissesAndLiesBrokenWhileABombExplodesAnyway) {
  BaseObject* target = still({3, 0, 0});
  auto& a = launcher<ArrowMovement>(arrow, {0, 0, 0});
  auto& b = launcher<BombMove>(bomb, {0, 0, 0});
  countDeliveries(a);
  countDeliveries(b);
  a.MoveToPoint({3, 0, 0}, *target->Heath, 30, false, 0);
  b.MoveToPoint({3, 0, 0}, *target->Heath, 30, true, 0);
  steps(2);
  target->Heath->KillUnit();
  steps(14);  // both arcs of 15 steps have landed on the 16th
  EXPECT_EQ(singles, 0) << "no hit on a dead target";
  EXPECT_EQ(areas, 1) << "the bomb bursts where it lands";
  EXPECT_NEAR(areaAt.x, 3, 1e-4f);
  EXPECT_FALSE(a.visual->activeSelf());
  EXPECT_TRUE(a.broken->activeSelf());
  EXPECT_FLOAT_EQ(a.broken->transform().eulerAngles().z, 0) << "it stands upright, not along the flight";
  EXPECT_FALSE(b.gameObject().activeSelf()) << "a bomb never lies there broken";
  EXPECT_EQ(inUse(arrow), 1) << "the broken arrow stays a while";
  steps(22);  // 0.46 s since it landed
  EXPECT_EQ(inUse(arrow), 1);
  steps(4);
  EXPECT_EQ(inUse(arrow), 0) << "... half a second";
}

TEST_F(ArrowTest, AFollowedTargetRemovedInFlightLeavesTheArcWhereItLastWas) {
  BaseObject* target = still({3, 0, 0});
  auto& m = launcher<ArrowMovement>(arrow, {0, 0, 0});
  countDeliveries(m);
  m.MoveToTarget({}, *target->Heath, 30, false, 0);
  steps(5);
  target->transform().setPosition({4, 0, 0});
  steps(1);
  world.destroy(&target->gameObject());
  steps(1);  // gone at the end of that frame
  ASSERT_FALSE(m.Heath);
  steps(40);
  EXPECT_EQ(singles, 0);
  EXPECT_NEAR(m.transform().position().x, 4, 1e-3f) << "it came down where the target was last seen";
  EXPECT_TRUE(m.broken->activeSelf());
}

}  // namespace
