// The lobby's buttons driven by clicks: the matching wait, stopping it, the
// battle loaded on top of the lobby, the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameSetup.h"
#include "data/VardelCloudSetting.h"
#include "engine/ui/Selectable.h"
#include "menu/lobby/LobbyFixture.h"

namespace {

// Every timing below is written relative to this wait, so the tests follow if its length changes.
constexpr double kWait = OnlineManager::kMatchingSeconds;

// True only while the load is still running; once the loader is done, the tests look at the loaded
// scenes instead.
bool battleAsked() {
  LoadingManager* lm = LoadingManager::Instance();
  return lm->IsLoading() && lm->_currentSceneIndex == LoadingManager::kSceneTwoTeam;
}

TEST_F(LobbyTest, MatchWaitsThenLoadsTheBattleOnTopOfTheLobbyAsStageSixNormal) {
  bootLobby();
  // Stage and mode start at values the battle must not get, so the checks at the end show that the
  // match itself set them.
  GameSetup::stageSelect(2);
  GameSetup::gameMode = GameMode::arena;
  const int loadsBefore = loadsDone;
  ASSERT_TRUE(clickButton("ButtonMatch"));
  EXPECT_EQ(shown(), kMatchingPanel);
  EXPECT_TRUE(lobby().IsMatching());
  // A second press (the button is hidden, but a caller may still ask) does not restart the wait.
  runSeconds(2);
  lobby().ClickMatch();
  // This brings the time since the first press to kWait - 0.3, and the next run to kWait + 0.2.
  // Had the second press restarted the wait, only kWait - 1.8 would have passed by then and
  // battleAsked() would fail.
  runSeconds(kWait - 2 - 0.3);
  EXPECT_FALSE(LoadingManager::Instance()->IsLoading()) << "loaded before the wait was over";
  // Still the old stage: the battle's setup is written when the wait ends, not when match is
  // pressed.
  EXPECT_EQ(GameSetup::stageSelect(), 2);
  runSeconds(0.5);
  EXPECT_TRUE(battleAsked());
  EXPECT_FALSE(cam().activeSelf()) << "the lobby's camera stays on under the battle";
  waitForLoader();

  EXPECT_EQ(loadedIndices(), (std::vector<int>{LobbyScene::kBuildIndex, LoadingManager::kSceneTwoTeam}));
  // The battle is added without becoming the active scene, although the loader already counts it
  // as the current one.
  EXPECT_EQ(world->scenes().activeScene().buildIndex, LobbyScene::kBuildIndex);
  EXPECT_EQ(LoadingManager::Instance()->_currentSceneIndex, LoadingManager::kSceneTwoTeam);
  EXPECT_EQ(loadsDone, loadsBefore + 1) << "the battle is told once that its scene is ready";
  EXPECT_EQ(stageAtBattle, OnlineManager::kBattleStage);
  EXPECT_EQ(modeAtBattle, GameMode::normal);
  // Stage 6 has no curve of its own: one of the default pool, not stage 2's.
  const auto& pool = VardelCloudSetting::Instance().levelProgressDefault;
  EXPECT_NE(std::find(pool.begin(), pool.end(), GameSetup::CurrentLevelProgress), pool.end());
  EXPECT_FALSE(cam().activeSelf());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LobbyTest, StopCancelsTheWaitAndMatchAgainWaitsAFreshWait) {
  bootLobby();
  ASSERT_TRUE(clickButton("ButtonMatch"));
  runSeconds(kWait - 2);
  ASSERT_TRUE(clickButton("ButtonStop"));
  EXPECT_EQ(shown(), kLobbyButtons);
  EXPECT_FALSE(lobby().IsMatching());
  // About 2 s were left when stop was pressed. Running longer than a whole wait rules out both
  // that remainder and a wait begun anew by the stop.
  runSeconds(kWait + 2);
  EXPECT_FALSE(LoadingManager::Instance()->IsLoading());
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LobbyScene::kBuildIndex}));
  EXPECT_TRUE(cam().activeSelf());

  // Reward does nothing; the record toggle only flips.
  ASSERT_TRUE(clickButton("ButtonReward"));
  EXPECT_FALSE(lobby().IsRecord());
  mouse().click(lobby().Record->gameObject());
  EXPECT_TRUE(lobby().IsRecord());
  EXPECT_EQ(shown(), kLobbyButtons);
  EXPECT_FALSE(LoadingManager::Instance()->IsLoading());

  ASSERT_TRUE(clickButton("ButtonMatch"));
  // The tolerance covers the frames the click itself takes; 0.2 s is four of them.
  EXPECT_NEAR(lobby().MatchingSecondsLeft(), kWait, 0.2);
  // A wait resumed from the stopped one would have had only about 2 s left and would be loading by
  // now. The next second takes the time past kWait, where the load must have begun.
  runSeconds(kWait - 0.5);
  EXPECT_FALSE(LoadingManager::Instance()->IsLoading()) << "the second wait was not a fresh one";
  runSeconds(1);
  EXPECT_TRUE(battleAsked());
  waitForLoader();
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LobbyScene::kBuildIndex, LoadingManager::kSceneTwoTeam}));
}

TEST_F(LobbyTest, TheCountdownShowsTheWholeSecondsLeft) {
  bootLobby();
  ASSERT_TRUE(clickButton("ButtonMatch"));
  EXPECT_EQ(lobby().MatchingCountdown->text(), "6");
  // With a 6 s wait, 2.5 s leave about 3.5, which counts up to the 4 expected here.
  runSeconds(2.5);
  EXPECT_EQ(lobby().MatchingCountdown->text(), "4");
}

TEST_F(LobbyTest, ExitLoadsTheMenuInPlaceOfTheLobby) {
  bootLobby();
  ASSERT_TRUE(clickButton("ButtonExit"));
  waitForLoader();
  // Only the menu is left: this load replaces the lobby, where the battle's load stacks on top of
  // it.
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LoadingManager::kSceneMenu}));
  EXPECT_EQ(LoadingManager::Instance()->_currentSceneIndex, LoadingManager::kSceneMenu);
}

TEST_F(LobbyTest, ABattleThatCannotLoadLeavesThePlayerInTheLobby) {
  // The battle's index is never registered, so the load is asked for as usual but has no scene to
  // bring.
  bootLobby({1920, 1080}, false, /*withBattle=*/false);
  ASSERT_TRUE(clickButton("ButtonMatch"));
  runSeconds(kWait + 0.2);
  waitForLoader();
  runSeconds(0.2);
  // The camera goes off when the battle is asked for, so after a failed load it has to come back
  // on, with the buttons in place of the matching panel.
  EXPECT_TRUE(cam().activeSelf());
  EXPECT_EQ(shown(), kLobbyButtons);
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LobbyScene::kBuildIndex}));
  EXPECT_FALSE(problems.empty()) << "the failed load is logged";
}

// Releasing space leaves for the menu, from the lobby and from the battle on
// top of it, in development builds only.
TEST_F(LobbyTest, TheSpaceKeyLeavesOnlyInDevelopmentBuilds) {
  bootLobby();
  releaseSpace();
  runSeconds(0.2);
#ifdef VARDEL_DEV
  EXPECT_TRUE(LoadingManager::Instance()->IsLoading());
  waitForLoader();
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LoadingManager::kSceneMenu}));

  // The second half needs the lobby again, this time with a battle on top, to show that one key
  // press removes both scenes.
  LoadingManager::Instance()->LoadScene(LobbyScene::kBuildIndex);
  waitForLoader();
  ASSERT_TRUE(clickButton("ButtonMatch"));
  runSeconds(kWait + 0.2);
  waitForLoader();
  ASSERT_EQ(loadedIndices(), (std::vector<int>{LobbyScene::kBuildIndex, LoadingManager::kSceneTwoTeam}));
  // The lobby's camera is off under the battle, yet the key still has to work.
  releaseSpace();
  waitForLoader();
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LoadingManager::kSceneMenu}));
#else
  // The frames run since the release would have let a load start, so its absence means the key was
  // ignored.
  EXPECT_FALSE(LoadingManager::Instance()->IsLoading());
  EXPECT_EQ(loadedIndices(), (std::vector<int>{LobbyScene::kBuildIndex}));
#endif
}

}  // namespace
