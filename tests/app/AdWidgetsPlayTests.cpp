// The interstitial button in the whole game: Home on the victory board asks
// the ad facade for an interstitial at the board's placement; once the
// pacing allows, the test ad comes over the way home with its close button
// held behind the filling ring, closes by itself (headless) and leaves the
// player in the menu. The ad with its ring is saved for a look
// ("vardel-ad-widgets-shot/interstitial.png" in the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "BattleWins.h"
#include "app/GameBoot.h"
#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "foundation/DateTime.h"
#include "foundation/LoadingManager.h"
#include "services/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/MobileAdsMediation.h"
#include "services/ads/TestAdOverlay.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

namespace fs = std::filesystem;
using battle_wins::kDt;
using test_support::shownPopup;

TEST(AdWidgetsPlay, HomeOnTheVictoryBoardAsksForAnInterstitialAtItsPlacement) {
  testing_support::LogCapture log;
  eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);
  test_support::Mouse mouse{world};
  mouse.dt = kDt;
  // The thank-you gift still waits: no reminder comes over the boards.
  GameDatas::timeThankYou(DateTime::now().addSeconds(86400));
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);

  AdManager* ads = AdManager::Instance();
  ASSERT_TRUE(ads);
  ads::LocalAdNetwork* net = ads::LocalAdNetwork::Instance();
  ASSERT_TRUE(net);
  game_boot::launchBattle(*lm, 3);
  ASSERT_TRUE(battle_wins::winBattle(world));
  game_boot::run(world, [] { return false; }, 40, kDt);  // stars and cells revealed
  PopupVictory* victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  ASSERT_TRUE(game_boot::run(
      world,
      [&] {
        auto* mobile = ads->mobileAdsMediation.get();
        return ads->Isset && ads->InterstitialEnabled && mobile && mobile->interAds->_interstitialAd != nullptr;
      },
      200, kDt));
  EXPECT_FALSE(net->showing());
  // However long the battle took, the pacing lets the next one through.
  ads->deltaInterstitial = ads->InterstitialInterval + ads->InterstitialShowFirstOffset + 1;

  ASSERT_TRUE(mouse.click(victory->gameObject(), "ButtonHome"));
  EXPECT_EQ(ads->_placeInter, "victory_home");
  ASSERT_TRUE(net->showing());
  EXPECT_EQ(net->showing()->format(), ads::AdFormat::Interstitial);
  EXPECT_LT(ads->deltaInterstitial, 1.0f) << "the pacing starts again";
  ads::TestAdOverlay* overlay = net->overlay.get();
  ASSERT_TRUE(overlay && overlay->isOpen());
  EXPECT_FALSE(overlay->closeButton->gameObject().activeInHierarchy()) << "held behind the ring";
  EXPECT_TRUE(overlay->closeDelay->circleImg->gameObject().activeInHierarchy());

  game_boot::run(world, [] { return false; }, 30, kDt);
  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-ad-widgets-shot";
  fs::create_directories(out);
  EXPECT_TRUE(renderer.saveScreenshot(out / "interstitial.png"));
  renderer.setDrawing(false);

  ASSERT_TRUE(game_boot::run(world, [&] { return !net->showing(); }, 200, kDt));
  ASSERT_TRUE(game_boot::run(
      world, [&] { return world.scenes().activeScene().buildIndex == 1 && !lm->IsLoading(); }, 600, kDt));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  eng::app::forceReachability(-1);
}

}  // namespace
