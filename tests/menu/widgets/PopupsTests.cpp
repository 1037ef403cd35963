/*
 * Checks the developer panel that starts a chosen stage, in builds with VARDEL_DEV. A start hook
 * creates the panel, a key toggles it, and a Map call stores the stage, hides the panel and hands
 * the load to LoadingManager. One test follows that path to the battle scene, the other presses a
 * stage with no loader present.
 */
#include "menu/widgets/Popups.h"

#ifdef VARDEL_DEV
#include <gtest/gtest.h>

#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "foundation/LoadingManager.h"
#include "support/LogCapture.h"

namespace {

// Scene 1 holds the loader (switched off, so it plays no intro); scene 2 is
// an empty battle.
class PopupsTest : public ::testing::Test {
 protected:
  PopupsTest() {
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) { w.createObject("Battle"); });
    // Registered before the first load and step, so the panel exists when a test body begins.
    world.addStartHook(&Popups::CreateInstance);
    world.scenes().loadScene(1);
    step();
  }
  // The selected stage is global and would otherwise carry over into later tests.
  ~PopupsTest() override { GameSetup::stageSelect(1); }
  void step() {
    world.step();
    eng::input().beginFrame();
  }
  LoadingManager& addLoader() {
    auto& o = world.createObject("Loader");
    auto& lm = o.addComponent<LoadingManager>();
    // Disabling the component does not stop it from loading: the test below still loads scene 2
    // through it.
    lm.setEnabled(false);
    lm.ActionLoadDone.add([this] { ++loadDone; });
    return lm;
  }
  bool panelShown() { return Popups::Instance()->popupStart->gameObject().activeSelf(); }
  eng::World world;
  int loadDone = 0;
};

TEST_F(PopupsTest, TheKeyTogglesThePanelAndAStageStartsThroughTheLoaderSoTheBattleHearsItIsReady) {
  addLoader();
  ASSERT_TRUE(Popups::Instance());
  EXPECT_FALSE(panelShown());
  eng::input().injectKey(Popups::kKey, true);
  step();
  // The panel toggled on the press, in the step before. The release only leaves the key up for
  // later input.
  eng::input().injectKey(Popups::kKey, false);
  EXPECT_TRUE(panelShown());

  Popups::Instance()->popupStart->Map2();
  EXPECT_EQ(GameSetup::stageSelect(), 2);
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(LoadingManager::Instance()->IsLoading());
  // loadDone rises only through the loader's own signal, so a scene loaded around the loader would
  // run into the limit of 2000 here.
  ASSERT_TRUE(world.stepUntil([&] { return loadDone > 0; }, 2000));
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 2);
  EXPECT_TRUE(Popups::Instance()) << "the panel lives on";
}

TEST_F(PopupsTest, WithoutALoaderNothingLoadsAndTheLogSaysWhy) {
  testing_support::LogCapture log;
  Popups::Instance()->popupStart->Map3();
  // A load requested by mistake would get its chance to happen in this step, before the scene is
  // checked.
  step();
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 1);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("stage 3"), std::string::npos) << log.errors[0];
}

}  // namespace
#endif
