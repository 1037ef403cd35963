/*
 * Exercises EventDispatcher, whose subscriptions are static and so outlive a single test. The
 * fixture empties the id-keyed bus before and after a test and points g_heard at its own list, so
 * lambdas from subscribe() and GemLabel components can record into the same place. Tests
 * subscribe, post, and then compare the recorded strings, where order matters. Named events take a
 * separate path, keyed by text and payload type, which a scene unload does not clear, so the test
 * that uses them removes its own listeners.
 */
#include "foundation/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "foundation/EventData.h"

namespace {

// Null outside a fixture's lifetime, in which case a label that is called records nothing.
std::vector<std::string>* g_heard = nullptr;

// A menu widget that subscribes when it starts and never unsubscribes.
struct GemLabel : eng::Component {
  std::string tag;
  explicit GemLabel(std::string t) : tag(std::move(t)) {}
  // Runs during a world step rather than inside addComponent, so a test has to step the world
  // before a post can reach the label.
  void start() override { EventDispatcher::AddEvent(EventID::GemChanged, this, &GemLabel::OnGemChanged); }
  void OnGemChanged(const EventParam& p) {
    // The payload is dereferenced without a null test, so a GemChanged post that reaches a label
    // must carry an int.
    if (g_heard) g_heard->push_back(tag + ":" + std::to_string(*EventParamAs<int>(p)));
  }
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  EventDispatcherTest() {
    g_heard = &heard;
    // Calls the unload handler directly, because callbacks left over from an earlier test would
    // otherwise run in this one.
    EventDispatcher::SceneManager_sceneUnloaded({});
  }
  // The body runs before heard is destroyed. The callbacks hold this, so they have to leave the
  // bus here or a later post would write into a dead vector.
  ~EventDispatcherTest() override {
    EventDispatcher::SceneManager_sceneUnloaded({});
    g_heard = nullptr;
  }
  // A callback under its own tag that records its name and argument.
  void subscribe(EventID id, const std::string& name, uintptr_t tag) {
    // The key stands in for the callback's identity, since two lambdas cannot be compared:
    // RemoveEvent finds the callback again by the pair of fixture and tag.
    EventDispatcher::AddEvent(id, eng::CallbackKey::tag(this, tag), [this, name](const EventParam& p) {
      // Null when the post carried no argument; the bare name is recorded then, "C" instead of
      // "C:250".
      const int* v = EventParamAs<int>(p);
      heard.push_back(name + (v ? ":" + std::to_string(*v) : std::string()));
    });
  }
  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

}  // namespace

TEST_F(EventDispatcherTest, PostWithoutSubscribersDoesNothing) {
  EventDispatcher::PostEvent(EventID::GemChanged, 5);
  EXPECT_FALSE(EventDispatcher::HasEntry(EventID::GemChanged));
  subscribe(EventID::GemChanged, "A", 1);
  EventDispatcher::RemoveEvent(EventID::GemChanged, eng::CallbackKey::tag(this, 1));
  EventDispatcher::RemoveEvent(EventID::GemChanged, eng::CallbackKey::tag(this, 1));  // not there any more
  EventDispatcher::RemoveEvent(EventID::CrystalChanged, eng::CallbackKey::tag(this, 1));  // no entry
  EXPECT_TRUE(EventDispatcher::HasEntry(EventID::GemChanged));  // the entry stays, empty
  EXPECT_FALSE(EventDispatcher::HasEntry(EventID::CrystalChanged));
  EventDispatcher::PostEvent(EventID::GemChanged, 5);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, CallbacksRunInSubscriptionOrderWithTheSameArgument) {
  subscribe(EventID::GemChanged, "A", 1);
  subscribe(EventID::GemChanged, "B", 2);
  subscribe(EventID::CrystalChanged, "C", 3);
  EventDispatcher::PostEvent(EventID::GemChanged, 250);
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
  EXPECT_EQ(heard, (Heard{"A:250", "B:250"}));
  heard.clear();
  EventDispatcher::PostEvent(EventID::CrystalChanged);
  EXPECT_EQ(heard, (Heard{"C"}));
}

TEST_F(EventDispatcherTest, ACallbackAddedTwiceRunsTwiceAndOneRemovalLeavesTheOther) {
  subscribe(EventID::GemChanged, "A", 1);
  subscribe(EventID::GemChanged, "B", 2);
  subscribe(EventID::GemChanged, "A", 1);
  EventDispatcher::PostEvent(EventID::GemChanged, 1);
  EXPECT_EQ(heard, (Heard{"A:1", "B:1", "A:1"}));
  heard.clear();
  EventDispatcher::RemoveEvent(EventID::GemChanged, eng::CallbackKey::tag(this, 1));  // the most recent A
  EventDispatcher::PostEvent(EventID::GemChanged, 2);
  // Removing the earlier A instead would have left B before A.
  EXPECT_EQ(heard, (Heard{"A:2", "B:2"}));
}

TEST_F(EventDispatcherTest, ChangesDuringAPostApplyToLaterPostsOnly) {
  // A post runs the callbacks that were present when it began: B is still called after A removes
  // it, and C is not called yet.
  EventDispatcher::AddEvent(EventID::GemChanged, eng::CallbackKey::tag(this, 1), [this](const EventParam&) {
    heard.push_back("A");
    EventDispatcher::RemoveEvent(EventID::GemChanged, eng::CallbackKey::tag(this, 2));
    subscribe(EventID::GemChanged, "C", 3);
  });
  subscribe(EventID::GemChanged, "B", 2);
  EventDispatcher::PostEvent(EventID::GemChanged, 1);
  EXPECT_EQ(heard, (Heard{"A", "B:1"}));
  heard.clear();
  EventDispatcher::PostEvent(EventID::GemChanged, 2);
  EXPECT_EQ(heard, (Heard{"A", "C:2"}));  // the C added by this post waits for the next
}

TEST_F(EventDispatcherTest, ACallbackMayClearTheBusWhileItRuns) {
  EventDispatcher::AddEvent(EventID::GemChanged, eng::CallbackKey::tag(this, 1), [this](const EventParam&) {
    heard.push_back("A");
    EventDispatcher::SceneManager_sceneUnloaded({});
  });
  subscribe(EventID::GemChanged, "B", 2);
  EventDispatcher::PostEvent(EventID::GemChanged, 1);
  // B is heard although its entry was dropped in the middle of the post, so a running post must
  // not depend on the entry still being there.
  EXPECT_EQ(heard, (Heard{"A", "B:1"}));
  EXPECT_FALSE(EventDispatcher::HasEntry(EventID::GemChanged));
}

TEST_F(EventDispatcherTest, ASceneUnloadDropsEverySubscriptionAndTheNewScenesStartUpSurvives) {
  eng::World world;
  world.scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) {
    w.createObject("Gem").addComponent<GemLabel>("menu");
  });
  world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) {
    w.createObject("Gem").addComponent<GemLabel>("battle");
  });
  // The test body never calls the unload handler itself, so the drop checked at the end has to
  // come from the scene change.
  EventDispatcher::Init();
  world.scenes().loadScene(1);
  world.step();
  subscribe(EventID::CrystalChanged, "persistent", 1);
  EventDispatcher::PostEvent(EventID::GemChanged, 10);
  EXPECT_EQ(heard, (Heard{"menu:10"}));
  heard.clear();

  auto op = world.scenes().loadSceneAsync(2);
  ASSERT_TRUE(world.stepUntil([&] { return op->isDone(); }, 20));
  world.step();
  EventDispatcher::PostEvent(EventID::GemChanged, 20);
  EventDispatcher::PostEvent(EventID::CrystalChanged, 1);
  // The fixture's own callback is gone as well: an unload drops subscriptions by bus, not by the
  // scene their owner belongs to.
  EXPECT_EQ(heard, (Heard{"battle:20"}));
}

TEST_F(EventDispatcherTest, ASubscriberDestroyedWhileSubscribedIsNeverCalled) {
  eng::World world;
  world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
  world.scenes().loadScene(1);
  auto& first = world.createObject("first").addComponent<GemLabel>("first");
  auto& second = world.createObject("second").addComponent<GemLabel>("second");
  // A lambda tied to an engine object as its owner.
  auto& third = world.createObject("third");
  EventDispatcher::AddEvent(EventID::GemChanged, eng::CallbackKey::tag(&third), [this](const EventParam&) {
    heard.push_back("third");
  }, &third);
  world.step();  // the labels start and subscribe
  EventDispatcher::PostEvent(EventID::GemChanged, 1);
  // "third" leads because it subscribed at once, while the labels subscribed in the later step.
  EXPECT_EQ(heard, (Heard{"third", "first:1", "second:1"}));
  heard.clear();
  world.destroy(&first.gameObject());
  world.destroy(&third);
  world.step();
  EventDispatcher::PostEvent(EventID::GemChanged, 2);
  EXPECT_EQ(heard, (Heard{"second:2"}));
  (void)second;
}

TEST_F(EventDispatcherTest, NamedEventsAreKeptPerPayloadTypeAndSurviveSceneUnloads) {
  EXPECT_TRUE(EventData(nullptr, nullptr, 0, {}, "", nullptr, {}, false).E_ListGO.empty());
  std::vector<int> got;
  // Both listeners capture the local list by reference, and the fixture's clean-up leaves named
  // listeners in place, so both must be removed before the test returns.
  EventDispatcher::AddListener<EventData>("REWARD_CLOSED", eng::CallbackKey::tag(this, 1),
                                       [&](const EventData& n) { got.push_back(n.E_Int); });
  EventDispatcher::AddListener<EventData>("REWARD_CLOSED", eng::CallbackKey::tag(this, 2),
                                       [&](const EventData& n) { got.push_back(n.E_Int * 10); });
  EventDispatcher::DispatchEvent("REWARD_CLOSED", EventData(nullptr, nullptr, 1, {}, "", nullptr, {}, false));
  EventDispatcher::DispatchEvent("REWARD_OPEN", EventData(nullptr, nullptr, 5, {}, "", nullptr, {}, false));
  EventDispatcher::DispatchEvent("REWARD_CLOSED", 7);  // another payload type: another map
  EventDispatcher::SceneManager_sceneUnloaded({});
  EventDispatcher::RemoveListener<EventData>("REWARD_CLOSED", eng::CallbackKey::tag(this, 1));
  // A name without listeners: removing from it must change nothing.
  EventDispatcher::RemoveListener<EventData>("REMOTE_FEATCHED", eng::CallbackKey::tag(this, 1));
  EventDispatcher::DispatchEvent("REWARD_CLOSED", EventData(nullptr, nullptr, 2, {}, "", nullptr, {}, false));
  // 1 and 10 come from the first dispatch. 20 is 2 * 10 from the last one, sent after the unload
  // and with the first listener already removed.
  EXPECT_EQ(got, (std::vector<int>{1, 10, 20}));
  EventDispatcher::RemoveListener<EventData>("REWARD_CLOSED", eng::CallbackKey::tag(this, 2));
}
