// The shop in the menu scene, played by clicks: which tab a showing opens
// and how the tab buttons switch pages, the hint after closing, and the gem
// video: two claims a cycle (the second paying 10 more), the five-hour
// cooldown and its countdown on a hand-moved device clock, gems only for a
// video watched to the end, and the red dots.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "engine/core/AppServices.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/popups/PopupNotice.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/boards/PopupShop.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/shop/GemShopItem.h"
#include "menu/shop/ItemShopItem.h"
#include "menu/widgets/NoticeNode.h"
#include "services/AdManager.h"

namespace {

class ShopTest : public MenuShellTest {
 protected:
  ShopTest() {
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    AdManager::pushNotice = [this](const std::string& text) { adNotices.push_back(text); };
  }
  ~ShopTest() override {
    world.reset();
    AdManager::pushNotice = nullptr;
    eng::app::forceReachability(-1);
  }

  // The menu with the ad service; the base network keeps the rewarded
  // completion, which the test calls as the video's end.
  void bootWithAds() {
    bootMenu();
    eng::SceneObject& o = world->createObject("Ads");
    ad = &o.addComponent<AdMediation>();
    ads = &o.addComponent<AdManager>();
    ads->AdController = ad;
    world->step();
  }
  PopupShop& open(std::any data = {}) {
    PopupShop* shop = manager().ShowImmediately<PopupShop>(std::move(data));
    EXPECT_NE(shop, nullptr);
    run(0.3);
    return *shop;
  }
  GemShopItemVideo& video(PopupShop& shop) {
    GemShopItemVideo* v = shop.gameObject().getComponentInChildren<GemShopItemVideo>(true);
    EXPECT_NE(v, nullptr);
    return *v;
  }
  // Taps the watch button and plays the video to its end with `watched`.
  void watch(GemShopItemVideo& v, bool watched = true) {
    ad->rewardSuccess = nullptr;
    click(*v.buttonWatchVideo->getComponent<eng::Button>());
    ASSERT_TRUE(ad->rewardSuccess) << "no video was asked for";
    auto done = std::move(ad->rewardSuccess);
    ad->rewardSuccess = nullptr;
    done(watched);
    world->step();
  }
  static std::vector<bool> shownPages(const PopupShop& shop) {
    std::vector<bool> shown;
    for (const auto& h : shop.tabs) shown.push_back(h && h->activeSelf());
    return shown;
  }
  static std::vector<int> buttonLooks(const PopupShop& shop) {
    std::vector<int> looks;
    for (const auto& h : shop.buttons) looks.push_back(h ? h->Index() : -9);
    return looks;
  }
  static bool dotShown(const PopupShop& shop, size_t i) {
    return i < shop.tabNotices.size() && shop.tabNotices[i] && shop.tabNotices[i]->gameObject().activeSelf();
  }
  // Every free item at its cap: none can be claimed.
  static void fillFreeItems() {
    for (ItemID id : shop_item_offers::FreeOffers())
      if (auto item = ResourcesData::GetItemDatabase(id)) item->quantity(item->maxUsed);
  }

  AdMediation* ad = nullptr;
  AdManager* ads = nullptr;
  std::vector<std::string> adNotices;
};

TEST_F(ShopTest, ItsDataPicksTheTabAndTheTabButtonsSwitchPages) {
  bootWithAds();
  struct Case {
    std::any data;
    int tab;
  } cases[] = {{{}, 2}, {std::any(1), 1}, {std::any(4), 4}, {std::any(std::string("4")), 2}, {std::any(2), 2}};
  for (const Case& c : cases) {
    PopupShop& shop = open(c.data);
    EXPECT_EQ(shop._tab, c.tab);
    EXPECT_EQ(shop.shownTab(), c.tab);
    ASSERT_EQ(shop.tabs.size(), 4u);
    EXPECT_EQ(shownPages(shop), (std::vector<bool>{c.tab == 1, c.tab == 2, false, c.tab == 4})) << c.tab;
    std::vector<int> looks(4, 1);
    looks[static_cast<size_t>(c.tab - 1)] = 0;
    EXPECT_EQ(buttonLooks(shop), looks) << c.tab;
    shop.HidePopup();
    run(0.3);
  }
  PopupShop& shop = open(std::any(2));
  EXPECT_EQ(shop.dicItem, (std::map<std::string, int>{{"Gems", 1}, {"Crystals", 2}, {"Items", 4}}));
  click(named(shop, "ButtonTab1"));
  EXPECT_EQ(shownPages(shop), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(buttonLooks(shop), (std::vector<int>{0, 1, 1, 1}));
  click(named(shop, "ButtonTab4"));
  EXPECT_EQ(shownPages(shop), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(shop._tab, 2) << "only a showing sets the tab the hint follows";

  // The third tab has no page: a notice, and the page stays.
  click(named(shop, "ButtonTab3"));
  run(0.3);
  PopupNotice* notice = live<PopupNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->desText, "Coming Soon!");
  EXPECT_EQ(shop.shownTab(), 4);
  notice->HidePopup();
  run(0.3);

  shop.SelectTab(std::string("Crystals"));
  EXPECT_EQ(shownPages(shop), (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(problems.empty()) << problems.front();
  shop.SelectTab(std::string("Pearls"));
  EXPECT_EQ(shownPages(shop), (std::vector<bool>{false, true, false, false})) << "an unknown page changes nothing";
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Pearls"), std::string::npos) << problems[0];
}

// The items tab and the shop tab share the menu's shop button; pointing the
// items hint elsewhere tells the two apart.
TEST_F(ShopTest, ClosingAfterTheItemsTabPointsTheHintAtTheItems) {
  bootWithAds();
  eng::Transform& tower = menuButton("ButtonTower").transform();
  for (HintPopup& h : menu().MenuHint)
    if (h.UiReferencel == UiMenuReferenceButtton::Item) h.Target = tower;
  eng::Transform& hints = *menu().hintBoardParent;
  for (int tab : {4, 1, 2}) {
    PopupShop& shop = open(std::any(tab));
    if (tab == 4) click(named(shop, "ButtonTab1"));  // a tab button does not move the hint
    shop.HidePopup();
    run(0.3);
    ASSERT_GT(hints.childCount(), 0);
    eng::Transform& pointer = *hints.child(hints.childCount() - 1);
    run(1);
    const char* expected = tab == 4 ? "ButtonTower" : "ButtonShop";
    EXPECT_NEAR(pointer.position().x, menuButton(expected).transform().position().x, 1) << tab;
    EXPECT_NEAR(pointer.position().y, menuButton(expected).transform().position().y, 1) << tab;
  }
}

TEST_F(ShopTest, TheGemVideoPaysTwiceACycleThenWaitsFiveHoursOnTheDeviceClock) {
  bootWithAds();
  fillFreeItems();
  PopupShop& shop = open(std::any(1));
  GemShopItemVideo& v = video(shop);
  EXPECT_EQ(v.bonus, 50);
  EXPECT_EQ(v.max, 2);
  const std::string gem = TextIcon::gem;
  // A fresh install can claim at once.
  EXPECT_TRUE(v.buttonWatchVideo->activeInHierarchy());
  EXPECT_EQ(v.titleText->text(), "Free");
  EXPECT_EQ(v.watchVideoText->text(), "Watch (0/2)");
  EXPECT_EQ(v.gemText->text(), gem + " 50");
  EXPECT_TRUE(dotShown(shop, 0));
  EXPECT_TRUE(PopupShop::HasNotice());

  const int gems = GameDatas::Gem();
  watch(v);
  EXPECT_EQ(GameDatas::Gem(), gems + 50);
  EXPECT_EQ(GameDatas::countClaimVideoGemShop(), 1);
  EXPECT_EQ(v.watchVideoText->text(), "Watch (1/2)");
  EXPECT_EQ(v.gemText->text(), gem + " 60");
  watch(v);
  EXPECT_EQ(GameDatas::Gem(), gems + 110) << "the second claim pays 10 more";
  EXPECT_EQ(GameDatas::countClaimVideoGemShop(), 0);
  const DateTime claimedAt = DateTime::now();
  EXPECT_EQ(GameDatas::timeTargetWatchVideoGemShop(), claimedAt.addSeconds(5 * 3600));
  EXPECT_FALSE(v.buttonWatchVideo->activeInHierarchy());
  EXPECT_EQ(v.titleText->text(), "04:59:59");
  EXPECT_EQ(v.gemText->text(), gem + " 50");
  EXPECT_FALSE(dotShown(shop, 0));
  EXPECT_FALSE(PopupShop::HasNotice());
  // The button is gone: a third request asks for no video.
  v.WatchVideo();
  EXPECT_FALSE(ad->rewardSuccess);

  // Each real second reads the device clock again.
  advanceClock(2);
  run(1.05);
  EXPECT_EQ(v.titleText->text(), "04:59:58");
  // The player sets the clock back an hour: the wait grows with it.
  advanceClock(-3600);
  run(1.05);
  EXPECT_EQ(v.titleText->text(), "05:59:58");
  advanceClock(3600);

  // A restart keeps the cooldown.
  bootWithAds();
  fillFreeItems();
  PopupShop& again = open(std::any(1));
  GemShopItemVideo& v2 = video(again);
  EXPECT_FALSE(v2.buttonWatchVideo->activeInHierarchy());
  EXPECT_FALSE(PopupShop::HasNotice());
  advanceClock(5 * 3600 - 3);  // one second before the end
  run(1.05);
  EXPECT_EQ(v2.titleText->text(), "00:00:01");
  EXPECT_FALSE(v2.buttonWatchVideo->activeInHierarchy());
  advanceClock(1);
  run(1.05);
  EXPECT_FALSE(v2.buttonWatchVideo->activeInHierarchy()) << "at the very end the cooldown is not over yet";
  advanceClock(1);
  run(1.05);
  EXPECT_TRUE(v2.buttonWatchVideo->activeInHierarchy());
  EXPECT_EQ(v2.titleText->text(), "Free");
  EXPECT_EQ(v2.watchVideoText->text(), "Watch (0/2)");
  EXPECT_TRUE(dotShown(again, 0));
  EXPECT_TRUE(PopupShop::HasNotice());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShopTest, TheCountdownRunsOnRealTimeWhileTheGameIsFrozenAndAClockSetForwardEndsIt) {
  bootWithAds();
  PopupShop& shop = open(std::any(1));
  GemShopItemVideo& v = video(shop);
  watch(v);
  watch(v);
  world->setTimeScale(0);
  advanceClock(3600);
  run(1.05);
  EXPECT_EQ(v.titleText->text(), "04:00:00");
  advanceClock(6 * 3600);
  run(1.05);
  EXPECT_TRUE(v.buttonWatchVideo->activeInHierarchy());
  EXPECT_EQ(v.titleText->text(), "Free");
  world->setTimeScale(1);
}

// Gems only for a video watched to the end: a video cut short, a network
// that has none (the facade answers false at once) and no connection pay
// nothing and leave the cycle where it was.
TEST_F(ShopTest, OnlyAWatchedVideoPaysGems) {
  struct Case {
    const char* what;
    bool watched;
    bool network;
    bool online;
    const char* notice;
  } cases[] = {
      {"cut short", false, true, true, nullptr},
      {"no network", true, false, true, "notice_adsNotReady"},
      {"offline", true, true, false, "notice_noInternet"},
  };
  for (const Case& c : cases) {
    freshStore();
    bootWithAds();
    eng::app::forceReachability(c.online ? static_cast<int>(eng::Reachability::ViaLocalAreaNetwork) : 0);
    if (!c.network) ads->AdController = {};
    PopupShop& shop = open(std::any(1));
    GemShopItemVideo& v = video(shop);
    adNotices.clear();
    problems.clear();
    const int gems = GameDatas::Gem();
    if (c.network && c.online) {
      watch(v, c.watched);
    } else {
      click(*v.buttonWatchVideo->getComponent<eng::Button>());
      EXPECT_FALSE(ad->rewardSuccess) << c.what;
    }
    EXPECT_EQ(GameDatas::Gem(), gems) << c.what;
    EXPECT_EQ(GameDatas::countClaimVideoGemShop(), 0) << c.what;
    EXPECT_TRUE(v.buttonWatchVideo->activeInHierarchy()) << c.what;
    EXPECT_EQ(v.watchVideoText->text(), "Watch (0/2)") << c.what;
    if (c.notice) {
      ASSERT_EQ(adNotices.size(), 1u) << c.what;
      EXPECT_EQ(adNotices[0], language::LanguageManager::GetText(c.notice)) << c.what;
    } else {
      EXPECT_TRUE(adNotices.empty()) << c.what;
    }
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
  }
}

// A change of the ads lets the watch button take taps only while a video can
// be shown, without the offline notice.
TEST_F(ShopTest, AnAdsChangeSetsWhetherTheWatchButtonTakesTaps) {
  bootWithAds();
  eng::Button& button = *video(open(std::any(1))).buttonWatchVideo->getComponent<eng::Button>();
  for (bool online : {false, true, false}) {
    eng::app::forceReachability(online ? static_cast<int>(eng::Reachability::ViaLocalAreaNetwork) : 0);
    EventDispatcher::PostEvent(EventID::AdsChanged);
    EXPECT_EQ(button.interactable, online);
  }
  EXPECT_TRUE(adNotices.empty()) << adNotices.front();
}

TEST_F(ShopTest, TheItemsTabDotFollowsTheFreeItems) {
  bootWithAds();
  fillFreeItems();
  PopupShop& shop = open(std::any(2));
  EXPECT_FALSE(dotShown(shop, 1));
  auto item = ResourcesData::GetItemDatabase(shop_item_offers::FreeOffers().front());
  ASSERT_TRUE(item);
  item->quantity(0);  // posts the change the dot listens to
  EXPECT_TRUE(dotShown(shop, 1));
  EXPECT_TRUE(PopupShop::HasNotice());
  item->quantity(item->maxUsed);
  EXPECT_FALSE(dotShown(shop, 1));
}

TEST_F(ShopTest, ACrystalOfferShowsAndPaysItsBonus) {
  bootMenu();
  eng::SceneObject& o = eng::createUiObject("CrystalOffer", &menu().transform());
  eng::Text& text = popup_layout::label(o.transform(), "CrystalText", {0, 0}, {200, 60}, 30);
  CrystalShopItemBase& offer = o.addComponent<CrystalShopItemBase>();
  offer.crystalText = text;
  offer.bonus = 25;
  offer.UpdateBonus();
  EXPECT_EQ(text.text(), TextIcon::crystal + " 25");
  const int crystals = GameDatas::Crystal();
  offer.ClaimReward();
  EXPECT_EQ(GameDatas::Crystal(), crystals + 25);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
