/*
 * Checks that a tower's bonuses, and those of the army component beside it, are back at zero when
 * its pool hands the same instance out again.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseTower.h"
#include "units/SpawnArmy.h"

namespace {

// An upgrade sends the old tower back to its pool; the next build of that
// level takes the same instance out again.
TEST(BaseTowerTest, ATowerTakenAgainFromItsPoolStartsWithoutTheBuffsOfItsLastUse) {
  eng::World world;
  eng::Template barracks("trooper1", [](eng::SceneObject& o) {
    o.addComponent<BaseObject>();
    o.addComponent<BaseTower>();
    o.addComponent<SpawnArmy>();
  });
  eng::SceneObject* first = SceneObjectExtension::Spawn(&barracks, {0, 0, 0});
  ASSERT_NE(first, nullptr);
  auto* unit = first->getComponent<BaseObject>();
  auto* army = first->getComponent<SpawnArmy>();
  // Each bonus checked below is first made nonzero, so a zero afterwards can only come from a
  // reset.
  unit->BonusDmg = 10;
  unit->BonusTimeAttack = -0.3f;
  unit->RangeAtkBonus = 0.5f;
  army->BonusDmgArmy = 10;
  army->BonusSpeedArmy = 0.2f;
  SceneObjectExtension::Despawn(first);
  world.step(0.02);

  eng::SceneObject* again = SceneObjectExtension::Spawn(&barracks, {1, 0, 0});
  ASSERT_EQ(again, first) << "the pool hands the same instance out again";
  // unit and army were fetched during the first use; the assertion above, that both uses share one
  // instance, is what lets them be read here.
  EXPECT_FLOAT_EQ(unit->BonusDmg, 0);
  EXPECT_FLOAT_EQ(unit->BonusTimeAttack, 0);
  EXPECT_FLOAT_EQ(unit->RangeAtkBonus, 0);
  EXPECT_FLOAT_EQ(army->BonusDmgArmy, 0);
  EXPECT_FLOAT_EQ(army->BonusSpeedArmy, 0);
}

}  // namespace
