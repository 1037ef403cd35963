// The menu's flying reward icon on its own: the curve it walks one point a
// frame, the fade-in, the homing onto a moving counter, its end and the pool,
// all on real time.
#include "menu/rewards/IconMove.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/curves/Bezier.h"
#include "menu/rewards/BonusIconEffect.h"

namespace {

class IconMoveTest : public ::testing::Test {
 protected:
  IconMoveTest() {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    world.step();
    icon = world.templates().add({"TestIcon", [](eng::SceneObject& o) {
                                    eng::SceneObject& trail = eng::world().createObject("Trail", &o.transform());
                                    trail.setActive(false);
                                    IconMove& m = o.addComponent<IconMove>();
                                    m.trail = trail;
                                  }});
    target = &world.createObject("Counter").transform();
    target->setPosition({400, 300, 0});
  }

  IconMove& spawn(eng::Vec3 at) {
    eng::SceneObject* o = SceneObjectExtension::Spawn(icon, at);
    EXPECT_NE(o, nullptr);
    IconMove& m = *o->getComponent<IconMove>();
    m.onEnd = [this, &m] {
      ++ends;
      landedAt = m.transform().position();
    };
    return m;
  }
  bool trailOn(const IconMove& m) { return m.trail.get()->activeSelf(); }
  eng::Vec3 at(const IconMove& m) { return m.transform().position(); }

  // Frames of `dt` real seconds until the icon has landed.
  int framesToLand(double dt, int most = 400) {
    for (int f = 1; f <= most; ++f) {
      world.step(dt);
      if (ends) return f;
    }
    return -1;
  }

  eng::World world;
  const eng::Template* icon = nullptr;
  eng::Transform* target = nullptr;
  int ends = 0;
  eng::Vec3 landedAt;
};

TEST_F(IconMoveTest, WalksTheCurveOnePointAFrameThenHomesAndLandsOnce) {
  world.step(0.0625);  // speed 2 over this frame: a curve step of 1/8
  IconMove& m = spawn({0, 0, 0});
  m.Move({0, 300}, target, 2);
  const auto want = Bezier::GetBezier({{0, 0, 0}, {0, 300, 0}, {400, 300, 0}}, 0.125f);
  ASSERT_EQ(m.Curve().size(), 8u);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(at(m).x, want[i].x, 0.01f) << "point " << i;
    EXPECT_NEAR(at(m).y, want[i].y, 0.01f) << "point " << i;
    EXPECT_FALSE(trailOn(m)) << "no trail on the curve, point " << i;
    world.step(0.0625);
  }
  // Past the curve: the trail is on and the whole remaining way goes in one
  // frame (2 x 55 x 1/16 is well over 1).
  EXPECT_TRUE(trailOn(m));
  EXPECT_NEAR(at(m).x, 400, 0.01f);
  EXPECT_EQ(ends, 0);
  world.step(0.0625);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(m.gameObject().activeSelf()) << "back in the pool";
  EXPECT_FALSE(trailOn(m));
  world.stepFrames(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(IconMoveTest, FadesInFromHalfAlongTheCurve) {
  world.step(0.0625);
  eng::SceneObject* o = SceneObjectExtension::Spawn(icon, {0, 0, 0});
  eng::Image& image = o->addComponent<eng::Image>();
  IconMove& m = *o->getComponent<IconMove>();
  m.iconImage = image;
  m.Move({0, 300}, target, 2);  // 8 points
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(image.color.a, std::min(1.0f, 0.5f + i / 8.0f)) << "point " << i;
    EXPECT_FLOAT_EQ(image.color.r, 1);
    world.step(0.0625);
  }
  EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST_F(IconMoveTest, HomesByAShareOfTheWayLeftAndFollowsAMovingCounter) {
  world.step(0.0625);
  IconMove& m = spawn({0, 0, 0});
  m.Move({0, 0}, target, 4);  // a step of 1/4: the curve stops at t = 3/4, short of the counter
  ASSERT_EQ(m.Curve().size(), 4u);
  // Frames of 1/400 s: each homing frame goes 4 x 55 / 400 = 0.55 of the way left.
  for (int i = 0; i < 3; ++i) world.step(0.0025);
  const eng::Vec3 last = m.Curve().back();
  ASSERT_NEAR(at(m).x, last.x, 0.01f);
  world.step(0.0025);
  EXPECT_TRUE(trailOn(m));
  EXPECT_NEAR(at(m).x, last.x + (400 - last.x) * 0.55f, 0.05f);
  EXPECT_NEAR(at(m).y, last.y + (300 - last.y) * 0.55f, 0.05f);
  target->setPosition({1000, 300, 0});
  const eng::Vec3 before = at(m);
  world.step(0.0025);
  EXPECT_NEAR(at(m).x, before.x + (1000 - before.x) * 0.55f, 0.05f);
  ASSERT_GT(framesToLand(0.0025), 0);
  EXPECT_LT(eng::Vec2::distance(landedAt.xy(), {1000, 300}), IconMove::kArriveDistance);
}

TEST_F(IconMoveTest, TimingTable) {
  struct Case {
    const char* what;
    double dt;
    float speed;
    eng::Vec3 from;
    size_t points;
    int landsOnFrame;  // counted from the frame after Move
  };
  const Case cases[] = {
      // 8 points: the 8th frame homes the whole way, the 9th lands.
      {"far target", 0.0625, 2, {0, 0, 0}, 8, 9},
      // A step of 1 or more: its start only, then straight to homing.
      {"step of 1.25", 0.0625, 20, {0, 0, 0}, 1, 2},
      // Spawned on its target with a mediate point there too: nothing to home.
      {"on its target", 0.0625, 2, {400, 300, 0}, 8, 8},
  };
  for (const Case& c : cases) {
    ends = 0;
    world.step(c.dt);
    IconMove& m = spawn(c.from);
    m.Move(c.from.xy(), target, c.speed);
    EXPECT_EQ(m.Curve().size(), c.points) << c.what;
    EXPECT_EQ(framesToLand(c.dt), c.landsOnFrame) << c.what;
  }
}

TEST_F(IconMoveTest, AFrameWithNoRealTimeStillGivesAFlightThatLands) {
  world.step(0);  // the first frame of a pop can pass no real time
  IconMove& m = spawn({0, 0, 0});
  m.Move({0, 300}, target, 1.5f);
  EXPECT_EQ(m.Curve().size(), 101u) << "the finest step, not an endless curve";
  // Its last point lies on the counter: it lands in the frame after.
  EXPECT_EQ(framesToLand(1.0 / 60), 101);
  EXPECT_EQ(ends, 1);
}

TEST_F(IconMoveTest, FliesWhileTheGameIsPaused) {
  world.setTimeScale(0);
  world.step(0.0625);
  IconMove& m = spawn({0, 0, 0});
  m.Move({0, 300}, target, 2);
  EXPECT_EQ(framesToLand(0.0625), 9);
}

TEST_F(IconMoveTest, ANewMoveReplacesTheFlightAndAGoneCounterEndsItAtTheLastPlace) {
  world.step(0.0625);
  IconMove& m = spawn({0, 0, 0});
  m.Move({0, 300}, target, 2);
  world.stepFrames(3);
  eng::Transform& other = world.createObject("Other").transform();
  other.setPosition({-200, 50, 0});
  m.Move({-200, 0}, &other, 2);  // from where it is now
  world.stepFrames(4);
  world.destroy(&other.gameObject());
  ASSERT_GT(framesToLand(0.0625), 0);
  EXPECT_EQ(ends, 1) << "one flight, one end";
  EXPECT_LT(eng::Vec2::distance(landedAt.xy(), {-200, 50}), IconMove::kArriveDistance);
}

// Outside the menu there is no effect: every pop, with or without its own
// target, does nothing (the one-argument ones would otherwise reach for the
// effect's targets).
TEST_F(IconMoveTest, WithoutTheEffectEveryPopDoesNothing) {
  ASSERT_EQ(BE::BonusIconEffect::Instance(), nullptr);
  eng::Transform& from = world.createObject("From").transform();
  BE::BonusIconEffect::GemPop(&from);
  BE::BonusIconEffect::GemPop(&from, target);
  BE::BonusIconEffect::CrystalPop(&from);
  BE::BonusIconEffect::CrystalPop(&from, target);
  BE::BonusIconEffect::VipPointPop(&from);
  BE::BonusIconEffect::CoinPop(&from);
  BE::BonusIconEffect::BattlePassPointPop(&from, target);
  world.stepFrames(3);
  EXPECT_EQ(world.findObjectsOfType<IconMove>(true).size(), 0u);
}

}  // namespace
