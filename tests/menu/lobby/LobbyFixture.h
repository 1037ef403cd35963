#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/LoadingManager.h"
#include "menu/MenuPopupFixture.h"
#include "menu/lobby/LobbyScene.h"
#include "menu/lobby/OnlineManager.h"
#include "support/MouseClicks.h"

// The lobby scene as the game builds it, reached through the loader from a
// stand-in menu; the two-team battle is a stand-in scene too (or missing,
// for a battle that cannot load).
class LobbyTest : public MenuPopupTest {
 protected:
  void bootLobby(eng::Vec2 screen = {1920, 1080}, bool draw = false, bool withBattle = true) {
    boot(screen, draw);
    world->prefs().setInt(LoadingManager::kFirstPlayKey, 1);  // the start screen leads to the menu
    world->scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { w.createObject("MenuStandIn"); });
    world->scenes().registerScene(LobbyScene::kBuildIndex, "PvPLobby",
                                  [](eng::World& w, const eng::Scene&) { LobbyScene::Build(w); });
    if (withBattle) {
      world->scenes().registerScene(LoadingManager::kSceneTwoTeam, "PvPContent", [this](eng::World& w, const eng::Scene&) {
        w.createObject("TwoTeamStandIn");
        // Copied while the scene is being built, so these are the values in force at the load,
        // whatever changes later.
        stageAtBattle = GameSetup::stageSelect();
        modeAtBattle = GameSetup::gameMode;
      });
    }
    world->createObject("Loader").addComponent<LoadingManager>();
    world->step();
    ASSERT_TRUE(world->stepUntil([] { return !LoadingManager::Instance()->IsLoading(); }, 2000));
    LoadingManager::Instance()->TapToContinue();
    // The lobby's own load comes after this subscription, so a test compares loadsDone with a
    // value it read after the boot, not with 0.
    loadsDone = 0;
    LoadingManager::Instance()->ActionLoadDone.add([this] { ++loadsDone; }, nullptr);
    LoadingManager::Instance()->LoadScene(LobbyScene::kBuildIndex);
    waitForLoader();
    // Cleared last, so messages logged during the boot don't count against a test's own check of
    // problems.
    problems.clear();
  }

  // Until the loader's transition (overlay faded) is over.
  void waitForLoader() {
    ASSERT_TRUE(world->stepUntil([] { return !LoadingManager::Instance()->IsLoading(); }, 4000));
  }
  test_support::Mouse mouse() { return {*world, 0.05}; }
  void runSeconds(double seconds) {
    test_support::Mouse m = mouse();
    // Twenty frames of 0.05 make a second; adding 0.5 before the cast rounds to the nearest frame,
    // so 0.2 s gives 4.5, cut to 4 frames.
    for (int i = 0, n = static_cast<int>(seconds * 20 + 0.5); i < n; ++i) m.frame();
  }

  std::vector<int> loadedIndices() const {
    std::vector<int> out;
    for (const eng::Scene& s : world->scenes().loadedScenes()) out.push_back(s.buildIndex);
    return out;
  }
  OnlineManager& lobby() { return *world->findObjectOfType<OnlineManager>(); }
  eng::SceneObject& cam() { return *lobby().Cam.get(); }
  bool clickButton(const char* name) { return mouse().click(cam(), name); }
  // Which of match, reward, exit and the matching panel are shown.
  std::vector<bool> shown() {
    OnlineManager& l = lobby();
    return {l.MatchBnt->activeSelf(), l.RewardBnt->activeSelf(), l.ExitBnt->activeSelf(), l.StopMatching->activeSelf()};
  }
  void releaseSpace() {
    test_support::Mouse m = mouse();
    // Press and release go in separate frames, so the release meets a key that is already down.
    m.frame([] { eng::input().injectKey(SDLK_SPACE, true); });
    m.frame([] { eng::input().injectKey(SDLK_SPACE, false); });
  }

  int loadsDone = 0;
  int stageAtBattle = 0;
  GameMode modeAtBattle = GameMode::normal;
};

// Same order as shown() returns: match, reward, exit, matching panel.
inline const std::vector<bool> kLobbyButtons{true, true, true, false};
inline const std::vector<bool> kMatchingPanel{false, false, false, true};
