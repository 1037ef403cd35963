/*
 * Checks that a panel with AutoDisable closes on a press outside it, but not during its first
 * second open, nor for presses on the panel or on its child. Mouse or touch input is injected
 * first and read by the following step(), so time is counted in frames of 1/60 s.
 */
#include "menu/widgets/AutoDisable.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiTestScene.h"

namespace {

// A 400 x 300 panel with a button inside, in the middle of the screen.
class AutoDisableTest : public uitest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    auto& c = canvas();
    auto& p = box(c.transform(), "panel", {0, 0}, {400, 300});
    box(p.transform(), "inner", {100, 50}, {120, 80});
    panel = &p.gameObject();
    panel->addComponent<AutoDisable>();
    step();
  }
  void step() {
    // beginFrame() comes after the world's step, so input injected before step() is still there
    // when that step reads it.
    world.step();
    eng::input().beginFrame();
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.3 s gives 18.5, cut to 18.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) step();
  }
  void press(eng::Vec2 p) {
    eng::input().injectMouseButton(eng::MouseButton::Left, true, p);
    step();
    eng::input().injectMouseButton(eng::MouseButton::Left, false, p);
    step();
  }
  eng::SceneObject* panel = nullptr;
};

// The panel covers x 760 to 1160 and y 390 to 690. kOnPanel misses the inner button, which starts
// at x 1000; kOnInner is that button's centre.
const eng::Vec2 kOutside{200, 200}, kOnPanel{860, 480}, kOnInner{1060, 590};

TEST_F(AutoDisableTest, TapsOutsideAreIgnoredInItsFirstSecondThenCloseIt) {
  run(0.8);
  press(kOutside);
  EXPECT_TRUE(panel->activeSelf()) << "a tap in the first second";
  // SetUp's frame, 48 more, the press's 2 and these 18 make 69 frames, or 1.15 s.
  run(0.3);
  press(kOnPanel);
  press(kOnInner);
  EXPECT_TRUE(panel->activeSelf()) << "taps on the panel and on what it holds";
  press(kOutside);
  EXPECT_FALSE(panel->activeSelf());

  // Opened again, it waits its second again.
  panel->setActive(true);
  run(0.5);
  press(kOutside);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AutoDisableTest, AFingerOutsideClosesItAFingerOnItDoesNot) {
  run(1.1);
  eng::input().injectTouch(0, eng::TouchPhase::Began, kOnPanel);
  run(0.2);
  EXPECT_TRUE(panel->activeSelf());
  eng::input().injectTouch(0, eng::TouchPhase::Ended, kOnPanel);
  step();
  // No Ended follows, as the start of a touch is enough to close the panel.
  eng::input().injectTouch(1, eng::TouchPhase::Began, kOutside);
  step();
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
