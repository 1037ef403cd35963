// The red dots of the menu's buttons, on the menu as the game builds it.
#include <gtest/gtest.h>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "foundation/EventDispatcher.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/boards/PopupTower.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/widgets/NoticeNode.h"

namespace {

// Boots the whole menu on a fresh store and compares the dots with the state of that store. The
// hero setters used here leave the dot alone until an event is posted, whereas setting the badges
// posts its own event.
class MenuRedDotsTest : public MenuShellTest {
 protected:
  // Drops listeners left by an earlier test, so that events posted here reach only the menu of
  // this one.
  MenuRedDotsTest() { EventDispatcher::SceneManager_sceneUnloaded({}); }
  // Looks the dot up anew on each call, so the result is still right after reloadMenu() has built
  // the menu again.
  eng::SceneObject& dotOf(const std::string& button) {
    eng::Transform* dot = menuButton(button).transform().find("RedDot");
    EXPECT_NE(dot, nullptr) << button;
    return dot->gameObject();
  }
};

TEST_F(MenuRedDotsTest, TheHeroButtonShowsADotWhileAnUnlockedHeroHasPointsToSpend) {
  freshStore();
  bootMenu();
  // Compared with HasNotice() rather than a fixed value, so the check does not depend on what the
  // fresh store grants.
  EXPECT_EQ(dotOf("ButtonHero").activeSelf(), PopupHeroSetup::HasNotice()) << "decided when the menu starts";
  // Every owned hero with its points spent.
  std::shared_ptr<HeroCloudData> hero;
  // One hero with a point left would keep the dot on, so all the unlocked ones are spent. The last
  // of them is kept for the steps below.
  for (const auto& h : ResourcesData::GetHeroDatabases()) {
    if (!h || !h->unlocked()) continue;
    GameDatas::SetHeroSkillLevel(h->heroID, "basic", 1);
    GameDatas::SetHeroSkillLevel(h->heroID, "main", 1);
    GameDatas::SetHeroLevel(h->heroID, 2);
    hero = h;
  }
  ASSERT_TRUE(hero);
  // The rest counts from zero: level 3 adds a point, main at 2 spends it, and level 4 adds
  // another.
  ASSERT_EQ(hero->upgradePoint(), 0);
  EventDispatcher::PostEvent(EventID::HeroUpgraded, hero->heroID);
  EXPECT_FALSE(dotOf("ButtonHero").activeSelf());

  GameDatas::SetHeroLevel(hero->heroID, 3);  // one point to spend
  EXPECT_FALSE(dotOf("ButtonHero").activeSelf()) << "decided again only after its events";
  EventDispatcher::PostEvent(EventID::HeroUpgraded, hero->heroID);
  EXPECT_TRUE(dotOf("ButtonHero").activeSelf());

  GameDatas::SetHeroSkillLevel(hero->heroID, "main", 2);  // spent
  EventDispatcher::PostEvent(EventID::HeroSkillLevelUpgraded, hero->heroID);
  EXPECT_FALSE(dotOf("ButtonHero").activeSelf());

  // Back in the menu after a battle, the dot decides again from the store.
  GameDatas::SetHeroLevel(hero->heroID, 4);
  // No event is posted after level 4, so only the dot's decision at the menu's start can show it.
  reloadMenu();
  EXPECT_TRUE(dotOf("ButtonHero").activeSelf());
}

TEST_F(MenuRedDotsTest, TheTowerButtonShowsADotWhileTheBadgesPayAnOwnedTowersNextAbility) {
  freshStore();
  bootMenu();
  std::shared_ptr<TowerDatabase> tower;
  for (const auto& t : ResourcesData::GetTowerDatabases())
    if (t && t->unlocked() && !t->priceUpgradeAbilities.empty()) tower = t;
  ASSERT_TRUE(tower);
  // The current skill level is the index of the next ability's price.
  const int price = tower->priceUpgradeAbilities[static_cast<size_t>(tower->skillLevel())];
  // One badge short must hide the dot, which holds as long as no other owned tower has a cheaper
  // next ability.
  GameDatas::Badges(price - 1);
  EXPECT_FALSE(dotOf("ButtonTower").activeSelf());
  GameDatas::Badges(price);  // posts the badges' change
  EXPECT_TRUE(dotOf("ButtonTower").activeSelf());
  GameDatas::Badges(0);
  EXPECT_FALSE(dotOf("ButtonTower").activeSelf());
  EXPECT_FALSE(PopupTower::HasNotice());
}

}  // namespace
