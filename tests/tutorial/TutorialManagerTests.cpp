#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/EndBattleAction.h"
#include "battle/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "tutorial/TutorialManager.h"

namespace {

std::vector<int>* g_steps = nullptr;

// Records the steps it is asked to start.
struct RecordingTutorial : TutorialManager {
 protected:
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
  for (int i = 1; i <= 9; ++i) {
    m->NextTus(i);
    m->NextTus(i - 1);  // a late call for an older step
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(m->IsLockControll_TusBegin());
}

TEST_F(TutorialTest, LeavingTheStageOneDefeatBoardDestroysTheTutorial) {
  // The tutorial runs stage 1 (its switch is on).
  struct TutorialRuns {
    TutorialRuns() { GameSetup::tutorialRunsStageOne = true; }
    ~TutorialRuns() { GameSetup::tutorialRunsStageOne = false; }
  } tutorialRuns;
  world.scenes().loadScene(2);
  world.step();
  TutorialManager::Instance();
  GamePlay_Data::Healthy(0);
  ASSERT_EQ(boards.size(), 1u);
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

}  // namespace
