// The local network's test ad in the whole game: the stage popup's ad start
// ("play_battle_x3") shows the full-screen test ad over the menu, drawn and
// saved ("vardel-test-ad-shot/test_ad.png" in the temporary folder, for a
// look); a click on the popup's play button beneath it does nothing; once
// its countdown is over it closes and the battle starts with the bonus gold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameBoot.h"
#include "battle/GamePlay_Data.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/stage/PopupSelectStage.h"
#include "services/AdManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/MobileAdsMediation.h"
#include "services/ads/TestAdOverlay.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

using test_support::shownPopup;

namespace fs = std::filesystem;
constexpr double kDt = 0.05;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

eng::Button* shownButton(eng::SceneObject& root, const std::string& name) {
  std::vector<eng::Button*> buttons;
  root.getComponentsInChildren(buttons);
  for (eng::Button* b : buttons)
    if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
  return nullptr;
}

TEST(TestAdShot, TheAdStartShowsTheTestAdOverTheMenuWhichKeepsTapsFromItThenTheBattleStartsWithTheBonus) {
  testing_support::LogCapture log;
  eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);
  test_support::Mouse mouse{world};
  mouse.dt = kDt;

  world.prefs().setInt("fistPlay", 1);  // a returning player: the start screen leads to the menu
  LoadingManager* lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(4);
  GameDatas::SetStarsStage(4, GameLevel::normal, 3);
  lm->TapToContinue();
  ASSERT_TRUE(game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600, kDt));

  // The remote settings switch rewarded ads on and the first one loads.
  AdManager* ads = AdManager::Instance();
  ASSERT_TRUE(ads);
  ads::LocalAdNetwork* net = ads::LocalAdNetwork::Instance();
  ASSERT_TRUE(net);
  ASSERT_TRUE(game_boot::run(
      world,
      [&] {
        auto* mobile = ads->mobileAdsMediation.get();
        return ads->Isset && ads->RewardEnabled && mobile && mobile->rewardedAds->_rewardedAd != nullptr;
      },
      200, kDt));

  game_boot::run(world, [] { return false; }, 10, kDt);
  PopupManager::Instance()->HideAllPopup();
  ASSERT_TRUE(mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonPlay"));
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupSelectStage>() != nullptr; }, 60, kDt));
  game_boot::run(world, [] { return false; }, 10, kDt);
  PopupSelectStage* popup = shownPopup<PopupSelectStage>();
  ASSERT_TRUE(popup);
  eng::Button* play = shownButton(popup->gameObject(), "ButtonPlay");
  ASSERT_TRUE(play);
  ASSERT_TRUE(mouse.click(popup->gameObject(), "ButtonPlayAd"));

  ASSERT_TRUE(net->showing());
  EXPECT_EQ(net->showing()->format(), ads::AdFormat::Rewarded);
  ads::TestAdOverlay* overlay = net->overlay.get();
  ASSERT_TRUE(overlay && overlay->isOpen());

  // The popup's play button beneath the ad hears nothing.
  mouse.click(play->gameObject());
  EXPECT_FALSE(lm->IsLoading());
  EXPECT_EQ(activeScene(world), 1);

  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-test-ad-shot";
  fs::create_directories(out);
  ASSERT_TRUE(renderer.saveScreenshot(out / "test_ad.png"));
  renderer.setDrawing(false);
  // The backdrop covers the menu in a near-black blue from edge to edge.
  for (auto [x, y] : {std::pair{8, 8}, std::pair{1270, 8}, std::pair{8, 710}, std::pair{1270, 710}}) {
    const eng::Color c = renderer.readPixel(x, y);
    EXPECT_LT(c.r + c.g + c.b, 0.45f) << x << "," << y;
  }
  EXPECT_FALSE(overlay->closeButton->interactable) << "the countdown is running";

  // The countdown runs out, the ad closes by itself (headless) and the battle
  // starts with four times the start gold.
  ASSERT_TRUE(game_boot::run(world, [&] { return !net->showing(); }, 200, kDt));
  EXPECT_FALSE(overlay->isOpen());
  ASSERT_TRUE(game_boot::run(
      world, [&] { return activeScene(world) == 2 && !lm->IsLoading() && GamePlay_Data::Instance(); }, 800, kDt));
  game_boot::run(world, [] { return false; }, 4, kDt);
  EXPECT_EQ(GamePlay_Data::Money(), 1800);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  eng::app::forceReachability(-1);
}

}  // namespace
