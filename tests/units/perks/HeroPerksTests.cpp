// The hero perks with the shipped numbers on the game's heroes: Arden's
// escort and skill, MoonFang's crits and frost wave, RedDeath's rally.
#include <gtest/gtest.h>

#include "units/Setup_Data.h"
#include "units/combat/BaseAttack.h"
#include "units/effects/EffectTemplates.h"
#include "units/effects/HitEffects.h"
#include "units/perks/HeroPerks.h"
#include "units/perks/PerkFixture.h"
#include "units/skills/SkillActiveController.h"
#include "units/special/ArdenArmyPassive.h"

namespace {

using perk_test::PerkWorld;

class HeroPerksTest : public PerkWorld {};

// Quantity 1 + 1 a level: one soldier more at each level, the new one at once.
TEST_F(HeroPerksTest, ArdenArmyGivesArdenAnEscortOfOneMoreSoldierALevel) {
  // The hero has to stand in the battle before the perk is taken, because the escort is looked for
  // right after take, with no frame run in between.
  BaseObject* arden = hero(HeroID::Arden);
  ASSERT_NE(arden, nullptr);
  auto* perk = take<ArdenArmy>(PerkID::ArdenArmy);
  ASSERT_NE(perk, nullptr);
  ArdenArmyPassive* escort = perk->armyPassive.get();
  ASSERT_NE(escort, nullptr);
  EXPECT_TRUE(escort->transform().isChildOf(&arden->transform()));
  EXPECT_EQ(escort->BaseObject.get(), arden);
  EXPECT_EQ(escort->Units, 1);
  EXPECT_FALSE(escort->isPause);
  run(1.5f);
  EXPECT_EQ(escort->units.size(), 1u);
  for (int level : {1, 2}) {
    perk->UpLevel();
    EXPECT_EQ(escort->Units, 1 + level);
    // The level-up leaves the spawn timer past its period already, so the 0.1 s below is enough,
    // where the first soldier was given 1.5 s.
    EXPECT_GT(escort->currentRateSpawm, escort->RateSpawm);
    run(0.1f);
    EXPECT_EQ(escort->units.size(), static_cast<size_t>(1 + level)) << "the new soldier comes at once";
  }
}

// With no hero on the field the perks still come into being, but their link to the hero's part
// stays null. UpLevel has to cope with that null, and so do the two frames run at the end.
TEST_F(HeroPerksTest, HeroPerksWithoutTheirHeroChangeNothing) {
  auto* army = take<ArdenArmy>(PerkID::ArdenArmy);
  EXPECT_EQ(army->armyPassive.get(), nullptr);
  army->UpLevel();
  auto* skill = take<ArdenSkill>(PerkID::ArdenSkill);
  EXPECT_EQ(skill->SkillActiveController.get(), nullptr);
  skill->UpLevel();
  EXPECT_NE(take<MoonFangCrit>(PerkID::MoonFangCrit), nullptr);
  steps(2);
}

// RatioDamge 0.2 + 0.1 a level on the skill's hit; CDR 0.1 + 0.05 a level
// of its 30 s reload taken off.
TEST_F(HeroPerksTest, ArdenSkillStrengthensTheSkillAndShortensItsReloadByLevel) {
  BaseObject* arden = hero(HeroID::Arden);
  auto* controller = arden->getComponent<SkillActiveController>();
  ASSERT_NE(controller, nullptr);
  // The reloads expected below are worked out from this 30, so the test stops here if the hero's
  // own number differs.
  ASSERT_FLOAT_EQ(controller->RateReloadSkill, 30);
  auto* perk = take<ArdenSkill>(PerkID::ArdenSkill);
  ASSERT_EQ(perk->SkillActiveController.get(), controller);
  struct Case {
    int level;
    float bonus, reload;
  };
  // One perk climbs through all the cases, so they must stay in rising order. Each level replaces
  // the numbers of the one before instead of adding to them: level 1 gives 30 x (1 - 0.15) = 25.5,
  // not a further cut from 27.
  for (Case c : {Case{0, 0.2f, 27}, Case{1, 0.3f, 25.5f}, Case{2, 0.4f, 24}}) {
    while (perk->currentLevel < c.level) perk->UpLevel();
    EXPECT_FLOAT_EQ(controller->Hit()->damage.valueBonus, c.bonus) << c.level;
    EXPECT_FLOAT_EQ(controller->TotalRateReloadSkill(), c.reload) << c.level;
  }
}

// CritDamage 0.5 with the chance Ratio 0.2 on every attack of MoonFang.
TEST_F(HeroPerksTest, MoonFangCritPutsACritOnEveryAttackOfMoonFang) {
  BaseObject* fang = hero(HeroID::MoonFang);
  BaseObject* arden = hero(HeroID::Arden, {3, -5, 0});
  // Counted before the perk is taken, so the last check can show that another hero's attack gains
  // no effect.
  const size_t ardenEffects = arden->TypeAttacks.front()->damage.Effects.size();
  take<MoonFangCrit>(PerkID::MoonFangCrit);
  // A fixed count keeps the loop from passing over an empty list.
  ASSERT_EQ(fang->TypeAttacks.size(), 2u);
  for (auto& h : fang->TypeAttacks) {
    ASSERT_FALSE(h->damage.Effects.empty());
    // The crit is expected last in the list, behind whatever effects the attack already had; the
    // cast gives null if some other kind of effect is there.
    auto* crit = dynamic_cast<CritHit*>(h->damage.Effects.back().get());
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(crit->ConfigEffectName, EffectType::CritNormal);
    EXPECT_FLOAT_EQ(crit->Value, 0.5f);
    EXPECT_FLOAT_EQ(crit->RatioBegin, 0.2f);
    EXPECT_EQ(crit->Creator.get(), fang);
    EXPECT_TRUE(crit->transform().isChildOf(&h->transform()));
  }
  EXPECT_EQ(arden->TypeAttacks.front()->damage.Effects.size(), ardenEffects);
}

// Every 15 s a frost wave; 1.2 s after it every enemy takes 40 and is
// slowed by IncreasesRaio 0.3 for DurationEffect 2 s.
TEST_F(HeroPerksTest, MoonFangFrozenStrikesEveryEnemyOnItsPeriodAfterTheWave) {
  BaseObject* fang = hero(HeroID::MoonFang);
  BaseObject* a = enemy({-4, 2, 0});
  BaseObject* b = enemy({6, -1, 0});
  BaseObject* friendUnit = ally({1, 1, 0});
  auto* perk = take<MoonFangFrozen>(PerkID::MoonFangFrozen);
  ASSERT_NE(perk, nullptr);
  EXPECT_FLOAT_EQ(perk->DurationAtk, 15);
  EXPECT_EQ(perk->BaseAttack->damage.Creator.get(), fang);
  EXPECT_FLOAT_EQ(perk->effect->gap, 3);
  while (now() < 15 + MoonFangFrozen::kStrikeDelay - 0.05) steps(1);
  // The clock reads about 16.15 here, just short of the strike at 15 + 1.2 = 16.2. The next 0.1 s
  // carries it past, with the 2 s slow still running when it is read.
  EXPECT_FLOAT_EQ(a->Heath->currentHP, 1000) << "not before 1.2 s after the wave";
  run(0.1f);
  for (BaseObject* e : {a, b}) {
    EXPECT_FLOAT_EQ(e->Heath->currentHP, 960);
    BaseEffect* slow = e->Heath->GetEffect(EffectType::Slow);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->Value, 0.3f);
    EXPECT_FLOAT_EQ(slow->DurationLife, 2);
  }
  EXPECT_FLOAT_EQ(friendUnit->Heath->currentHP, 100);
  run(15);
  // The second strike falls at 30 + 1.2 = 31.2 and the clock is now at about 31.25, so two hits
  // have landed: 1000 - 2 x 40 = 920.
  EXPECT_FLOAT_EQ(a->Heath->currentHP, 920) << "the next wave, 15 s on";
}

// Every 12 s each unit of the player's side swings faster: SpeedAtk with
// IncreasesRaio 0.2 for DurationEffect 3 s; enemies are left alone.
TEST_F(HeroPerksTest, RedDeathsRallySpeedsUpThePlayersSideOnItsPeriod) {
  BaseObject* red = hero(HeroID::RedDeath);
  BaseObject* soldier = ally({2, 0, 0});
  BaseObject* foe = enemy({4, 0, 0});
  auto* perk = take<RedDeathBuffSpeed>(PerkID::RedDeath_BuffSpeedAtkAoe);
  ASSERT_NE(perk, nullptr);
  while (now() < 12 - 0.05) steps(1);
  // Read at about 11.95 s, so the buff found 0.1 s later can only come from the rally at 12.
  EXPECT_EQ(soldier->Heath->GetEffect(EffectType::SpeedAtk), nullptr);
  run(0.1f);
  // The hero is in the list too: the rally reaches its own caster, and names it as creator on both
  // units.
  for (BaseObject* u : {red, soldier}) {
    BaseEffect* buff = u->Heath->GetEffect(EffectType::SpeedAtk);
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->Value, 0.2f);
    EXPECT_FLOAT_EQ(buff->DurationLife, 3);
    EXPECT_EQ(buff->Creator.get(), red);
  }
  EXPECT_EQ(foe->Heath->GetEffect(EffectType::SpeedAtk), nullptr);
}

// The same rally for a hero of the template's choosing, on its own timer.
TEST_F(HeroPerksTest, TimerApplyEffectRalliesThePlayersSideForItsHero) {
  BaseObject* arden = hero(HeroID::Arden);
  BaseObject* soldier = ally({2, 0, 0});
  auto& o = world.createObject("TimerPerk", &perks->transform());
  auto& perk = o.addComponent<TimerApplyEffect>();
  // The fields are filled in before Init, which ties the strike to the hero. The hero comes from
  // heroID and not from the perk id passed in, as the creator check shows.
  perk.DurationAtk = 5;
  perk.heroID = HeroID::Arden;
  auto& strike = world.createObject("Strike", &o.transform()).addComponent<BaseAttack>();
  BaseEffect* buff = AddEffectDefinition(strike.gameObject(), EffectType::BuffArmor);
  strike.damage.Effects.emplace_back(buff);
  perk.BaseAttack = &strike;
  // This is the same object the strike carries in its Effects, so a number set through either one
  // is what the strike hands out.
  perk.BufArmor = buff;
  perk.Init(numbers(PerkID::RedDeathAura, {{ParameterPerk::IncreasesRaio, 20}, {ParameterPerk::DurationEffect, 2}}));
  EXPECT_EQ(strike.damage.Creator.get(), arden);
  EXPECT_FLOAT_EQ(buff->gap, 3);
  while (now() < 5 - 0.05) steps(1);
  EXPECT_EQ(soldier->Heath->GetEffect(EffectType::BuffArmor), nullptr);
  run(0.1f);
  BaseEffect* running = soldier->Heath->GetEffect(EffectType::BuffArmor);
  ASSERT_NE(running, nullptr);
  EXPECT_FLOAT_EQ(running->Value, 20);
  // The timer is set anew when it fires: at about 5.05 s the next rally is due near 10, within 0.1
  // of now() + 5.
  EXPECT_NEAR(perk.TargetAtk, now() + 5, 0.1);
}

}  // namespace
