/*
 * Steps a World frame by frame and checks which state an Animator is in, what its curves wrote to
 * the objects and which events it raised. The fixture hangs one Animator on an object and records
 * clip events and state ends in a single list, so their order can be compared too. Setting a
 * controller enters its first state at once, at time 0, so the frames a test runs afterwards count
 * from there. Most of the popup tests share one controller, while the others build a single-state
 * one.
 */
#include "engine/tween/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using eng::AnimProperty;
using eng::Keyframe;

// Supplies the alpha() and setAlpha() that eng::alphaCurve<FakeGroup> works through.
struct FakeGroup : eng::Component {
  float a = 1;
  float alpha() const { return a; }
  void setAlpha(float v) { a = v; }
};

// Idle -Open-> Open (scale 0 to 1 in 0.3 s, "Opened" at its end) -> Shown
// -Close-> Close (0.2 s) -> Hidden.
std::shared_ptr<eng::AnimatorController> popupController() {
  auto c = std::make_shared<eng::AnimatorController>();
  eng::AnimState idle{"Idle", {}, 1};
  // Idle and Shown loop, so they hold until a trigger moves them on. Open and Close do not, so
  // reaching the end of their clips leads to the next state.
  idle.clip.loop = true;
  eng::AnimState open{"Open", {}, 1};
  open.clip.length = 0.3f;
  open.clip.curves.push_back({"", AnimProperty::Scale, {{0, 0}, {0.3f, 1}}, nullptr});
  // Placed exactly at the clip's length, so the event has to be raised on the last frame, before
  // the state ends.
  open.clip.events.push_back({0.3f, "Opened"});
  eng::AnimState shown{"Shown", {}, 1};
  shown.clip.loop = true;
  eng::AnimState close{"Close", {}, 1};
  close.clip.length = 0.2f;
  close.clip.curves.push_back({"", AnimProperty::Scale, {{0, 1}, {0.2f, 0}}, nullptr});
  eng::AnimState hidden{"Hidden", {}, 1};
  // The order counts: the first state is the one a new controller starts in.
  c->states = {idle, open, shown, close, hidden};
  c->transitions = {{"", "Open", "Open"}, {"Open", "Shown", ""}, {"Shown", "Close", "Close"}, {"Close", "Hidden", ""}};
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : object(world.createObject("popup")), animator(object.addComponent<eng::Animator>()) {
    animator.onEvent.add(eng::CallbackKey::tag(this, 1), [this](const std::string& e) { events.push_back(e); });
    animator.onStateEnd.add(eng::CallbackKey::tag(this, 2),
                            [this](const std::string& s) { events.push_back("end:" + s); });
  }
  void run(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) world.step(dt);
  }
  // Declared before object and animator, because members are initialised in declaration order and
  // both references point into this world.
  eng::World world;
  eng::SceneObject& object;
  eng::Animator& animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndEndedClipsMoveOn) {
  animator.setController(popupController());
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.setTrigger("Open");
  // The frame that takes the trigger enters Open at time 0, so the scale is still 0. Two more
  // frames give 0.2 of 0.3 s, or 2/3.
  run(1);
  EXPECT_EQ(animator.currentState(), "Open");
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0);
  run(2);
  EXPECT_NEAR(object.transform().localScale().x, 2.0f / 3, 1e-4);
  EXPECT_NEAR(object.transform().localScale().y, 2.0f / 3, 1e-4);
  EXPECT_TRUE(events.empty());
  run(1);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"Opened", "end:Open"}));
  EXPECT_EQ(animator.currentState(), "Shown");
  animator.setTrigger("Close");
  // One frame enters Close, two play its 0.2 s and one is spare. Hidden has no curves, so the
  // scale stays at the last value Close wrote.
  run(4);
  EXPECT_EQ(animator.currentState(), "Hidden");
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesIt) {
  animator.setController(popupController());
  animator.setTrigger("Close");  // Idle has no way out on "Close"
  run(3);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_TRUE(animator.isTriggerSet("Close"));
  animator.setTrigger("Open");
  // Frame 1 enters Open, frames 2 to 4 play its 0.3 s and reach Shown, and frame 5 takes the
  // waiting "Close", which uses it up.
  run(5);  // Open, then Shown, which takes the waiting "Close"
  EXPECT_EQ(animator.currentState(), "Close");
  EXPECT_FALSE(animator.isTriggerSet("Close"));
}

TEST_F(AnimatorTest, LoopedClipRaisesItsEventsEveryPassOnTheChosenClock) {
  auto c = std::make_shared<eng::AnimatorController>();
  eng::AnimState pulse{"Pulse", {}, 1};
  pulse.clip.length = 0.5f;
  pulse.clip.loop = true;
  pulse.clip.events = {{0, "start"}, {0.25f, "mid"}};
  c->states = {pulse};
  world.setTimeScale(0);
  animator.setController(c);
  // An event at time 0 is raised on entering the state, before any frame has run.
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  run(5);
  EXPECT_EQ(events.size(), 1u);  // game clock stopped
  animator.setUnscaled();
  // "mid" is passed at 0.25 s, the clip wraps at 0.5 s and raises "start" again, and 0.1 s of the
  // second pass is left.
  run(6);  // 0.6 s
  EXPECT_EQ(events, (std::vector<std::string>{"start", "mid", "start"}));
  EXPECT_NEAR(animator.stateTime(), 0.1f, 1e-4);
}

TEST_F(AnimatorTest, CurvesReachChildrenTheirActiveFlagAndCustomProperties) {
  auto& glow = world.createObject("glow", &object.transform());
  auto& group = glow.addComponent<FakeGroup>();
  auto c = std::make_shared<eng::AnimatorController>();
  eng::AnimState flash{"Flash", {}, 1};
  flash.clip.length = 1;
  // Two keys at 0.5 s make a hard step: off up to that time, on from it, with nothing in between.
  flash.clip.curves.push_back({"glow", AnimProperty::Active, {{0, 0}, {0.5f, 0}, {0.5f, 1}}, nullptr});
  // Before its first key the curve holds that key's value, so alpha is 0 at 0.4 s although the
  // group began at 1. At 0.7 s it is 0.2 / 0.5 = 0.4.
  flash.clip.curves.push_back(eng::alphaCurve<FakeGroup>("glow", {{0.5f, 0}, {1, 1}}));
  flash.clip.curves.push_back({"glow", AnimProperty::RotationZ, {{0, 0}, {1, 90}}, nullptr});
  // No child has this path; the other curves must play on regardless.
  flash.clip.curves.push_back({"missing/child", AnimProperty::PositionX, {{0, 5}}, nullptr});
  c->states = {flash};
  animator.setController(c);
  EXPECT_FALSE(glow.activeSelf());
  run(4);
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_FLOAT_EQ(group.a, 0);
  run(3);
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_NEAR(group.a, 0.4f, 1e-4);
  EXPECT_NEAR(glow.transform().localEulerAngles().z, 63, 1e-3);
}

TEST_F(AnimatorTest, UnknownStatesAreRefused) {
  animator.setController(popupController());
  eng::log::setConsoleEnabled(false);
  EXPECT_FALSE(animator.play("Nowhere"));
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(animator.currentState(), "Idle");
  // The second argument is a fraction of the clip and not seconds: half of Close gives scale 0.5,
  // whereas 0.5 s would lie past its 0.2 s end. The pose is written without waiting for a frame.
  EXPECT_TRUE(animator.play("Close", 0.5f));
  EXPECT_NEAR(object.transform().localScale().x, 0.5f, 1e-4);
}

}  // namespace
