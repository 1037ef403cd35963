// The game as the app builds it: real scene builders, start hooks and
// transitions, from the start screen to the end of a battle.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupNotice.h"
#include "StageOneByTheHands.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "tutorial/TutorialManager.h"
#include "app/GameBoot.h"

namespace {

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

using game_boot::bootToTapPrompt;
using game_boot::run;
using game_boot::waveWaitingForCall;

// Nobody defends: every wave is called as soon as it can be, until the end.
bool letEveryWaveThrough(eng::World& world) {
  return run(world, [] {
    if (waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
    return GamePlay_Data::IsEndBattle;
  }, 20000);
}

TEST(GameFlow, FromTheMenuABattleOfStageTwoRunsToTheDefeatBoardAndPlaysAgain) {
  testing_support::LogCapture log;  // the whole run logs no error
  eng::World world;
  world.prefs().setInt("fistPlay", 1);  // not the first run: the menu comes first
  LoadingManager* lm = bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  EXPECT_EQ(activeScene(world), 1);
  lm->TapToContinue();

  game_boot::launchBattle(*lm, 2);
  ASSERT_TRUE(run(world, [&] { return activeScene(world) == 2 && waveWaitingForCall(); }, 400));
  const int lives = GamePlay_Data::Healthy();
  EXPECT_GT(lives, 0);
  EXPECT_GT(GamePlay_Data::Money(), 0);

  ASSERT_TRUE(letEveryWaveThrough(world));
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  run(world, [] { return false; }, 20);
  PopupDefeat* board = PopupManager::Instance()->InstantiatePopup<PopupDefeat>();
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->gameObject().activeInHierarchy());
  EXPECT_EQ(GameDatas::GetStarsStage(2, GameLevel::normal), 0);

  // Play again: the battle scene reloads and starts afresh, board gone.
  lm->ReLoadScene();
  EXPECT_FALSE(board->gameObject().activeInHierarchy());
  ASSERT_TRUE(run(world, [] { return waveWaitingForCall() && !GamePlay_Data::IsEndBattle; }, 400));
  EXPECT_EQ(GamePlay_Data::Healthy(), lives);
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0);
  ASSERT_TRUE(letEveryWaveThrough(world));
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A new player's first run: the tap leads into stage 1, whose waves wait for
// the tutorial (nothing is called while nobody touches anything); a player who
// follows the lessons and then lets every wave through ends on the defeat
// board, whose way out ends the tutorial.
TEST(GameFlow, TheFirstRunPlaysStageOneThroughItsWavesToAnEndBoard) {
  testing_support::LogCapture log;
  GameSetup::stageSelect(1);  // as a fresh process starts
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setDrawing(false);
  LoadingManager* lm = bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  EXPECT_EQ(activeScene(world), 2);
  EXPECT_EQ(world.prefs().getInt("fistPlay"), 1);
  lm->TapToContinue();
  ASSERT_TRUE(run(world, [] { return TutorialManager::Existing() && TutorialManager::Existing()->StepTus >= 1; }, 400));
  EXPECT_FALSE(GamePlay_SpawnEnemies::Instance()->CurrentMap()->buildTowerList.empty());
  run(world, [] { return false; }, 200);
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0) << "the waves wait for the tutorial";

  stage_one::Player player{world};
  ASSERT_TRUE(player.throughTheOpening());
  EXPECT_GT(GamePlay_Data::CountEnemies(), 0);
  ASSERT_TRUE(player.throughTheBuildLesson());
  // Every wave called as soon as it can be; the skill lesson's freeze answered.
  ASSERT_TRUE(run(world, [&] {
    player.assist();
    if (waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
    return GamePlay_Data::IsEndBattle;
  }, 20000));
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  run(world, [] { return false; }, 20);
  PopupDefeat* board = PopupManager::Instance()->InstantiatePopup<PopupDefeat>();
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->gameObject().activeInHierarchy());
  ASSERT_TRUE(board->confirmAction.has_value());
  EXPECT_EQ(board->confirmAction->Description, "lose");
  EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 0);
  EXPECT_EQ(GameDatas::StageCurrent(), 1);
  ASSERT_TRUE(test_support::Mouse{world}.click(board->gameObject(), "ButtonHome"));
  ASSERT_TRUE(run(world, [&] { return activeScene(world) == 1; }, 600));
  EXPECT_EQ(TutorialManager::Existing(), nullptr) << "leaving the board ends the tutorial";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Stage 11 ships its waves but no map: the player is told and taken back to
// the menu; nothing is stored.
TEST(GameFlow, AStageWithoutAMapGoesBackToTheMenuAndStoresNothing) {
  testing_support::LogCapture log;
  eng::World world;
  world.prefs().setInt("fistPlay", 1);
  LoadingManager* lm = bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  lm->TapToContinue();
  GameSetup::stageSelect(11);
  GameSetup::gameLevel = GameLevel::normal;
  GameSetup::gameMode = GameMode::normal;
  GameDatas::StageCurrent(11);
  lm->LoadScene(2);
  ASSERT_TRUE(run(world, [&] { return activeScene(world) == 2 && GamePlay_Data::IsEndBattle; }, 400));
  ASSERT_TRUE(run(world, [&] { return activeScene(world) == 1; }, 400));
  auto* notice = dynamic_cast<PopupNotice*>(PopupManager::Instance()->FindInstance(typeid(PopupNotice)));
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->gameObject().activeInHierarchy());
  EXPECT_EQ(notice->desText.rfind("Stage 11 ", 0), 0u) << notice->desText;
  EXPECT_EQ(GameDatas::GetStarsStage(11, GameLevel::normal), 0);
  EXPECT_EQ(GameDatas::StageCurrent(), 11);
  EXPECT_FALSE(log.errors.empty());
}

}  // namespace
