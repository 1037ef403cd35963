/*
 * Tests the attack loops, which use an ability every so many seconds. An enemy that takes no
 * decisions gets a loop whose action callback records the game time, and the tests compare those
 * times with the length of the animation and of the unit's appearance. They cover the plain loop
 * first, then the loop that needs an ally near and the one that needs a usable tower. Run lengths
 * are chosen to stop just before or just after an expected moment, so changing a duration means
 * working them out again.
 */
#include "units/attacks/AttackLoops.h"

#include <vector>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "units/towers/BaseTower.h"
#include "units/attacks/AttackFixture.h"

namespace {

class AttackLoopTest : public attack_test::AttackWorld {
 protected:
  // An enemy with a body (its "build" takes 0.5 s, "attack" 2 s), taking no
  // decisions of its own, with a loop of kind T added before its first frame.
  template <class T = SimpleAttackLoop>
  T& looper(float every, eng::Vec3 at = {}) {
    unit_test::UnitSpec desc;
    desc.enemy = true;
    desc.skeletonJson = unit_test::kBodyJson;
    // Each call replaces owner, so the helpers below speak of the unit made last.
    owner = spawn(desc, at);
    owner->InputTest = true;
    T& loop = owner->gameObject().addComponent<T>();
    loop.Duration = every;
    loop.Anim = "attack";
    // Game time, not a step count, so the tests can measure the gap between two uses.
    loop.OnAction.add(eng::CallbackKey::tag(this), [this] { actions.push_back(now()); });
    return loop;
  }
  double now() const { return world.time().time; }
  std::string playing() const { return owner->Animator->CurrentAnim(); }

  BaseObject* owner = nullptr;
  std::vector<double> actions;
};

TEST_F(AttackLoopTest, EveryDurationTheUnitStopsPlaysItsLockedAnimationRaisesItsActionAndWalksOn) {
  SimpleAttackLoop& loop = looper(3);
  world.step(0.02);
  const double started = now();
  // The tolerance is one 0.02 s step plus a little for rounding.
  EXPECT_NEAR(loop.currentDuration, started + 3, 0.021);
  MoveObject* move = owner->Movement.get();
  run(2.9f);
  EXPECT_TRUE(actions.empty());
  // Started just before the ability is due at 3 s, so there is a movement for it to interrupt.
  move->MoveToPosition({5, 0});
  ASSERT_TRUE(move->isMoving);
  run(0.2f);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_NEAR(actions[0], started + 3, 0.03);
  EXPECT_FALSE(move->isMoving) << "it stops";
  EXPECT_TRUE(owner->isOverideAnim) << "the ability's animation is locked";
  EXPECT_EQ(playing(), "attack");
  EXPECT_FALSE(owner->CallAnim("idle", 1)) << "nothing replaces it meanwhile";
  const float x = owner->transform().position().x;
  // Switched off by hand so that finding it on again later shows that the end of the ability did
  // it.
  move->CanMove = false;
  // Now about 4.9 s after the start; the animation began at 3 s and ends at 5 s, so the unit must
  // still be standing.
  run(1.8f);
  EXPECT_FLOAT_EQ(owner->transform().position().x, x);
  run(0.3f);  // the 2 s animation is over
  EXPECT_FALSE(owner->isOverideAnim);
  EXPECT_EQ(playing(), "run");
  EXPECT_TRUE(move->CanMove) << "its movement is woken again";
  run(1.0f);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_NEAR(actions[1] - actions[0], 3, 0.03) << "timed from the last use";
}

TEST_F(AttackLoopTest, TheLoopKeepsTheGameClock) {
  looper(1);
  world.setTimeScale(0);
  run(5);
  EXPECT_TRUE(actions.empty()) << "frozen game, no ability";
  world.setTimeScale(2);
  // At double speed 0.6 s of steps is 1.2 s of game time: past the first use at 1 s, short of a
  // second at 2 s.
  run(0.6f);
  EXPECT_EQ(actions.size(), 1u);
}

TEST_F(AttackLoopTest, ItWaitsForTheUnitToAppearAndStopsWithItsDeath) {
  SimpleAttackLoop& loop = looper(0.15f);
  loop.Anim = "build";  // 0.5 s: over before the body is taken away
  run(0.3f);
  EXPECT_TRUE(actions.empty()) << "still appearing (0.5 s)";
  run(0.3f);
  ASSERT_EQ(actions.size(), 1u);
  // About 0.6 s in. The ability began near 0.5 s and its animation would end near 1 s, well inside
  // the 0.8 s run that follows.
  owner->Heath->KillUnit();  // in the middle of its ability
  const std::string dying = playing();
  run(0.8f);
  EXPECT_EQ(actions.size(), 1u) << "a dead unit uses no ability";
  EXPECT_EQ(playing(), dying) << "nor gets up to run when its ability ends";
}

TEST_F(AttackLoopTest, AStoppedLoopDoesNothing) {
  SimpleAttackLoop& loop = looper(0.1f);
  loop.IsRunning = false;
  run(2);
  EXPECT_TRUE(actions.empty());
}

TEST_F(AttackLoopTest, AnAllyLoopActsOnlyWithAnAllyInItsEllipseAndWithoutWaitingToAppear) {
  struct Case {
    const char* name;
    bool enemySide;
    eng::Vec3 where;
    bool acts;
  };
  // The owner is an enemy, so enemySide true means an ally. With range 2 the ellipse reaches 2
  // along x but less along y: 1.65 is inside, 1.75 is not.
  for (const Case& c : {Case{"an ally on the edge", true, {2, 0, 0}, true},
                        Case{"an ally inside the ellipse's height", true, {0, 1.65f, 0}, true},
                        Case{"an ally above it", true, {0, 1.75f, 0}, false},
                        Case{"only a player unit", false, {1, 0, 0}, false}}) {
    actions.clear();
    ForgAttackLoop& loop = looper<ForgAttackLoop>(0.2f);
    loop.range = 2;
    BaseObject* other = still(c.where, c.enemySide);
    run(0.3f);  // the owner appears after 0.5 s
    EXPECT_EQ(actions.size(), c.acts ? 1u : 0u) << c.name;
    // Both units go before the next case, or a leftover ally could set off its loop.
    for (BaseObject* u : {owner, other}) world.destroy(&u->gameObject());
    world.step(0.02);
  }
}

TEST_F(AttackLoopTest, ATowerLoopActsOnlyWhileASlotHoldsATowerAndIsNotDisabled) {
  ValacAttackLoop& loop = looper<ValacAttackLoop>(0.2f);
  run(1);
  EXPECT_TRUE(actions.empty()) << "no map";

  auto& mapObject = world.createObject("Map");
  Map& map = mapObject.addComponent<Map>();
  auto& slot = world.createObject("TowerBuild", &mapObject.transform()).addComponent<BuildTower>();
  map.buildTowerList.emplace_back(&slot);
  run(1);
  EXPECT_TRUE(actions.empty()) << "an empty slot";

  auto& towerObject = world.createObject("Tower");
  towerObject.addComponent<BaseObject>();
  BaseTower& tower = towerObject.addComponent<BaseTower>();
  slot.Towers.emplace_back(&tower);
  slot.IsFreeze = true;
  run(1);
  EXPECT_TRUE(actions.empty()) << "its only slot is disabled";

  slot.IsFreeze = false;
  EXPECT_TRUE(ValacAttackLoop::AnyTowerToHit());
  // Shorter than the 0.2 s duration: the time ran out long ago, and the loop was only waiting for
  // a tower it could hit.
  run(0.1f);
  EXPECT_EQ(actions.size(), 1u);
  loop.IsRunning = false;
}

}  // namespace
