// The menu's progress widgets on the menu as the game builds it: the mode
// buttons greyed until their stage, items shown from a stage, the quest
// button, and the hint pointer's arrival.
#include <gtest/gtest.h>

#include "data/GameDatas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/HintBoard.h"
#include "menu/activation/StageColourButtons.h"
#include "menu/activation/UIActivate.h"
#include "menu/boards/PopupQuest.h"
#include "menu/shell/MenuShellFixture.h"

namespace {

class ActivationTest : public MenuShellTest {
 protected:
  // The menu of a game whose highest unlocked stage is `stage`.
  void menuAtStage(int stage) {
    freshStore();
    bootMenu();
    GameDatas::StageCurrent(stage);
    reloadMenu();
  }
  // The grey amount and brightness drawn on `button`'s disc.
  std::pair<float, float> shading(const std::string& button) {
    ImageMaterial* m = menuButton(button).gameObject().getComponent<ImageMaterial>();
    EXPECT_NE(m, nullptr) << button;
    if (!m) return {-1, -1};
    return {m->GetFloat("_EffectAmount"), m->GetFloat("_BrightnessAmount")};
  }
};

TEST_F(ActivationTest, ModeButtonsAreGreyAndDimUntilTheirStageIsPassed) {
  const std::pair<float, float> grey{1.0f, 0.6f}, colour{0.0f, 1.0f};
  struct Case {
    int stage;
    std::pair<float, float> arena, tournament;
  } cases[] = {{1, grey, grey}, {11, grey, grey}, {12, grey, colour}, {15, grey, colour}, {16, colour, colour}};
  for (const Case& c : cases) {
    menuAtStage(c.stage);
    EXPECT_EQ(shading("ButtonArena"), c.arena) << c.stage;
    EXPECT_EQ(shading("ButtonTournament"), c.tournament) << c.stage;
    // Locked or open, they stay on screen.
    EXPECT_TRUE(menuButton("ButtonArena").gameObject().activeInHierarchy()) << c.stage;
    EXPECT_TRUE(menuButton("ButtonTournament").gameObject().activeInHierarchy()) << c.stage;
  }
  // Decided when the menu starts: passing a stage later changes nothing
  // until the menu is built again.
  menuAtStage(15);
  GameDatas::StageCurrent(16);
  run(0.5);
  EXPECT_EQ(shading("ButtonArena"), grey);
  reloadMenu();
  EXPECT_EQ(shading("ButtonArena"), colour);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ActivationTest, AStageItemIsShownFromItsStageAsDecidedWhenItStarts) {
  auto item = [&](const char* name) -> eng::SceneObject& {
    eng::SceneObject& o = eng::createUiObject(name, &menu().transform());
    o.addComponent<ButtonStageActivate>().stage = 3;
    world->step();
    return o;
  };
  menuAtStage(2);
  eng::SceneObject& early = item("Early");
  EXPECT_FALSE(early.activeSelf());
  GameDatas::StageCurrent(3);
  run(0.2);
  EXPECT_FALSE(early.activeSelf()) << "not decided again";
  EXPECT_TRUE(item("AtThree").activeSelf());
  GameDatas::StageCurrent(4);
  eng::SceneObject& later = item("Later");
  EXPECT_TRUE(later.activeSelf());
}

TEST_F(ActivationTest, TheQuestButtonIsAlwaysThereAndItsTapOpensTheQuestBoard) {
  menuAtStage(1);
  eng::Button& quest = menuButton("ButtonQuest");
  ASSERT_NE(quest.gameObject().getComponent<ButtonQuestActivate>(), nullptr);
  EXPECT_TRUE(quest.gameObject().activeInHierarchy());
  click(quest);
  run(0.3);
  ASSERT_TRUE(isShown<PopupQuest>());
  EXPECT_EQ(manager().CurentPopup.get(), live<PopupQuest>());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ActivationTest, ATapOnAModeButtonOpensNothing) {
  for (int stage : {1, 16}) {
    menuAtStage(stage);
    click(menuButton("ButtonArena"));
    click(menuButton("ButtonTournament"));
    run(0.5);
    EXPECT_EQ(shownPopups(), std::vector<std::string>{}) << stage;
  }
}

// The pointer sent to the arena: sparks only once it has landed, its own
// size there, and gone two seconds of game time later.
TEST_F(ActivationTest, TheHintPointerLandsWithSparksAndLeavesTwoGameSecondsLater) {
  menuAtStage(1);
  eng::Transform& hints = *menu().hintBoardParent;
  menu().ShowHintPopup(UiMenuReferenceButtton::Arena);
  ASSERT_EQ(hints.childCount(), 1);
  eng::SceneObject& pointer = hints.child(0)->gameObject();
  HintBoard& board = *pointer.getComponent<HintBoard>();
  ASSERT_TRUE(board.ParticleEnd);
  EXPECT_GT(pointer.transform().localScale().x, 5.5f);
  EXPECT_FALSE(board.ParticleEnd->activeSelf()) << "no sparks while it flies";
  int frames = 0;
  while (pointer.transform().localScale().x != 1 && frames++ < 120) {
    EXPECT_FALSE(board.ParticleEnd->activeSelf()) << "no sparks while it flies";
    world->step();
  }
  const eng::Vec3 target = menuButton("ButtonArena").transform().position();
  EXPECT_NEAR(pointer.transform().position().x, target.x, 1);
  EXPECT_NEAR(pointer.transform().position().y, target.y, 1);
  EXPECT_FLOAT_EQ(pointer.transform().localScale().x, 1);
  EXPECT_TRUE(board.ParticleEnd->activeSelf()) << "sparks where it lands";
  // The sparks burst and switch themselves off well before the pointer goes.
  run(0.7);
  EXPECT_FALSE(board.ParticleEnd->activeSelf());
  // Its stay counts game time: with the game's clock stopped it stays.
  world->setTimeScale(0);
  run(3);
  EXPECT_TRUE(pointer.activeSelf());
  world->setTimeScale(1);
  run(1.5);
  EXPECT_FALSE(pointer.activeSelf());

  // Sent again, the pooled pointer flies with its sparks hidden anew.
  menu().ShowHintPopup(UiMenuReferenceButtton::Tournament);
  eng::SceneObject* again = nullptr;
  for (eng::Transform* t : hints.children())
    if (t->gameObject().activeSelf()) again = &t->gameObject();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->getComponent<HintBoard>()->ParticleEnd->activeSelf());
  world->stepFrames(2);
  EXPECT_FALSE(again->getComponent<HintBoard>()->ParticleEnd->activeSelf());
}

// A pointer whose button goes away while it flies does not stay on screen.
TEST_F(ActivationTest, AHintPointerWhoseButtonGoesAwayGoesBackToThePool) {
  menuAtStage(1);
  eng::Transform& hints = *menu().hintBoardParent;
  menu().ShowHintPopup(UiMenuReferenceButtton::Arena);
  ASSERT_EQ(hints.childCount(), 1);
  eng::SceneObject& pointer = hints.child(0)->gameObject();
  world->step();
  world->destroy(&menuButton("ButtonArena").gameObject());
  run(0.2);
  EXPECT_FALSE(pointer.activeSelf());
}

}  // namespace
