/*
 * Plays a battle to its end in a bare scene and checks the board that opens, along with what it
 * does to game time, tips, stored stars and scene changes. Setting the castle's health through
 * GamePlay_Data is what brings up the defeat board, while the victory test calls its hook itself.
 * The tests then look the board up in PopupManager and let its animation finish before reading its
 * labels. Hooks, language source and preferences are global, so the fixtures put them back after
 * each test. The last fixture covers the lookup of cameras by name, which needs no battle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/EndBattleAction.h"
#include "battle/GamePlay_Data.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/EndBoards.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"

namespace {

// The battle scene with its battle state, the popup manager and the end
// boards installed, texts from a small table of the test's own.
class EndBoardTest : public ::testing::Test {
 protected:
  EndBoardTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    eng::log::setConsoleEnabled(false);
    auto texts = std::make_shared<language::LanguageAssets>();
    texts->textAssets = {{"texts",
                          "KEY\tEnglish\tFrench\nstage\tStage {0}\tNiveau {0}\nnormal\tNormal\tNormal\n"
                          "hard\tHard\tDifficile\ntip_defeat_1\tTip one\tA\ntip_defeat_2\tTip two\tB\n"
                          "tip_defeat_3\tTip three\tC\ntip_defeat_4\tTip four\tD\n"}};
    texts->languageDefault = "English";
    // The lambda holds a shared pointer, so the table outlives this constructor for as long as it
    // is the source. Reload comes after it, so that the texts are read from this table.
    language::LanguageManager::SetLanguageAssetsSource([texts] { return texts; });
    language::LanguageManager::Reload();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(3);
    GamePlay_Data::IsEndBattle = false;
    world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) {
      w.createObject("GamePlay").addComponent<GamePlay_Data>();
    });
    world.addStartHook(&PopupManager::CreateInstance);
    EndBoards::Install(world);
  }
  // This body runs before the members are destroyed, so the global hooks and the preferences
  // pointer are cleared while the world and the store still exist.
  ~EndBoardTest() override {
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    language::LanguageManager::SetLanguageAssetsSource({});
    language::LanguageManager::Reload();
    eng::log::setConsoleEnabled(true);
    setFoundationPrefs(nullptr);
  }
  // Stage and level come from GameSetup, so a test that wants others than stage 3 on normal sets
  // them before this call.
  void startBattle() {
    world.scenes().loadScene(2);
    world.step();
    ASSERT_NE(GamePlay_Data::Instance(), nullptr);
  }
  // Null as long as no defeat board has been created, which the tests use to show that the battle
  // is still on.
  PopupDefeat* defeatBoard() {
    return dynamic_cast<PopupDefeat*>(PopupManager::Instance()->FindInstance(typeid(PopupDefeat)));
  }
  // Until the board's show animation (on real time) has ended.
  void settle() { world.stepFrames(60); }

  eng::Prefs store;
  eng::World world;
};

TEST_F(EndBoardTest, CastleFallsTheDefeatBoardStopsTheGameAndShowsTheStage) {
  startBattle();
  // Nineteen single losses must leave the castle standing; only the next blow, which takes health
  // below zero, may open the board.
  for (int i = 0; i < 19; ++i) GamePlay_Data::Healthy(GamePlay_Data::Healthy() - 1);
  EXPECT_EQ(defeatBoard(), nullptr);
  GamePlay_Data::Healthy(-1);  // a boss
  PopupDefeat* board = defeatBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->gameObject().activeInHierarchy());
  EXPECT_EQ(world.time().timeScale, 0.0f);
  settle();
  // The level's text, then "Stage {0}" filled with 3, then a trailing space that belongs to the
  // expected text.
  EXPECT_EQ(board->stageText->text(), "Normal Stage 3 ");
  EXPECT_EQ(board->tipText->text(), "Tip one");
  EXPECT_FALSE(board->_callback);  // no record outside the tutorial
  EXPECT_TRUE(GamePlay_Data::IsEndBattle);
}

TEST_F(EndBoardTest, DefeatTipsTurnRoundAfterFour) {
  startBattle();
  GamePlay_Data::Healthy(0);
  settle();
  PopupDefeat* board = defeatBoard();
  ASSERT_NE(board, nullptr);
  std::vector<std::string> tips{board->tipText->text()};
  // Four more showings after the first give five tips, so the fifth must be the first one again.
  for (int i = 0; i < 4; ++i) {
    board->HidePopup();
    settle();
    PopupManager::Instance()->ShowImmediately<PopupDefeat>();
    settle();
    tips.push_back(board->tipText->text());
  }
  EXPECT_EQ(tips, (std::vector<std::string>{"Tip one", "Tip two", "Tip three", "Tip four", "Tip one"}));
}

TEST_F(EndBoardTest, StageOneDefeatBoardKeepsTheTutorialCallback) {
  GameSetup::stageSelect(1);
  int ended = 0;
  BattleHooks::endTutorial = [&] { ++ended; };
  startBattle();
  GamePlay_Data::Healthy(0);
  PopupDefeat* board = defeatBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->confirmAction.has_value());
  EXPECT_EQ(board->confirmAction->Description, "lose");
  ASSERT_TRUE(board->_callback);
  board->_callback();
  EXPECT_EQ(ended, 1);
  // The hook refers to the local counter, and the fixture's destructor does not clear this hook.
  BattleHooks::endTutorial = nullptr;
}

TEST_F(EndBoardTest, VictoryBoardReadsTheStarsOfTheWonBattle) {
  GameSetup::gameLevel = GameLevel::hard;
  startBattle();
  GamePlay_Data::Healthy(7);
  int star = 0;
  GamePlay_Data::StartInCompleteStage(star);
  // Time is stopped first, so the later check for a scale of 1 shows that the board set it running
  // again.
  world.setTimeScale(0);
  // No data is handed over: the 2 stars expected below for a health of 7 have to come from the
  // battle's own state.
  BattleHooks::showVictoryBoard({});
  settle();
  auto* board = dynamic_cast<PopupVictory*>(PopupManager::Instance()->FindInstance(typeid(PopupVictory)));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->star, 2);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(board->stageText->text(), "Hard Stage 3 ");
  EXPECT_EQ(GameDatas::GetStarsStage(3, GameLevel::hard), 2);
}

TEST_F(EndBoardTest, LeavingForTheMenuEndsTheTransitionThoughTheBoardHides) {
  world.scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { w.createObject("Menu"); });
  world.createObject("Loader").addComponent<LoadingManager>();
  world.step();
  LoadingManager& loader = *LoadingManager::Instance();
  ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));  // the first run boots into the battle
  ASSERT_EQ(world.scenes().activeScene().buildIndex, 2);
  loader.TapToContinue();
  GamePlay_Data::Healthy(0);
  settle();
  PopupDefeat* board = defeatBoard();
  ASSERT_NE(board, nullptr);

  EndBoards::LoadMenu();
  // Hidden straight after the request, with no frame between, so the transition has to finish
  // without the board that was open when it began.
  board->HidePopup();
  EXPECT_EQ(loader._currentSceneIndex, 1);
  ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 1);
  EXPECT_FALSE(board->gameObject().activeSelf());
  loader.ReLoadScene();  // the loader is free for the next request
  EXPECT_TRUE(loader.IsLoading());
}

class CameraRegistryTest : public ::testing::Test {
 protected:
  // The lookup is global and would otherwise stay set after this test's world is gone.
  ~CameraRegistryTest() override { ExtensionSpace::SetCameraLookup({}); }
  eng::World world;
};

TEST_F(CameraRegistryTest, CamerasByNameAndNoneOnAnyFailure) {
  EXPECT_EQ(CameraManager::GetCamera("main"), nullptr);  // no registry in the scene
  auto& camera = world.createObject("BattleCamera").addComponent<eng::Camera>();
  auto& registry = world.createObject("Cameras").addComponent<CameraManager>();
  registry.dic["main"] = &camera;
  EXPECT_EQ(CameraManager::GetCamera("main"), &camera);
  EXPECT_EQ(CameraManager::GetCamera("ui"), nullptr);
  // The geometry helpers now find the battle camera too.
  EXPECT_EQ(ExtensionSpace::GetCamera("main"), &camera);
  // The registry's entry for "main" is not removed, so the lookup itself must notice that the
  // camera is gone.
  world.destroy(&camera.gameObject());
  world.step();
  EXPECT_EQ(CameraManager::GetCamera("main"), nullptr);
}

}  // namespace
