/*
 * Checks how a Singleton component registers itself, is found on demand and is replaced.
 * Registration can come from the component waking or from an earlier Instance() read, and
 * whichever comes first runs OnInitialize. Log messages are collected through a subscription,
 * because the warnings are part of what is tested. The registered instance is static, so the tests
 * also check that it empties when its object or scene goes away.
 */
#include "foundation/scene/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

namespace probe {
// The expected log texts contain this type's full name with its namespaces, so renaming or moving
// it means changing them too.
struct Service : Singleton<Service> {
  // Static, so it counts over all instances and has to be reset in SetUp.
  static inline int initializations = 0;
  void OnInitialize() override { ++initializations; }
};
}  // namespace probe
using probe::Service;

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::setConsoleEnabled(false);
    token = eng::log::subscribe([this](eng::LogLevel, const std::string& m) { logged.push_back(m); });
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    Service::initializations = 0;
  }
  void TearDown() override {
    // The subscription captures this fixture, so it must end before the fixture is destroyed. The
    // world outlives TearDown, and what it logs while closing is then no longer collected.
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
  }
  int count(const std::string& m) const {
    int n = 0;
    // Adds one for each exact match of the whole message.
    for (const auto& s : logged) n += s == m;
    return n;
  }

  static constexpr const char* kMissing =
      "[SingletonComponent] Returning null instance for component of type (anonymous namespace)::probe::Service.";
  eng::World world;
  std::vector<std::string> logged;
  int token = 0;
};

TEST_F(SingletonTest, MissingComponentWarnsOnEveryReadAndIsNeverMade) {
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(count(kMissing), 2);
  EXPECT_FALSE(Service::Exists());
  // Reading must not create the component: the search still finds none after two reads.
  EXPECT_EQ(world.findObjectOfType<Service>(true), nullptr);
}

// Wakes before the service in the same scene and reads it at once.
struct EarlyReader : eng::Component {
  static inline Service* seen = nullptr;
  void awake() override { seen = Service::Instance(); }
};

TEST_F(SingletonTest, ReadBeforeTheComponentWakesRegistersItAndInitialisesOnce) {
  // Static as well, so a pointer from an earlier run is cleared first.
  EarlyReader::seen = nullptr;
  world.scenes().registerScene(3, "Shop", [](eng::World& w, const eng::Scene&) {
    // The reader is created first, so it wakes while the service is still asleep. Its read has to
    // find the service in the scene and register it. The service's own wake then comes second and
    // must neither initialise again nor warn about a duplicate.
    w.createObject("Reader").addComponent<EarlyReader>();
    w.createObject("Service").addComponent<Service>();
  });
  world.scenes().loadScene(3);
  world.step();
  ASSERT_NE(EarlyReader::seen, nullptr);
  EXPECT_EQ(Service::Instance(), EarlyReader::seen);
  EXPECT_EQ(Service::initializations, 1);
  EXPECT_EQ(count(kMissing), 0);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SingletonTest, DuplicateStaysUnregisteredAndDestroyingTheFirstLetsTheNextBeFound) {
  Service& first = world.createObject("A").addComponent<Service>();
  // Waking second, this one logs a single warning, stays unregistered and is not initialised.
  Service& second = world.createObject("B").addComponent<Service>();
  EXPECT_EQ(count("[SingletonComponent] Instance already set for type (anonymous namespace)::probe::Service"), 1);
  EXPECT_EQ(Service::Instance(), &first);
  EXPECT_FALSE(second.SetInstance());
  EXPECT_EQ(Service::initializations, 1);
  EXPECT_TRUE(second.gameObject().activeSelf());  // neither destroyed

  world.destroyImmediate(&first.gameObject());
  // Exists() reports just what is registered and doesn't search, so it is false although the
  // second component is alive. The Instance() call after it does search, and registers the second.
  EXPECT_FALSE(Service::Exists());
  EXPECT_EQ(Service::Instance(), &second);
  EXPECT_EQ(Service::initializations, 2);  // the second's own first set-up
  EXPECT_TRUE(second.SetInstance());       // itself again: fine, no second set-up
  EXPECT_EQ(Service::initializations, 2);
}

TEST_F(SingletonTest, InstanceEmptiesWhenTheSceneGoesAway) {
  world.createObject("A").addComponent<Service>();
  ASSERT_TRUE(Service::Exists());
  world.scenes().registerScene(2, "GamePlay", [](eng::World&, const eng::Scene&) {});
  world.scenes().loadScene(2);
  // The old scene's objects are gone after this step, and the static reference must not go on
  // pointing at the removed component.
  world.step();
  EXPECT_FALSE(Service::Exists());
  EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
