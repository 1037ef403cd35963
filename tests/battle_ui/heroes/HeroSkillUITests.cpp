#include "battle_ui/heroes/HeroSkillUI.h"

#include <gtest/gtest.h>

#include "battle_ui/heroes/HeroHudFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "units/HeathObject.h"

namespace {

using namespace hero_hud_test;

// Nonja holds two charges; its reload made 10 s for these tests.
class SkillCharges : public HeroHud {
 protected:
  SkillCharges() {
    deck({HeroID::Nonja});
    skill().RateReloadSkill = 10;
    skill().BonusRateReloadSkill = 0;
    portrait(HeroID::Nonja).ActiveSkillUI(true);
  }
  SkillActiveController& skill() { return skillOf(hero(HeroID::Nonja)); }
  HeroSkillUI_SkillManager& shown() { return charges(HeroID::Nonja); }
  // A charge spent as a cast spends it, the use lasting `actionTime`.
  void spend(float actionTime) {
    skill().CurrentStack(skill().CurrentStack() - 1);
    skillButton(HeroID::Nonja).OnSkillUsed(actionTime);
  }
  float useFill() { return shown().loadUsing->fillAmount(); }
  float reloadFill() { return shown().load->fillAmount(); }
  bool grey() { return shown().icon->effectAmount() > 0.5f; }
};

// With 2 charges and a 10 s reload, one charge used with a 2 s action time:
// the use fill runs down over 2 s with the icon grey, the reload fill runs
// up over 10 s, and the count returns to 2 on the button and on the skill
// with the flash, which goes 0.4 s later. Paused, nothing moves; at 2.5x the
// reload hurries.
TEST_F(SkillCharges, OneChargeUsedRunsTheUseThenTheReloadThenComesBackWithTheFlash) {
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(shown().countText->text(), "2");
  EXPECT_TRUE(shown().countSkillObj->activeSelf());
  steps(0.5);
  EXPECT_FALSE(shown().loadedObj->activeSelf()) << "the set-up flash is over";
  spend(2);
  EXPECT_EQ(shown().count(), 1);
  EXPECT_EQ(shown().countText->text(), "1");
  steps(1);
  EXPECT_TRUE(grey());
  EXPECT_NEAR(useFill(), 0.5f, 0.06f);
  EXPECT_EQ(reloadFill(), 0);
  steps(1.1);
  EXPECT_FALSE(grey()) << "one charge is ready while the other reloads";
  EXPECT_EQ(useFill(), 0);
  steps(4.9);
  EXPECT_NEAR(reloadFill(), 0.5f, 0.03f);
  world.setTimeScale(0);
  steps(3);
  EXPECT_NEAR(reloadFill(), 0.5f, 0.03f) << "paused";
  world.setTimeScale(2.5f);
  steps(1);  // 2.5 s of game time
  world.setTimeScale(1);
  EXPECT_NEAR(reloadFill(), 0.75f, 0.03f);
  EXPECT_EQ(shown().count(), 1);
  steps(2.6);
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(skill().CurrentStack(), 2);
  EXPECT_EQ(reloadFill(), 0);
  EXPECT_TRUE(shown().loadedObj->activeSelf());
  steps(0.45);
  EXPECT_FALSE(shown().loadedObj->activeSelf());
}

// Both charges used at once: after the first reload the use fill runs again
// for the last action time before the second reload starts.
TEST_F(SkillCharges, BothChargesUsedRunTheUseAgainBeforeTheSecondReload) {
  spend(2);
  spend(2);
  EXPECT_EQ(shown().count(), 0);
  EXPECT_TRUE(grey());
  steps(12.1);
  EXPECT_EQ(shown().count(), 1);
  EXPECT_EQ(skill().CurrentStack(), 1);
  steps(1);
  EXPECT_TRUE(shown().skillUsing);
  EXPECT_GT(useFill(), 0.3f);
  EXPECT_EQ(reloadFill(), 0);
  steps(11.1);
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(skill().CurrentStack(), 2);
}

// The count never passes the maximum: a charge given back to a full skill
// (its visual was missing) leaves button and skill at 2 and flashes; given
// back mid-reload it fills the button at once and the reload ends without a
// third charge.
TEST_F(SkillCharges, RefundedChargesNeverPassTheMaximumOnButtonOrSkill) {
  testing_support::LogCapture log;
  skill()._skillName = "NoSuchSkillVisual";
  steps(0.5);
  skill().GetSkillActiveObj();  // the cast's event with no visual to place
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(skill().CurrentStack(), 2);
  EXPECT_TRUE(shown().loadedObj->activeSelf());
  shown().count(5);
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(shown().countText->text(), "2");

  spend(0);
  steps(3);
  skill().GetSkillActiveObj();
  EXPECT_EQ(shown().count(), 2) << "the refund reached the button";
  EXPECT_EQ(skill().CurrentStack(), 2);
  steps(10);
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(skill().CurrentStack(), 2);
  EXPECT_EQ(reloadFill(), 0);
  EXPECT_FALSE(log.errors.empty()) << "the missing visual is logged";
}

// A hero that dies while a charge reloads empties its button and stops the
// reload; the portrait's set-up after the countdown brings it back full.
TEST_F(SkillCharges, DeathEmptiesTheButtonAndTheRevivalFillsIt) {
  spend(0);
  steps(3);
  HeathObject& heath = *hero(HeroID::Nonja).Heath.get();
  DamageData strike;
  strike.value = -1e9f;
  heath.UpdateHp(strike);
  ASSERT_TRUE(heath.isDeath);
  EXPECT_EQ(shown().count(), 0);
  EXPECT_FALSE(shown().reloading());
  EXPECT_EQ(reloadFill(), 0);
  EXPECT_TRUE(grey());
  steps(heath.TimeRevive + 0.5);
  EXPECT_FALSE(heath.isDeath);
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(skill().CurrentStack(), 2);
  EXPECT_TRUE(shown().reloading());
  EXPECT_FALSE(grey());
}

// A reload that stopped because its button was hidden starts again when the
// button shows, so the charge still comes back.
TEST_F(SkillCharges, AHiddenButtonReloadsOnceShownAgain) {
  spend(0);
  steps(2);
  skillRow->setActive(false);
  steps(20);
  EXPECT_EQ(shown().count(), 1);
  skillRow->setActive(true);
  steps(10.2);
  EXPECT_EQ(shown().count(), 2);
  EXPECT_EQ(skill().CurrentStack(), 2);
}

}  // namespace
