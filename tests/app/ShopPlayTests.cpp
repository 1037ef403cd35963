// The shop in the whole game, played through the input layer: a returning
// player opens the shop from the menu's button, goes through its tabs,
// watches the gem video (the local network's full-screen test ad), and finds
// the gems on the wallet's counter; the second video of the cycle pays 10
// more and leaves the five-hour countdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/boards/PopupShop.h"
#include "menu/counters/Gem.h"
#include "menu/shop/GemShopItem.h"
#include "services/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/MobileAdsMediation.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

using test_support::shownPopup;
constexpr double kDt = 0.05;

std::string gemCounterText(eng::World& world) {
  for (Gem* counter : world.findObjectsOfType<Gem>())
    if (counter->gameObject().activeInHierarchy() && counter->text) return counter->text->text();
  return "<no gem counter>";
}

TEST(ShopPlay, TheGemVideoWatchedFromTheShopPaysItsGemsOntoTheCounter) {
  testing_support::LogCapture log;
  eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
  eng::World world;
  ASSERT_TRUE(game_boot::drawOffscreen(world, 1280, 720));
  test_support::Mouse mouse{world};
  mouse.dt = kDt;
  auto wait = [&](const std::function<bool()>& done, int frames = 200) {
    return game_boot::run(world, done, frames, kDt);
  };

  world.prefs().setInt("fistPlay", 1);  // a returning player: the start screen leads to the menu
  LoadingManager* lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(3);
  lm->TapToContinue();
  ASSERT_TRUE(wait([&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }, 600));
  // The remote settings switch rewarded ads on and the first one loads.
  AdManager* ads = AdManager::Instance();
  ASSERT_TRUE(ads);
  ads::LocalAdNetwork* net = ads::LocalAdNetwork::Instance();
  ASSERT_TRUE(net);
  ASSERT_TRUE(wait([&] {
    auto* mobile = ads->mobileAdsMediation.get();
    return ads->Isset && mobile && mobile->rewardedAds->_rewardedAd != nullptr;
  }));
  wait([] { return false; }, 10);
  PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups
  wait([] { return false; }, 10);

  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonShop"));
  ASSERT_TRUE(wait([] { return shownPopup<PopupShop>() != nullptr; }, 40));
  wait([] { return false; }, 10);
  PopupShop& shop = *shownPopup<PopupShop>();
  EXPECT_EQ(shop.shownTab(), 1) << "the menu's shop button opens the gems";
  for (int tab : {2, 4, 1}) {
    ASSERT_TRUE(mouse.click(shop.gameObject(), "ButtonTab" + std::to_string(tab)));
    EXPECT_EQ(shop.shownTab(), tab);
  }
  GemShopItemVideo& video = *shop.gameObject().getComponentInChildren<GemShopItemVideo>();
  ASSERT_TRUE(video.buttonWatchVideo->activeInHierarchy());

  const int before = GameDatas::Gem();
  for (int claim = 0; claim < 2; ++claim) {
    mouse.click(*video.buttonWatchVideo);
    ASSERT_TRUE(net->showing()) << claim;
    ASSERT_TRUE(wait([&] { return !net->showing(); }, 300)) << claim;  // the test ad ends by itself headless
    wait([] { return false; }, 4);
    if (claim == 0) {
      EXPECT_EQ(GameDatas::Gem(), before + 50);
      ASSERT_TRUE(wait([&] { return gemCounterText(world) == std::to_string(GameDatas::Gem()); }, 200))
          << gemCounterText(world) << " shown for " << GameDatas::Gem();
      // The next rewarded ad loads before the second video.
      ASSERT_TRUE(wait([&] { return ads->mobileAdsMediation->rewardedAds->_rewardedAd != nullptr; }, 300));
    }
  }
  EXPECT_EQ(GameDatas::Gem(), before + 110);
  EXPECT_FALSE(video.buttonWatchVideo->activeInHierarchy());
  EXPECT_EQ(video.titleText->text().substr(0, 3), "04:");
  ASSERT_TRUE(wait([&] { return gemCounterText(world) == std::to_string(GameDatas::Gem()); }, 200))
      << gemCounterText(world) << " shown for " << GameDatas::Gem();

  eng::Renderer& renderer = world.service<eng::Renderer>();
  renderer.setDrawing(true);
  world.step(0.0);
  EXPECT_TRUE(renderer.saveScreenshot(std::filesystem::temp_directory_path() / "vardel-shop-play.png"));
  renderer.setDrawing(false);
  for (const std::string& e : log.errors) ADD_FAILURE() << e;
  eng::app::forceReachability(-1);
}

}  // namespace
