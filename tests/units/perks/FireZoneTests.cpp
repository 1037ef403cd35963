// Fire ground: where a wizard's fire lands while FireZone is owned, a pool
// of lava may stay, hitting the enemies in it once and burning them.
#include <gtest/gtest.h>

#include <vector>

#include "units/perks/FireZone.h"
#include "units/perks/PerkFixture.h"

namespace {

using perk_test::PerkWorld;

class FireZoneTest : public PerkWorld {
 protected:
  FireZoneTest() {
    spawner = &world.createObject("FireAttack").addComponent<SpawnLavaBurnning>();
    spawner->LavalObj = world.templates().find(perk_templates::kLavaPool);
  }
  std::vector<LavalObject*> pools() { return world.findObjectsOfType<LavalObject>(); }

  // FireZone with a sure pool (Ratio 1) of Damage 20 for 3 s.
  void ownSureZone() {
    take(numbers(PerkID::FireZone, {{ParameterPerk::Ratio, 1}, {ParameterPerk::Damage, 20},
                                    {ParameterPerk::DurationLife, 3}}));
  }

  SpawnLavaBurnning* spawner = nullptr;
};

TEST_F(FireZoneTest, NoPoolWithoutFireZoneOrWhenItsChanceFails) {
  spawner->SpawnLaval({0, 0});
  EXPECT_TRUE(pools().empty());
  take(numbers(PerkID::FireZone, {{ParameterPerk::Ratio, 0}, {ParameterPerk::Damage, 20}}));
  for (int i = 0; i < 50; ++i) spawner->SpawnLaval({0, 0});
  EXPECT_TRUE(pools().empty()) << "Ratio 0: never (a roll of exactly 0 aside)";
}

// The first hit is Damage once on every enemy within XRange; then the burn
// on each one not burning already; the pool goes after DurationLife.
TEST_F(FireZoneTest, APoolHitsEveryEnemyInReachOnceThenBurnsTheOnesNotBurning) {
  ownSureZone();
  BaseObject* in = enemy({0.5f, 0, 0});
  BaseObject* edge = enemy({0, 0.79f, 0});
  BaseObject* outside = enemy({2, 0, 0});
  BaseObject* friendUnit = ally({0.2f, 0, 0});
  spawner->SpawnLaval({0, 0});
  ASSERT_EQ(pools().size(), 1u);
  LavalObject* pool = pools().front();
  EXPECT_TRUE(pool->isLiving);
  EXPECT_EQ(pool->transform().position(), (eng::Vec3{0, 0, 0}));
  for (BaseObject* e : {in, edge}) EXPECT_FLOAT_EQ(e->Heath->currentHP, 980);
  EXPECT_FLOAT_EQ(outside->Heath->currentHP, 1000);
  EXPECT_FLOAT_EQ(friendUnit->Heath->currentHP, 100);
  steps(1);
  BaseEffect* burn = in->Heath->GetEffect(EffectType::Burning);
  ASSERT_NE(burn, nullptr);
  // Already burning: the pool leaves the running burn alone.
  run(1);
  EXPECT_EQ(in->Heath->GetEffect(EffectType::Burning), burn);
  EXPECT_EQ(outside->Heath->GetEffect(EffectType::Burning), nullptr);
  run(2.1f);
  EXPECT_FALSE(pool->gameObject().activeInHierarchy()) << "DurationLife 3";
  EXPECT_FALSE(pool->isLiving);
}

// The shipped numbers: Damage 20 + 10 a level, Ratio 0.2 + 0.1 a level.
TEST_F(FireZoneTest, ShippedFireZoneLeavesLavaAboutAsOftenAsItsRatio) {
  take(PerkID::FireZone, 2);
  int made = 0;
  for (int i = 0; i < 400; ++i) {
    const size_t before = pools().size();
    spawner->SpawnLaval({30, 0});
    if (pools().size() > before) ++made;
    steps(1);
  }
  EXPECT_NEAR(made / 400.0, 0.4, 0.08);
}

// The wizard's bolts carry the spawner: the lava lies where a bolt struck.
TEST_F(FireZoneTest, AWizardsBoltLeavesLavaWhereItStrikes) {
  ownSureZone();
  BaseTower* wizard = tower("wizard1", slot({0, 0, 0}));
  ASSERT_NE(wizard->gameObject().getComponent<SpawnLavaBurnning>(), nullptr);
  BaseObject* foe = enemy({1.5f, 0.5f, 0});
  for (int i = 0; i < 300 && pools().empty(); ++i) steps(1);
  ASSERT_FALSE(pools().empty());
  const eng::Vec3 at = pools().front()->transform().position();
  EXPECT_NEAR(at.x, 1.5f, 0.3f);
  EXPECT_NEAR(at.y, 0.5f, 0.3f);
  (void)foe;
}

}  // namespace
