/*
 * Tests object pooling from the outside: instances are spawned from templates, taken back, reused,
 * delayed, or destroyed behind the pool's back. The fixture sets up a world with two empty scenes
 * and a persistent manager, plus two templates whose listeners write each notice to a shared list,
 * so tests can compare exact orders. Names such as "Arrow1" show whether an instance is new or
 * reused, because the number goes up only when one is created. Delays are checked by stepping the
 * world with a chosen frame length and time scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "foundation/Pool.h"
#include "foundation/PoolManager.h"
#include "foundation/QuickSpawm.h"
#include "foundation/SceneObjectExtension.h"

using SOE = SceneObjectExtension;

namespace {

// Listeners are made inside template builders, which have no link to the fixture, so they reach
// its list through this pointer. While it is null, notices are dropped.
std::vector<std::string>* g_notices = nullptr;

// Writes every pool notice it hears as "<tag>:<notice>".
struct Listener : eng::Component, IPoolObject {
  std::string tag;
  explicit Listener(std::string t) : tag(std::move(t)) {}
  void note(const char* what) {
    if (g_notices) g_notices->push_back(tag + ":" + what);
  }
  void OnSpawn() override { note("spawn"); }
  void OnDespawn() override { note("despawn"); }
  void OnCreated() override { note("created"); }
};

// Needs a living world, since it registers in the current one. The pointer returned is the
// registry's own template, and the same pointer is later used to find the pool.
const eng::Template* addTemplate(const char* name, std::function<void(eng::SceneObject&)> build = {},
                                 eng::Vec3 euler = {}, eng::Vec3 scale = eng::Vec3::one()) {
  eng::Template t(name, std::move(build));
  t.eulerAngles = euler;
  t.scale = scale;
  return eng::world().templates().add(std::move(t));
}

// Compares the squared distance, so 1e-8 means the points may be up to 0.0001 apart.
bool near(eng::Vec3 a, eng::Vec3 b) { return (a - b).sqrMagnitude() < 1e-8f; }

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_notices = &notices;
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "Battle", [](eng::World&, const eng::Scene&) {});
    world.addStartHook(&PoolManager::CreateInstance);
    world.scenes().loadScene(1);
    world.step();  // runs the start hooks
    // The rotation of 30 and the scale of 2 are chosen to be told apart from defaults: a spawn
    // takes the template's rotation but sets the scale to 1.
    arrow = addTemplate(
        "Arrow", [](eng::SceneObject& o) { o.addComponent<Listener>("arrow"); }, {0, 0, 30}, {2, 2, 1});
    // A unit whose hierarchy holds a listening child and an inactive one.
    unit = addTemplate("Unit", [](eng::SceneObject& o) {
                                    // Listeners go on the root, an active child and an inactive
                                    // child, so a test can see both the order of notices and who
                                    // is left out.
                                    o.addComponent<Listener>("root");
                                    auto& child = eng::world().createObject("body", &o.transform());
                                    child.addComponent<Listener>("body");
                                    auto& off = eng::world().createObject("off", &o.transform());
                                    off.addComponent<Listener>("off");
                                    off.setActive(false);
                                  });
  }
  // Members are destroyed in reverse order, the list before the world. Clearing the pointer first
  // keeps listeners that die with the world from writing to a list that is gone.
  void TearDown() override { g_notices = nullptr; }

  PoolManager& manager() { return *PoolManager::Instance(); }
  // Dereferences the lookup directly, so tests spawn from the template before calling this.
  Pool& pool(const eng::Template* t) { return *manager().FindPool(t); }
  // The load is asynchronous, so the world is stepped, up to 10 frames, until the scene is active.
  void loadScene(int index) {
    world.scenes().loadSceneAsync(index);
    world.stepUntil([&] { return world.scenes().activeScene().buildIndex == index; }, 10);
  }

  eng::World world;
  std::vector<std::string> notices;
  const eng::Template* arrow = nullptr;
  const eng::Template* unit = nullptr;
};

// ---------------------------------------------------------------- manager

TEST(PoolStart, SpawnMakesTheManagerWhenTheStartHookHasNotRun) {
  // With no manager yet, the first spawn has to make one and still return a working instance.
  eng::World world;  // no scene, no start hook
  eng::SceneObject* coin = SOE::Spawn(addTemplate("Coin"), {1, 0, 0});
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(PoolManager::Instance(), nullptr);
  EXPECT_EQ(PoolManager::Instance()->gameObject().name(), "PoolManager-System");
  EXPECT_EQ(coin->name(), "Coin0");
}


TEST_F(PoolTest, StartHookMakesOnePersistentManager) {
  ASSERT_NE(PoolManager::Instance(), nullptr);
  EXPECT_EQ(manager().gameObject().name(), "PoolManager-System");
  // A handle of -1 belongs to no loaded scene, which is why the manager is still there after the
  // change to scene 2 below.
  EXPECT_EQ(manager().gameObject().sceneHandle(), -1);
  PoolManager* first = PoolManager::Instance();
  PoolManager::CreateInstance();
  auto& second = world.createObject("Other").addComponent<PoolManager>();
  // A second manager gives way as soon as it is added, before any step, and the first stays the
  // instance.
  EXPECT_TRUE(second.gameObject().isDestroying());
  EXPECT_EQ(PoolManager::Instance(), first);
  loadScene(2);
  EXPECT_EQ(PoolManager::Instance(), first);
}

TEST_F(PoolTest, FirstSpawnMakesAHolderNamedLikeTheTemplateAndCountsNames) {
  eng::SceneObject* a = SOE::Spawn(arrow, {1, 2, 0});
  eng::SceneObject* b = SOE::Spawn(arrow, {3, 4, 0});
  ASSERT_TRUE(a && b);
  eng::Transform* holder = manager().transform().find("Arrow");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(pool(arrow).Transform(), holder);
  EXPECT_EQ(a->name(), "Arrow0");
  EXPECT_EQ(b->name(), "Arrow1");
  EXPECT_EQ(pool(arrow).Count(), 2);
  EXPECT_TRUE(pool(arrow).IsResponsibleForObject(a));
}

TEST_F(PoolTest, ADespawnedInstanceIsReusedAtTheNewPlaceWithTemplateRotationAndScaleOne) {
  eng::Transform& parent = world.createObject("Lane").transform();
  parent.setPosition({10, 0, 0});
  eng::SceneObject* a = SOE::Spawn(arrow, {1, 2, 0}, &parent);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->transform().parent(), &parent);
  // The position given is in world space: the lane stands at x = 10, yet the instance ends up at x
  // = 1.
  EXPECT_TRUE(near(a->transform().position(), {1, 2, 0}));
  EXPECT_FLOAT_EQ(a->transform().eulerAngles().z, 30);
  EXPECT_TRUE(near(a->transform().localScale(), eng::Vec3::one()));
  // Spoils scale and rotation on purpose. The reused instance must come back at scale 1 and 30
  // degrees, not with what its last user left.
  a->transform().setLocalScale({5, 5, 5});
  a->transform().setEulerAngles({0, 0, 90});

  SOE::Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(a->transform().isChildOf(pool(arrow).Transform()));
  EXPECT_TRUE(near(a->transform().localPosition(), eng::Vec3::zero()));
  EXPECT_EQ(pool(arrow).IdleCount(), 1);
  EXPECT_EQ(pool(arrow).ActiveCount(), 0);

  eng::SceneObject* again = SOE::Spawn(arrow, {5, 6, 0});
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_TRUE(near(a->transform().position(), {5, 6, 0}));
  EXPECT_FLOAT_EQ(a->transform().eulerAngles().z, 30);
  EXPECT_TRUE(near(a->transform().localScale(), eng::Vec3::one()));
  EXPECT_EQ(pool(arrow).Count(), 1);
  // "created" comes once in an instance's life, while "spawn" comes on every hand-out, including
  // the first.
  EXPECT_EQ(notices, (std::vector<std::string>{"arrow:created", "arrow:spawn", "arrow:despawn", "arrow:spawn"}));
}

TEST_F(PoolTest, NoticesReachEveryActiveListenerOfTheHierarchyOnly) {
  eng::SceneObject* u = SOE::Spawn(unit, {});
  SOE::Despawn(u);
  // Each notice goes through the whole hierarchy, root first, before the next kind is sent. The
  // inactive child hears none of them.
  EXPECT_EQ(notices, (std::vector<std::string>{"root:created", "body:created", "root:spawn", "body:spawn",
                                               "root:despawn", "body:despawn"}));
}

// ---------------------------------------------------------------- despawn edge cases

TEST_F(PoolTest, DespawnTwiceParksTheInstanceOnce) {
  // If the second call parked the instance again, the idle list would hold it twice and both
  // spawns below would return the same object.
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  SOE::Despawn(a);
  SOE::Despawn(a);
  EXPECT_EQ(pool(arrow).IdleCount(), 1);
  eng::SceneObject* b = SOE::Spawn(arrow, {});
  eng::SceneObject* c = SOE::Spawn(arrow, {});
  EXPECT_EQ(b, a);
  EXPECT_NE(c, a);
}

TEST_F(PoolTest, DespawnOfAnObjectNoPoolHasInUseDestroysIt) {
  eng::SceneObject& plain = world.createObject("Plain");
  SOE::Despawn(&plain);
  EXPECT_TRUE(plain.isDestroying());

  // Taken back, then switched on again by other code: no longer the pool's.
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  SOE::Despawn(a);
  // The instance is idle in the pool's books but active in the scene. Despawning it now destroys
  // it as a stranger would be, and the pool must drop it from its idle ones.
  a->setActive(true);
  SOE::Despawn(a);
  EXPECT_TRUE(a->isDestroying());
  world.step();
  EXPECT_EQ(pool(arrow).IdleCount(), 0);
  eng::SceneObject* fresh = SOE::Spawn(arrow, {});
  ASSERT_NE(fresh, nullptr);
  // The destroyed Arrow0 is not replaced under its old name; numbering goes on.
  EXPECT_EQ(fresh->name(), "Arrow1");
}

// Switching an instance off by hand is not a despawn. It stays in use, and Despawn leaves it alone
// because it is inactive.
TEST_F(PoolTest, DespawnOfAnInactiveOrAbsentObjectDoesNothing) {
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  a->setActive(false);
  SOE::Despawn(a);
  EXPECT_FALSE(a->isDestroying());
  EXPECT_TRUE(pool(arrow).IsResponsibleForObject(a));  // still in use
  SOE::Despawn(nullptr);
  // Once the object is destroyed the handle is empty, so this is the same case as passing null.
  eng::Handle<eng::SceneObject> gone = &world.createObject("Gone");
  world.destroy(gone.get());
  world.step();
  SOE::Despawn(gone);
  SUCCEED();
}

TEST_F(PoolTest, InstancesInUseDieWithTheirSceneAndTheCounterGoesOn) {
  eng::Transform& lane = world.createObject("Lane").transform();
  eng::Handle<eng::SceneObject> a = SOE::Spawn(arrow, {}, &lane);
  eng::Handle<eng::SceneObject> b = SOE::Spawn(arrow, {}, &lane);
  eng::Handle<eng::SceneObject> idle = SOE::Spawn(arrow, {});
  SOE::Despawn(idle);
  // Queued for an instance that dies with the scene. The entry must be dropped soon after, well
  // before its full second has passed.
  SOE::DespawnDelay(a, 1.0f);
  loadScene(2);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  ASSERT_TRUE(idle);  // waits under the holder, which outlives scenes
  world.step();
  EXPECT_EQ(manager().PendingDespawns(), 0u);
  EXPECT_EQ(pool(arrow).ActiveCount(), 0);
  EXPECT_EQ(SOE::Spawn(arrow, {}), idle.get());
  // Arrow0 and Arrow1 died with the scene and Arrow2 was reused just above, so the next new one is
  // Arrow3.
  EXPECT_EQ(SOE::Spawn(arrow, {})->name(), "Arrow3");
}

TEST_F(PoolTest, ARecycledInstanceSpawnedAtTheRootBelongsToTheScene) {
  eng::Handle<eng::SceneObject> a = SOE::Spawn(arrow, {});
  SOE::Despawn(a);
  EXPECT_EQ(SOE::Spawn(arrow, {}), a.get());
  // While idle it sat under the manager, which outlives scenes. Spawning at the root has to move
  // it into the active scene, or it would survive the next load.
  EXPECT_EQ(a->sceneHandle(), world.scenes().activeScene().handle);
  loadScene(2);
  EXPECT_FALSE(a);
}

TEST_F(PoolTest, ManyInstancesComeAndGoInAnyOrderWhileOthersDestroySome) {
  std::vector<eng::Handle<eng::SceneObject>> live;
  for (int i = 0; i < 200; ++i) live.emplace_back(SOE::Spawn(arrow, {static_cast<float>(i), 0, 0}));
  // Others destroy every fifth; the pool takes back the rest, odd ones first.
  for (size_t i = 0; i < live.size(); i += 5) world.destroy(live[i].get());
  world.step();
  for (size_t i = 1; i < live.size(); i += 2) SOE::Despawn(live[i]);
  // This pass also meets handles of destroyed instances, which must be ignored. Of 200, every
  // fifth is gone, 40 in all, which leaves 160 to park.
  for (size_t i = 0; i < live.size(); i += 2) SOE::Despawn(live[i]);
  EXPECT_EQ(pool(arrow).ActiveCount(), 0);
  EXPECT_EQ(pool(arrow).IdleCount(), 160);
  std::vector<eng::SceneObject*> again;
  for (int i = 0; i < 170; ++i) again.push_back(SOE::Spawn(arrow, {}));
  // Sorting puts equal pointers side by side, so adjacent_find reveals any instance handed out
  // twice.
  std::sort(again.begin(), again.end());
  EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end());  // no instance handed out twice
  EXPECT_EQ(pool(arrow).ActiveCount(), 170);
  EXPECT_EQ(pool(arrow).IdleCount(), 0);
  // The 170 spawns use up the 160 idle ones and create 10 more. Count() covers everything ever
  // created, 200 + 10, and does not fall for the 40 destroyed.
  EXPECT_EQ(pool(arrow).Count(), 210);
}

TEST_F(PoolTest, APoolWhoseHolderWasDestroyedMakesANewOne) {
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  SOE::Despawn(a);
  // Idle instances are children of the holder and are destroyed with it, so the pool has to forget
  // them and build a new holder under the manager when one is needed.
  world.destroy(&pool(arrow).Transform()->gameObject());
  world.step();
  EXPECT_EQ(pool(arrow).IdleCount(), 0);
  eng::SceneObject* b = SOE::Spawn(arrow, {});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name(), "Arrow1");
  SOE::Despawn(b);
  ASSERT_NE(pool(arrow).Transform(), nullptr);
  EXPECT_TRUE(b->transform().isChildOf(pool(arrow).Transform()));
  EXPECT_TRUE(pool(arrow).Transform()->isChildOf(&manager().transform()));
  EXPECT_EQ(SOE::Spawn(arrow, {}), b);
}

// ---------------------------------------------------------------- spawn variants

struct PlacementCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  eng::SceneObject* (*spawn)(const eng::Template*, eng::Transform*);
  eng::Vec3 position;  // world
  float angle;
  eng::Vec3 scale;
};

// Runs each way of spawning under a parent at x = 10. World positions ignore the parent, while the
// local one adds to it: 10 + 1 gives 11.
TEST_F(PoolTest, SpawnVariantsPlaceTheInstance) {
  const PlacementCase cases[] = {
      {"position", [](const eng::Template* t, eng::Transform* p) { return SOE::Spawn(t, {3, 4, 0}, p); }, {3, 4, 0},
       30, {1, 1, 1}},
      {"rotation",
       [](const eng::Template* t, eng::Transform* p) {
         return SOE::Spawn(t, {3, 4, 0}, SpawnRotation({0, 0, 45}), p);
       },
       {3, 4, 0}, 45, {1, 1, 1}},
      {"size", [](const eng::Template* t, eng::Transform* p) { return SOE::Spawn(t, {3, 4, 0}, {2, 3, 1}, p); },
       {3, 4, 0}, 30, {2, 3, 1}},
      {"local", [](const eng::Template* t, eng::Transform* p) { return SOE::SpawnLocal(t, {1, 1, 0}, p); },
       {11, 1, 0}, 30, {1, 1, 1}},
  };
  eng::Transform& parent = world.createObject("Parent").transform();
  parent.setPosition({10, 0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* o = c.spawn(arrow, &parent);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->transform().parent(), &parent);
    EXPECT_TRUE(near(o->transform().position(), c.position));
    EXPECT_FLOAT_EQ(o->transform().eulerAngles().z, c.angle);
    EXPECT_TRUE(near(o->transform().localScale(), c.scale));
    // Taking it back lets the next case reuse the same instance, so a rotation of 45 or a scale of
    // 2, 3, 1 left over from one case would show up in the next.
    SOE::Despawn(o);
  }
}

TEST_F(PoolTest, SpawnWithoutATemplateGivesNothing) {
  EXPECT_EQ(SOE::Spawn(nullptr, {}), nullptr);
  EXPECT_EQ(SOE::SpawnDelay(nullptr, {}, 1.0f), nullptr);
}

// ---------------------------------------------------------------- delays on game time

TEST_F(PoolTest, SpawnDelayActivatesOnGameTimeAndThenSendsTheSpawnNotice) {
  // The instance is created and placed at once but stays inactive, so only "created" is heard
  // until the delay is over.
  eng::SceneObject* a = SOE::SpawnDelay(arrow, {2, 0, 0}, 0.35f);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(near(a->transform().position(), {2, 0, 0}));
  EXPECT_EQ(notices, (std::vector<std::string>{"arrow:created"}));
  world.setTimeScale(0);
  // A full second of frames passes with the time scale at 0, and none of it may count towards the
  // delay.
  for (int i = 0; i < 10; ++i) world.step(0.1);
  EXPECT_FALSE(a->activeSelf());
  world.setTimeScale(1);
  // Three steps make 0.3 s, still short of 0.35; the fourth reaches 0.4 and activates the
  // instance.
  for (int i = 0; i < 3; ++i) world.step(0.1);
  EXPECT_FALSE(a->activeSelf());
  world.step(0.1);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(notices, (std::vector<std::string>{"arrow:created", "arrow:spawn"}));
  EXPECT_EQ(manager().PendingSpawns(), 0u);
}

TEST_F(PoolTest, DespawnDelayFollowsTheGameSpeed) {
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  SOE::DespawnDelay(a, 0.5f);
  world.setTimeScale(0);
  for (int i = 0; i < 10; ++i) world.step(0.1);
  EXPECT_TRUE(a->activeSelf());
  // Each 0.1 s step is now worth 0.25 s of game time, so the first leaves half of the delay and
  // the second completes it.
  world.setTimeScale(2.5f);
  world.step(0.1);
  EXPECT_TRUE(a->activeSelf());
  world.step(0.1);  // 0.5 s of game time in 0.2 s
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool(arrow).IdleCount(), 1);
}

TEST_F(PoolTest, DespawnDelayFiresOnceEvenWhilePaused) {
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  world.setTimeScale(0);
  // A delay of 0 is due at once, so it fires on the next step even though no game time passes.
  SOE::DespawnDelay(a, 0);
  world.step(0.1);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(manager().PendingDespawns(), 0u);
  EXPECT_EQ(SOE::Spawn(arrow, {}), a);
  // One more step shows that the used entry is gone and does not take back the new user's
  // instance.
  world.step(0.1);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolTest, DespawnDelayNeverHitsAReusedInstance) {
  eng::SceneObject* a = SOE::Spawn(arrow, {});
  SOE::DespawnDelay(a, 0.3f);
  // Taken back early, while the 0.3 s entry is still waiting. That entry belongs to the earlier
  // use, so it must lapse and not end the new one, though both use the same object.
  SOE::Despawn(a);
  ASSERT_EQ(SOE::Spawn(arrow, {}), a);  // handed out again to someone else
  for (int i = 0; i < 5; ++i) world.step(0.1);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(pool(arrow).IsResponsibleForObject(a));
  EXPECT_EQ(manager().PendingDespawns(), 0u);
}

TEST_F(PoolTest, DelayedDespawnOfAnObjectNoPoolMadeDestroysIt) {
  eng::Handle<eng::SceneObject> plain = &world.createObject("Plain");
  SOE::DespawnDelay(plain, 0.2f);
  world.step(0.1);
  EXPECT_TRUE(plain);
  world.step(0.1);
  // Two steps reach the 0.2 s delay; the third leaves room for the destruction to finish before
  // the handle is read.
  world.step(0.1);
  EXPECT_FALSE(plain);
}

// A listener that queues its own despawn when it is handed out, as effects do.
struct SelfTimed : eng::Component, IPoolObject {
  void OnSpawn() override { SceneObjectExtension::DespawnDelay(&gameObject(), 0.2f); }
  // Runs while the manager is working through its due entries, so a new entry is added in the
  // middle of that walk.
  void OnDespawn() override { SceneObjectExtension::DespawnDelay(&gameObject(), 0.2f); }
  void OnCreated() override {}
};

TEST_F(PoolTest, DelaysQueuedFromNoticesDuringTheTimerWalkAreHarmless) {
  const eng::Template* fx = addTemplate("Fx", [](eng::SceneObject& o) { o.addComponent<SelfTimed>(); });
  eng::SceneObject* a = SOE::Spawn(fx, {});
  // The entry queued on spawn falls due within these three steps. Taking the instance back queues
  // another, which later falls due on an idle object and must neither destroy it nor stay in the
  // list.
  for (int i = 0; i < 3; ++i) world.step(0.1);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool(fx).IdleCount(), 1);
  for (int i = 0; i < 5; ++i) world.step(0.1);  // the entry queued on the way out finds it idle
  EXPECT_FALSE(a->isDestroying());
  EXPECT_EQ(manager().PendingDespawns(), 0u);
}

// ---------------------------------------------------------------- QuickSpawm

TEST_F(PoolTest, QuickSpawmSpawnsWhereToldAndCanTakeItBackLater) {
  auto& spot = world.createObject("Spot");
  spot.transform().setPosition({4, 5, 0});
  auto& point = world.createObject("Point");
  point.transform().setPosition({-1, -2, 0});
  auto& quick = spot.addComponent<QuickSpawm>();
  quick.Target = arrow;
  quick.TargetPoint = &point.transform();
  quick.isSelfDestroy = true;
  quick.timeDelayDestroy = 0.25f;

  quick.Spawm();
  // Copied into its own handle because each later spawn replaces quick.current.
  eng::Handle<eng::SceneObject> first = quick.current;
  ASSERT_TRUE(first);
  EXPECT_TRUE(near(first->transform().position(), {4, 5, 0}));
  quick.SpawmPoint();
  EXPECT_TRUE(near(quick.current->transform().position(), {-1, -2, 0}));
  quick.Spawm(eng::Vec3{7, 8, 9});
  // The z of 9 is dropped: instances spawned at a given point are put at z = 0.
  EXPECT_TRUE(near(quick.current->transform().position(), {7, 8, 0}));
  // Three steps make 0.3 s, past the 0.25 s delay, so all three instances have been taken back by
  // then.
  for (int i = 0; i < 3; ++i) world.step(0.1);
  EXPECT_EQ(pool(arrow).ActiveCount(), 0);

  quick.isSelfDestroy = false;
  quick.Spawm();
  // With the timed return switched off, the instance has to be handed back by hand. The handle
  // stays valid afterwards, since the object is parked and not destroyed.
  quick.OnDeSpawn();
  EXPECT_FALSE(quick.current->activeSelf());
}

}  // namespace
