/*
 * Drives the menu's boards through the real UI: each is opened through the popup manager, then
 * worked by simulated clicks on its named buttons. One test walks a table of boards in two
 * languages; the other follows the star rating from no mark to its outcome. Both lean on the
 * fixture's run and click to step the world, so state is read only after the popups have had
 * frames to react.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/AppServices.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/boards/PopupQuest.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupShop.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupThankYou.h"
#include "menu/boards/PopupTower.h"
#include "menu/shell/MenuShellFixture.h"

namespace {

using BoardShellsTest = MenuShellTest;

// Every board opens with its title in the player's language and closes from
// its close button.
TEST_F(BoardShellsTest, BoardsShowTheirTitleAndCloseFromTheirButton) {
  struct Case {
    // The board's type is a template argument, so each row wraps its own call in a lambda; the
    // derived pointer converts to Popup*.
    std::function<Popup*(PopupManager&)> open;
    const char* english;
    const char* french;
  } cases[] = {
      {[](PopupManager& m) { return m.ShowImmediately<PopupHeroSetup>(); }, "Heroes", "Héros"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupTower>(); }, "Towers", "Tours"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupShop>(); }, "Shop", "Boutique"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupDailyGift>(); }, "Daily gift", "Cadeau du jour"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupAdsReward>(); }, "Video rewards", "Récompenses vidéo"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupQuest>(); }, "Quests", "Quêtes"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupFeedback>(); }, "Feedback", "Votre avis"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupRate>(); }, "Rate the game", "Notez le jeu"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupStickman>(); }, "Stick-man", "Bonhomme bâton"},
      {[](PopupManager& m) { return m.ShowImmediately<PopupThankYou>(); }, "Thank you!", "Merci !"},
  };
  bootMenu();
  for (const char* lang : {"English", "French"}) {
    // The menu is booted once, before this loop, so the French pass also checks that boards follow
    // a language change without a rebuilt menu.
    language::LanguageManager::language(lang);
    for (const Case& c : cases) {
      Popup* p = c.open(manager());
      ASSERT_NE(p, nullptr) << c.english;
      run(0.3);
      // Wrapping lang in std::string compares the text; two bare const char* would compare
      // addresses.
      EXPECT_EQ(textOf(*p, "Panel/Ribbon/Title"), std::string(lang) == "English" ? c.english : c.french);
      click(named(*p, "ButtonClose"));
      run(0.3);
      // p is read after closing, so a closed board must be deactivated, not destroyed.
      EXPECT_FALSE(p->gameObject().activeSelf()) << c.english;
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(BoardShellsTest, RateStarsThenOkSendsLowMarksToFeedback) {
  struct Case {
    int stars;
    bool rated;
  } cases[] = {{3, false}, {4, true}, {5, true}};
  // High marks open the store page: logged only, never handed to a browser.
  const bool wasHeadless = eng::app::headless();
  eng::app::setHeadless(true);
  for (const Case& c : cases) {
    // A new world per row keeps an earlier row's feedback popup out of the next check. The data
    // folder is not emptied, though, so the unrated row comes first, before any row that sets
    // rateOnStore.
    bootMenu();
    PopupRate* rate = manager().ShowImmediately<PopupRate>();
    run(0.3);
    EXPECT_EQ(rate->star, 0);
    EXPECT_FALSE(rate->buttonOK->activeSelf()) << "no OK before a star";
    click(named(*rate, "Star" + std::to_string(c.stars)));
    ASSERT_EQ(rate->star, c.stars);
    // Star names count from 1 and starObjs from 0: with 3 stars, indices 0 to 2 are lit, 3 and 4
    // are not.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->starObjs[i]->activeSelf(), i < c.stars) << c.stars << " stars, " << i;
    click(*rate->buttonOK->getComponent<eng::Button>());
    run(0.3);
    EXPECT_EQ(GameDatas::rateOnStore(), c.rated) << c.stars;
    EXPECT_EQ(isShown<PopupFeedback>(), !c.rated) << c.stars;
  }
  // Back to no stars: no OK.
  PopupRate* rate = manager().ShowImmediately<PopupRate>();
  run(0.3);
  rate->SetStar(2);
  rate->SetStar(0);
  EXPECT_FALSE(rate->buttonOK->activeSelf());
  eng::app::setHeadless(wasHeadless);
}

}  // namespace
