/*
 * Checks when a NoticeNode shows or hides its red dot. The node asks its target's INotice, or a
 * check function passed to AddRedDot(), once when it starts and again after each event listed in
 * eventsCatcher. The fixture creates board and dot after its own step, so a test can still set the
 * events and the answer before its first step starts the dot. Posted events act at once, without a
 * step.
 */
#include "menu/widgets/NoticeNode.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/EventDispatcher.h"
#include "support/LogCapture.h"

namespace {

// A board that has something waiting while `waiting` is set.
class FakeBoard : public eng::Component, public INotice {
 public:
  bool waiting = false;
  // Counts the questions, which shows whether a dot decided again even where the answer stayed the
  // same.
  int asked = 0;
  bool NoticeActivate() override {
    ++asked;
    return waiting;
  }
};

class NoticeNodeTest : public ::testing::Test {
 protected:
  NoticeNodeTest() {
    EventDispatcher::SceneManager_sceneUnloaded({});  // no listener of an earlier test's world
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    world.step();
    board = &world.createObject("Board").addComponent<FakeBoard>();
    dotObject = &world.createObject("RedDot");
    dot = &dotObject->addComponent<NoticeNode>();
    dot->target = board->gameObject();
  }
  eng::World world;
  FakeBoard* board = nullptr;
  eng::SceneObject* dotObject = nullptr;
  NoticeNode* dot = nullptr;
};

TEST_F(NoticeNodeTest, ShowsWhileItsTargetHasSomethingAndDecidesAgainAfterItsEvents) {
  // Set before the first step, as the dot subscribes to its events when it starts.
  dot->eventsCatcher = {EventID::HeroUpgraded, EventID::BadgesChanged};
  board->waiting = true;
  world.step();
  EXPECT_TRUE(dotObject->activeSelf());

  board->waiting = false;
  EventDispatcher::PostEvent(EventID::GemChanged);  // not one of its events
  // The board already answers false, so a dot still shown proves that it was not asked.
  EXPECT_TRUE(dotObject->activeSelf());
  EventDispatcher::PostEvent(EventID::BadgesChanged, 30);
  EXPECT_FALSE(dotObject->activeSelf());

  // A hidden dot keeps listening.
  board->waiting = true;
  EventDispatcher::PostEvent(EventID::HeroUpgraded);
  EXPECT_TRUE(dotObject->activeSelf());
}

TEST_F(NoticeNodeTest, WithoutEventsItDecidesOnceWhenItStarts) {
  board->waiting = true;
  world.step();
  EXPECT_TRUE(dotObject->activeSelf());
  board->waiting = false;
  for (EventID id : {EventID::HeroUpgraded, EventID::TowerUnlocked, EventID::BadgesChanged}) EventDispatcher::PostEvent(id);
  world.stepFrames(3);
  EXPECT_TRUE(dotObject->activeSelf());
  // Three events and three more frames add no question to the one at the start.
  EXPECT_EQ(board->asked, 1);
}

TEST_F(NoticeNodeTest, ADotWithNothingToAskIsHiddenAndReported) {
  testing_support::LogCapture log;
  // This object carries no INotice, while the second dot below has no target at all. Both end
  // hidden with a warning.
  dot->target = world.createObject("NoBoard");
  world.step();
  EXPECT_FALSE(dotObject->activeSelf());
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("RedDot"), std::string::npos) << log.warnings[0];

  auto& other = world.createObject("RedDot2").addComponent<NoticeNode>();
  world.step();
  EXPECT_FALSE(other.gameObject().activeSelf());
  // The total of two also shows that the first dot did not warn again in the second step.
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(NoticeNodeTest, AButtonDotAsksItsCheckAndAGoneDotHearsNothing) {
  auto& button = world.createObject("Button");
  bool waiting = false;
  int asked = 0;
  // The check captures locals by reference, and the world outlives this body, so the node must not
  // be asked after the test ends.
  NoticeNode& node = AddRedDot(button.transform(), [&] { ++asked; return waiting; }, {EventID::TowerUnlocked});
  world.step();
  EXPECT_FALSE(node.gameObject().activeSelf());
  EXPECT_EQ(node.gameObject().transform().parent(), &button.transform());
  waiting = true;
  EventDispatcher::PostEvent(EventID::TowerUnlocked);
  EXPECT_TRUE(node.gameObject().activeSelf());

  world.destroy(&node.gameObject());
  // Gives the destruction a frame to finish before the baseline count is taken.
  world.step();
  const int before = asked;
  EventDispatcher::PostEvent(EventID::TowerUnlocked);
  EXPECT_EQ(asked, before);
}

}  // namespace
