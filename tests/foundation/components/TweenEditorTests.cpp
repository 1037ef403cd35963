#include "foundation/components/TweenEditor.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

class TweenEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { world.time().targetFrameRate = 50; }  // 0.02 s a frame
  void seconds(float s) { world.stepFrames(static_cast<int>(s * 50 + 0.5f)); }
  // A player added with its settings made before it is enabled.
  template <class T, class Setup>
  T& add(eng::SceneObject& o, Setup setup) {
    o.setActive(false);
    T& t = o.addComponent<T>();
    setup(t);
    o.setActive(true);
    return t;
  }
  eng::World world;
};

TEST_F(TweenEditorTest, RotationSpinsThroughWholeTurnsAndIncrementalLoopsKeepGoing) {
  auto& o = world.createObject("spinner");
  o.transform().setLocalEulerAngles({0, 0, 360});
  add<TweenRotate360Editor>(o, [](TweenRotate360Editor& t) { t.ValueTween = {30, 40}; });  // reset to 0 on play
  // Within one frame (7.2 degrees) of the times asked.
  seconds(0.5f);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 180, 7.3f);
  seconds(1);
  EXPECT_NEAR(o.transform().localEulerAngles().z, -180, 7.3f);  // a second loop adds another -360
  EXPECT_NEAR(o.transform().localEulerAngles().x, 0, 1e-3f);
}

TEST_F(TweenEditorTest, SingleRotationEndsAtZeroAndStopKillsIt) {
  auto& o = world.createObject("once");
  o.transform().setLocalEulerAngles({0, 0, 270});
  auto& t = add<TweenRotate360Editor>(o, [](TweenRotate360Editor& p) { p.IsLooping = false; });
  world.step();
  seconds(1.2f);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 0, 1e-3f);  // not the short way to 360
  o.transform().setLocalEulerAngles({0, 0, 90});
  t.Active();
  seconds(0.5f);
  t.StopTween();
  const float stopped = o.transform().localEulerAngles().z;
  EXPECT_NEAR(stopped, 45, 1.9f);
  seconds(1);
  EXPECT_EQ(o.transform().localEulerAngles().z, stopped);
}

TEST_F(TweenEditorTest, PositionPlayerSlidesOneAxisAfterItsDelayOnRealTime) {
  auto& o = eng::createUiObject("panel");
  auto& t = add<TweenAntroPosEditor>(o, [](TweenAntroPosEditor& p) {
    p.IsLooping = false;
    p.PosX = true;
    p.PosDefaut = {-500, 20};
    p.ValueTween = {100, 999};
    p.TimeDelay = 0.5f;
  });
  auto& rect = *o.getComponent<eng::RectTransform>();
  EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{-500, 20}));
  world.setTimeScale(0);  // unscaled by default: plays while paused
  seconds(0.4f);
  EXPECT_EQ(rect.anchoredPosition().x, -500);
  seconds(1.5f);
  EXPECT_NEAR(rect.anchoredPosition().x, 100, 1e-3f);
  EXPECT_EQ(rect.anchoredPosition().y, 20);
  // Played again: the position starts over from its default.
  t.Active();
  EXPECT_EQ(rect.anchoredPosition(), (eng::Vec2{-500, 20}));
}

TEST_F(TweenEditorTest, PositionPlayerLeftLoopingPlaysNothing) {
  auto& o = eng::createUiObject("panel");
  add<TweenAntroPosEditor>(o, [](TweenAntroPosEditor& p) {
    p.PosDefaut = {-500, 20};
    p.ValueTween = {100, 100};
  });
  auto& rect = *o.getComponent<eng::RectTransform>();
  const eng::Vec2 before = rect.anchoredPosition();
  seconds(2);
  EXPECT_EQ(rect.anchoredPosition(), before);
  EXPECT_NE(before, (eng::Vec2{-500, 20}));
}

TEST_F(TweenEditorTest, SizePlayerTweensZToZeroOnceOrInLoops) {
  auto& once = world.createObject("pop");
  add<TweenSizeEditor>(once, [](TweenSizeEditor& p) {
    p.IsLooping = false;
    p.SizeDefaut = {0.5f, 0.5f, 1};
    p.ValueTween = {2, 3};
  });
  EXPECT_EQ(once.transform().localScale(), (eng::Vec3{0.5f, 0.5f, 1}));
  world.step();
  seconds(1.2f);
  EXPECT_EQ(once.transform().localScale(), (eng::Vec3{2, 3, 0}));

  auto& pulse = world.createObject("pulse");
  pulse.transform().setLocalScale({1, 1, 1});
  auto& p = add<TweenSizeEditor>(pulse, [](TweenSizeEditor& s) {
    s.LoopCount = 2;
    s.LoopType = eng::LoopType::Yoyo;
    s.SizeDefaut = {9, 9, 9};  // the looping form does not reset first
    s.ValueTween = {3, 3};
  });
  world.step();
  seconds(0.5f);
  EXPECT_NEAR(pulse.transform().localScale().x, 2, 0.05f);
  seconds(1);
  EXPECT_NEAR(pulse.transform().localScale().x, 2, 0.05f);  // on its way back
  seconds(1);
  EXPECT_NEAR(pulse.transform().localScale().x, 1, 1e-3f);  // two loops, then it ends
  EXPECT_FALSE(p.tween.isActive());
}

}  // namespace
