/*
 * Checks small components that react to something else: a label following a slider, objects
 * switched off when an animation or a particle burst ends, and depth following height. The label
 * updates as the slider's value is set, the animation case on a direct OnEnd call, and the
 * particle and depth cases need world steps.
 */
#include "foundation/ui/SwitchOffComponents.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace {

class SwitchOffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
  }
  eng::World world;
};

TEST_F(SwitchOffTest, SliderLabelShowsTheWholePercentOfTheMaximum) {
  eng::Canvas& canvas = eng::createCanvas("Canvas");
  eng::SceneObject& s = eng::createUiObject("Slider", &canvas.transform());
  eng::Slider& slider = s.addComponent<eng::Slider>();
  slider.setRange(0, 5);
  eng::SceneObject& labelObj = eng::createUiObject("Value", &s.transform());
  eng::Text& label = labelObj.addComponent<eng::Text>();
  SliderValueCatcher& catcher = labelObj.addComponent<SliderValueCatcher>();
  // The catcher was not given a maximum. It took 5 from the slider above it, whose range was set
  // before the catcher was added.
  EXPECT_EQ(catcher.max, 5);
  struct Case {
    float value;
    const char* shown;
  };
  // The percent is cut, not rounded: 4.99 of 5 is 99.8 and shows 99%, so 100% appears only at the
  // full value. Zero comes after 5 so that setting it is a real change.
  for (Case c : {Case{2, "40%"}, Case{4.99f, "99%"}, Case{5, "100%"}, Case{0, "0%"}}) {
    slider.setValue(c.value);
    EXPECT_EQ(label.text(), c.shown) << c.value;
  }
}

TEST_F(SwitchOffTest, PercentOfABadMaximumNeverOverflows) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Dividing by 0 gives an infinity, and converting that to int is undefined in C++, so the result
  // is held at the int limits. 0/0 and inf/inf are not numbers and give 0.
  EXPECT_EQ(SliderValueCatcher::Percent(1, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(SliderValueCatcher::Percent(-1, 0), std::numeric_limits<int>::min());
  EXPECT_EQ(SliderValueCatcher::Percent(0, 0), 0);
  EXPECT_EQ(SliderValueCatcher::Percent(inf, inf), 0);
  // Both arguments are finite, but their quotient is too big for a float and becomes infinite, so
  // it ends at the same limit.
  EXPECT_EQ(SliderValueCatcher::Percent(3e38f, 1e-30f), std::numeric_limits<int>::max());
}

TEST_F(SwitchOffTest, AnimationEndAndStoppedParticlesSwitchTheirTargetOff) {
  auto& anim = world.createObject("Anim");
  // With no target set, OnEnd switches off the component's own object. With a target, as below,
  // the owner stays on.
  anim.addComponent<ObjectAnimatorDisable>().OnEnd();
  EXPECT_FALSE(anim.activeSelf());

  auto& other = world.createObject("Other");
  auto& owner = world.createObject("Owner");
  ObjectAnimatorDisable& d = owner.addComponent<ObjectAnimatorDisable>();
  d.target = other;
  d.OnEnd();
  EXPECT_FALSE(other.activeSelf());
  EXPECT_TRUE(owner.activeSelf());

  auto& burst = world.createObject("Burst");
  eng::ParticleSystem& ps = burst.addComponent<eng::ParticleSystem>();
  // A looping system would not run out. Here emission lasts 0.2 s and a particle lives 0.2 s, so
  // all are gone by about 0.4 s: after 5 frames the burst still runs, after 65 it is long over.
  ps.looping = false;
  ps.duration = 0.2f;
  ps.startLifetime = 0.2f;
  burst.addComponent<ParticleDisableCallback>();
  ps.play();
  world.stepFrames(5);
  EXPECT_TRUE(burst.activeSelf());
  world.stepFrames(60);
  EXPECT_FALSE(burst.activeSelf());
}

TEST_F(SwitchOffTest, DepthFollowsHeightWhenTheObjectMoves) {
  auto& o = world.createObject("Walker");
  o.transform().setPosition({1, 2, 0});
  o.addComponent<Position2DRuntime>();
  world.step();
  EXPECT_EQ(o.transform().position(), (eng::Vec3{1, 2, 2}));
  // The z of 7 is overwritten with the height -3, so a depth set by hand does not last on such an
  // object.
  o.transform().setPosition({1, -3, 7});
  world.step();
  EXPECT_EQ(o.transform().position().z, -3);
  auto& parent = world.createObject("Parent");
  o.transform().setParent(&parent.transform());
  parent.transform().setPosition({0, 1, 0});  // moved by its parent
  world.step();
  // Compares z with y and not with a fixed number, so it holds however setParent treats the
  // position.
  EXPECT_EQ(o.transform().position().z, o.transform().position().y);
}

}  // namespace
