#include <gtest/gtest.h>

#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"

namespace {

class Setup_DataTest : public unit_test::UnitWorld {};

// The shipped record of the first enemy; the set-up writes its stats.
TEST_F(Setup_DataTest, AnEnemyTakesItsRecordsStatsAndAReusedObjectDoesNotPileThemUp) {
  std::shared_ptr<EnemyCloudData> record;
  for (const auto& r : VardelCloudSetting::Instance().EnemiesCloud)
    if (r && r->EnemyID != EnemyID::none && !r->NormalAttacks.empty()) {
      record = r;
      break;
    }
  ASSERT_TRUE(record);
  const EnemyID id = record->EnemyID;
  const eng::Template* t = world.templates().add(eng::Template("recordEnemy", [id](eng::SceneObject& o) {
    auto& unit = o.addComponent<BaseObject>();
    unit.IsEnemy = true;
    unit.TeamID = 1;
    auto& heath = o.addComponent<HeathEnemy>();
    heath.MaxHP = 0;
    o.addComponent<Setup_Enemy>().enemyID = id;
    o.addComponent<MoveFollowPath>();
    auto& attack = o.addComponent<BaseAttack>();
    unit.TypeAttacks.emplace_back(&attack);
  }));
  for (int use = 0; use < 2; ++use) {
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
    ASSERT_TRUE(o);
    world.step(0.02);
    auto* unit = o->getComponent<BaseObject>();
    HeathObject* heath = unit->Heath.get();
    EXPECT_FLOAT_EQ(heath->MaxHP, record->maxHp) << "use " << use;
    EXPECT_FLOAT_EQ(heath->currentHP, record->maxHp);
    EXPECT_FLOAT_EQ(heath->Armor, record->armor);
    EXPECT_EQ(heath->KillPrice, record->price);
    EXPECT_EQ(heath->KillSoul, record->Soul);
    EXPECT_EQ(unit->ConfigName, ExtensionMethods::ToStringCached(id));
    EXPECT_FLOAT_EQ(unit->ConfigRangeAttack, record->range);
    EXPECT_FLOAT_EQ(unit->TypeAttacks[0]->damage.value, -record->NormalAttacks[0]) << "attacks deal damage";
    EXPECT_FLOAT_EQ(unit->Movement->ConfigSpeedMoving, record->speedMove);
    EXPECT_TRUE(unit->SetupData->IsLoadData);
    SceneObjectExtension::Despawn(o);
    world.step(0.02);
  }
}

}  // namespace
