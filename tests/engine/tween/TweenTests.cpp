/*
 * Steps a World by fixed frames and checks what tweens do to their targets, when they complete or
 * die, and how their memory is reused. The eng::tween functions make a running tween that chained
 * calls then configure; world.step() moves it on. A TweenHandle refers to a tween by id and goes
 * empty once that tween is dead, even if its memory serves a new one. The eng::tweens() store
 * holds tweens of unrelated targets together, which is why counts and killAll() reach across
 * objects, and a dead tween's place is free again only after a later step.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using eng::Color;
using eng::Ease;
using eng::LoopType;
using eng::Vec2;
using eng::Vec3;

// Stand-ins for the UI and sprite components the tweens drive.
struct FakeImage : eng::Component {
  Color c{1, 1, 1, 1};
  Color color() const { return c; }
  void setColor(Color v) { c = v; }
};
// fade() reaches this through alpha() and setAlpha(), but FakeImage through the alpha of its
// colour. The tweens know nothing of these local types, so the method names are the whole
// contract.
struct FakeGroup : eng::Component {
  float a = 1;
  float alpha() const { return a; }
  void setAlpha(float v) { a = v; }
};
struct FakeRect : eng::Component {
  Vec2 p;
  Vec2 anchoredPosition() const { return p; }
  void setAnchoredPosition(Vec2 v) { p = v; }
};

// Most tweens here last a second or a simple part of one, so with the default step of 0.1 s the
// number of frames gives the progress directly: 5 frames are half of a 1 s tween.
class TweenTest : public ::testing::Test {
 protected:
  // Frames of `dt` real seconds.
  void run(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) world.step(dt);
  }
  // The world owns the object; the reference holds until that object is destroyed.
  eng::Transform& make(const char* name = "t") { return world.createObject(name).transform(); }

  eng::World world;
};

// ---------------------------------------------------------------- time

struct TimingCase {
  // True means the tween runs on real time and ignores timeScale.
  bool unscaled;
  float timeScale;
  float expectedX;  // after 0.3 s of real time of a 1 s linear move from 0 to 10
};

// TweenTest already brings in ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, FollowsTheGameClockOrTheRealClock) {
  const TimingCase c = GetParam();
  world.setTimeScale(c.timeScale);
  auto& t = make();
  bool completed = false;
  eng::tween::moveX(t, 10, 1).setEase(Ease::Linear).setUnscaled(c.unscaled).onComplete([&] { completed = true; });
  run(3);
  EXPECT_NEAR(t.position().x, c.expectedX, 1e-4);
  EXPECT_FALSE(completed);
  // 0.1 s more: at 2.5x game time the second of tween time is used up.
  run(1);
  // Four frames at 2.5x make 0.4 x 2.5 = 1 s of tween time. The other cases have reached 0.4 s at
  // most.
  EXPECT_EQ(completed, !c.unscaled && c.timeScale == 2.5f);
}

// On the game clock the expected x is 10 x 0.3 x timeScale: 0, 3 and 7.5. On the real clock it is
// 3 at either scale.
INSTANTIATE_TEST_SUITE_P(Clocks, TweenTiming,
                         ::testing::Values(TimingCase{false, 0.0f, 0.0f}, TimingCase{false, 1.0f, 3.0f},
                                           TimingCase{false, 2.5f, 7.5f}, TimingCase{true, 0.0f, 3.0f},
                                           TimingCase{true, 2.5f, 3.0f}));

TEST_F(TweenTest, CompletesExactlyAtItsEndAndThenDies) {
  auto& t = make();
  int completions = 0;
  eng::TweenHandle h = eng::tween::moveX(t, 10, 1).onComplete([&] { ++completions; });
  run(9);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(h.isActive());
  run(1);  // ten frames of 0.1 s add up to just under 1 in floats
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(t.position().x, 10);
  EXPECT_FALSE(h.isActive());
  // Further frames must not run the callback again.
  run(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(eng::tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  auto& t = make();
  eng::tween::moveX(t, 10, 1).setEase(Ease::Linear).setDelay(0.5f);
  run(4);
  EXPECT_FLOAT_EQ(t.position().x, 0);
  t.setPosition({4, 0, 0});  // moved while the delay runs
  // This frame uses up the 0.5 s delay, and the tween takes 4 as its start. Had the start been
  // read at creation, x would jump back to 0.
  run(1);
  EXPECT_NEAR(t.position().x, 4, 1e-4);
  run(5);
  EXPECT_NEAR(t.position().x, 4 + 6 * 0.5f, 1e-4);
  run(5);
  EXPECT_FLOAT_EQ(t.position().x, 10);
}

TEST_F(TweenTest, FromValueIsAppliedAtOnce) {
  auto& t = make();
  t.setLocalScale({1, 1, 1});
  // from() writes the start value straight away, so the old scale is not seen while the tween
  // waits for its first frame.
  eng::tween::scale(t, 1.0f, 0.2f).from({0, 0, 0});
  EXPECT_EQ(t.localScale(), Vec3(0, 0, 0));
  run(2);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

// ---------------------------------------------------------------- eases

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Needs no World, since evaluateEase() works from just an ease and a progress.
class EaseAt : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAt, GivesTheCurveValue) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(eng::evaluateEase(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Points, EaseAt,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      // in-back dips below the start before it heads for the end
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::InBack, 0.2f, -0.0464506f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      // every curve starts at 0 and ends at 1 exactly
                      EaseCase{Ease::InExpo, 0.0f, 0.0f}, EaseCase{Ease::InExpo, 1.0f, 1.0f},
                      EaseCase{Ease::InElastic, 1.0f, 1.0f}, EaseCase{Ease::InBack, 1.0f, 1.0f},
                      EaseCase{Ease::OutBounce, 0.0f, 0.0f}));

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  auto& t = make();
  eng::tween::moveX(t, 10, 1);
  run(5);
  // Out-quad at half time is 1 - 0.5² = 0.75 of the way, where linear would give 5.
  EXPECT_NEAR(t.position().x, 7.5f, 1e-3);
  EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, ScaleToZeroInBackShrinksPastTheStartFirst) {
  auto& t = make();
  eng::tween::scale(t, 0.0f, 0.6f).setEase(Ease::InBack);
  run(3, 0.1);  // half way: in-back is still above its start
  // Start plus distance times ease: 1 + (0 - 1) x -0.0877 = 1.0877. The eased value must not be
  // clamped to 0..1, or the swell would be lost.
  EXPECT_NEAR(t.localScale().x, 1 - (-0.0876975f), 1e-4);
  run(3, 0.1);
  EXPECT_EQ(t.localScale(), Vec3(0, 0, 0));
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, EndlessYoyoPulseGoesThereAndBack) {
  auto& t = make();
  // A count of -1 never runs out. Each leg takes 0.6 s, so the 3 frames between checks are half a
  // leg: 1.1, 1.2, then back through 1.1 to 1.0.
  eng::TweenHandle h = eng::tween::scale(t, 1.2f, 0.6f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
  const float expected[] = {1.1f, 1.2f, 1.1f, 1.0f, 1.1f, 1.2f};
  for (float e : expected) {
    run(3);
    EXPECT_NEAR(t.localScale().x, e, 1e-4);
    EXPECT_NEAR(t.localScale().y, e, 1e-4);
  }
  run(100);
  EXPECT_TRUE(h.isActive());
}

TEST_F(TweenTest, CountedLoopsRestartAndCompleteOnce) {
  auto& t = make();
  int completions = 0;
  // The count is the total number of passes, not extra ones: the tween ends at 2 s, and onComplete
  // runs once for the whole and not once a pass.
  eng::tween::moveX(t, 10, 1).setEase(Ease::Linear).setLoops(2).onComplete([&] { ++completions; });
  run(15);
  EXPECT_NEAR(t.position().x, 5, 1e-3);  // second loop, half way
  run(5);
  EXPECT_FLOAT_EQ(t.position().x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OddYoyoCountEndsAtTheEndEvenAtTheStart) {
  auto& a = make("a");
  auto& b = make("b");
  eng::tween::moveX(a, 10, 1).setLoops(3, LoopType::Yoyo);
  eng::tween::moveX(b, 10, 1).setLoops(2, LoopType::Yoyo);
  // Three legs go there, back and there again, ending at 10; two end back at 0. The longer tween
  // needs 30 frames, and the rest show that the end values hold.
  run(40);
  EXPECT_FLOAT_EQ(a.position().x, 10);
  EXPECT_FLOAT_EQ(b.position().x, 0);
}

TEST_F(TweenTest, IncrementalLoopsCarryOn) {
  auto& t = make();
  t.setLocalPosition({2, 0, 0});
  // Relative makes the target an offset, so the first pass goes from 2 to 3. Incremental starts
  // each pass where the last one ended: 3 to 4, then 4 to 5.
  eng::tween::localMove(t, {1, 0, 0}, 0.5f).setRelative().setLoops(3, LoopType::Incremental).setEase(Ease::Linear);
  run(5);
  EXPECT_NEAR(t.localPosition().x, 3, 1e-4);
  run(5);
  EXPECT_NEAR(t.localPosition().x, 4, 1e-4);
  // Two frames more than the last pass needs, to show that x stops at 5.
  run(7);
  EXPECT_NEAR(t.localPosition().x, 5, 1e-4);
}

// ---------------------------------------------------------------- rotation

TEST_F(TweenTest, SpinBeyond360TurnsAFullCircleForever) {
  auto& t = make();
  // FastBeyond360 keeps the angle as given instead of reducing it to the shortest turn, so 0.3 s
  // gives -108 degrees. The default mode would see -360 as no turn at all.
  eng::TweenHandle h = eng::tween::rotate(t, {0, 0, -360}, 1, eng::RotateMode::FastBeyond360)
                           .setEase(Ease::Linear)
                           .setLoops(-1);
  run(3);
  EXPECT_NEAR(t.eulerAngles().z, -108, 1e-3);
  run(2);
  EXPECT_NEAR(t.eulerAngles().z, -180, 1e-3);
  run(10);  // second turn, half way
  EXPECT_NEAR(t.eulerAngles().z, -180, 1e-3);
  EXPECT_TRUE(h.isActive());
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
  auto& t = make();
  // 270 degrees is the same heading as -90, and the short way leads through -45 at half time and
  // not through 135.
  eng::tween::localRotate(t, {0, 0, 270}, 1).setEase(Ease::Linear);
  run(5);
  EXPECT_NEAR(t.localEulerAngles().z, -45, 1e-3);
  auto& u = make("u");
  eng::tween::localRotate(u, {0, 0, -360}, 1).setEase(Ease::Linear);
  run(5);
  EXPECT_NEAR(u.localEulerAngles().z, 0, 1e-3);  // a full turn is no turn
}

// ---------------------------------------------------------------- targets

TEST_F(TweenTest, FadeColourAndAnchoredMoveDriveAnyComponentWithThoseProperties) {
  auto& o = world.createObject("ui");
  auto& img = o.addComponent<FakeImage>();
  auto& group = o.addComponent<FakeGroup>();
  auto& rect = o.addComponent<FakeRect>();
  eng::tween::fade(img, 0, 1).setEase(Ease::Linear);
  eng::tween::fade(group, 0, 1).setEase(Ease::Linear).from(1);
  // Waits until the fade above has finished, because both write the same colour. Its start is read
  // when the delay ends: white with alpha 0, so at 1.5 s red is 0.5 and alpha is half of 0.5.
  eng::tween::color(img, {0, 0, 0, 0.5f}, 1).setEase(Ease::Linear).setDelay(1);
  eng::tween::anchorMove(rect, {100, -50}, 1).setEase(Ease::Linear);
  // Only y is driven here. It starts from the -50 that the first move left, so half way to 20 is
  // -15, while x stays at 100.
  eng::tween::anchorMoveY(rect, 20, 1).setEase(Ease::Linear).setDelay(1);
  run(5);
  EXPECT_NEAR(img.c.a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(img.c.r, 1);  // a fade leaves the colour alone
  EXPECT_NEAR(group.a, 0.5f, 1e-4);
  EXPECT_NEAR(rect.p.x, 50, 1e-3);
  EXPECT_NEAR(rect.p.y, -25, 1e-3);
  run(10);
  EXPECT_NEAR(img.c.r, 0.5f, 1e-4);  // the colour tween began from white with alpha 0
  EXPECT_NEAR(img.c.a, 0.25f, 1e-4);
  EXPECT_NEAR(rect.p.x, 100, 1e-3);
  EXPECT_NEAR(rect.p.y, -15, 1e-3);
}

TEST_F(TweenTest, ValueTweenHandsOutEveryFrame) {
  std::vector<float> seen;
  eng::tween::value(2, 4, 0.2f, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
  ASSERT_EQ(seen.size(), 1u);  // the start value, at once
  // One frame more than the 0.2 s needs: two values come, 3 and 4, and the finished tween hands
  // out nothing in the third.
  run(3);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 2);
  EXPECT_NEAR(seen[1], 3, 1e-4);
  EXPECT_FLOAT_EQ(seen[2], 4);
}

TEST_F(TweenTest, TweenDiesWithItsTarget) {
  auto& o = world.createObject("gone");
  auto& img = o.addComponent<FakeImage>();
  bool completed = false;
  eng::TweenHandle move = eng::tween::moveX(o.transform(), 5, 1).onComplete([&] { completed = true; });
  eng::TweenHandle fade = eng::tween::fade(img, 0, 1);
  float seen = 0;
  // A value tween has no object of its own to follow; setTarget() ties its life to img so that it
  // dies along with the others.
  eng::TweenHandle linked = eng::tween::value(0, 1, 1, [&](float v) { seen = v; }).setTarget(img);
  run(2);
  world.destroy(&o);
  run(1);  // destroyed at the end of this frame
  run(1);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(fade.isActive());
  EXPECT_FALSE(linked.isActive());
  // Taken once the tweens are dead. Twenty more frames would have finished all three, so an
  // unchanged value and no completion show that a target's death stops a tween without completing
  // it.
  float last = seen;
  run(20);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(seen, last);
  EXPECT_EQ(eng::tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  auto& a = make("a");
  auto& b = make("b");
  int doneA = 0, doneB = 0;
  eng::TweenHandle ha = eng::tween::moveX(a, 10, 1).onComplete([&] { ++doneA; });
  eng::TweenHandle hb = eng::tween::moveX(b, 10, 1).onComplete([&] { ++doneB; });
  run(2);
  float bAt = b.position().x;
  // kill(true) jumps to the end value and runs onComplete before it returns. kill(false) leaves
  // the target where it stands and runs nothing.
  ha.kill(true);
  hb.kill(false);
  EXPECT_FLOAT_EQ(a.position().x, 10);
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(doneB, 0);
  run(5);
  EXPECT_FLOAT_EQ(b.position().x, bAt);
  EXPECT_FALSE(ha.isActive());
  EXPECT_FALSE(hb.isActive());
}

TEST_F(TweenTest, KillAllOnATargetLeavesOthersRunning) {
  auto& a = make("a");
  auto& b = make("b");
  eng::tween::moveX(a, 10, 1);
  eng::tween::scale(a, 2.0f, 1);
  eng::TweenHandle other = eng::tween::moveX(b, 10, 1);
  run(1);
  // Returns how many tweens were killed: the move and the scale on a. The move on b is not
  // counted.
  EXPECT_EQ(eng::tween::killOf(a), 2);
  // Copies, to compare with after three more frames that would have moved both values on.
  Vec3 pos = a.position(), scale = a.localScale();
  run(3);
  EXPECT_EQ(a.position(), pos);
  EXPECT_EQ(a.localScale(), scale);
  EXPECT_TRUE(other.isActive());
  EXPECT_GT(b.position().x, 0);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensMidFrame) {
  auto& a = make("a");
  auto& b = make("b");
  eng::tween::moveX(b, 10, 5);
  // The callback runs inside world.step(), while the tweens are being worked through. It kills the
  // one that is completing and the one on b, then adds another, and that new one has to survive
  // the same frame.
  eng::tween::moveX(a, 1, 0.1f).onComplete([&] {
    eng::tween::killAll();
    eng::tween::moveY(a, 3, 0.2f).setEase(Ease::Linear);
  });
  run(1);
  EXPECT_EQ(eng::tweens().activeCount(), 1u);
  float bx = b.position().x;
  // The new tween needs two frames of its own, so it gets its full 0.2 s after the frame that made
  // it.
  run(2);
  EXPECT_FLOAT_EQ(b.position().x, bx);
  EXPECT_FLOAT_EQ(a.position().y, 3);
}

// ---------------------------------------------------------------- reuse

TEST_F(TweenTest, DeadTweensAreReusedAndOldHandlesNeverReachTheNewOnes) {
  auto& a = make("a");
  auto& b = make("b");
  // The raw pointers serve only to compare places in memory later. To follow a tween that may die,
  // use a handle, as the next line does.
  eng::Tweener<Vec3>* first = &eng::tween::move(a, {1, 0, 0}, 0.1f);
  eng::TweenHandle old = *first;
  eng::Tweener<float>* other = &eng::tween::moveX(b, 1, 0.1f);  // another kind: not shared
  // The first frame completes both tweens; the second gives their places back.
  run(2);
  EXPECT_FALSE(old.isActive());
  // The same memory, a new id: the old handle stays empty and cannot kill it.
  eng::Tweener<Vec3>& second = eng::tween::move(b, {0, 5, 0}, 1);
  EXPECT_EQ(&second, first);
  EXPECT_NE(second.id(), old.id());
  EXPECT_EQ(old.get(), nullptr);
  // Without the id check this would complete the new tween, which has the same address, and put b
  // at y 5.
  old.kill(true);
  EXPECT_TRUE(eng::TweenHandle(second).isActive());
  EXPECT_FLOAT_EQ(b.position().y, 0);
  // A killed tween's place goes back too, once swept.
  eng::TweenHandle h = second;
  // The tween stops counting as active at once, but its place is handed out again only after the
  // next step.
  h.kill();
  EXPECT_EQ(eng::tweens().activeCount(), 0u);
  run(1);
  EXPECT_EQ(&eng::tween::moveX(a, 3, 1), other);
  EXPECT_EQ(h.get(), nullptr);
  // Four tweens were made in two places, one for Vec3 and one for float.
  EXPECT_EQ(eng::tweens().capacity(), 2u);
}

TEST_F(TweenTest, AReusedTweenStartsAsANewOne) {
  auto& t = make();
  auto& gone = world.createObject("gone");
  int oldCompletions = 0;
  // Sets nearly every option to something other than its default, so that whatever is left behind
  // in the reused place shows up in the checks on fresh.
  eng::tween::localMove(t, {1, 0, 0}, 0.5f)
      .setEase(Ease::InBack)
      .setDelay(0.3f)
      .setLoops(-1, LoopType::Incremental)
      .setUnscaled()
      .setRelative()
      .setTarget(gone)
      .from({5, 0, 0})
      .onComplete([&] { ++oldCompletions; });
  eng::tween::killAll();
  run(1);
  // from() above had already moved t to x 5, so the start is set anew for the next tween.
  t.setLocalPosition({1, 0, 0});
  // At half speed a leftover setUnscaled() would show too: two frames would then finish the tween
  // instead of bringing it half way.
  world.setTimeScale(0.5f);
  bool done = false;
  auto& fresh = eng::tween::localMove(t, {3, 0, 0}, 0.2f).onComplete([&] { done = true; });
  EXPECT_EQ(fresh.delay(), 0);
  EXPECT_EQ(fresh.loops(), 1);
  EXPECT_EQ(fresh.ease(), eng::kDefaultEase);
  EXPECT_FALSE(fresh.unscaled());
  EXPECT_EQ(fresh.target(), t.id());  // its own target, not the old one
  // 0.1 s of game time: half way (out-quad 0.75) from where it stood to 3,
  // not from 5 and not by 3 more.
  run(2);
  EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-4);
  // If the new tween were still tied to the old target, it would die here and never complete.
  world.destroy(&gone);
  run(3);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(t.localPosition().x, 3);
  EXPECT_EQ(oldCompletions, 0);
  // A sequence made again in a dead one's place holds none of its old items.
  int oldCalls = 0, calls = 0;
  eng::Sequence* s1 = &eng::tween::sequence().appendCallback([&] { ++oldCalls; }).appendInterval(1);
  // Killed before a frame has run, so its callback at time 0 must not be called at all.
  s1->kill();
  run(1);
  auto& s2 = eng::tween::sequence().appendCallback([&] { ++calls; });
  EXPECT_EQ(&s2, s1);
  EXPECT_EQ(s2.size(), 1u);
  // A sequence runs linearly by default, unlike single tweens. Out-quad would shift its items away
  // from the times they were placed at.
  EXPECT_EQ(s2.ease(), Ease::Linear);
  run(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(oldCalls, 0);
}

TEST_F(TweenTest, ADeadTweenLetsGoOfWhatItsCallbacksHeld) {
  auto& t = make();
  auto held = std::make_shared<int>(0);
  eng::tween::to<float>([held] { return static_cast<float>(*held); }, [held](float) {}, 1, 0.2f)
      .onComplete([held] {});
  eng::tween::moveX(t, 1, 5).onComplete([held] {});
  eng::tween::sequence().appendCallback([held] {}).appendInterval(5);
  // The local pointer, the getter, the setter and three callbacks, one of them in the sequence,
  // each hold a copy: 1 + 2 + 3 = 6.
  EXPECT_EQ(held.use_count(), 6);
  run(3);  // the first one completed: its callbacks are gone
  // Left are the local, the 5 s move's callback and the sequence's. The sequence callback has had
  // its turn, but the sequence keeps it as long as it is alive.
  EXPECT_EQ(held.use_count(), 3);
  eng::tween::killAll();
  run(1);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenTest, AWalkerMovingPointToPointKeepsReusingTheSameFewTweens) {
  // Each leg starts from the last one's completion, as a walker's do.
  auto& t = make();
  int legs = 0;
  // A std::function held by name, so the lambda can call itself through the reference it captures.
  // next and legs must therefore outlive the tweens that call back into them.
  std::function<void()> next = [&] {
    ++legs;
    eng::tween::move(t, {static_cast<float>(legs), 0, 0}, 0.1f).setEase(Ease::Linear).onComplete([&] { next(); });
  };
  next();
  run(200);
  EXPECT_GE(legs, 100);
  // The newest leg has only just been made, so t stands at the end of the one before it.
  EXPECT_NEAR(t.position().x, static_cast<float>(legs - 1), 1e-3);
  // Each leg is made inside the completion of the last, before that one's place is free, so two
  // places take turns.
  EXPECT_LE(eng::tweens().capacity(), 2u);
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
  auto& t = make();
  auto& o = world.createObject("ui");
  auto& group = o.addComponent<FakeGroup>();
  std::vector<std::string> events;
  auto& seq = eng::tween::sequence();
  // The timeline: moveX and the joined scale run from 0 to 1 s, the interval lasts to 1.5, the
  // callback sits there, and moveY runs from 1.5 to 2.5. insert() takes a fixed time, so the fade
  // runs from 0.5 to 1.5 and does not move the end.
  seq.append(eng::tween::moveX(t, 1, 1).setEase(Ease::Linear))
      .join(eng::tween::scale(t, 2.0f, 1).setEase(Ease::Linear))
      .appendInterval(0.5f)
      .appendCallback([&] { events.push_back("cb"); })
      .append(eng::tween::moveY(t, 2, 1).setEase(Ease::Linear).onComplete([&] { events.push_back("y"); }))
      .insert(0.5f, eng::tween::fade(group, 0, 1).setEase(Ease::Linear))
      .onComplete([&] { events.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
  run(5);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-4);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(group.a, 1);  // not reached yet
  run(7);                       // 1.2 s: in the interval
  EXPECT_FLOAT_EQ(t.position().x, 1);
  EXPECT_FLOAT_EQ(t.position().y, 0);
  // At 1.2 s the fade is 0.7 s in, so alpha is 1 - 0.7 = 0.3.
  EXPECT_NEAR(group.a, 0.3f, 1e-4);
  EXPECT_TRUE(events.empty());
  run(4);  // 1.6 s
  EXPECT_EQ(events, std::vector<std::string>{"cb"});
  EXPECT_NEAR(t.position().y, 0.2f, 1e-4);
  run(9);
  EXPECT_FLOAT_EQ(t.position().y, 2);
  // A child's own onComplete still runs inside a sequence, and before the one of the sequence.
  EXPECT_EQ(events, (std::vector<std::string>{"cb", "y", "done"}));
  EXPECT_EQ(eng::tweens().activeCount(), 0u);
}

TEST_F(TweenTest, SequenceOnRealTimeRunsWhileTheGameIsPaused) {
  world.setTimeScale(0);
  auto& t = make();
  bool done = false;
  auto& seq = eng::tween::sequence();
  // Only the sequence is set to real time. The scale tween in it follows the clock of the
  // sequence, so it moves although the game clock stands still.
  seq.join(eng::tween::scale(t, 1.0f, 0.2f).from({0, 0, 0}).setEase(Ease::Linear))
      .setUnscaled()
      .onComplete([&] { done = true; });
  EXPECT_EQ(t.localScale(), Vec3(0, 0, 0));
  run(1);
  EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4);
  run(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, LoopingSequenceRewindsItsTweensAndRepeatsItsCallbacks) {
  auto& t = make();
  int calls = 0;
  auto& seq = eng::tween::sequence();
  seq.appendCallback([&] { ++calls; })
      .append(eng::tween::moveX(t, 1, 0.5f).setEase(Ease::Linear))
      .append(eng::tween::moveY(t, 1, 0.5f).setEase(Ease::Linear))
      .setLoops(3);
  // One pass takes 1 s, so this is 0.2 s into the second: the callback has run twice, moveX is at
  // 0.2 / 0.5 = 0.4, and y is back at 0 after ending the first pass at 1.
  run(12);  // second loop, 0.2 s in
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(t.position().x, 0.4f, 1e-4);
  EXPECT_FLOAT_EQ(t.position().y, 0);
  run(18);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(t.position(), Vec3(1, 1, 0));
  EXPECT_EQ(eng::tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensAndATargetsDeathOnlyStopsItsOwn) {
  auto& a = make("a");
  auto& b = world.createObject("b");
  auto& seq = eng::tween::sequence();
  seq.append(eng::tween::moveX(a, 1, 1).setEase(Ease::Linear)).join(eng::tween::moveX(b.transform(), 1, 1));
  eng::TweenHandle h = seq;
  run(2);
  // The tween on b ends along with its target, but the sequence and the tween on a carry on.
  world.destroy(&b);
  run(3);
  EXPECT_TRUE(h.isActive());
  EXPECT_NEAR(a.position().x, 0.5f, 1e-4);
  // Takes the children along: if the tween on a were merely let go, it would go on to 1.
  h.kill();
  run(3);
  EXPECT_NEAR(a.position().x, 0.5f, 1e-4);
  EXPECT_EQ(eng::tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ATweenJoinsOneSequenceOnly) {
  eng::log::setConsoleEnabled(false);
  auto& t = make();
  auto& tw = eng::tween::moveX(t, 1, 1);
  auto& s1 = eng::tween::sequence().append(tw);
  // The tween already belongs to s1, so this append is refused: s1 keeps it and s2 stays empty.
  // The console is off meanwhile because the refusal is expected.
  auto& s2 = eng::tween::sequence().append(tw);
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(s1.size(), 1u);
  EXPECT_EQ(s2.size(), 0u);
}

}  // namespace
