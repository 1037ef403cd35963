/*
 * Checks the effects a hit can carry, namely burns, heals and crits, by applying them to units in
 * a small world and reading back hit points, damage reports and the sprites on screen. Where cases
 * sit in a table, the loop runs them in one world with one perk pool, so what an earlier case
 * leaves behind can reach a later one. The last test skips the hit path and calls ApplyCrit on a
 * CritEffect wired by hand to two attacks.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "units/effects/EffectFixture.h"

namespace {

using effect_test::Def;
using T = DamageData::DamageType;

class HitEffectsTest : public effect_test::EffectWorld {
 protected:
  // Sprites of that name showing now.
  int shown(const char* sprite) {
    // Scans the whole world, so sprites left by earlier hits are counted too; a test that repeats
    // a hit has to compare with a count taken before it.
    int n = 0;
    for (eng::SpriteRenderer* r : world.findObjectsOfType<eng::SpriteRenderer>())
      if (r->spriteName() == sprite) ++n;
    return n;
  }
};

// A burn is a Magic hit of Value; FireSuper adds its Ratio (at the perk's
// level) of the unit's maximum hit points, before magic defence.
TEST_F(HitEffectsTest, ABurnIsAMagicHitThatFireSuperRaisesByAShareOfTheMaximum) {
  // Level 0 adds 0.02 x 1000 = 20 to the burn's 10, so 30; level 2 has a ratio of 0.02 + 2 x 0.01
  // = 0.04 and gives 50. Magic defence then divides the sum by 1 + MDef / 100: 30 / 2 = 15 and 10
  // / 10 = 1.
  struct Case {
    int perkLevel;  // -1: not owned
    float mdef;
    float taken;
  } cases[] = {
      {-1, 0, 10}, {0, 0, 30}, {2, 0, 50}, {0, 100, 15}, {-1, 900, 1},
  };
  for (const Case& c : cases) {
    // Without this, a FireSuper owned by one case would still raise the burn in the last one,
    // which expects none.
    perks->pool.clear();
    if (c.perkLevel >= 0) own(PerkID::FireSuper, {{ParameterPerk::Ratio, 0.02f}}, {{ParameterPerk::Ratio, 0.01f}}, c.perkLevel);
    BaseObject* u = unit(1000);
    u->Heath->MDef = c.mdef;
    std::vector<DamageData> hits;
    // The listener keeps a reference to hits, which ends with this pass of the loop, so the unit
    // must take no damage after that.
    u->Heath->OnTakeDmg.add([&](const DamageData& d) { hits.push_back(d); });
    BaseObject* wizard = unit(100, false);
    BaseEffect* d = def({EffectType::Burning, -10, 2, 1});
    d->Creator = wizard;
    apply(u, d);
    // No time has run since apply, so the burn's first tick has to land at once.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].TypeDamage, T::Magic);
    EXPECT_EQ(hits[0].Creator.get(), wizard);
    EXPECT_NEAR(1000 - u->Heath->currentHP, c.taken, 1e-3f) << "perk level " << c.perkLevel << " mdef " << c.mdef;
    auto* burn = running<BurningEffect>(u, EffectType::Burning);
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->VFX->activeSelf(), c.perkLevel < 0) << "the plain flame without the perk";
    EXPECT_EQ(burn->VFXSuper->activeSelf(), c.perkLevel >= 0) << "the strong flame with it";
    burn->EndEffect();
  }
}

TEST_F(HitEffectsTest, AHealHealsAtOnceAndSparklesOnlyWhenInstantAndStillHurt) {
  struct Case {
    float hp;  // before
    float life;
    float after;  // right after the hit
    int sparkles;
  } cases[] = {
      {50, 0, 75, 1},   // instant, still short of 100
      {90, 0, 100, 0},  // instant, full again
      {50, 2, 75, 0},   // timed: no sparkle
  };
  for (const Case& c : cases) {
    BaseObject* u = unit(100);
    u->Heath->currentHP = c.hp;
    // No time runs between the cases, so the first case's sparkle is still showing; only the
    // difference belongs to this heal.
    const int before = shown("effect_heal_sparkle");
    apply(u, def({EffectType::Healing, 25, c.life, 1}));
    EXPECT_FLOAT_EQ(u->Heath->currentHP, c.after) << "hp " << c.hp << " life " << c.life;
    EXPECT_EQ(shown("effect_heal_sparkle") - before, c.sparkles) << "hp " << c.hp << " life " << c.life;
    EXPECT_EQ(u->Heath->CheckEffect(EffectType::Healing), c.life > 0);
  }
  run(1.1f);
  EXPECT_EQ(shown("effect_heal_sparkle"), 0) << "the sparkle goes after its time";
}

// A crit makes the hit it comes with deal (1 + Value) times its amount as
// that one hit: same record, same damage type (defence applies once), one
// report.
TEST_F(HitEffectsTest, ACritMultipliesItsOwnHitOnceInItsOwnDamageType) {
  // A crit of 0.5 turns 100 into 150, which 100 of the matching defence halves to 75. The bonus
  // multiplies as well: 100 x 1.2 x 1.5 = 180. Type NONE ignores both defences of 900 and takes
  // 100 x 2 = 200.
  struct Case {
    float value, bonus;
    T type;
    float armor, mdef;
    float crit;
    bool holds;  // the crit's roll
    float taken;
  } cases[] = {
      {-100, 0, T::Physics, 0, 0, 0.5f, true, 150},  {-100, 0, T::Physics, 100, 0, 0.5f, true, 75},
      {-100, 0, T::Magic, 0, 100, 0.5f, true, 75},   {-100, 0, T::NONE, 900, 900, 1, true, 200},
      {-100, 0.2f, T::Physics, 0, 0, 0.5f, true, 180}, {-100, 0, T::Physics, 0, 0, 0.5f, false, 100},
  };
  for (const Case& c : cases) {
    BaseObject* u = unit(1000);
    u->Heath->Armor = c.armor;
    u->Heath->MDef = c.mdef;
    std::vector<DamageData> hits;
    u->Heath->OnTakeDmg.add([&](const DamageData& d) { hits.push_back(d); });
    BaseObject* hunter = unit(100, false);
    BaseEffect* crit = def({EffectType::CritNormal, c.crit, 0, 1, c.holds ? 1.0f : 0.0f});
    crit->Creator = hunter;
    DamageData hit = carrying(c.value, {crit}, c.type);
    hit.valueBonus = c.bonus;
    hit.Creator = hunter;
    world.random().setSeed(3);  // a roll above 0: a chance of 0 fails
    u->Heath->UpdateHp(hit);
    const std::string what = "type " + std::to_string(static_cast<int>(c.type)) + " crit " + std::to_string(c.crit);
    ASSERT_EQ(hits.size(), 1u) << what << ": one hit";
    EXPECT_EQ(hits[0].TypeDamage, c.type) << what;
    EXPECT_EQ(hits[0].Creator.get(), hunter) << what;
    EXPECT_NEAR(1000 - u->Heath->currentHP, c.taken, 1e-3f) << what;
    EXPECT_FALSE(u->IsEffectVallid(EffectType::CritNormal)) << "an instant crit leaves no flag";
  }
}

TEST_F(HitEffectsTest, ACritShowsItsBurstForTwoSecondsAndLeavesHealsAlone) {
  BaseObject* u = unit(100);
  u->Heath->UpdateHp(carrying(-10, {def({EffectType::CritHit, 0.5f, 0})}));
  EXPECT_FLOAT_EQ(u->Heath->currentHP, 85);
  EXPECT_EQ(shown("effect_crit"), 1);
  // 1.9 and then 2.1 seconds bracket the end of the burst, with room for frame steps.
  run(1.9f);
  EXPECT_EQ(shown("effect_crit"), 1);
  run(0.2f);
  EXPECT_EQ(shown("effect_crit"), 0);
  // The unit stands at 85, so a raised heal of 15 would fill it to 100; 95 shows that just the
  // plain 10 was added.
  u->Heath->UpdateHp(carrying(10, {def({EffectType::CritHit, 0.5f, 0})}));
  EXPECT_FLOAT_EQ(u->Heath->currentHP, 95) << "a heal is not raised";
  EXPECT_EQ(shown("effect_crit"), 0);
}

// A crit attack's damage from the attack it copies: x (DmgCrit + DmgCrit x
// ArcherCrit's base CritDamage).
TEST_F(HitEffectsTest, ACritEffectSetsTheCritAttacksDamageFromTheOther) {
  // With the perk, the second case gives -10 x (1.5 + 1.5 x 0.5) = -22.5 and the last -10 x (2 + 2
  // x 0.25) = -25.
  struct Case {
    float dmgCrit;
    float perk;  // base CritDamage; <0 not owned
    float damage;
  } cases[] = {{1.5f, -1, -15}, {1.5f, 0.5f, -22.5f}, {2.2f, -1, -22}, {2, 0.25f, -25}};
  for (const Case& c : cases) {
    perks->pool.clear();
    if (c.perk >= 0) own(PerkID::ArcherCrit, {{ParameterPerk::CritDamage, c.perk}});
    auto& o = world.createObject("CritAttack");
    auto& normal = o.addComponent<BaseAttack>();
    normal.damage.value = -10;
    auto& critAtk = o.addComponent<BaseAttack>();
    auto& crit = o.addComponent<CritEffect>();
    // Parent is the attack written to and Target the one read from; swapped, the normal attack
    // would lose its -10.
    crit.Parent = &critAtk;
    crit.Target = &normal;
    crit.DmgCrit = c.dmgCrit;
    testing_support::LogCapture log;
    crit.ApplyCrit();
    EXPECT_FLOAT_EQ(critAtk.damage.value, c.damage) << "DmgCrit " << c.dmgCrit << " perk " << c.perk;
    EXPECT_FLOAT_EQ(normal.damage.value, -10);
  }
  EXPECT_FLOAT_EQ(CritEffect().DmgCrit, 1.5f);
}

}  // namespace
