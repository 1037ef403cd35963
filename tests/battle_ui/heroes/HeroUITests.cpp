#include "battle_ui/heroes/HeroUI.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_ui/HeroManager.h"
#include "battle_ui/heroes/HeroHudFixture.h"
#include "battle_ui/orders/HudOrders.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/heroes/HeroBackToPoint.h"
#include "support/LogCapture.h"

namespace {

// A HUD with the hero manager, its portrait row and the add-hero slot, and
// hero units (body, health, set-up) that report in by hand.
class HeroPortraits : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.0625;

  HeroPortraits() {
    eng::log::setConsoleEnabled(false);
    world.service<eng::UiSystem>().setScreenSize({1280, 720});
    eng::Canvas& hud = eng::createCanvas("Hud", 10);
    row = &eng::createUiObject("Heroes", &hud.transform());
    manager = &world.createObject("HeroManager").addComponent<HeroManager>();
    manager->ParentHeroUI = &row->transform();
    add = &eng::createUiObject("AddHero", &row->transform());
    manager->AddHeroUI = add;
    world.step(kDt);
  }

  struct Hero {
    BaseObject* unit;
    HeathObject* heath;
    Setup_Hero* setup;
  };
  Hero makeHero(HeroID id, float timeRevive = 10) {
    auto& o = world.createObject("Hero");
    o.setTag("Hero");
    auto& unit = o.addComponent<BaseObject>();
    auto& heath = o.addComponent<HeathObject>();
    unit.Heath = &heath;
    heath.BaseObject = &unit;
    auto& setup = o.addComponent<Setup_Hero>();
    setup.heroID = id;
    unit.SetupData = &setup;
    world.step(kDt);  // the set-up runs first, then the test's values hold
    heath.MaxHP = 100;
    heath.bonusMaxHp = 0;
    heath.currentHP = 100;
    heath.isDeath = false;
    heath.TimeRevive = timeRevive;
    return {&unit, &heath, &setup};
  }
  HeroUI& portraitOf(HeroID id) { return *manager->portraits.at(id).get(); }
  void setHp(const Hero& h, float hp) {
    h.heath->currentHP = hp;
    h.heath->onHpChanged.invoke(hp, h.heath->TotalMaxHp());
  }
  void die(const Hero& h) {
    h.heath->currentHP = 0;
    h.heath->isDeath = true;
    h.heath->onHpChanged.invoke(0, h.heath->TotalMaxHp());
    h.heath->OnDeath.invoke(nullptr);
  }
  void steps(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kDt) world.step(kDt);
  }

  eng::World world;
  HeroManager* manager = nullptr;
  eng::SceneObject* row = nullptr;
  eng::SceneObject* add = nullptr;
};

const HeroID kFirst = static_cast<HeroID>(1);
const HeroID kSecond = static_cast<HeroID>(2);

// Each hero that reports in gets one portrait, in order of arrival, with the
// add-hero slot kept last; a second report is ignored; the registry answers
// for registered heroes only.
TEST_F(HeroPortraits, EachHeroGetsOnePortraitAndTheRegistryFindsIt) {
  Hero a = makeHero(kFirst);
  Hero b = makeHero(kSecond);
  manager->InitAddHero(kFirst, *a.setup);
  manager->InitAddHero(kSecond, *b.setup);
  manager->InitAddHero(kFirst, *a.setup);
  ASSERT_EQ(manager->HeroIDs.size(), 2u);
  EXPECT_EQ(manager->HeroIDs[0], kFirst);
  EXPECT_EQ(manager->HeroIDs[1], kSecond);
  EXPECT_EQ(row->transform().childCount(), 3);  // two portraits and the add slot
  EXPECT_EQ(row->transform().child(2)->gameObject().name(), "AddHero");
  EXPECT_EQ(HeroManager::GetHero(kFirst), a.setup);
  EXPECT_EQ(HeroManager::GetHero(kSecond), b.setup);
  EXPECT_EQ(HeroManager::GetHero(static_cast<HeroID>(3)), nullptr);
  EXPECT_EQ(portraitOf(kFirst).hero.get(), a.unit);
  ASSERT_TRUE(portraitOf(kSecond).moveButton);
  EXPECT_EQ(portraitOf(kSecond).moveButton->controlMovementHero(), b.unit);  // the portrait moves its hero
}

// The deck decides the add-hero slot: hidden with three heroes, shown with fewer.
TEST_F(HeroPortraits, AddHeroSlotShowsWithFewerThanThreeHeroes) {
  manager->Setup({kFirst, kSecond, static_cast<HeroID>(3)}, {}, true);
  EXPECT_FALSE(add->activeSelf());
  manager->Setup({kFirst, kSecond}, {}, true);
  EXPECT_TRUE(add->activeSelf());
}

// The bar follows the hit points; the low-health marker shows under a fifth
// of the maximum only, and death hides bar and marker.
TEST_F(HeroPortraits, HealthBarAndLowHealthMarker) {
  Hero a = makeHero(kFirst);
  manager->InitAddHero(kFirst, *a.setup);
  HeroUI_Blood& blood = *portraitOf(kFirst).blood.get();
  struct Case {
    float hp;
    bool sos;
  };
  for (Case c : {Case{100, false}, Case{20, false}, Case{19, true}, Case{1, true}}) {
    setHp(a, c.hp);
    EXPECT_NEAR(blood.bloodBar->fillAmount(), c.hp / 100, 1e-5f) << c.hp;
    EXPECT_TRUE(blood.bloodBar->gameObject().activeSelf()) << c.hp;
    EXPECT_EQ(blood.sos->activeSelf(), c.sos) << c.hp;
  }
  die(a);
  EXPECT_FALSE(blood.bloodBar->gameObject().activeSelf());
  EXPECT_FALSE(blood.sos->activeSelf());
  EXPECT_FALSE(blood.Bg_bloodBar->enabled());
}

// A death starts the revive countdown over the hero's revive time on game
// time: the icon greys and the fill empties; at its end the portrait is set
// up again with its bar back. A second death restarts the one countdown.
TEST_F(HeroPortraits, DeathRunsTheReviveCountdownThenSetsThePortraitUpAgain) {
  Hero a = makeHero(kFirst, 4);
  manager->InitAddHero(kFirst, *a.setup);
  HeroUI& ui = portraitOf(kFirst);
  HeroUI_Reborn& reborn = *ui.rebornManager.get();
  die(a);
  EXPECT_TRUE(reborn.running());
  EXPECT_EQ(ui.icon->effectAmount(), 1);
  steps(2);
  EXPECT_NEAR(reborn.load->fillAmount(), 0.5f, 0.05f);
  die(a);  // dies again: one countdown, from the start
  steps(1);
  EXPECT_NEAR(reborn.load->fillAmount(), 0.75f, 0.05f);
  a.heath->isDeath = false;  // the health module revives on its own clock
  a.heath->currentHP = 100;
  steps(3.5);
  EXPECT_FALSE(reborn.running());
  EXPECT_EQ(reborn.load->fillAmount(), 0);
  EXPECT_EQ(ui.icon->effectAmount(), 0);
  EXPECT_TRUE(ui.blood->bloodBar->gameObject().activeSelf());
  EXPECT_NEAR(ui.blood->bloodBar->fillAmount(), 1, 1e-5f);
}

// Skipping ends the countdown at its next frame.
TEST_F(HeroPortraits, SkipEndsTheCountdownAtOnce) {
  Hero a = makeHero(kFirst, 30);
  manager->InitAddHero(kFirst, *a.setup);
  HeroUI_Reborn& reborn = *portraitOf(kFirst).rebornManager.get();
  die(a);
  steps(1);
  reborn.SkipReborn();
  world.step(kDt);
  EXPECT_FALSE(reborn.running());
  EXPECT_EQ(reborn.load->fillAmount(), 0);
}

}  // namespace

// ---------------------------------------------------------------- on the map

namespace {

using namespace hero_hud_test;

class HeroWalkIn : public HeroHud {
 protected:
  static Vec2 at(const BaseObject& unit) { return unit.transform().position().xy(); }
  static Vec2 guard(BaseObject& unit) { return unit.getComponent<HeroBackToPoint>()->TargetPos.xy(); }
};

// The deck's heroes step from the start point, which lies off the walkable
// ground, onto the ground nearest it, and walk each to the hero point of its
// portrait: the first portrait to the first point, the second to the
// second; there they keep guard. The add-hero slot ends up after them. A
// later set-up of a portrait walks nobody in again.
TEST_F(HeroWalkIn, HeroesStepOntoTheGroundAndWalkToTheirPortraitsPoints) {
  deck({HeroID::Arden, HeroID::Nonja});
  ASSERT_EQ(manager->HeroIDs.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    BaseObject& unit = hero(manager->HeroIDs[k]);
    SCOPED_TRACE(k);
    EXPECT_NEAR(at(unit).x, -6, 0.3f) << "on the ground's edge nearest the start";
    EXPECT_NEAR(at(unit).y, 0, 0.3f);
    EXPECT_LT(Vec2::distance(guard(unit), kPosts[k].xy()), 0.05f);
    EXPECT_EQ(portrait(manager->HeroIDs[k]).transform().siblingIndex(), k);
  }
  EXPECT_EQ(manager->AddHeroUI->transform().siblingIndex(), 2);
  EXPECT_TRUE(manager->AddHeroUI->activeSelf());
  steps(5);
  for (int k = 0; k < 2; ++k) EXPECT_LT(Vec2::distance(at(hero(manager->HeroIDs[k])), kPosts[k].xy()), 0.2f) << k;

  BaseObject& first = hero(manager->HeroIDs[0]);
  control->SetForceMoveHero(first, {2, 2, 0}, true);
  portrait(manager->HeroIDs[0]).Setup();
  EXPECT_LT(Vec2::distance(guard(first), {2, 2}), 0.05f) << "the set-up sent it nowhere";
}

// Heroes told not to start normally do not walk in: they stay by the start.
TEST_F(HeroWalkIn, HeroesWithoutTheNormalStartDoNotWalkIn) {
  deck({HeroID::Arden}, false);
  steps(3);
  EXPECT_LT(Vec2::distance(at(hero(HeroID::Arden)), kStart.xy()), 2.1f);
  EXPECT_GT(Vec2::distance(at(hero(HeroID::Arden)), kPosts[0].xy()), 1.5f);
}

// A fallen hero leaves its grave under the map just below where it fell; the
// grave goes after the revive time, or at once when the portrait sets up
// again, and a portrait never takes back a grave handed to another hero
// since.
TEST_F(HeroWalkIn, AGraveMarksTheFallenHeroUntilItsRevival) {
  deck({HeroID::Arden, HeroID::Nonja});
  steps(3);
  auto strike = [](BaseObject& unit) {
    DamageData d;
    d.value = -1e9f;
    unit.Heath->UpdateHp(d);
  };
  HeroUI& ardenUi = portrait(HeroID::Arden);
  BaseObject& arden = hero(HeroID::Arden);
  const Vec3 fell = arden.transform().position();
  strike(arden);
  ASSERT_TRUE(ardenUi.graveShown());
  eng::SceneObject* grave = ardenUi.ripDie.get();
  EXPECT_EQ(grave->transform().parent(), &map->transform());
  EXPECT_NEAR(grave->transform().position().x, fell.x, 1e-4f);
  EXPECT_NEAR(grave->transform().position().y, fell.y - 0.1f, 1e-4f);
  steps(arden.Heath->TimeRevive + 0.2);
  EXPECT_FALSE(grave->activeSelf()) << "gone with the revival";
  EXPECT_FALSE(ardenUi.graveShown());

  strike(arden);
  ASSERT_TRUE(ardenUi.graveShown());
  ardenUi.Setup();
  EXPECT_FALSE(ardenUi.graveShown()) << "taken back at the set-up";

  // Arden's grave goes back to the pool and comes out again as Nonja's.
  arden.Heath->Revive();
  strike(arden);
  SceneObjectExtension::Despawn(ardenUi.ripDie);
  strike(hero(HeroID::Nonja));
  HeroUI& nonjaUi = portrait(HeroID::Nonja);
  ASSERT_TRUE(nonjaUi.graveShown());
  ardenUi.Setup();
  EXPECT_TRUE(nonjaUi.graveShown()) << "Arden's portrait left Nonja's grave alone";
}

// A record's icon missing from the sheets shows the blank icon, with a
// warning; a present one is shown as it is.
TEST_F(HeroWalkIn, MissingIconsShowTheBlankOne) {
  testing_support::LogCapture log;
  eng::Image& image = eng::createUiObject("Icon").addComponent<eng::Image>();
  HeroUI::SetIcon(image, "no_such_icon", HeroUI::kBlankIcon);
  ASSERT_TRUE(image.sprite());
  EXPECT_EQ(image.sprite()->name, HeroUI::kBlankIcon);
  EXPECT_EQ(log.warnings.size(), 1u);
  HeroUI::SetIcon(image, HeroUI::kBlankSkillIcon, HeroUI::kBlankIcon);
  EXPECT_EQ(image.sprite()->name, HeroUI::kBlankSkillIcon);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
