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
#include "support/LogCapture.h"

namespace {

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

// Steps frames of 0.1 s (game time follows the time scale) until `done`.
bool run(eng::World& world, const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    world.step(0.1);
  }
  return done();
}

// Boots the app as main does and waits for the start screen's tap prompt.
LoadingManager* bootToTapPrompt(eng::World& world) {
  app::registerStartHooks(world);
  app::registerScenes(world);
  world.scenes().loadScene(0);
  LoadingManager* lm = LoadingManager::Instance();
  if (!lm) return nullptr;
  bool prompt = run(world, [&] { return lm->buttonTapContinute && lm->buttonTapContinute->gameObject().activeSelf(); },
                    200);
  return prompt ? lm : nullptr;
}

bool waveWaitingForCall() {
  auto* spawner = GamePlay_SpawnEnemies::Instance();
  return spawner && spawner->IsWaitingForCall();
}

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

  // The stage popup's part: stage 2, normal, no bonus; then the battle.
  GameSetup::stageSelect(2);
  GameSetup::gameLevel = GameLevel::normal;
  GameSetup::gameMode = GameMode::normal;
  GameSetup::bonus = 0;
  GameDatas::StageCurrent(2);
  lm->LoadScene(2);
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

TEST(GameFlow, TheFirstRunTapsIntoTheTutorialBattleOfStageOne) {
  testing_support::LogCapture log;
  GameSetup::stageSelect(1);  // as a fresh process starts
  eng::World world;
  LoadingManager* lm = bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  EXPECT_EQ(activeScene(world), 2);
  EXPECT_EQ(world.prefs().getInt("fistPlay"), 1);
  lm->TapToContinue();
  run(world, [] { return false; }, 50);
  EXPECT_TRUE(GamePlay_SpawnEnemies::Instance());
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
