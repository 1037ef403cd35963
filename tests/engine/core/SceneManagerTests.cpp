/*
 * Tests loading and unloading scenes by build index. The fixture registers three scenes whose
 * builders each create one object with a component that records its waking and destruction, and it
 * subscribes to the loaded and unloaded events. All of these write to one trace, which shows the
 * order of events across a change of scene. loadScene takes effect within the call, while
 * loadSceneAsync returns an operation that completes as the world is stepped.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Shared with the components through a global, and null outside a test, so callbacks that come
// later record nothing.
std::vector<std::string>* g_trace = nullptr;

struct Waker : eng::Component {
  std::string tag;
  explicit Waker(std::string t) : tag(std::move(t)) {}
  void awake() override { if (g_trace) g_trace->push_back(tag + ":awake"); }
  void onDestroy() override { if (g_trace) g_trace->push_back(tag + ":destroy"); }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    g_trace = &trace;
    auto& s = world.scenes();
    for (int i = 0; i < 3; ++i) {
      // The index is captured by value, because the builder runs long after the loop variable is
      // gone.
      s.registerScene(i, "Scene" + std::to_string(i), [i](eng::World& w, const eng::Scene&) {
        w.createObject("obj" + std::to_string(i)).addComponent<Waker>("s" + std::to_string(i));
      });
    }
    s.sceneUnloaded.add([this](const eng::Scene& sc) { trace.push_back("unloaded:" + sc.name); });
    s.sceneLoaded.add([this](const eng::Scene& sc, eng::LoadSceneMode) { trace.push_back("loaded:" + sc.name); });
  }
  // Cleared before the members are destroyed, so objects that go down with the world no longer
  // write to the trace.
  ~SceneTest() override { g_trace = nullptr; }
  std::vector<std::string> trace;
  eng::World world;
};

TEST_F(SceneTest, SingleLoadUnloadsTheOldSceneBeforeTheNewOneWakes) {
  world.scenes().loadScene(0);
  trace.clear();
  auto op = world.scenes().loadSceneAsync(1);
  EXPECT_FALSE(op->isDone());
  world.step();
  // One step makes progress but does not finish the load, so callers have to wait on isDone().
  EXPECT_FALSE(op->isDone());
  EXPECT_GT(op->progress(), 0.0f);
  world.stepUntil([&] { return op->isDone(); }, 10);
  EXPECT_TRUE(op->isDone());
  // The old scene is completely gone, its event included, before the first object of the new one
  // wakes.
  EXPECT_EQ(trace, (std::vector<std::string>{"s0:destroy", "unloaded:Scene0", "s1:awake", "loaded:Scene1"}));
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 1);
  EXPECT_EQ(world.scenes().activeScene().name, "Scene1");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndItsObjects) {
  world.scenes().loadScene(0);
  auto op = world.scenes().loadSceneAsync(2, eng::LoadSceneMode::Additive);
  world.stepUntil([&] { return op->isDone(); }, 10);
  EXPECT_EQ(world.scenes().loadedScenes().size(), 2u);
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 0);
  EXPECT_NE(world.find("obj0"), nullptr);
  EXPECT_NE(world.find("obj2"), nullptr);
  // The additive scene comes second in the list, and its objects carry its handle, which later
  // decides what is unloaded with it.
  EXPECT_EQ(world.find("obj2")->sceneHandle(), world.scenes().loadedScenes()[1].handle);
  // A single load unloads both.
  trace.clear();
  world.scenes().loadScene(1);
  // Checked without a step in between: the synchronous load has already removed the objects of
  // both scenes.
  EXPECT_EQ(world.find("obj0"), nullptr);
  EXPECT_EQ(world.find("obj2"), nullptr);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), std::string("unloaded:Scene0")), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), std::string("unloaded:Scene2")), 1);
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
  world.scenes().loadScene(0);
  auto& keeper = world.createObject("keeper");
  auto& child = world.createObject("child", &keeper.transform());
  world.dontDestroyOnLoad(child);  // applies to the root
  // Handles read empty once their target is destroyed, so they can be tested even if the load had
  // removed the objects.
  eng::Handle<eng::SceneObject> hk(keeper), hc(child);
  world.scenes().loadScene(1);
  world.step();
  EXPECT_TRUE(hk);
  EXPECT_TRUE(hc);
  // A kept object belongs to no loaded scene, which is marked by the handle -1.
  EXPECT_EQ(keeper.sceneHandle(), -1);
  EXPECT_EQ(world.find("obj0"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFailsAtOnceAndLeavesTheCurrentOne) {
  world.scenes().loadScene(0);
  eng::log::setConsoleEnabled(false);
  auto op = world.scenes().loadSceneAsync(9);
  eng::log::setConsoleEnabled(true);
  // The failure is known without a single step, and an operation that failed also counts as done,
  // so waiting loops end.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  world.stepFrames(3);
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 0);
  EXPECT_NE(world.find("obj0"), nullptr);
}

TEST_F(SceneTest, StartHooksRunOnceAfterTheFirstSceneLoaded) {
  int runs = 0;
  world.addStartHook([&] { ++runs; });
  world.step();
  // Stepping a world without a scene must not run the hook; it waits for the first load and
  // ignores the second.
  EXPECT_EQ(runs, 0);
  world.scenes().loadScene(0);
  world.stepFrames(2);
  world.scenes().loadScene(1);
  world.stepFrames(2);
  EXPECT_EQ(runs, 1);
}

}  // namespace
