#include <gtest/gtest.h>

#include "units/projectiles/ProjectileFixture.h"

namespace {

using projectile_test::ProjectileWorld;

class LineBoltTest : public ProjectileWorld {};

TEST_F(LineBoltTest, EachStepCoversAGrowingShareOfTheWayLeft) {
  BaseObject* target = still({10, 0, 0});
  auto& m = launcher<LineProjectileMovement>(bolt, {0, 0, 0});
  m.speed = 5;
  m.BonusSpeed = 7;  // left from an earlier flight: every flight starts at the base speed
  countDeliveries(m);
  m.MoveToTarget({}, *target->Heath, 0, false, 0);
  EXPECT_FLOAT_EQ(m.BonusSpeed, 0);
  // Share of a step 0.02 x (5 + bonus); the bonus grows by 0.2 x 5 a step.
  const float xs[] = {1.0f, 2.08f, 3.1888f, 4.278592f};  // 10 x 0.1, + 9 x 0.12, + 7.92 x 0.14, + 6.8112 x 0.16
  for (int i = 0; i < 4; ++i) {
    steps(1);
    EXPECT_NEAR(m.transform().position().x, xs[i], 1e-4f) << "step " << i + 1;
    EXPECT_FLOAT_EQ(m.BonusSpeed, 1.0f * static_cast<float>(i + 1));
  }
  EXPECT_EQ(singles, 0);
  steps(30);
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(inUse(bolt), 0);
}

TEST_F(LineBoltTest, ABoltArrivesWithinAQuarterAndNeverOvershootsItsPoint) {
  struct Case {
    const char* what;
    eng::Vec3 from;
    float speed;
    int landsOnStep;
  };
  // 0.25 away counts as arrived; at speed 100 a step's share (2) is cut to
  // the whole way: the bolt stands on the point, then arrives.
  for (Case c : {Case{"exactly a quarter away", {9.75f, 0, 0}, 5, 1}, Case{"a share past the whole way", {0, 0, 0}, 100, 2}}) {
    singles = 0;
    BaseObject* target = still({10, 0, 0});
    auto& m = launcher<LineProjectileMovement>(bolt, c.from);
    m.speed = c.speed;
    countDeliveries(m);
    m.MoveToTarget({}, *target->Heath, 0, false, 0);
    steps(c.landsOnStep - 1);
    EXPECT_EQ(singles, 0) << c.what;
    if (c.landsOnStep > 1) {
      EXPECT_NEAR(m.transform().position().x, 10, 1e-5f) << c.what;
    }
    steps(1);
    EXPECT_EQ(singles, 1) << c.what;
    target->Heath->KillUnit();
  }
}

TEST_F(LineBoltTest, ABoltWhoseTargetDiedFliesOnToTheLastPointAndMissesThere) {
  BaseObject* target = still({6, 0, 0});
  auto& m = launcher<LineProjectileMovement>(bolt, {0, 0, 0});
  countDeliveries(m);
  m.MoveToTarget({}, *target->Heath, 0, false, 0);
  steps(3);
  target->transform().setPosition({6, 2, 0});
  steps(1);
  target->Heath->KillUnit();
  target->transform().setPosition({0, 5, 0});  // the body is carried off: the bolt does not follow
  for (int i = 0; i < 60 && m.isMoving; ++i) steps(1);
  ASSERT_FALSE(m.isMoving);
  EXPECT_EQ(singles, 0);
  EXPECT_NEAR(m.transform().position().x, 6, 0.25f);
  EXPECT_NEAR(m.transform().position().y, 2, 0.25f);
  steps(30);
  EXPECT_EQ(inUse(bolt), 0) << "back to the pool after its half second";
}

}  // namespace
