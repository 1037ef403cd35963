// The menu's way into the two-team lobby: grey, with a notice of the stage
// that opens it, until stage 6 is open; then a tap loads the lobby.
#include <gtest/gtest.h>

#include "foundation/LoadingManager.h"
#include "foundation/popups/PopupNotice.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/lobby/ButtonLobby.h"
#include "menu/lobby/LobbyScene.h"
#include "menu/shell/MenuShellFixture.h"

namespace {

using LobbyMenuButtonTest = MenuShellTest;

TEST_F(LobbyMenuButtonTest, OpensTheLobbyFromStageSixAndTellsTheStageBefore) {
  struct Case {
    int stage;
    bool open;
  } cases[] = {{1, false}, {5, false}, {6, true}, {12, true}};
  for (const Case& c : cases) {
    freshStore();
    bootMenu();
    GameDatas::StageCurrent(c.stage);
    world->prefs().setInt(LoadingManager::kFirstPlayKey, 1);
    world->scenes().registerScene(LobbyScene::kBuildIndex, "PvPLobby",
                                  [](eng::World& w, const eng::Scene&) { w.createObject("LobbyStandIn"); });
    // The loader's start brings a fresh menu, built at this stage.
    world->createObject("Loader").addComponent<LoadingManager>();
    world->step();
    ASSERT_TRUE(world->stepUntil([] { return !LoadingManager::Instance()->IsLoading(); }, 2000));
    LoadingManager::Instance()->TapToContinue();
    run(0.5);

    eng::Button& button = menuButton("ButtonLobby");
    ASSERT_TRUE(button.gameObject().activeInHierarchy()) << c.stage;
    ImageMaterial* look = button.gameObject().getComponent<ImageMaterial>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->GetFloat("_EffectAmount"), c.open ? 0.0f : StageColourButton::kGrey) << c.stage;

    PopupManager::Instance()->HideAllPopup();  // the menu's arrival popups, put away
    run(0.2);
    click(button);
    run(0.2);
    if (c.open) {
      EXPECT_FALSE(isShown<PopupNotice>()) << c.stage;
      EXPECT_EQ(LoadingManager::Instance()->_currentSceneIndex, LobbyScene::kBuildIndex) << c.stage;
      ASSERT_TRUE(world->stepUntil([] { return !LoadingManager::Instance()->IsLoading(); }, 2000));
      EXPECT_NE(world->find("LobbyStandIn"), nullptr) << c.stage;
    } else {
      ASSERT_TRUE(isShown<PopupNotice>()) << c.stage << " " << ::testing::PrintToString(shownPopups());
      EXPECT_EQ(live<PopupNotice>()->describeText->text(), "Unlocks at stage 6.");
      EXPECT_FALSE(LoadingManager::Instance()->IsLoading()) << c.stage;
    }
  }
}

}  // namespace
