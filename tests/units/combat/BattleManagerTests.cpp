#include <gtest/gtest.h>

#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class BattleManagerTest : public unit_test::UnitWorld {
 protected:
  HeathObject* at(eng::Vec3 p, bool enemy, bool moves = true) {
    UnitSpec spec;
    spec.enemy = enemy;
    spec.moves = moves;
    BaseObject* unit = spawn(spec, p);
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
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), near);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, near), far) << "the asker is left out";
  EXPECT_EQ(registry().GetHeathObjectNearly(0, walk, {0, 0}, nullptr), ally);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, {MovingType::Fly}, {0, 0}, nullptr), nullptr);
  // The ellipse is squashed vertically: (0, 0.9) lies outside radius 1 x 0.85.
  HeathObject* above = at({0, 0.9f, 0}, true);
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {0, 0}, 1, 0.85f, nullptr), near);
  near->KillUnit();
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(1, walk, {0, 0}, 1, 0.85f, nullptr), nullptr);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), above);
}

TEST_F(BattleManagerTest, EnemiesUnderChaosCountAsThePlayersSideAndAStillUnitIsNotRangeTested) {
  HeathObject* confused = at({2, 0, 0}, true);
  confused->BaseObject->AddEffect(EffectType::Chaos);
  EXPECT_EQ(registry().GetHeathObjectNearly(0, walk, {0, 0}, nullptr), confused);
  EXPECT_EQ(confused->BaseObject->EnemyID(), 1) << "it attacks its own side";
  HeathObject* tower = at({50, 0, 0}, false, false);
  EXPECT_EQ(registry().GetHeathObjectNearlyRange(0, {MovingType::Fly}, {0, 0}, 1, 0.85f, nullptr), tower);
}

TEST_F(BattleManagerTest, ADestroyedUnitIsSkippedAndRemovedOnce) {
  HeathObject* a = at({1, 0, 0}, true);
  HeathObject* b = at({2, 0, 0}, true);
  const size_t before = registry().heathObjectsInMap.size();
  eng::world().destroy(&a->BaseObject->gameObject());
  world.step(0.02);
  EXPECT_EQ(registry().GetHeathObjectNearly(1, walk, {0, 0}, nullptr), b);
  EXPECT_EQ(registry().heathObjectsInMap.size(), before - 1);
  registry().AddHeath(*b);
  EXPECT_EQ(registry().heathObjectsInMap.size(), before - 1) << "registering twice has no effect";
}

}  // namespace
