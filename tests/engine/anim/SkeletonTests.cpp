/*
 * Checks skeleton animation in three layers: the AnimationState clock with its events, the parsing
 * of skeleton JSON, and the components that draw frames in a world. The state tests advance time
 * by hand with update(), which is where events fire, and a Recorder keeps them in order. The scene
 * tests step a world and read back pixel colours, so a wrong frame shows as a wrong colour. The
 * last test runs over the shipped units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderTestScene.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace {

using eng::AnimationEvent;
using eng::AnimationEventType;

// The lengths are chosen so that results can be worked out: "run" shows 4 frames in 0.5 s, 0.125 s
// each. "zero" has neither length nor frames, the edge case for division and indexing.
std::shared_ptr<const eng::SkeletonData> testData() {
  return eng::SkeletonData::fromJson("test", nlohmann::ordered_json::parse(R"({"animations": {
    "idle":   {"duration": 1.0, "loop": true, "frames": ["red", "blue"]},
    "run":    {"duration": 0.5, "loop": true, "frames": ["red", "green", "blue", "green"],
               "events": [{"name": "step", "time": 0.1}, {"name": "step", "time": 0.35}]},
    "attack": {"duration": 0.6, "frames": ["red", "blue"], "events": [{"name": "hit", "time": 0.3}]},
    "zero":   {"duration": 0, "frames": []}
  }})"));
}

// Records every event as "<type>:<animation>[:<name>]".
struct Recorder {
  std::vector<std::string> log;
  void attach(eng::AnimationState& s) {
    // Makes one listener per event kind. The listeners keep a pointer to this recorder, so it must
    // stay in place for as long as the state can fire.
    auto rec = [this](const char* t) {
      return [this, t](const AnimationEvent& e) {
        log.push_back(std::string(t) + ":" + std::string(e.animation) + (e.name.empty() ? "" : ":" + std::string(e.name)));
      };
    };
    s.onStart.add(rec("start"));
    s.onEvent.add(rec("event"));
    s.onComplete.add(rec("complete"));
    s.onEnd.add(rec("end"));
  }
  size_t count(const std::string& s) const { return static_cast<size_t>(std::count(log.begin(), log.end(), s)); }
};

// Twenty updates of 0.05 s make 1 s, well past the 0.6 s length. The event at 0.3 and the
// completion must each come once although updates go on, and the time stops at the length.
TEST(AnimationState, OneShotStartsFiresItsEventOnceCompletesAndHolds) {
  eng::AnimationState s;
  s.setData(testData());
  Recorder r;
  r.attach(s);
  ASSERT_TRUE(s.setAnimation(0, "attack", false));
  EXPECT_EQ(s.currentName(0), "attack");  // at once
  EXPECT_TRUE(r.log.empty());             // events come with the updates
  for (int i = 0; i < 20; ++i) s.update(0.05f);  // one second
  EXPECT_EQ(r.log, (std::vector<std::string>{"start:attack", "event:attack:hit", "complete:attack"}));
  EXPECT_EQ(s.currentName(0), "attack");  // holds its last frame
  EXPECT_FLOAT_EQ(s.current(0)->time, 0.6f);
}

TEST(AnimationState, LoopCompletesEveryCycleAndRepeatsItsEvents) {
  eng::AnimationState s;
  s.setData(testData());
  Recorder r;
  r.attach(s);
  s.setAnimation(0, "run", true);
  for (int i = 0; i < 24; ++i) s.update(0.05f);  // 1.2 s: two cycles and a bit
  EXPECT_EQ(r.count("start:run"), 1u);
  EXPECT_EQ(r.count("complete:run"), 2u);
  EXPECT_EQ(r.count("event:run:step"), 5u);  // 0.1, 0.35, 0.6, 0.85, 1.1
  r.log.clear();
  // Time goes from 1.2 to 4.2, across the cycle ends at 1.5, 2, 2.5, 3, 3.5 and 4, which makes six
  // completions in one update.
  s.update(3.0f);  // a long frame still counts each cycle
  EXPECT_EQ(r.count("complete:run"), 6u);
}

// A single update of 0.7 s passes the hit at 0.3 and the end at 0.6, and the listener sets a new
// animation while that update is still running. The new name is current at once, the old animation
// gets its end after its completion, and the start of the new one is logged last.
TEST(AnimationState, ReplacingEndsTheOldOneAndListenersMayChainAnimations) {
  eng::AnimationState s;
  s.setData(testData());
  Recorder r;
  r.attach(s);
  s.onComplete.add([&](const AnimationEvent& e) {
    if (e.animation == "attack") s.setAnimation(0, "idle", true);
  });
  s.setAnimation(0, "attack", false);
  s.update(0.7f);
  EXPECT_EQ(s.currentName(0), "idle");
  s.update(0.01f);
  EXPECT_EQ(r.log, (std::vector<std::string>{"start:attack", "event:attack:hit", "complete:attack", "end:attack",
                                             "start:idle"}));
}

TEST(AnimationState, UnknownAnimationsAreRefusedAndTracksAreIndependent) {
  eng::log::setConsoleEnabled(false);
  eng::AnimationState s;
  s.setData(testData());
  s.setAnimation(0, "idle", true);
  // A refused name leaves the running animation alone.
  EXPECT_FALSE(s.setAnimation(0, "jump", true));
  EXPECT_EQ(s.currentName(0), "idle");
  EXPECT_FALSE(s.setAnimation(-1, "idle", true));
  EXPECT_TRUE(s.setAnimation(2, "run", true));
  EXPECT_EQ(s.topTrack(), 2);
  // Track 2 can play while track 1 below it is empty. An unused track has an empty name, and
  // clearing the highest one moves topTrack() down to the next track in use.
  EXPECT_EQ(s.currentName(1), "");
  s.clearTrack(2);
  EXPECT_EQ(s.topTrack(), 0);
  EXPECT_TRUE(s.setAnimation(0, "zero", false));  // no frames, no length: completes, no crash
  s.update(0.1f);
  eng::AnimationState empty;
  // Without skeleton data there is nothing to find, so the call is refused, and updating such a
  // state does nothing harmful.
  EXPECT_FALSE(empty.setAnimation(0, "idle", true));
  empty.update(1.0f);
  eng::log::setConsoleEnabled(true);
}

TEST(SkeletonData, DurationsFramesAndBadEntries) {
  auto d = testData();
  EXPECT_FLOAT_EQ(d->duration("run"), 0.5f);
  EXPECT_FLOAT_EQ(d->duration("attack"), 0.6f);
  // A negative duration means that there is no such animation, since 0 is a valid length.
  EXPECT_FLOAT_EQ(d->duration("jump"), -1.0f);
  eng::log::setConsoleEnabled(false);
  auto bad = eng::SkeletonData::fromJson("bad", nlohmann::ordered_json::parse(R"({"animations": {
    "a": 5, "b": {"duration": -2, "events": [{"name": "e", "time": 9}, {"time": 1}, 3]}, "c": {"duration": 1.5}}})"));
  // A root that is not an object still gives a usable skeleton, one without animations.
  EXPECT_TRUE(eng::SkeletonData::fromJson("x", nlohmann::ordered_json::array())->animations().empty());
  eng::log::setConsoleEnabled(true);
  // An entry that is not an object is dropped while its neighbours are kept. In "b" the length of
  // -2 becomes 0, the event without a name and the bare number are skipped, and the event at 9 is
  // pulled back to 0.
  EXPECT_EQ(bad->findAnimation("a"), nullptr);
  ASSERT_NE(bad->findAnimation("b"), nullptr);
  EXPECT_FLOAT_EQ(bad->duration("b"), 0);
  ASSERT_EQ(bad->findAnimation("b")->events.size(), 1u);
  EXPECT_FLOAT_EQ(bad->findAnimation("b")->events[0].time, 0);  // kept within the animation
  EXPECT_FLOAT_EQ(bad->duration("c"), 1.5f);
}

// Casting a double to float is undefined when the value lies outside the float range, so the check
// has to come before the cast. A length that is too large becomes 0, while event times are limited
// to the animation's length.
TEST(SkeletonData, NumbersPastTheFloatRangeAreRefusedBeforeTheyAreCast) {
  eng::log::setConsoleEnabled(false);
  auto huge = eng::SkeletonData::fromJson("huge", nlohmann::ordered_json::parse(R"({"animations": {
    "long": {"duration": 1e300, "frames": []},
    "late": {"duration": 2, "events": [{"name": "e", "time": 1e300}, {"name": "f", "time": -1e300}]}}})"));
  eng::log::setConsoleEnabled(true);
  EXPECT_FLOAT_EQ(huge->duration("long"), 0);
  const auto* late = huge->findAnimation("late");
  ASSERT_NE(late, nullptr);
  ASSERT_EQ(late->events.size(), 2u);
  EXPECT_FLOAT_EQ(late->events[0].time, 0);  // clamped to the start ...
  EXPECT_FLOAT_EQ(late->events[1].time, 2);         // ... and to the end, sorted by time
}

// ---------------------------------------------------------------- components in a world

using SkeletonScene = rtest::RenderScene;

TEST_F(SkeletonScene, DrawsTheFrameOfTheTimeAndMirrors) {
  world.service<eng::SkeletonLibrary>().add(testData());
  auto& o = world.createObject("unit");
  auto& sk = o.addComponent<eng::SkeletonAnimation>("test");
  ASSERT_NE(sk.skeletonData(), nullptr);
  sk.setAnimation(0, "run", true);
  world.time().targetFrameRate = 10;  // 0.1 s frames
  world.step();                       // t = 0.1: frame 0 of 4 (0.125 s each)
  EXPECT_EQ(name(at({0, 0})), "red");
  world.step();  // t = 0.2: frame 1
  EXPECT_EQ(name(at({0, 0})), "green");
  world.step();  // t = 0.3: frame 2
  EXPECT_EQ(name(at({0, 0})), "blue");
  // Two separate scales can stop the animation. This one belongs to the component, and the world's
  // time scale further down stops it as well. In both cases the time must stay at 0.3.
  sk.setTimeScale(0);
  world.stepFrames(3);
  EXPECT_EQ(name(at({0, 0})), "blue");  // frozen
  EXPECT_NEAR(sk.state().current(0)->time, 0.3f, 1e-5);
  sk.setTimeScale(1);
  world.time().timeScale = 0;  // the game paused
  world.step();
  EXPECT_NEAR(sk.state().current(0)->time, 0.3f, 1e-5);
  world.time().timeScale = 1;

  // Mirroring: a half-red, half-blue frame drawn with flipX.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 50, 100}, right{50, 0, 50, 100};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  r->sprites()->addSprite("split", s);
  SDL_FreeSurface(s);
  world.service<eng::SkeletonLibrary>().add(eng::SkeletonData::fromJson(
      "split", nlohmann::ordered_json::parse(R"({"animations": {"idle": {"duration": 1, "frames": ["split"]}}})")));
  ASSERT_TRUE(sk.setSkeletonData("split"));
  EXPECT_EQ(sk.currentAnimation(), "");  // new data: nothing plays
  sk.setAnimation(0, "idle", true);
  world.step();
  // The point lies left of the centre, so it shows the red half, and mirroring brings the blue
  // half there.
  EXPECT_EQ(name(at({-0.3f, 0})), "red");
  sk.flipX = true;
  world.step();
  EXPECT_EQ(name(at({-0.3f, 0})), "blue");
  eng::log::setConsoleEnabled(false);
  EXPECT_FALSE(sk.setSkeletonData("no_such_skeleton"));
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(sk.skeletonData()->name(), "split");  // kept
}

TEST_F(SkeletonScene, UiGraphicPlaysAndDrawsIntoItsRect) {
  world.service<eng::SkeletonLibrary>().add(testData());
  auto& g = world.createObject("figure").addComponent<eng::SkeletonGraphic>("test");
  g.setAnimation(0, "idle", true);
  EXPECT_FLOAT_EQ(g.animationDuration("attack"), 0.6f);
  EXPECT_FLOAT_EQ(g.animationDuration("jump"), -1);
  world.step();
  EXPECT_EQ(g.currentSprite()->name, "red");
  SDL_Renderer* sdl = r->sdl();
  // A black background makes it visible that nothing is drawn outside the rectangle.
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  g.drawAt(sdl, SDL_FRect{0, 0, 50, 50});  // top-left corner of the target
  // SDL counts y downwards and readPixel upwards, so y 175 lies inside the rectangle at the top. x
  // 25 is within its width of 50, and x 75 is beyond it.
  EXPECT_EQ(name(r->readPixel(25, 175)), "red");
  EXPECT_EQ(name(r->readPixel(75, 175)), "black");
}

TEST(SkeletonAssets, UnitsHaveTheirAnimationsAndEveryFrameResolves) {
  eng::World world;
  auto& rr = world.service<eng::Renderer>();
  // The renderer is opened first because the frame names are looked up in its sprites further
  // down.
  ASSERT_TRUE(rr.open(world, true, 64, 64));
  auto& lib = world.service<eng::SkeletonLibrary>();
  for (const char* unit : {"enemy_goblin", "enemy_orc", "enemy_wolf", "soldier", "hero_knight", "hero_ranger"}) {
    auto d = lib.get(unit);
    ASSERT_NE(d, nullptr) << unit;
    // A missing animation reports -1, so asking for more than 0 covers both absence and an empty
    // length.
    for (const char* a : {"idle", "run", "attack", "attack_skill", "die", "build"})
      EXPECT_GT(d->duration(a), 0) << unit << " " << a;
    EXPECT_FALSE(d->findAnimation("attack")->events.empty()) << unit;
  }
  auto chest = lib.get("ui_chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_GT(chest->duration("open"), 0);
  // Looks up each frame name of every animation, the chest's included, so a misspelt or absent
  // picture is reported with its unit.
  for (const char* n : {"enemy_goblin", "enemy_orc", "enemy_wolf", "soldier", "hero_knight", "hero_ranger", "ui_chest"})
    for (const auto& a : lib.get(n)->animations())
      for (const auto& f : a.frames) EXPECT_TRUE(rr.sprites()->has(f)) << n << " " << f;
  eng::log::setConsoleEnabled(false);
  EXPECT_EQ(lib.get("no_such_skeleton"), nullptr);
  eng::log::setConsoleEnabled(true);
}

}  // namespace
