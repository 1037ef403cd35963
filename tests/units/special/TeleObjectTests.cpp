/*
 * Orders a teleporting unit to jump and watches it fade out, change place and fade in. The fixture
 * puts one unit at (1, 1) and records what its two listeners report: arrivals, and the starting
 * points of jumps ordered by hand. The check times follow from the animation lengths in the
 * skeleton, so a change there shifts them all. The later tests break into a jump by death,
 * destruction or a new order and check that the old jump does not report an arrival.
 */
#include "units/special/TeleObject.h"

#include <vector>

#include "engine/physics/Physics2D.h"
#include "units/special/SpecialFixture.h"

namespace {

// A whole jump takes startTele plus endTele, 0.4 + 0.3 = 0.7 s, with the change of place at 0.4 s.
// The death animation of 0.8 s is long enough to be still playing when the tests look.
const char* kTeleBody = R"({"animations": {"idle": {"duration": 1}, "run": {"duration": 1},
  "startTele": {"duration": 0.4}, "endTele": {"duration": 0.3}, "die": {"duration": 0.8}}})";

class TeleTest : public special_test::SpecialWorld {
 protected:
  void SetUp() override {
    unit_test::UnitSpec desc;
    desc.skeletonJson = kTeleBody;
    unit = make<BaseObject, TeleObject>(desc, {1, 1, 0}, [](eng::SceneObject& o) {
      o.addComponent<eng::CircleCollider2D>();
    });
    // Keeps the unit from acting on its own, so that the jumps come from the tests alone.
    unit->InputTest = true;
    world.step(0.02);
    // The cast gives null if the unit's movement is some other kind.
    tele = dynamic_cast<TeleObject*>(unit->Movement.get());
    collider = unit->gameObject().getComponent<eng::CircleCollider2D>();
    tele->OnChangeMove.add(eng::CallbackKey::tag(this), [this](eng::Vec2 p) { reported.push_back(p); });
    tele->OnStartTeleWithHand.add(eng::CallbackKey::tag(this), [this](eng::Vec2 p) { handStarts.push_back(p); });
  }
  eng::Vec2 at() const { return unit->transform().position().xy(); }
  std::string playing() const { return unit->Animator->CurrentAnim(); }

  BaseObject* unit = nullptr;
  TeleObject* tele = nullptr;
  eng::Collider2D* collider = nullptr;
  std::vector<eng::Vec2> reported;
  std::vector<eng::Vec2> handStarts;
};

TEST_F(TeleTest, AJumpFadesOutForStartTeleAppearsAtTheDestinationAndFadesInForEndTele) {
  ASSERT_NE(tele, nullptr);
  ASSERT_NE(collider, nullptr);
  tele->ForceMoveToPosition({6, 2}, true, false);
  struct Moment {
    float after;  // seconds since the order
    bool tele, collider, forced;
    eng::Vec2 where;
    const char* anim;
  };
  // Samples lie on both sides of each change: 0.36 and 0.46 around the move at 0.4 s, 0.66 and
  // 0.76 around the end at 0.7 s. The collider stays off until the end, even once the unit stands
  // at its destination.
  const std::vector<Moment> moments{{0.1f, true, false, true, {1, 1}, "startTele"},
                                    {0.36f, true, false, true, {1, 1}, "startTele"},
                                    {0.46f, true, false, true, {6, 2}, "endTele"},
                                    {0.66f, true, false, true, {6, 2}, "endTele"},
                                    {0.76f, false, true, false, {6, 2}, "idle"}};
  float elapsed = 0;
  for (const Moment& m : moments) {
    // The times count from the order, so only the difference is run: 0.36 - 0.1 = 0.26 s for the
    // second sample.
    run(m.after - elapsed);
    elapsed = m.after;
    EXPECT_EQ(tele->isTele, m.tele) << m.after;
    EXPECT_EQ(collider->enabled(), m.collider) << m.after;
    EXPECT_EQ(unit->isForceMove, m.forced) << m.after;
    EXPECT_NEAR(at().x, m.where.x, 1e-4) << m.after;
    EXPECT_NEAR(at().y, m.where.y, 1e-4) << m.after;
    EXPECT_EQ(playing(), m.anim) << m.after;
  }
  EXPECT_FALSE(tele->IsMoveToSkill);
  EXPECT_FALSE(tele->isMoving);
  EXPECT_TRUE(tele->isGotTarget);
  EXPECT_FALSE(unit->isOverideAnim);
  // The listeners hear once, at the end, where it now stands.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].x, 6, 1e-4);
  EXPECT_NEAR(reported[0].y, 2, 1e-4);
  EXPECT_TRUE(handStarts.empty()) << "not ordered by hand";
}

TEST_F(TeleTest, AJumpOrderedByHandReportsWhereItStartedAndTheBodyFacesTheWayItJumped) {
  struct Case {
    eng::Vec2 to;
    float facing;
  };
  // The second jump starts where the first ended: from (1, 1) left to (-3, 1), then right to (4,
  // 0).
  for (const Case& c : {Case{{-3, 1}, -1.0f}, Case{{4, 0}, 1.0f}}) {
    handStarts.clear();
    const eng::Vec2 from = at();
    tele->ForceMoveToPosition(c.to, false, true);
    ASSERT_EQ(handStarts.size(), 1u);
    EXPECT_NEAR(handStarts[0].x, from.x, 1e-4);
    run(0.8f);
    // The product is positive when the sign of the scale matches the expected facing, whatever the
    // size of the body.
    EXPECT_GT(tele->visual->localScale().x * c.facing, 0) << c.to.x;
  }
}

TEST_F(TeleTest, KilledMidJumpItStaysWhereItDiedAndItsDeathPlaysOn) {
  struct Case {
    const char* name;
    float killAfter;
    eng::Vec2 staysAt;
  };
  unit->Heath->isClearWhenDeath = false;  // the same body for both cases
  // 0.2 s falls before the change of place at 0.4 s, so the body stays at (1, 1); 0.55 s falls
  // after it, so the body stays at (6, 2).
  for (const Case& c : {Case{"fading out", 0.2f, {1, 1}}, Case{"fading in", 0.55f, {6, 2}}}) {
    unit->transform().setPosition({1, 1, 0});
    unit->Heath->Revive();
    reported.clear();
    tele->ForceMoveToPosition({6, 2}, false, false);
    run(c.killAfter);
    unit->Heath->KillUnit();
    // Runs past the 0.7 s at which the jump would have ended, so a jump still going would show up
    // as a move or a report, yet stays inside the 0.8 s of the death animation.
    run(0.6f);
    EXPECT_NEAR(at().x, c.staysAt.x, 1e-4) << c.name;
    EXPECT_FALSE(tele->isTele) << c.name;
    EXPECT_EQ(playing(), "die") << c.name;
    EXPECT_TRUE(reported.empty()) << c.name << ": a dead unit arrives nowhere";
  }
}

TEST_F(TeleTest, AUnitDestroyedMidJumpLeavesNothingRunning) {
  tele->ForceMoveToPosition({6, 2}, false, false);
  run(0.2f);
  world.destroy(&unit->gameObject());
  // The jump had 0.5 s left, so anything still running would have fired by now. unit and tele
  // point to a destroyed object from here on and are not used again.
  run(1.0f);
  EXPECT_TRUE(reported.empty());
  EXPECT_TRUE(world.findObjectsOfType<TeleObject>().empty());
}

TEST_F(TeleTest, ANewOrderMidJumpReplacesTheJump) {
  tele->ForceMoveToPosition({6, 2}, false, false);
  run(0.5f);  // at (6, 2), fading in
  tele->ForceMoveToPosition({-2, 0}, false, false);
  // Counted from the second order, this covers its full 0.7 s. The first jump had already moved
  // the unit but not yet finished, so it reports nothing.
  run(0.8f);
  EXPECT_NEAR(at().x, -2, 1e-4);
  ASSERT_EQ(reported.size(), 1u) << "only the last jump arrives";
  EXPECT_NEAR(reported[0].x, -2, 1e-4);
  EXPECT_FALSE(unit->isForceMove);
}

}  // namespace
