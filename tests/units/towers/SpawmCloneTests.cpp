/*
 * Checks two helpers of towers: a spawner that keeps a limited number of clones alive, and a range
 * circle that scales itself to its unit. The clone test follows the spawner's list, oldest first,
 * through an overflow and a natural death. The range test switches the circle off and on, as that
 * is when it picks up the unit's range.
 */
#include <gtest/gtest.h>

#include "units/UnitFixture.h"
#include "units/towers/RangeDisplayShow.h"
#include "units/towers/SpawmClone.h"

namespace {

class SpawmCloneTest : public unit_test::UnitWorld {};

TEST_F(SpawmCloneTest, PastTheLimitTheOldestCloneIsKilled) {
  BaseObject* model = spawn(unit_test::UnitSpec{.moves = false});
  ASSERT_NE(model, nullptr);
  // Spawning the model has registered its template under this name, so the spawn above must come
  // first.
  const eng::Template* clone = world.templates().find("unit1");
  ASSERT_NE(clone, nullptr);
  auto& spawner = world.createObject("Spawner").addComponent<SpawmClone>();
  spawner.Target = clone;
  spawner.MaxClone = 2;
  spawner.Spawm(eng::Vec3{1, 0, 0});
  spawner.Spawm(eng::Vec3{2, 0, 0});
  ASSERT_EQ(spawner.caches.size(), 2u);
  // Handles, because the list changes under the next Spawm and its entries move up.
  eng::Handle<BaseObject> first = spawner.caches[0];
  eng::Handle<BaseObject> second = spawner.caches[1];
  EXPECT_FALSE(first->IsDeath());

  spawner.Spawm(eng::Vec3{3, 0, 0});
  EXPECT_TRUE(first->IsDeath()) << "the oldest is killed";
  ASSERT_EQ(spawner.caches.size(), 2u);
  EXPECT_EQ(spawner.caches[0], second);
  EXPECT_FLOAT_EQ(spawner.caches[1]->transform().position().x, 3);

  // A clone that died on its own just leaves the list.
  second->Heath->KillUnit();
  // With the dead clone dropped the list holds one, so the new one fits under the limit of 2 and
  // nobody is killed.
  spawner.Spawm(eng::Vec3{4, 0, 0});
  EXPECT_EQ(spawner.caches.size(), 2u);
  EXPECT_FALSE(spawner.caches[0]->IsDeath());
}

TEST_F(SpawmCloneTest, ARangeDisplayTakesTheUnitsRangeEachTimeItIsSwitchedOn) {
  BaseObject* unit = spawn(unit_test::UnitSpec{.moves = false, .range = 2});
  auto& circle = world.createObject("Range", &unit->transform());
  // Off before the display is added, so it is first switched on when base_Data and the bonus are
  // set.
  circle.setActive(false);
  auto& display = circle.addComponent<RangeDisplayShow>();
  display.base_Data = unit;
  unit->RangeAtkBonus = 0.5f;
  circle.setActive(true);
  // Range 2 plus bonus 0.5 gives 2.5 on each axis; with a bonus of 1 it becomes 3.
  EXPECT_EQ(circle.transform().localScale(), (eng::Vec3{2.5f, 2.5f, 2.5f}));
  unit->RangeAtkBonus = 1;
  circle.setActive(false);
  circle.setActive(true);
  EXPECT_FLOAT_EQ(circle.transform().localScale().x, 3);
}

}  // namespace
