/*
 * Checks towers at the points where state or numbers carry over: reuse from the pool, the selling
 * price, the buff popups and the setup of the archer's levels from the shipped data. The first
 * tests set fields on a tower directly and read back the result. The last one spawns a tower from
 * a template, names its level and runs both branch setups by hand, then compares the attacks with
 * the database record.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"
#include "data/ResourcesData.h"
#include "units/combat/BaseAttack.h"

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
  // These pointers stay in use after the despawn, which works only because the pool keeps the
  // instance; the ASSERT_EQ on the second spawn makes sure of it.
  auto* unit = first->getComponent<BaseObject>();
  auto* army = first->getComponent<SpawnArmy>();
  // Each buff gets a value other than 0, so that one left over would be seen.
  unit->BonusDmg = 10;
  unit->BonusTimeAttack = -0.3f;
  unit->RangeAtkBonus = 0.5f;
  army->BonusDmgArmy = 10;
  army->BonusSpeedArmy = 0.2f;
  SceneObjectExtension::Despawn(first);
  world.step(0.02);

  eng::SceneObject* again = SceneObjectExtension::Spawn(&barracks, {1, 0, 0});
  ASSERT_EQ(again, first) << "the pool hands the same instance out again";
  EXPECT_FLOAT_EQ(unit->BonusDmg, 0);
  EXPECT_FLOAT_EQ(unit->BonusTimeAttack, 0);
  EXPECT_FLOAT_EQ(unit->RangeAtkBonus, 0);
  EXPECT_FLOAT_EQ(army->BonusDmgArmy, 0);
  EXPECT_FLOAT_EQ(army->BonusSpeedArmy, 0);
}

TEST(BaseTowerTest, SellsForThreeQuartersOfItsPriceWithTheFractionDropped) {
  eng::World world;
  auto& tower = world.createObject("Tower").addComponent<BaseTower>();
  struct Case {
    float price;
    int sell;
  };
  // Three quarters of 150 is 112.5 and gives 112; 99.9 gives 74.925 and so 74. The fraction is
  // cut, not rounded, which is why a price of 1 sells for 0.
  for (Case c : {Case{150, 112}, Case{10, 7}, Case{100, 75}, Case{70, 52}, Case{1, 0}, Case{0, 0}, Case{99.9f, 74}}) {
    tower.Price = c.price;
    EXPECT_EQ(tower.costSell(), c.sell) << "price " << c.price;
  }
}

// The popup of the buff rises 0.75 over its time and hides again; the other
// popups hide at once, and a new build hides them all.
TEST(BaseTowerTest, AMergeBuffPopupRisesThenHidesAndTheOthersHide) {
  eng::World world;
  auto& o = world.createObject("Tower");
  auto& tower = o.addComponent<BaseTower>();
  auto& holder = world.createObject("PopupBuff", &o.transform());
  // The popups hang under a holder at height 2, so their world height is 2 plus their own rise.
  holder.transform().setPosition({0, 2, 0});
  // The list is indexed by the value of TypeMergeBuff, so the order of the popups matters.
  for (int i = 0; i < 4; ++i) tower.PopupBuff.emplace_back(&world.createObject("Popup", &holder.transform()).transform());
  tower.TimePops = 0.5f;
  // All are switched on first, so the ones that ShowBuff must hide have something to hide.
  for (auto& p : tower.PopupBuff) p->gameObject().setActive(true);

  tower.ShowBuff(TypeMergeBuff::Speed);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(tower.PopupBuff[i]->gameObject().activeSelf(), i == static_cast<int>(TypeMergeBuff::Speed)) << i;
  eng::Transform& speed = *tower.PopupBuff[2];
  // 20 frames of 0.02 s are 0.4 s, or 0.8 of the way. The curve gives 1 - 0.2 * 0.2 = 0.96, a rise
  // of 0.72 and a height of 2.72.
  for (int f = 0; f < 20; ++f) world.step(0.02);
  // 0.4 s of 0.5 on the ease-out curve: 0.96 of the 0.75 rise.
  EXPECT_NEAR(speed.position().y, 2 + 0.75f * 0.96f, 1e-3f);
  EXPECT_TRUE(speed.gameObject().activeSelf());
  // Ten more frames make 0.6 s, past the 0.5 s of the rise.
  for (int f = 0; f < 10; ++f) world.step(0.02);
  EXPECT_FALSE(speed.gameObject().activeSelf()) << "hidden when the rise ends";
  // The popup is back at its holder, so the next rise starts from the bottom again.
  EXPECT_EQ(speed.localPosition(), (eng::Vec3{0, 0, 0}));

  tower.PopupBuff[1]->gameObject().setActive(true);
  tower.BeginBuild();
  for (auto& p : tower.PopupBuff) EXPECT_FALSE(p->gameObject().activeSelf());
}

}  // namespace

namespace {

// The archer's shipped levels: branch A's crit shot deals 2.2 times the
// level's damage, branch B's stun shot the level's damage; the levels on
// offer next follow the upgrade tree.
TEST(SetupTowerTest, ArcherLevelsTakeTheirRecordAndOfferTheNextLevels) {
  eng::World world;
  auto db = ResourcesData::GetTowerDatabase(TowerID::archer);
  ASSERT_TRUE(db);
  struct Case {
    const char* config;
    // The number of levels on offer next: 2 where the tree forks after archer3, 0 at the end of a
    // branch.
    size_t next;
    TowerLevel level;
  };
  // The level's three numbers are the step, then the progress in branch A and in branch B:
  // archerB2 is {4, 0, 2}.
  for (Case c : {Case{"archer2", 1, {2, 0, 0}}, Case{"archer3", 2, {3, 0, 0}}, Case{"archerA1", 1, {4, 1, 0}},
                 Case{"archerA3", 0, {4, 3, 0}}, Case{"archerB2", 1, {4, 0, 2}}}) {
    eng::Template t(c.config, [](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      auto& normal = o.addComponent<BaseAttack>();
      // Only the normal attack goes into TypeAttacks; the crit and stun attacks are reached
      // through their branch setups.
      unit.TypeAttacks.emplace_back(&normal);
      auto& crit = o.addComponent<BaseAttack>();
      auto& stun = o.addComponent<BaseAttack>();
      auto& tower = o.addComponent<BaseTower>();
      tower.ID = TowerID::archer;
      tower.Key = "archer";
      auto& a = o.addComponent<Setup_ArcherBranchA>();
      a.TowerID = TowerID::archer;
      a.CritAtk = &crit;
      auto& b = o.addComponent<Setup_ArcherBranchB>();
      b.TowerID = TowerID::archer;
      b.StunAtk = &stun;
    });
    eng::SceneObject* o = SceneObjectExtension::Spawn(&t, {});
    // The level is read from this name, so it has to be set before the two Init calls.
    o->getComponent<BaseTower>()->ConfigName = c.config;
    auto* a = o->getComponent<Setup_ArcherBranchA>();
    auto* b = o->getComponent<Setup_ArcherBranchB>();
    a->Init();
    b->Init();
    EXPECT_EQ(a->level(), c.level) << c.config;
    ASSERT_TRUE(a->towerData) << c.config;
    // The database hands out a general record; damage, range and attack time belong to AttackData,
    // hence the cast.
    const auto data = std::dynamic_pointer_cast<AttackData>(db->GetData(c.level));
    auto* unit = o->getComponent<BaseObject>();
    // An attack's damage is stored as a change of health, so the record's positive figure turns
    // negative.
    EXPECT_FLOAT_EQ(unit->TypeAttacks[0]->damage.value, -data->damage) << c.config;
    EXPECT_FLOAT_EQ(unit->ConfigRangeAttack, data->range) << c.config;
    // Both special attacks are checked at each level, so each branch setup fills in its own even
    // on a level of the other branch.
    EXPECT_FLOAT_EQ(a->CritAtk->damage.value, -2.2f * data->damage) << c.config;
    EXPECT_FLOAT_EQ(b->StunAtk->damage.value, -data->damage) << c.config;
    EXPECT_EQ(a->TowerDataNext.size(), c.next) << c.config;
    EXPECT_FLOAT_EQ(o->getComponent<BaseTower>()->Price, static_cast<float>(a->towerData->price));
    const ICharacterInfomation info = a->GetInformation();
    EXPECT_FLOAT_EQ(info.attacksPerSecond, 1 / data->timeAttack) << c.config;
  }
  // The shipped numbers themselves: A1 51 damage, B2 52.5.
  EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<AttackData>(db->GetData({4, 1, 0}))->damage * 2.2f, 112.2f);
}

}  // namespace
