#include "battle_ui/HeroManager.h"

#include <gtest/gtest.h>

#include "battle_ui/heroes/HeroHudFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace hero_hud_test;

using HeroDeck = HeroHud;

// The deck's heroes spawn from their records' templates through the pool,
// under the map at the start point, report in and get their portraits and
// skill buttons in deck order, side by side, with the add-hero slot after
// the portraits; the registry finds their set-ups and charge displays.
TEST_F(HeroDeck, HeroesSpawnUnderTheMapAndGetPortraitsAndSkillButtonsInOrder) {
  testing_support::LogCapture log;
  deck({HeroID::Arden, HeroID::Nonja});
  ASSERT_EQ(manager->HeroIDs, (std::vector<HeroID>{HeroID::Arden, HeroID::Nonja}));
  float lastPortrait = -1e9f, lastButton = -1e9f;
  for (HeroID id : manager->HeroIDs) {
    BaseObject& unit = hero(id);
    EXPECT_EQ(unit.transform().parent(), &map->transform());
    EXPECT_TRUE(unit.gameObject().compareTag("Hero"));
    EXPECT_EQ(HeroManager::GetHero(id), unit.SetupData.get());
    EXPECT_EQ(portrait(id).hero.get(), &unit);
    EXPECT_EQ(charges(id).heroUI(), &portrait(id));
    EXPECT_EQ(charges(id).transform().parent(), &skillRow->transform());
    const float p = eng::rectTransformOf(portrait(id).gameObject()).anchoredPosition().x;
    const float b = eng::rectTransformOf(charges(id).gameObject()).anchoredPosition().x;
    EXPECT_GT(p, lastPortrait + 100);
    EXPECT_GT(b, lastButton + 100);
    lastPortrait = p;
    lastButton = b;
  }
  EXPECT_GT(eng::rectTransformOf(*manager->AddHeroUI.get()).anchoredPosition().x, lastPortrait + 100);
  EXPECT_EQ(charges(HeroID::Nonja).max, 2);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A deck set for every battle replaces the saved one: empty, nobody comes.
// A hero without a record is logged and stays out.
TEST_F(HeroDeck, ADeckOverrideAndAHeroWithoutARecord) {
  HeroManager::deckOverride = std::vector<HeroID>{};
  deck({HeroID::Arden});
  HeroManager::deckOverride.reset();
  EXPECT_TRUE(manager->rawHeroLives.empty());
  EXPECT_TRUE(manager->HeroIDs.empty());
  EXPECT_TRUE(manager->AddHeroUI->activeSelf());

  testing_support::LogCapture log;
  deck({HeroID::none});
  EXPECT_TRUE(manager->rawHeroLives.empty());
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
