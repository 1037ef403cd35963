// The wallet's counters on their own labels: the roll to a new balance over
// their frames, the jump while hidden, the ping's red flashes, and the
// subscriptions they hold (one pair, kept while hidden).
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>

#include "data/GameDatas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "menu/MenuPopupFixture.h"
#include "menu/counters/Badges.h"
#include "menu/counters/Crystal.h"
#include "menu/counters/Gem.h"

namespace {

// Its green of 0.9 is far from the 0 of the ping's red, so color.g alone tells a flash from the
// label's own colour.
const eng::Color kLabel{0.2f, 0.9f, 0.4f, 1};

// Puts counter components on plain labels under a bare canvas, so a test sees the counter's own
// behaviour without the menu around it.
class CountersTest : public MenuPopupTest {
 protected:
  void SetUp() override {
    boot();
    canvas = &eng::createCanvas("Wallet");
  }

  template <class C>
  eng::Text& counter(int balance) {
    // The balance is stored before the component exists, so the label starts on this number and
    // does not roll towards it.
    setBalance<C>(balance);
    eng::SceneObject& o = eng::createUiObject(std::string("Label") + typeid(C).name(), &canvas->transform());
    eng::Text& t = o.addComponent<eng::Text>();
    // Set before the counter is added, so that the counter finds this as the label's own colour to
    // return to.
    t.color = kLabel;
    o.addComponent<C>();
    world->step();  // started
    return t;
  }
  template <class C>
  static void setBalance(int value) {
    // The component type picks the balance to write. A type other than these three would still
    // compile and set nothing.
    if constexpr (std::is_same_v<C, Gem>) GameDatas::Gem(value);
    if constexpr (std::is_same_v<C, Crystal>) GameDatas::Crystal(value);
    if constexpr (std::is_same_v<C, Badges>) GameDatas::Badges(value);
  }
  static int shown(const eng::Text& t) { return std::stoi(t.text()); }

  eng::Canvas* canvas = nullptr;
};

// One roll and what it must show on the way. The step is (to - from) / 50 cut towards zero, and
// the last frame makes up what that leaves over. From 300 to 180 the step is -120 / 50 = -2: 298
// after one frame, 200 after fifty, 180 on the next.
struct Roll {
  int from, to;
  int afterOne, afterFifty;  // shown after the first and the 50th frame
};

TEST_F(CountersTest, GemsAndCrystalsRollOverFiftyFramesAndLandExactlyOnTheNext) {
  const Roll rolls[] = {
      {100, 149, 100, 100},   // +49: a step of 0, no movement until the end
      {100, 200, 102, 200},   // +100: 2 a frame
      {300, 180, 298, 200},   // -120: -2 a frame (the remainder comes at the end)
      {0, 1000, 20, 1000},
  };
  for (const Roll& r : rolls) {
    for (int kind = 0; kind < 2; ++kind) {
      const std::string what = (kind ? "crystal " : "gem ") + std::to_string(r.from) + " -> " + std::to_string(r.to);
      eng::Text& t = kind ? counter<Crystal>(r.from) : counter<Gem>(r.from);
      ASSERT_EQ(shown(t), r.from) << what;
      if (kind) GameDatas::Crystal(r.to); else GameDatas::Gem(r.to);
      world->step();
      EXPECT_EQ(shown(t), r.afterOne) << what;
      // One frame has already run, so 49 more make fifty.
      world->stepFrames(49);
      EXPECT_EQ(shown(t), r.afterFifty) << what;
      world->step();
      EXPECT_EQ(shown(t), r.to) << what << ": exact on the 51st frame";
      // Removed so that the balance changes of the next round reach only that round's counter.
      world->destroy(&t.gameObject());
      world->step();
    }
  }
}

TEST_F(CountersTest, BadgesJumpOnTheFirstFrame) {
  eng::Text& t = counter<Badges>(5);
  EXPECT_EQ(shown(t), 5);
  GameDatas::Badges(12);
  EXPECT_EQ(shown(t), 5) << "not before the frame ends";
  world->step();
  EXPECT_EQ(shown(t), 12);
  world->step();
  EXPECT_EQ(shown(t), 12);
}

TEST_F(CountersTest, AChangeDuringARollRestartsItFromTheNumberShown) {
  eng::Text& t = counter<Gem>(0);
  GameDatas::Gem(1000);
  world->stepFrames(10);
  // The step is 1000 / 50 = 20, so ten frames show 200.
  ASSERT_EQ(shown(t), 200);
  GameDatas::Gem(300);  // (300 - 200) / 50 = 2 a frame from 200
  world->step();
  EXPECT_EQ(shown(t), 202);
  // From 202, 49 more steps of 2 reach 300, and the fiftieth frame here is the closing one.
  world->stepFrames(50);
  EXPECT_EQ(shown(t), 300);
}

TEST_F(CountersTest, AHiddenCounterShowsAChangeAtOnceAndRollsOnFromIt) {
  for (int kind = 0; kind < 3; ++kind) {
    eng::Text& t = kind == 0 ? counter<Gem>(10) : kind == 1 ? counter<Crystal>(10) : counter<Badges>(10);
    const char* what = kind == 0 ? "gem" : kind == 1 ? "crystal" : "badges";
    t.gameObject().setActive(false);
    if (kind == 0) GameDatas::Gem(60); else if (kind == 1) GameDatas::Crystal(60); else GameDatas::Badges(60);
    EXPECT_EQ(shown(t), 60) << what << ": heard while hidden, shown at once";
    t.gameObject().setActive(true);
    EXPECT_EQ(shown(t), 60) << what;
    if (kind == 0) GameDatas::Gem(160); else if (kind == 1) GameDatas::Crystal(160); else GameDatas::Badges(160);
    world->step();
    // The step is (160 - 60) / 50 = 2, so one frame shows 62; badges do not roll and show 160.
    EXPECT_EQ(shown(t), kind == 2 ? 160 : 62) << what << ": rolls from the value shown";
    world->destroy(&t.gameObject());
    world->step();
  }
}

TEST_F(CountersTest, EnablingTheGemCounterAgainKeepsOnePairOfListeners) {
  eng::Text& t = counter<Gem>(0);
  // Counts are compared with those taken here and not with a fixed number, so other listeners to
  // the same events do not matter.
  const size_t changes = EventDispatcher::ListenerCount(EventID::GemChanged);
  const size_t pings = EventDispatcher::ListenerCount(EventID::PingGem);
  for (int i = 0; i < 3; ++i) {
    t.gameObject().setActive(false);
    t.gameObject().setActive(true);
  }
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::GemChanged), changes);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PingGem), pings);
  // Shown again after being hidden, it reads the balance it missed nothing of.
  t.gameObject().setActive(false);
  GameDatas::Gem(77);
  t.gameObject().setActive(true);
  EXPECT_EQ(shown(t), 77);
}

TEST_F(CountersTest, APingFlashesRedThreeTimesOnGameTime) {
  eng::Text& t = counter<Badges>(0);
  // The first red is set within this call, before a frame runs, so each pass of the loop below
  // begins on red.
  EventDispatcher::PostEvent(EventID::PingBadges);
  const eng::Color red{1, 0, 0, 1};
  // 0.1 s red, 0.1 s the label's own colour, three times (6 frames each at 60).
  for (int flash = 0; flash < 3; ++flash) {
    EXPECT_EQ(t.color.r, red.r) << "flash " << flash;
    EXPECT_EQ(t.color.g, red.g) << "flash " << flash;
    world->stepFrames(6);
    EXPECT_EQ(t.color.g, kLabel.g) << "between flashes " << flash;
    world->stepFrames(6);
  }
  EXPECT_EQ(t.color.g, kLabel.g);
  world->stepFrames(12);
  EXPECT_EQ(t.color.g, kLabel.g);
}

TEST_F(CountersTest, APingOfAHiddenCounterDoesNothingAndAChangeStopsAPing) {
  eng::Text& t = counter<Badges>(0);
  t.gameObject().setActive(false);
  EventDispatcher::PostEvent(EventID::PingBadges);
  t.gameObject().setActive(true);
  EXPECT_EQ(t.color.g, kLabel.g);

  EventDispatcher::PostEvent(EventID::PingBadges);
  ASSERT_EQ(t.color.g, 0);
  GameDatas::Badges(3);
  // Left running, the ping would change colour at frames 6, 12, 18, 24 and 30 and end on the
  // label's own colour, so red after 30 frames means that it stopped.
  world->stepFrames(30);
  EXPECT_EQ(t.color.g, 0) << "the change stopped the ping in its red";
  EXPECT_EQ(shown(t), 3);
  t.gameObject().setActive(false);
  t.gameObject().setActive(true);
  EXPECT_EQ(t.color.g, kLabel.g) << "given back when enabled";
}

TEST_F(CountersTest, ACounterAlwaysEndsOnTheSavedBalance) {
  eng::Text& gem = counter<Gem>(0);
  eng::Text& crystal = counter<Crystal>(0);
  eng::Text& badges = counter<Badges>(0);
  // Whoever changes the store, and however often in a row.
  for (int v : {500, 20, 999}) {
    // The three values differ by one, so a counter that showed another's balance would be caught.
    // Three frames are too few to finish a roll, so the next value arrives in the middle of one.
    GameDatas::Gem(v);
    GameDatas::Crystal(v + 1);
    GameDatas::Badges(v + 2);
    world->stepFrames(3);
  }
  // Leaves room for the 51 frames that a full roll takes.
  world->stepFrames(60);
  EXPECT_EQ(shown(gem), GameDatas::Gem());
  EXPECT_EQ(shown(crystal), GameDatas::Crystal());
  EXPECT_EQ(shown(badges), GameDatas::Badges());
}

}  // namespace
