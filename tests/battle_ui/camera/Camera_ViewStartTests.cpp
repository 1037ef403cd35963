#include "battle_ui/Camera_ViewStart.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CameraRigFixture.h"
#include "battle/GameMotionItem.h"
#include "battle/IntroMap3.h"
#include "battle/MapTemplates.h"
#include "battle/WaveHooks.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameSetup.h"
#include "engine/tween/Animator.h"

namespace {

using camera_test::Rig;
using eng::Vec2;

// The rig of the fixture with the intro on it, added as the battle adds it.
class Intro : public Rig {
 protected:
  Intro() {
    intro = &rig->addComponent<Camera_ViewStart>();
    intro->CompleteCamStart.add(eng::CallbackKey::tag(this), [this] { ++completions; });
  }
  // Frames of 0.05 s until the intro is over; the game seconds it took.
  double runIntro(double dt = 0.05) {
    const double begun = world.time().time;
    for (int i = 0; i < 400 && !intro->complete; ++i) frame({}, dt);
    return world.time().time - begun;
  }
  Camera_ViewStart* intro = nullptr;
  int completions = 0;
};

// The view opens at 0.85 of the size for 1 game second, then eases back in
// about 0.49 s (the size grows by a third of itself per second); meanwhile
// the player can neither scroll nor zoom, the wave loop waits, and the
// completion runs once at the end, with scrolling and zooming back on.
TEST_F(Intro, OpensCloserAndEasesOutOnGameTime) {
  frame();
  const double begun = world.time().time;  // the intro started in that frame
  EXPECT_FALSE(intro->complete);
  ASSERT_TRUE(WaveHooks::cameraIntroComplete);
  EXPECT_FALSE(WaveHooks::cameraIntroComplete());
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.85f);
  EXPECT_FALSE(Camera_Movement::Active());

  world.setTimeScale(0);  // the intro stands still with the game
  frames(40);
  EXPECT_FALSE(intro->complete);
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.85f);
  world.setTimeScale(1);

  // A drag and the wheel during the intro change nothing.
  drag({960, 540}, {{1160, 540}, {1360, 540}});
  frame([] { eng::input().injectScroll({0, 3}); });
  release({1360, 540});
  EXPECT_EQ(rigAt().x, 0);
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.85f);

  // The rest of the hold, then the ease: 3 ln(1 / 0.85) = 0.4875 s.
  for (int i = 0; i < 400 && world.time().time + 0.05 < begun + 0.99; ++i) frame({}, 0.05);
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.85f) << "still held";
  runIntro();
  EXPECT_NEAR(world.time().time - begun, 1.4875, 0.06);
  EXPECT_TRUE(intro->complete);
  EXPECT_TRUE(WaveHooks::cameraIntroComplete());
  EXPECT_EQ(camera->orthographicSize, kSize) << "it lands on the whole view";
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Camera_Movement::Active());
  frames(20);
  EXPECT_EQ(completions, 1);

  // From now on the player scrolls.
  drag({960, 540}, {{1160, 540}, {1360, 540}});
  EXPECT_LT(rigAt().x, 0);
}

// With the talent keys full the board opens when the intro ends: 3.8 game
// seconds later on stage 3, at once from stage 4, never on stages 1 and 2
// or without full keys.
TEST_F(Intro, TheTalentBoardFollowsOnFullKeysFromStageThree) {
  auto& keys = world.createObject("GameMotionItem").addComponent<GameMotionItem>();
  std::optional<double> shownAt;
  HudHooks::showTalentBoard = [&] { shownAt = world.time().time; };
  struct Case {
    int stage;
    bool full;
    std::optional<double> after;  // game seconds after the intro
  };
  const Case cases[] = {{1, true, {}}, {2, true, {}}, {3, true, 3.8}, {4, true, 0.0}, {7, true, 0.0}, {5, false, {}}};
  const int stage = GameSetup::stageSelect();
  for (const Case& c : cases) {
    GameSetup::stageSelect(c.stage);
    keys.KeyFull = c.full;
    shownAt.reset();
    // A rig without a camera: its intro is over as it starts.
    auto& other = world.createObject("Rig").addComponent<Camera_ViewStart>();
    frame({}, 0.05);
    ASSERT_TRUE(other.complete);
    const double ended = world.time().time;
    for (int i = 0; i < 200 && world.time().time < ended + 5; ++i) frame({}, 0.05);
    if (!c.after) {
      EXPECT_FALSE(shownAt) << "stage " << c.stage;
    } else {
      ASSERT_TRUE(shownAt) << "stage " << c.stage;
      EXPECT_NEAR(*shownAt - ended, *c.after, 0.051) << "stage " << c.stage;
    }
    world.destroy(&other.gameObject());
    frame();
  }
  HudHooks::showTalentBoard = nullptr;
  GameSetup::stageSelect(stage);
}

// The map's opening crack plays once the intro has settled: not at scene
// start, not during the intro, and only once.
TEST_F(Intro, TheMapOpensAfterTheIntroNeverBefore) {
  auto& map = world.createObject("IntroMap3");
  auto& crack = world.createObject("Crack", &map.transform());
  auto& animator = map.addComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>();
  eng::AnimState closed, open;
  closed.name = "Closed";
  closed.clip.curves.push_back({"Crack", eng::AnimProperty::Active, {{0, 0}}, {}});
  open.name = "Open";
  open.clip.length = 0.5f;
  open.clip.curves.push_back({"Crack", eng::AnimProperty::Active, {{0, 1}}, {}});
  controller->states = {closed, open};
  controller->transitions.push_back({"Closed", "Open", IntroMap3::kOpenTrigger});
  animator.setController(controller);
  map.addComponent<IntroMap3>().animator = &animator;
  frame();
  EXPECT_FALSE(crack.activeSelf()) << "closed at scene start";
  for (int i = 0; i < 400 && !intro->complete; ++i) {
    frame({}, 0.05);
    ASSERT_TRUE(!animator.isInState("Open") || intro->complete) << "opened during the intro";
  }
  frame();
  EXPECT_TRUE(animator.isInState("Open"));
  EXPECT_TRUE(crack.activeSelf());
  // Once: the trigger is not set again by later frames.
  frames(20);
  EXPECT_FALSE(animator.isTriggerSet(IntroMap3::kOpenTrigger));
  EXPECT_EQ(completions, 1);
}

// The shipped stage-3 map carries the crack, closed until the intro ends;
// the other stages play the generated map without one.
TEST(StageMaps, TheThirdStageHasItsOpeningCrack) {
  eng::World world;
  eng::log::setConsoleEnabled(false);
  RegisterMapTemplates(world.templates());
  const std::vector<const eng::Template*> maps = StageMaps(world.templates());
  ASSERT_GE(maps.size(), 3u);
  EXPECT_EQ(maps[0], world.templates().find("MapCreator"));
  EXPECT_EQ(maps[1], world.templates().find("MapCreator"));
  ASSERT_NE(maps[2], nullptr);
  const int stage = GameSetup::stageSelect();
  GameSetup::stageSelect(3);
  eng::SceneObject& map3 = world.instantiate(*maps[2]);
  IntroMap3* intro = map3.getComponentInChildren<IntroMap3>();
  ASSERT_NE(intro, nullptr);
  ASSERT_TRUE(intro->animator);
  world.step(0.05);
  EXPECT_TRUE(intro->animator->isInState("Closed"));
  eng::Transform* crack = intro->transform().find("Crack");
  ASSERT_NE(crack, nullptr);
  EXPECT_FALSE(crack->gameObject().activeSelf());
  intro->Setup();
  for (int i = 0; i < 20; ++i) world.step(0.05);
  EXPECT_TRUE(intro->animator->isInState("Open"));
  EXPECT_TRUE(crack->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(crack->localScale().x, 1);
  eng::SceneObject& map1 = world.instantiate(*maps[0]);
  EXPECT_EQ(map1.getComponentInChildren<IntroMap3>(true), nullptr);
  GameSetup::stageSelect(stage);
  eng::log::setConsoleEnabled(true);
}

}  // namespace
