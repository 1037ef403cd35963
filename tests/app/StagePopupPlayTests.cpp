// The stage popup played through the input layer, in the whole game: from
// the menu's play button to a battle at the difficulty picked, with the
// start gold of the plain start and of the ad-bonus start, and a stage whose
// battle is not made yet answered with the notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/GamePlay_Data.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupNotice.h"
#include "menu/stage/MapInfomation.h"
#include "menu/stage/PopupSelectStage.h"
#include "services/AdManager.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"

namespace {

using test_support::shownPopup;

constexpr double kDt = 0.05;

using test_support::Mouse;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

class StagePopupPlay : public ::testing::Test {
 protected:
  StagePopupPlay() {
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    eng::Renderer& renderer = world.service<eng::Renderer>();
    EXPECT_TRUE(renderer.open(world, true, 1280, 720));
    renderer.setDrawing(false);
    world.prefs().setInt("fistPlay", 1);
  }
  ~StagePopupPlay() override { eng::app::forceReachability(-1); }

  bool inMenu() {
    return game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600, kDt);
  }
  // The menu's play button, the popups of the menu's arrival put away first.
  PopupSelectStage* openFromMenu() {
    game_boot::run(world, [] { return false; }, 10, kDt);
    PopupManager::Instance()->HideAllPopup();
    if (!mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonPlay")) return nullptr;
    game_boot::run(world, [] { return shownPopup<PopupSelectStage>() != nullptr; }, 40, kDt);
    game_boot::run(world, [] { return false; }, 10, kDt);  // the rewards come in
    return shownPopup<PopupSelectStage>();
  }
  bool battleStarted() {
    return game_boot::run(world,
                          [&] { return activeScene(world) == 2 && !lm->IsLoading() && GamePlay_Data::Instance(); },
                          800, kDt);
  }

  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = nullptr;
  Mouse mouse{world};
};

TEST_F(StagePopupPlay, FromTheMenuToBattlesAtTheDifficultyPickedWithAndWithoutTheAdBonus) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(4);
  GameDatas::SetStarsStage(4, GameLevel::normal, 3);
  lm->TapToContinue();
  ASSERT_TRUE(inMenu());

  // The plain start at hard: hard's lives, the stage's own start gold.
  PopupSelectStage* popup = openFromMenu();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->_stage, 4);
  ASSERT_TRUE(mouse.click(popup->gameObject(), "hard"));
  EXPECT_EQ(popup->mapInfomation->levelItem->gameLevel, GameLevel::hard);
  ASSERT_TRUE(mouse.click(popup->gameObject(), "ButtonPlay"));
  ASSERT_TRUE(battleStarted());
  EXPECT_EQ(GameSetup::stageSelect(), 4);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
  game_boot::run(world, [] { return false; }, 4, kDt);
  EXPECT_EQ(GamePlay_Data::Healthy(), 10);
  EXPECT_EQ(GamePlay_Data::Money(), 450);

  // Back home; with rewarded ads not switched on by the remote settings the
  // ad start is granted at once: four times the start gold.
  lm->LoadScene(LoadingManager::kSceneMenu);
  ASSERT_TRUE(inMenu());
  world.createObject("Ads").addComponent<AdManager>();
  popup = openFromMenu();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(mouse.click(popup->gameObject(), "ButtonPlayAd"));
  ASSERT_TRUE(battleStarted());
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal) << "the popup opened on normal again";
  game_boot::run(world, [] { return false; }, 4, kDt);
  EXPECT_EQ(GamePlay_Data::Money(), 1800);
  EXPECT_EQ(GameSetup::bonus, 0) << "the battle has used the bonus up";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(StagePopupPlay, TheMenuPlayButtonPastTheLastBattleMapSaysItIsComing) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(11);
  lm->TapToContinue();
  ASSERT_TRUE(inMenu());
  PopupSelectStage* popup = openFromMenu();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->_stage, 11);
  ASSERT_TRUE(mouse.click(popup->gameObject(), "ButtonPlay"));
  game_boot::run(world, [] { return false; }, 20, kDt);
  auto* notice = dynamic_cast<PopupNotice*>(PopupManager::Instance()->FindInstance(typeid(PopupNotice)));
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->desText, "Comming soon!");
  EXPECT_EQ(activeScene(world), 1);
  EXPECT_FALSE(lm->IsLoading());
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
