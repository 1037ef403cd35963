/*
 * Exercises the registry's searches: the nearest unit, the nearest inside an ellipse, all units
 * inside a circle, and the walker with the least road left, as well as removal and the lookup of
 * body renderers. Spawning a unit is what registers it, so the order of the at() calls is the
 * registry order that ties and result lists depend on. at() returns the unit's health component,
 * the type the searches hand back and take as the asker to leave out. Team 1 is the enemy side and
 * 0 the player's.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class BattleManagerTest : public unit_test::UnitWorld {
 protected:
  HeathObject* at(eng::Vec3 p, bool enemy, bool moves = true, bool walker = false) {
    UnitSpec desc;
    desc.enemy = enemy;
    desc.moves = moves;
    desc.walker = walker;
    BaseObject* unit = spawn(desc, p);
    unit->InputTest = true;  // stands still, takes no decisions
    world.step(0.02);
    return unit->Heath.get();
  }
  BattleManager& registry() { return *BattleManager::Instance(); }
  const std::vector<MovingType> walk{MovingType::Walk};
};

TEST_F(BattleManagerTest, NearestMatchesSideMovementAndRangeSkippingTheDeadAndTheAsker) {
  HeathObject* near = at({1, 0, 0}, true);
  HeathObject* far = at({3, 0, 0}, true);
  HeathObject* ally = at({0.5f, 0, 0}, false);
  // The ally at 0.5 is closer, but it is on side 0 and must not be returned.
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), near);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, near), far) << "the asker is left out";
  EXPECT_EQ(registry().GetHeathObjectNearly(0, walk, {0, 0}, nullptr), ally);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, {MovingType::Fly}, {0, 0}, nullptr), nullptr);
  // The ellipse is squashed vertically: (0, 0.9) lies outside radius 1 x 0.85.
  HeathObject* above = at({0, 0.9f, 0}, true);
  // near, at x 1, lies exactly on the horizontal radius and counts. The unit above is closer in
  // plain distance, 0.9, but past the vertical radius of 0.85.
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {0, 0}, 1, 0.85f, nullptr), near) << "boundary inside";
  near->KillUnit();
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {0, 0}, 1, 0.85f, nullptr), nullptr);
  // This search has no ellipse, so the unit that the range query refused is now the nearest one
  // alive.
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), above);
}

TEST_F(BattleManagerTest, OfEqualDistancesTheFirstRegisteredWinsAndTheHiddenListLeavesOutByIdOnly) {
  HeathObject* first = at({-2, 0, 0}, true);
  HeathObject* second = at({2, 0, 0}, true);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), first);
  // Both units sit on the edge of the horizontal radius of 2, so distance cannot decide and the
  // order of registration does.
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {0, 0}, 2, 1.7f, nullptr), first);
  const std::vector<std::string> hidden{first->BaseObject->IDObject};
  // The hidden list works by id, so an empty id would not single out the first unit and the next
  // check would prove nothing.
  ASSERT_FALSE(hidden[0].empty());
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {0, 0}, 2, 1.7f, hidden), second);
  // With nothing hidden the caster itself may come back.
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {-2, 0}, 1, 0.85f, std::vector<std::string>{}), first);
}

TEST_F(BattleManagerTest, EnemiesUnderChaosCountAsThePlayersSideForBothSides) {
  HeathObject* confused = at({2, 0, 0}, true);
  HeathObject* plain = at({1, 0, 0}, true);
  confused->BaseObject->AddEffect(EffectType::Chaos);
  EXPECT_EQ(registry().GetHeathObjectNearly(0, walk, {0, 0}, nullptr), confused) << "enemies seeking the player side";
  // Asked from where the confused unit stands, side 1 still finds it: chaos adds it to the
  // player's side without taking it off its own.
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {2, 0}, nullptr), confused) << "player units seeking enemies";
  EXPECT_EQ(confused->BaseObject->EnemyID(), 1) << "it attacks its own side";
  // The confused unit's own search, for side 1 with itself left out, ends at its former comrade.
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {2, 0}, confused), plain);
}

// A unit that does not move is never type-filtered, but a range query does
// not hand out one that stands far outside its ellipse.
TEST_F(BattleManagerTest, AStillUnitPassesTheMovementTestButNotTheRangeTest) {
  // At 50 units out the range query must refuse it, while the search without a range returns it
  // although only flyers are asked for.
  HeathObject* farTower = at({50, 0, 0}, false, false);
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(0, {MovingType::Fly}, {0, 0}, 1, 0.85f, nullptr), nullptr);
  EXPECT_EQ(registry().GetHeathObjectNearly(0, {MovingType::Fly}, {0, 0}, nullptr), farTower);
  HeathObject* nearTower = at({0.5f, 0, 0}, false, false);
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(0, {MovingType::Fly}, {0, 0}, 1, 0.85f, nullptr), nearTower);
  // The circle of radius 1 leaves out the far tower too, although a still unit passes the movement
  // test.
  EXPECT_TRUE(registry().GetHeathObjectsNearly(0, walk, {0, 0}, 1, nullptr) == std::vector<HeathObject*>{nearTower});
}

TEST_F(BattleManagerTest, TheCircleQueryKeepsRegistryOrderAndItsBoundary) {
  HeathObject* a = at({0.5f, 0, 0}, true);
  // Just 0.01 beyond the radius of 2, to contrast with the unit that lies exactly on it.
  at({0, 2.01f, 0}, true);
  HeathObject* c = at({-2, 0, 0}, true);  // exactly on the circle
  HeathObject* d = at({0.1f, 0, 0}, true);
  d->KillUnit();
  // The result follows registration, a before c, with no sorting by distance. d is the closest of
  // all but is dead.
  EXPECT_TRUE(registry().GetHeathObjectsNearly(1, walk, {0, 0}, 2, nullptr) == (std::vector<HeathObject*>{a, c}));
  EXPECT_TRUE(registry().GetHeathObjectsNearly(1, walk, {0, 0}, 2, a) == std::vector<HeathObject*>{c});
  EXPECT_TRUE(registry().GetHeathObjectsNearly(0, walk, {0, 0}, 2, nullptr).empty());
}

TEST_F(BattleManagerTest, TheWalkerNearestTheEndOfItsRoadIsTheOneWithFewestPointsLeftWhereverItIs) {
  HeathObject* nearby = at({0.2f, 0, 0}, true, true, true);
  HeathObject* farAway = at({40, 0, 0}, true, true, true);
  HeathObject* tie = at({30, 0, 0}, true, true, true);
  at({0.1f, 0, 0}, true);  // a plain mover is no walker
  // Replaces the road outright, so the walkers differ only in how many points are left; the points
  // themselves are all zero and play no part.
  auto fill = [](HeathObject* h, int n) {
    auto& paths = *h->BaseObject->PathWalker()->Paths;
    paths.assign(static_cast<size_t>(n), eng::Vec3{});
  };
  fill(nearby, 5);
  fill(farAway, 2);
  fill(tie, 2);
  // farAway wins with 2 points left against 5, although it stands 40 units off and nearby only
  // 0.2. It also beats tie, which has 2 as well, by being registered first.
  EXPECT_EQ(registry().GetHeathObjectNearlyEndPath(1, walk, {0, 0}, nullptr), farAway);
  EXPECT_EQ(registry().GetHeathObjectNearlyEndPath(1, walk, {0, 0}, farAway), tie);
  EXPECT_EQ(registry().GetHeathObjectNearlyEndPath(1, {MovingType::Fly}, {0, 0}, nullptr), nullptr);
  farAway->KillUnit();
  tie->KillUnit();
  EXPECT_EQ(registry().GetHeathObjectNearlyEndPath(1, walk, {0, 0}, nullptr), nearby);
}

TEST_F(BattleManagerTest, ADestroyedUnitIsSkippedAndRemovedOnce) {
  HeathObject* a = at({1, 0, 0}, true, true, true);
  HeathObject* b = at({2, 0, 0}, true);
  const size_t before = registry().heathObjectsInMap.size();
  ASSERT_EQ(registry().moveFollowPathsInMap.size(), 1u);
  eng::world().destroy(&a->BaseObject->gameObject());
  // The destruction is carried through by this step; only then are both lists expected to be
  // shorter.
  world.step(0.02);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), b);
  EXPECT_EQ(registry().GetHeathObjectNearlyEndPath(1, walk, {0, 0}, nullptr), nullptr);
  EXPECT_EQ(registry().heathObjectsInMap.size(), before - 1);
  EXPECT_TRUE(registry().moveFollowPathsInMap.empty());
  // b is already registered from its spawn, so a second entry would bring the size back up to
  // before.
  registry().AddHeath(*b);
  EXPECT_EQ(registry().heathObjectsInMap.size(), before - 1) << "registering twice has no effect";
}

TEST_F(BattleManagerTest, EnemyBodiesAreLookedUpByUnitId) {
  auto& body = world.createObject("Body").addComponent<eng::SpriteRenderer>();
  // The id is just a key here: no unit called "e1" exists, and the renderer sits on an object of
  // its own.
  registry().AddRenderEnemy("e1", &body);
  EXPECT_EQ(registry().GetRenderEnemy("e1"), &body);
  EXPECT_EQ(registry().GetRenderEnemy("e2"), nullptr);
  registry().RemoveRenderEnemy("e1");
  // Removing an id that is already gone does nothing.
  registry().RemoveRenderEnemy("e1");
  EXPECT_EQ(registry().GetRenderEnemy("e1"), nullptr);
}

}  // namespace
