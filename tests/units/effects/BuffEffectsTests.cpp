/*
 * Runs buffs on live units and compares the unit's numbers before, during and after. An effect
 * reaches its unit through a hit of 0, a second hit of the same kind merges into the running one,
 * and time is then run past the end. The wind shield is checked by counting the hits that get
 * through.
 */
#include <gtest/gtest.h>

#include "units/effects/EffectFixture.h"

namespace {

using effect_test::Def;

class BuffEffectsTest : public effect_test::EffectWorld {};

// What each buff adds at its start, kept through a stronger merge and given
// back exactly at its end, over a number the unit already had.
TEST_F(BuffEffectsTest, EachBuffAddsAtItsStartAndGivesBackExactlyThatAtItsEnd) {
  enum class Stat { Armor, MDef, Dmg, TimeAttack };
  struct Case {
    EffectType kind;
    // The second number is the value of the stronger hit that is merged in.
    float value, merged;
    Stat stat;
    // The swing time, the bonus already there, and the bonus expected while the buff runs: 0.2 of
    // 1.5 s gives -0.3.
    float timeAttack, before, during;
  } cases[] = {
      {EffectType::BuffArmor, 25, 60, Stat::Armor, 1, 5, 30},
      {EffectType::BuffArmor, 25, 60, Stat::MDef, 1, 10, 35},
      {EffectType::Glamour, 0.3f, 0.9f, Stat::Dmg, 1, 0.1f, 0.4f},
      {EffectType::SpeedAtk, 0.2f, 0.5f, Stat::TimeAttack, 1.5f, 0, -0.3f},
      {EffectType::SpeedAtk, 0, 0.5f, Stat::TimeAttack, 1.5f, 0, -1.45f},    // down to 0.05 s a swing
      {EffectType::SpeedAtk, -1, 0.5f, Stat::TimeAttack, 2, 0.25f, -1.7f},  // 0.25 + 0.05 s left
  };
  for (const Case& c : cases) {
    BaseObject* u = unit();
    HeathObject* h = u->Heath.get();
    u->TimeAttack = c.timeAttack;
    // Returns a reference, so one lambda both sets the starting number and reads it later.
    auto stat = [&]() -> float& {
      switch (c.stat) {
        case Stat::Armor: return h->ArmorBonus;
        case Stat::MDef: return h->MDefBonus;
        case Stat::Dmg: return u->BonusDmg;
        case Stat::TimeAttack: break;
      }
      return u->BonusTimeAttack;
    };
    stat() = c.before;
    apply(u, def({c.kind, c.value, 2}));
    const std::string what = std::string(ExtensionMethods::ToStringCached(c.kind)) + " " + std::to_string(c.value);
    EXPECT_NEAR(stat(), c.during, 1e-5f) << what;
    apply(u, def({c.kind, c.merged, 2}));
    EXPECT_NEAR(stat(), c.during, 1e-5f) << what << ": a merge keeps what the start added";
    // Outlasts the two lives of 2 s even when a merge adds them up.
    run(5);
    EXPECT_FALSE(h->CheckEffect(c.kind)) << what;
    EXPECT_NEAR(stat(), c.before, 1e-5f) << what << ": given back at the end";
  }
}

TEST_F(BuffEffectsTest, AWindShieldBlocksAboutItsShareOfHitsAndPulsesAtEachBlock) {
  // Enough health to outlive a thousand hits of 1.
  BaseObject* u = unit(1e6f);
  HeathObject* h = u->Heath.get();
  apply(u, def({EffectType::WindShield, 0.3f, 1000}));
  auto* shield = running<WindShield>(u, EffectType::WindShield);
  ASSERT_NE(shield, nullptr);
  ASSERT_TRUE(shield->Shield);
  EXPECT_TRUE(shield->VFX && shield->VFX->activeSelf()) << "the bubble shows while it runs";
  int taken = 0;
  // Called for hits that get through, so the blocked ones are 1000 less this count.
  h->OnTakeDmg.add([&](const DamageData&) { ++taken; });
  world.random().setSeed(42);
  for (int i = 0; i < 1000; ++i) h->UpdateHp(DamageData(-1));
  EXPECT_NEAR(1000 - taken, 300, 45) << "about three hits in ten are blocked";
  EXPECT_FLOAT_EQ(h->currentHP, 1e6f - static_cast<float>(taken));

  // One blocked hit: the shield's animator takes "TakeDmg".
  shield->Value = 1;
  shield->Shield->resetTrigger(WindShield::kTakeDmgTrigger);
  h->UpdateHp(DamageData(-1));
  world.step(0.02);
  EXPECT_TRUE(shield->Shield->isInState(WindShield::kTakeDmgTrigger));
  run(0.5f);
  EXPECT_TRUE(shield->Shield->isInState("Idle")) << "back to idle after the pulse";
}

}  // namespace
