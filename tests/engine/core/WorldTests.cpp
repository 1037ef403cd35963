/*
 * Tests the world's frame loop and the objects, components, transforms and handles it manages.
 * Probe components append each callback they receive to a shared list, and the tests compare that
 * list with the exact order expected. Creating an object or component takes effect at once,
 * whereas destruction is carried out at the end of a frame, so many tests step the world before
 * checking the result. Tests that depend on time set the frame rate or pass a frame length, which
 * lets them count frames.
 */
#include "engine/core/World.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Set for the duration of each test. Probes check it for null, since the world destroys its
// remaining objects after TearDown has cleared it.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle callback as "<name>:<callback>".
struct Probe : eng::Component {
  std::string tag;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  void note(const char* what) {
    if (g_calls) g_calls->push_back(tag + ":" + what);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

struct Quiet : eng::Component {};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  eng::World world;
  std::vector<std::string> calls;
};

TEST_F(WorldTest, CallbackOrderOfAnObjectCreatedAndDestroyed) {
  auto& o = world.createObject("a");
  o.addComponent<Probe>("a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:enable"}));
  calls.clear();
  world.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "a:update", "a:late"}));
  calls.clear();
  world.destroy(&o);
  EXPECT_TRUE(o.isDestroying());
  world.step();  // still updates this frame, then goes at the end of it
  // There is no second "a:start": it comes once, before the first update.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:update", "a:late", "a:disable", "a:destroy"}));
}

// Spawns a child object in awake and another in start; destroys itself in update.
struct Spawner : Probe {
  using Probe::Probe;
  // The base version is called first so that "a:awake" is recorded before anything the new object
  // b does. As b is created inside a's awake, it is enabled before a is, and therefore starts
  // first.
  void awake() override {
    Probe::awake();
    eng::world().createObject("b").addComponent<Probe>("b");
  }
  void start() override {
    Probe::start();
    eng::world().createObject("c").addComponent<Probe>("c");
  }
  void update() override {
    Probe::update();
    // The object destroys itself while the frame is running, yet still gets its late update,
    // because removal waits until the end of the frame.
    eng::world().destroy(&gameObject());
  }
};

TEST_F(WorldTest, ObjectsMadeDuringAwakeAndStartJoinTheLoopInOrder) {
  world.createObject("a").addComponent<Spawner>("a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "b:awake", "b:enable", "a:enable"}));
  calls.clear();
  world.step();
  // Starts run in the order the components were enabled; c, made during a's
  // start, wakes at once and still starts before this frame's updates.
  EXPECT_EQ(calls, (std::vector<std::string>{"b:start", "a:start", "c:awake", "c:enable", "c:start", "b:update",
                                             "a:update", "c:update", "b:late", "a:late", "c:late", "a:disable",
                                             "a:destroy"}));
}

TEST_F(WorldTest, TemplateInstantiateWakesSynchronouslyAfterTheBuilderRan) {
  const eng::Template* t = world.templates().add({"Unit", [](eng::SceneObject& o) {
                                                    o.addComponent<Probe>("u1");
                                                    auto& child = eng::world().createObject("Child", &o.transform());
                                                    child.addComponent<Probe>("u2");
                                                    // Recorded last in the builder, so it must come
                                                    // before each awake: callbacks are held back until
                                                    // the whole object, child included, has been built.
                                                    g_calls->push_back("built");
                                                  }});
  ASSERT_NE(t, nullptr);
  g_calls = &calls;
  auto& o = world.instantiate(*t, eng::Vec3(3, 4, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"built", "u1:awake", "u1:enable", "u2:awake", "u2:enable"}));
  EXPECT_EQ(o.transform().position(), eng::Vec3(3, 4, 0));
  EXPECT_EQ(o.transform().childCount(), 1);
  // An unknown template name gives null, which is why this overload returns a pointer and the one
  // taking a template a reference.
  EXPECT_EQ(world.instantiate("Nope"), nullptr);
}

TEST_F(WorldTest, InactiveTemplateWakesOnFirstActivation) {
  // The final false makes instances start inactive, so building one triggers no callbacks.
  eng::Template t{"Sleeper", [](eng::SceneObject& o) { o.addComponent<Probe>("s"); }, false};
  auto& o = world.instantiate(t);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(o.activeInHierarchy());
  o.setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"s:awake", "s:enable"}));
  calls.clear();
  o.setActive(false);
  o.setActive(true);
  // awake belongs to the first activation alone; later ones bring just disable and enable.
  EXPECT_EQ(calls, (std::vector<std::string>{"s:disable", "s:enable"}));
}

TEST_F(WorldTest, HandlesReadEmptyOnceTheTargetIsDestroyed) {
  auto& o = world.createObject("x");
  auto& p = o.addComponent<Probe>();
  eng::Handle<eng::SceneObject> ho(o);
  eng::Handle<Probe> hp(p);
  // A handle to a derived type converts to one of its base and follows the same target.
  eng::Handle<eng::Component> hc = hp;
  EXPECT_EQ(ho.get(), &o);
  EXPECT_EQ(hc.get(), &p);
  world.destroy(&o);
  EXPECT_TRUE(ho);  // destruction is at the end of the frame
  world.step();
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  // wasSet() tells a handle whose target has gone from one that never had a target.
  EXPECT_TRUE(ho.wasSet());
  // A new object in the recycled slot is not reached by the old handle.
  auto& again = world.createObject("y");
  EXPECT_FALSE(ho);
  EXPECT_EQ(eng::Handle<eng::SceneObject>(again).get(), &again);
}

TEST_F(WorldTest, DestroyingAComponentKeepsItsObject) {
  auto& o = world.createObject("x");
  auto& p = o.addComponent<Probe>();
  eng::Handle<Probe> hp(p);
  world.destroy(&p);
  world.step();
  EXPECT_FALSE(hp);
  EXPECT_EQ(o.getComponent<Probe>(), nullptr);
  // The object's own handle is still valid, so removing a component does not take its object
  // along.
  EXPECT_TRUE(eng::Handle<eng::SceneObject>(o));
}

TEST_F(WorldTest, DelayedDestroyFollowsGameTime) {
  auto& o = world.createObject("x");
  eng::Handle<eng::SceneObject> h(o);
  world.destroy(&o, 0.5f);
  world.time().targetFrameRate = 100;
  world.setTimeScale(0);
  // 100 frames would be a full second, twice the delay, but at time scale 0 no game time passes.
  world.stepFrames(100);
  EXPECT_TRUE(h);
  world.setTimeScale(1);
  // 49 frames make 0.49 seconds, just short of the delay, and two more make 0.51. Frame 50 itself
  // is not tested, as rounding in the summed time could tip it either way.
  world.stepFrames(49);
  EXPECT_TRUE(h);
  world.stepFrames(2);
  EXPECT_FALSE(h);
}

TEST_F(WorldTest, DeactivationDisablesTheWholeHierarchyAndStopsUpdates) {
  auto& parent = world.createObject("parent");
  auto& child = world.createObject("child", &parent.transform());
  child.addComponent<Probe>("c");
  world.step();
  calls.clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched; it is inactive through its parent alone.
  EXPECT_TRUE(child.activeSelf());
  world.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:disable"}));
  EXPECT_EQ(world.findObjectOfType<Probe>(), nullptr);
  // The argument true includes inactive objects in the search.
  EXPECT_NE(world.findObjectOfType<Probe>(true), nullptr);
}

TEST_F(WorldTest, DisabledComponentIsNotUpdatedAndStartsOnlyWhenEnabled) {
  auto& o = world.createObject("x");
  auto& p = o.addComponent<Probe>("p");
  p.setEnabled(false);
  world.step();
  // Adding the component wakes and enables it at once, so it can be disabled before its first
  // frame. start is then held back until it is enabled again.
  EXPECT_EQ(calls, (std::vector<std::string>{"p:awake", "p:enable", "p:disable"}));
  calls.clear();
  p.setEnabled(true);
  world.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"p:enable", "p:start", "p:update", "p:late"}));
}

TEST_F(WorldTest, TransformParentingKeepsOrSetsWorldPlacement) {
  auto& a = world.createObject("a");
  a.transform().setPosition({10, 0, 0});
  a.transform().setLocalScale({2, 2, 1});
  a.transform().setLocalEulerAngles({0, 0, 90});
  auto& b = world.createObject("b");
  b.transform().setPosition({10, 2, 0});
  // With true the world position is kept and the local one computed: the offset from a is (0, 2),
  // turning it back by 90 degrees gives (2, 0), and dividing by the scale of 2 gives (1, 0).
  b.transform().setParent(&a.transform(), true);
  EXPECT_NEAR(b.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(b.transform().position().y, 2, 1e-4);
  EXPECT_NEAR(b.transform().localPosition().x, 1, 1e-4);  // 2 up = 1 along a's rotated x at scale 2
  EXPECT_NEAR(b.transform().localPosition().y, 0, 1e-4);
  auto& c = world.createObject("c");
  c.transform().setLocalPosition({1, 0, 0});
  // With false the local position is kept and the world one follows: (1, 0) scaled to (2, 0),
  // turned by 90 degrees to (0, 2) and added to (10, 0) gives (10, 2).
  c.transform().setParent(&a.transform(), false);
  EXPECT_NEAR(c.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 2, 1e-4);
  // Moving the parent moves the children.
  a.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(b.transform().position().y, 2, 1e-4);
  EXPECT_NEAR(b.transform().position().x, 0, 1e-4);
  EXPECT_EQ(a.transform().find("c"), &c.transform());
  // b was attached first and has index 0, so c gets 1.
  EXPECT_EQ(c.transform().siblingIndex(), 1);
  c.transform().setAsFirstSibling();
  EXPECT_EQ(a.transform().child(0), &c.transform());
  // A cycle is refused.
  eng::log::setConsoleEnabled(false);
  // b is already a child of a, so accepting this would make each the ancestor of the other. The
  // parent stays null.
  a.transform().setParent(&b.transform());
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST_F(WorldTest, ComponentLookupsInChildrenAndParent) {
  auto& root = world.createObject("root");
  auto& mid = world.createObject("mid", &root.transform());
  auto& leaf = world.createObject("leaf", &mid.transform());
  auto& q = leaf.addComponent<Quiet>();
  auto& p = root.addComponent<Probe>();
  EXPECT_EQ(root.getComponentInChildren<Quiet>(), &q);
  EXPECT_EQ(leaf.getComponentInParent<Probe>(), &p);
  mid.setActive(false);
  // An inactive object in between hides everything below it from the default search, although the
  // leaf itself was not switched off.
  EXPECT_EQ(root.getComponentInChildren<Quiet>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Quiet>(true), &q);
  std::vector<Quiet*> all;
  root.getComponentsInChildren<Quiet>(all, true);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(WorldTest, LongStallIsClampedAndFixedStepsCatchUpAtMostToTheCap) {
  struct Fixed : eng::Component {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
  };
  auto& f = world.createObject("f").addComponent<Fixed>();
  world.time().fixedDeltaTime = 0.01f;
  world.time().maximumDeltaTime = 0.1f;
  world.time().maximumFixedStepsPerFrame = 4;
  world.step(5.0);  // a five-second stall
  EXPECT_FLOAT_EQ(world.time().deltaTime, 0.1f);
  // The clamped 0.1 seconds would call for 10 fixed steps, but the cap allows 4.
  EXPECT_EQ(f.steps, 4);
  world.step(0.02);
  // 0.02 seconds add exactly 2 steps. The steps skipped by the cap are dropped; had they been
  // carried over, this frame would have run 4 again and reached 8.
  EXPECT_EQ(f.steps, 6);
  world.setTimeScale(0);
  world.step(0.02);
  EXPECT_EQ(f.steps, 6);
  // Unscaled time goes on while the game is paused, which is why no fixed step ran although the
  // frame had a length.
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.02f);
}

TEST_F(WorldTest, InvokeRunsAfterGameSecondsAndIsCancelledOnDisable) {
  auto& o = world.createObject("x");
  auto& q = o.addComponent<Quiet>();
  int fired = 0;
  world.time().targetFrameRate = 100;
  q.invoke([&] { ++fired; }, 0.1f);
  // 0.1 seconds are 10 frames. Checking after 9 and 11 leaves room for rounding on the frame
  // between.
  world.stepFrames(9);
  EXPECT_EQ(fired, 0);
  world.stepFrames(2);
  EXPECT_EQ(fired, 1);
  q.invoke([&] { ++fired; }, 0.05f);
  q.setEnabled(false);
  // Enabling the component again does not bring the call back: 20 frames are four times the delay
  // and the count stays at 1.
  q.setEnabled(true);
  world.stepFrames(20);
  EXPECT_EQ(fired, 1);
}

}  // namespace
