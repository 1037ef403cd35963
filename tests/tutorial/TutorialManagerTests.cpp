/*
 * Checks the tutorial manager's lifetime, the order of its steps and its hand-over to the end of
 * the battle. One fixture installs a manager that only records step numbers, so a test can drive
 * the order by hand; the other runs the real steps by advancing the world's time. Both replace end
 * boards with lists, and the tests run the stored action's Callback as the board would, which
 * removes the manager. Mode, stage, hooks and preferences are static state, so the fixtures set
 * them before a manager is made and clear the hooks and preferences afterwards.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/EndBattleAction.h"
#include "battle/GamePlay_Data.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "tutorial/TutorialManager.h"

namespace {

// Global because the template creates the component without arguments, so it cannot be handed the
// fixture's list. It is null while no fixture lives, and StartStep then records nothing.
std::vector<int>* g_steps = nullptr;

// Records the steps it is asked to start.
struct RecordingTutorial : TutorialManager {
 protected:
  // The base version is not called, so no real step runs and the count moves only when the test
  // calls NextTus.
  void StartStep(int step) override {
    if (g_steps) g_steps->push_back(step);
  }
};

class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() {
    g_steps = &steps;
    store.openInMemory();
    setFoundationPrefs(&store);
    eng::log::setConsoleEnabled(false);
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect(1);
    GamePlay_Data::IsEndBattle = false;
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) {
      w.createObject("GamePlay").addComponent<GamePlay_Data>();
    });
    // The manager is looked up under this template name, so the recording type takes the place of
    // the real one without any change to the callers.
    world.templates().add(eng::Template(TutorialManager::kTemplateName, [](eng::SceneObject& o) {
      o.addComponent<RecordingTutorial>();
    }));
    BattleHooks::showDefeatBoard = [this](std::any data) { boards.push_back(std::move(data)); };
  }
  ~TutorialTest() override {
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::endTutorial = nullptr;
    eng::log::setConsoleEnabled(true);
    setFoundationPrefs(nullptr);
    g_steps = nullptr;
  }
  // Members are destroyed in reverse order: the store outlives the world that may still use it,
  // but the step list goes before the world. That is why the destructor clears g_steps first.
  eng::Prefs store;
  eng::World world;
  std::vector<int> steps;
  std::vector<std::any> boards;
};

TEST_F(TutorialTest, InstanceIsMadeOnceFromThePackagedObjectAndSurvivesSceneLoads) {
  world.scenes().loadScene(2);
  world.step();
  TutorialManager* m = TutorialManager::Instance();
  ASSERT_NE(dynamic_cast<RecordingTutorial*>(m), nullptr);
  EXPECT_EQ(TutorialManager::Instance(), m);
  world.scenes().loadScene(1);
  world.step();
  // Existing only reports the manager, while Instance makes one when there is none. Checks for
  // absence must therefore use Existing.
  EXPECT_EQ(TutorialManager::Existing(), m);

  TutorialManager::DestroyInstance();
  world.step();
  EXPECT_EQ(TutorialManager::Existing(), nullptr);
  EXPECT_NE(TutorialManager::Instance(), nullptr);  // a fresh one
}

TEST_F(TutorialTest, StepsRunOnceEachInOrderAndOnlyOnStageOne) {
  TutorialManager* m = TutorialManager::Instance();
  GameSetup::stageSelect(2);
  m->StartTutorial();
  EXPECT_TRUE(steps.empty());
  GameSetup::stageSelect(1);
  m->StartTutorial();
  EXPECT_TRUE(m->IsLockControll_TusBegin());
  // The late calls, for steps 0 to 8, must add nothing: the list below holds each of 1 to 9 once.
  // The control lock is on after the start and off once the last step has gone by.
  for (int i = 1; i <= 9; ++i) {
    m->NextTus(i);
    m->NextTus(i - 1);  // a late call for an older step
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(m->IsLockControll_TusBegin());
  m->NextTus(9);  // past the last step: counted, nothing started
  EXPECT_EQ(m->StepTus, 10);
  EXPECT_EQ(steps.size(), 9u);
}

TEST_F(TutorialTest, LeavingTheStageOneDefeatBoardDestroysTheTutorial) {
  world.scenes().loadScene(2);
  world.step();
  TutorialManager::Instance();
  GamePlay_Data::Healthy(0);
  ASSERT_EQ(boards.size(), 1u);
  // The pointer form of any_cast gives null for a wrong type instead of throwing. The result
  // points into the list, so it is valid only while the list is not changed.
  const auto* action = std::any_cast<EndBattleAction>(&boards[0]);
  ASSERT_NE(action, nullptr);
  action->Callback();
  world.step();
  EXPECT_EQ(TutorialManager::Existing(), nullptr);
  action->Callback();  // safe to run again
}

TEST_F(TutorialTest, AMissingPackagedObjectGivesABareManager) {
  eng::World other;  // no "TutorialManager" template here
  TutorialManager* m = TutorialManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->StepTus, 0);
}

// The real steps on a battle without its cast, boards or heroes: each step
// logs what it misses and goes on, so the player is never held; the steps
// then wait for the waves, and the wave loop's hand-over ends them.
class TutorialStepsTest : public ::testing::Test {
 protected:
  TutorialStepsTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    eng::log::setConsoleEnabled(false);
    // Counts errors instead of keeping their text. The handler captures the fixture, so the
    // destructor has to unsubscribe it.
    token = eng::log::subscribe([this](eng::LogLevel level, const std::string&) {
      if (level == eng::LogLevel::Error) ++errors;
    });
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect(1);
    GamePlay_Data::IsEndBattle = false;
    world.templates().add(eng::Template(TutorialManager::kTemplateName, [](eng::SceneObject& o) {
      o.addComponent<TutorialManager>();
    }));
    BattleHooks::showVictoryBoard = [this](std::any data) { victories.push_back(std::move(data)); };
    BattleHooks::showDefeatBoard = [this](std::any data) { defeats.push_back(std::move(data)); };
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) {
      w.createObject("GamePlay").addComponent<GamePlay_Data>();
    });
    world.scenes().loadScene(2);
    world.step(0.02);
  }
  ~TutorialStepsTest() override {
    // The manager goes first, with one step to complete the removal, while the hooks and
    // preferences it may still use are in place.
    TutorialManager::DestroyInstance();
    world.step(0.02);
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    BattleHooks::endTutorial = nullptr;
    GamePlay_Data::IsEndBattle = false;
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
    setFoundationPrefs(nullptr);
  }
  void run(double seconds) {
    // Adding 0.1 ten times gives slightly less than 1, so run(1) takes 11 steps, not 10. Treat the
    // durations as minimums, not exact times.
    for (double t = 0; t < seconds; t += 0.1) world.step(0.1);
  }
  eng::Prefs store;
  eng::World world;
  std::vector<std::any> victories, defeats;
  int errors = 0;
  int token = 0;
};

TEST_F(TutorialStepsTest, StepsWithoutTheirPiecesGoOnAndTheHandOverShowsTheWin) {
  // With an argument this sets the frontier stage, without one it reads it. Winning stage 1 while
  // the frontier is 1 moves it to 2; the next test sets 4, and there the same win leaves it alone.
  GameDatas::StageCurrent(1);
  TutorialManager* m = TutorialManager::Instance();
  m->StartTutorial();
  EXPECT_EQ(m->StepTus, 1);
  run(30);
  EXPECT_GE(m->StepTus, 7) << "the opening and the talk pass without their pieces";
  EXPECT_GT(errors, 0) << "what is missing is logged";
  EXPECT_TRUE(m->StepRunning());
  EXPECT_TRUE(victories.empty());
  // The wave loop has cleared the last wave: the remaining steps end, the win is shown.
  GamePlay_Data::IsEndBattle = true;
  m->OnWavesWon();
  run(10);
  EXPECT_EQ(m->StepTus, 9);
  ASSERT_EQ(victories.size(), 1u);
  const auto* action = std::any_cast<EndBattleAction>(&victories[0]);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Description, "win");
  EXPECT_EQ(GameDatas::StageCurrent(), 2) << "stage 1 was the frontier";
  EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 3);
  action->Callback();
  world.step(0.02);
  EXPECT_EQ(TutorialManager::Existing(), nullptr);
}

TEST_F(TutorialStepsTest, AWinBehindTheFrontierStoresTheStarsOnly) {
  GameDatas::StageCurrent(4);
  TutorialManager* m = TutorialManager::Instance();
  m->StartTutorial();
  // Time for the opening steps to pass, so that the win arrives while the steps are waiting for
  // the waves.
  run(30);
  GamePlay_Data::IsEndBattle = true;
  m->OnWavesWon();
  run(10);
  ASSERT_EQ(victories.size(), 1u);
  EXPECT_EQ(GameDatas::StageCurrent(), 4);
  EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 3);
}

TEST_F(TutorialStepsTest, ADefeatStopsTheStepsAndNoVictoryFollows) {
  TutorialManager* m = TutorialManager::Instance();
  m->StartTutorial();
  run(30);
  ASSERT_TRUE(m->StepRunning());
  GamePlay_Data::Healthy(0);
  run(1);
  ASSERT_EQ(defeats.size(), 1u);
  EXPECT_FALSE(m->StepRunning()) << "the steps stop with the defeat";
  // Twice the time in which the winning tests get their board, so a victory that was merely
  // delayed would show up here.
  run(20);
  EXPECT_TRUE(victories.empty());
  std::any_cast<EndBattleAction>(defeats[0]).Callback();
  world.step(0.02);
  EXPECT_EQ(TutorialManager::Existing(), nullptr);
}

TEST_F(TutorialStepsTest, TheStepsEndWithTheBattleScene) {
  TutorialManager* m = TutorialManager::Instance();
  m->StartTutorial();
  run(5);
  ASSERT_TRUE(m->StepRunning());
  world.scenes().loadScene(1);
  world.step(0.02);
  world.step(0.02);
  EXPECT_EQ(TutorialManager::Existing(), m) << "the manager is kept across scene loads";
  EXPECT_FALSE(m->StepRunning()) << "its steps went with the battle";
  // A step cut off halfway must not leave the game's time stopped or slowed for the next scene.
  EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
