/*
 * Follows units along lanes and move orders, and checks what their arrival costs. Most tests put a
 * walker on a lane, step the world, and read the shared battle data: lives, the enemy count and
 * the end of the battle. Others look at the road queue itself, at freezing, at facing, and at
 * walking through a navigation agent. Lives start at 20, so 19 means that exactly one was lost.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "battle/BattleHooks.h"
#include "engine/nav/NavMesh.h"
#include "support/LogCapture.h"
#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class MoveObjectTest : public unit_test::UnitWorld {
 protected:
  // The defeat board is replaced by a counter. The hook holds this fixture's address, so the
  // destructor has to clear it before another test can trigger it.
  MoveObjectTest() { BattleHooks::showDefeatBoard = [this](std::any) { ++defeats; }; }
  ~MoveObjectTest() override { BattleHooks::showDefeatBoard = nullptr; }

  // An enemy walker put on a lane, as the wave loop does.
  BaseObject* walker(std::vector<eng::Vec3> lane, bool boss = false, float speed = 10) {
    UnitSpec desc;
    desc.enemy = true;
    desc.walker = true;
    desc.speed = speed;
    BaseObject* unit = spawn(desc, lane.front());
    auto* w = unit->PathWalker();
    // Set before StartInit, so the walker is already a boss when it begins its lane.
    w->isBoss = boss;
    w->StartInit(lane, WayID{WayType::normal, MovementType::road, 1});
    // Adds one to the current count, so that several walkers in one test are all counted.
    GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + 1);
    return unit;
  }
  // A removed unit may be an empty handle or an object still waiting for its destruction; both
  // count as gone.
  bool gone(eng::Handle<BaseObject>& h) const { return !h || h->isDestroying(); }

  int defeats = 0;
};

TEST_F(MoveObjectTest, SpeedIsBasePlusBonusAndTriplesForASkill) {
  UnitSpec desc;
  desc.speed = 2;
  MoveObject* move = spawn(desc)->Movement.get();
  // The tripling applies to the sum: (2 - 1) x 3 = 3, and not 2 x 3 - 1 = 5.
  move->BonusMoving = -1;
  EXPECT_FLOAT_EQ(move->SpeedMoving(), 1);
  move->IsMoveToSkill = true;
  EXPECT_FLOAT_EQ(move->SpeedMoving(), 3);
}

TEST_F(MoveObjectTest, AnEnemyWalksItsLaneToTheCastleAndTakesOneLifeOnce) {
  testing_support::LogCapture log;
  eng::Handle<BaseObject> enemy = walker({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
  EXPECT_EQ(enemy->transform().position().xy(), (eng::Vec2{0, 0})) << "placed on the lane's first point";
  run(0.1f);
  EXPECT_GT(enemy->transform().position().x, 0.1f);
  // The lane is 2 + 1 = 3 units long, about 0.3 s at speed 10, so the walker has long arrived by
  // now. The extra second further down shows that no second life is taken.
  run(1.5f);
  EXPECT_EQ(GamePlay_Data::Healthy(), 19);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_EQ(defeats, 0);
  run(1.0f);
  EXPECT_TRUE(gone(enemy)) << "destroyed 0.5 s after the end";
  EXPECT_EQ(GamePlay_Data::Healthy(), 19);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(MoveObjectTest, ABossTakesEveryLifeAndTheBattleIsLost) {
  testing_support::LogCapture log;
  walker({{0, 0, 0}, {1, 0, 0}}, true);
  run(1.0f);
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  EXPECT_EQ(defeats, 1);
  EXPECT_TRUE(GamePlay_Data::IsEndBattle);
}

TEST_F(MoveObjectTest, AWalkerOfThePlayersSideCostsALifeButIsNotCounted) {
  testing_support::LogCapture log;
  UnitSpec desc;
  desc.walker = true;
  desc.speed = 10;
  // Spawned without the walker helper, which would make it an enemy and add it to the count.
  BaseObject* unit = spawn(desc);
  unit->PathWalker()->StartInit({{0, 0, 0}, {1, 0, 0}}, WayID{});
  GamePlay_Data::CountEnemies(2);
  run(1.0f);
  EXPECT_EQ(GamePlay_Data::Healthy(), 19);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 2);
}

// In its last 0.5 s a walker at the castle is out of the battle: a kill then
// pays nothing and does not count it down a second time.
TEST_F(MoveObjectTest, AWalkerAtTheCastleCannotBeKilledPaidForOrCountedAgain) {
  testing_support::LogCapture log;
  eng::Handle<BaseObject> enemy = walker({{0, 0, 0}, {1, 0, 0}});
  enemy->Heath->KillPrice = 30;
  // Fixes the count at one, so the zero below can only come from the arrival, and a second
  // countdown would show.
  GamePlay_Data::CountEnemies(1);
  // Stops on the very step of the arrival. A fixed run time could miss the 0.5 s in which the
  // walker has arrived but still exists.
  world.stepUntil([&] { return enemy->PathWalker()->isEndPath; }, 200);
  ASSERT_TRUE(enemy->PathWalker()->isEndPath);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  enemy->Heath->KillUnit();
  enemy->Heath->UpdateHp(DamageData(-500));
  EXPECT_FALSE(enemy->Heath->isDeath);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_EQ(GamePlay_Data::Healthy(), 19);
}

TEST_F(MoveObjectTest, TheHudIsWarnedWhenFewerThanSevenPointsOfTheRoadAreLeft) {
  std::vector<bool> warnings;
  UnitHooks::updateFxWaring = [&](bool w) { warnings.push_back(w); };
  std::vector<eng::Vec3> lane;
  for (int i = 0; i < 9; ++i) lane.push_back({static_cast<float>(i) * 0.1f, 0, 0});
  walker(lane);
  run(2.0f);
  // Taking point k leaves 8 - k in the queue.
  ASSERT_GE(warnings.size(), 9u);
  // Points 0 and 1 leave 8 and 7 in the queue, which is not yet fewer than seven. Point 2 leaves 6
  // and gives the first warning, and the hook is called for each point taken.
  EXPECT_EQ(std::vector<bool>(warnings.begin(), warnings.begin() + 9),
            (std::vector<bool>{false, false, true, true, true, true, true, true, true}));
}

TEST_F(MoveObjectTest, AJumpAheadTakesThePointsWithinTheDistanceFromACopyOfTheRoad) {
  std::vector<bool> warnings;
  UnitHooks::updateFxWaring = [&](bool w) { warnings.push_back(w); };
  // At this crawling speed the walker stays near its first point, so its own queue still holds
  // four points when it is compared below.
  BaseObject* enemy = walker({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false, 0.01f);
  MoveFollowPath* w = enemy->PathWalker();
  warnings.clear();
  // Distances from (0, 0): 1, then 1 + 2 = 3 reaches the 2.5 asked.
  auto rest = w->GetBreakJumpPath({0, 0, 0}, 2.5f);
  // Each distance is measured from the given position and not from the previous point. Points 1
  // and 2 are used up, the second becomes the current target, and 3 and 4 remain. Both points
  // taken report to the HUD as well, hence the two warnings.
  ASSERT_EQ(rest->size(), 2u);
  EXPECT_FLOAT_EQ(rest->front().x, 3);
  EXPECT_FLOAT_EQ(w->currentTarget.x, 2);
  EXPECT_EQ(w->PointsLeft(), 4u) << "the walker's own road is untouched";
  EXPECT_EQ(warnings, (std::vector<bool>{true, true}));
}

TEST_F(MoveObjectTest, AFrozenWalkerStandsThenResumesItsLane) {
  testing_support::LogCapture log;
  BaseObject* enemy = walker({{0, 0, 0}, {4, 0, 0}}, false, 2);
  run(0.5f);
  enemy->AddEffect(EffectType::Freeze);
  // Gives the freeze a moment to take hold before the position is recorded.
  run(0.1f);
  const float held = enemy->transform().position().x;
  run(1.0f);
  EXPECT_FLOAT_EQ(enemy->transform().position().x, held);
  enemy->RemoveEffect(EffectType::Freeze);
  // Half a second at speed 2 covers 1 unit; asking for only 0.5 leaves room for the walker to get
  // going again.
  run(0.5f);
  EXPECT_GT(enemy->transform().position().x, held + 0.5f);
}

TEST_F(MoveObjectTest, ADeadHeroStillTakesMoveOrdersADeadEnemyDoesNot) {
  testing_support::LogCapture log;
  UnitSpec desc;
  BaseObject* hero = spawn(desc);
  // The tag is what sets the two units apart here: both are dead and both bodies are kept.
  hero->gameObject().setTag("Hero");
  hero->Heath->isClearWhenDeath = false;
  desc.enemy = true;
  BaseObject* enemy = spawn(desc, {0, 2, 0});
  enemy->Heath->isClearWhenDeath = false;
  run(0.1f);
  hero->Heath->KillUnit();
  enemy->Heath->KillUnit();
  hero->Movement->ForceMoveToPosition({3, 0}, false, false);
  enemy->Movement->ForceMoveToPosition({3, 2}, false, false);
  EXPECT_TRUE(hero->Movement->IsMoving());
  EXPECT_FALSE(enemy->Movement->IsMoving());
  EXPECT_FALSE(enemy->isForceMove) << "an order it cannot follow does not pause its decisions";
  run(2.0f);
  EXPECT_NEAR(hero->transform().position().x, 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(enemy->transform().position().x, 0.0f);
}

TEST_F(MoveObjectTest, WalkersFaceTheWayTheyWalk) {
  BaseObject* enemy = walker({{5, 0, 0}, {2, 0, 0}, {8, 0, 0}}, false, 1);
  eng::Transform* body = enemy->Movement->visual.get();
  run(0.5f);
  EXPECT_LT(body->localScale().x, 0) << "walking left faces left";
  EXPECT_FLOAT_EQ(std::abs(body->localScale().x), 1.0f);
  // At speed 1 the walker reaches x = 2 after about 3 s and turns, so at 4 s it is near x = 3 and
  // heading right.
  run(3.5f);
  EXPECT_GT(enemy->transform().position().x, 2.0f);
  EXPECT_GT(body->localScale().x, 0) << "walking right faces right";
}

// On a baked mesh the walker's agent does the walking.
TEST_F(MoveObjectTest, AWalkerWithAnAgentWalksItsLaneOnTheMesh) {
  testing_support::LogCapture log;
  eng::WalkableArea area;
  area.outer.push_back({{-1, -1}, {6, -1}, {6, 1}, {-1, 1}});
  ASSERT_TRUE(eng::navigation().bake(area));
  UnitSpec desc;
  desc.enemy = true;
  desc.walker = true;
  desc.speed = 3;
  BaseObject* unit = spawn(desc, {0, 0, 0});
  auto& agent = unit->gameObject().addComponent<eng::NavMeshAgent>();
  agent.setAvoidance(false);
  // The movement uses the agent only through this link, so it is made before the lane starts.
  unit->Movement->Agent = &agent;
  unit->PathWalker()->StartInit({{0, 0, 0}, {2.5f, 0.5f, 0}, {5, 0, 0}}, WayID{});
  GamePlay_Data::CountEnemies(1);
  // Ends as soon as the life is lost; the limit of 600 steps turns a stuck agent into a failure
  // instead of an endless loop.
  EXPECT_TRUE(world.stepUntil([&] { return GamePlay_Data::Healthy() == 19; }, 600));
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

}  // namespace
