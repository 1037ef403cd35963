// Handing out and taking back a burst of short-lived objects (a wave of
// projectiles): the object pool against making and destroying each one.
// Each iteration spawns 10,000 objects, takes them all back and runs one frame
// (which is when plain destroys happen).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "foundation/PoolManager.h"
#include "foundation/SceneObjectExtension.h"

namespace {

constexpr int kObjects = 10000;

struct Shot : eng::Component, IPoolObject {
  float travelled = 0;
  void update() override { travelled += eng::time().deltaTime; }
  void OnSpawn() override { travelled = 0; }
  void OnDespawn() override {}
  void OnCreated() override {}
};

struct Trail : eng::Component {};

const eng::Template* addShot(eng::World& world) {
  return world.templates().add(eng::Template("Shot", [](eng::SceneObject& o) {
    o.addComponent<Shot>();
    eng::world().createObject("Trail", &o.transform()).addComponent<Trail>();
  }));
}

void startWorld(eng::World& world) {
  world.scenes().registerScene(1, "Battle", [](eng::World&, const eng::Scene&) {});
  world.addStartHook(&PoolManager::CreateInstance);
  world.scenes().loadScene(1);
  world.step();
}

eng::Vec3 placeOf(int i) { return {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}; }

void BM_PooledSpawnDespawn(benchmark::State& state) {
  eng::World world;
  startWorld(world);
  const eng::Template* shot = addShot(world);
  std::vector<eng::SceneObject*> live(kObjects);
  // Warm-up: the pool grows to the burst size once.
  for (int i = 0; i < kObjects; ++i) live[i] = SceneObjectExtension::Spawn(shot, placeOf(i));
  for (eng::SceneObject* o : live) SceneObjectExtension::Despawn(o);
  world.step();
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) live[i] = SceneObjectExtension::Spawn(shot, placeOf(i));
    for (eng::SceneObject* o : live) SceneObjectExtension::Despawn(o);
    world.step();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PooledSpawnDespawn)->Unit(benchmark::kMillisecond);

void BM_InstantiateDestroy(benchmark::State& state) {
  eng::World world;
  startWorld(world);
  const eng::Template* shot = addShot(world);
  std::vector<eng::SceneObject*> live(kObjects);
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) live[i] = &world.instantiate(*shot, placeOf(i));
    for (eng::SceneObject* o : live) world.destroy(o);
    world.step();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
