// Cost of the physics queries and of moving navigation agents.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics2D.h"

namespace {

// 10,000 point queries over 300 colliders spread over a 30 x 20 map (boxes,
// circles and triangles on 4 layers), the mask taking two of the layers.
void BM_PointQueries(benchmark::State& state) {
  eng::World world;
  eng::Random& rng = world.random();
  for (int i = 0; i < 300; ++i) {
    auto& o = world.createObject("c");
    o.transform().setPosition({rng.range(-15.0f, 15.0f), rng.range(-10.0f, 10.0f), 0});
    // Layer goes by i % 4 and shape by i % 3, so the 12 combinations come up 25 times each in 300
    // objects. Object 5, for example, is a triangle on layer 1. The mask below therefore takes 150
    // colliders, with all three shapes among them.
    o.setLayer(i % 4);
    switch (i % 3) {
      case 0: o.addComponent<eng::BoxCollider2D>(eng::Vec2{0.8f, 0.6f}); break;
      case 1: o.addComponent<eng::CircleCollider2D>(0.4f); break;
      default:
        o.addComponent<eng::PolygonCollider2D>(std::vector<eng::Vec2>{{-0.4f, -0.3f}, {0.4f, -0.3f}, {0, 0.5f}});
    }
  }
  // The points are drawn before the timed loop, so random number generation is not part of the
  // cost.
  std::vector<eng::Vec2> points;
  for (int i = 0; i < 10000; ++i) points.push_back({rng.range(-15.0f, 15.0f), rng.range(-10.0f, 10.0f)});
  eng::PhysicsWorld& phys = eng::physics();
  const eng::LayerMask mask = eng::layerBit(1) | eng::layerBit(2);
  int hits = 0;
  for (auto _ : state) {
    for (const eng::Vec2& p : points) hits += phys.overlapPoint(p, mask) != nullptr;
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_PointQueries)->Unit(benchmark::kMillisecond);

// One frame of 500 agents walking across a 60 x 40 field with a few rocks.
void BM_AgentsOneFrame(benchmark::State& state) {
  eng::World world;
  eng::WalkableArea area;
  area.outer = {{{-30, -20}, {30, -20}, {30, 20}, {-30, 20}}};
  // Five rocks, 4 wide and 6 high, centred at x = -20, -10, 0, 10 and 20; the first spans -22 to
  // -18.
  for (int i = -2; i <= 2; ++i) {
    float x = static_cast<float>(i) * 10;
    area.holes.push_back({{x - 2, -3}, {x + 2, -3}, {x + 2, 3}, {x - 2, 3}});
  }
  eng::NavMeshSystem& nav = eng::navigation();
  if (!nav.bake(area)) {
    state.SkipWithError("bake failed");
    return;
  }
  eng::Random& rng = world.random();
  std::vector<eng::NavMeshAgent*> agents;
  for (int i = 0; i < 500; ++i) {
    auto& o = world.createObject("unit");
    // Starting heights stop at -5, below the rocks' lower edge at -3, so no agent begins inside a
    // hole.
    o.transform().setPosition({rng.range(-29.0f, 29.0f), rng.range(-19.0f, -5.0f), 0});
    auto& a = o.addComponent<eng::NavMeshAgent>();
    a.setRadius(0.3f);
    agents.push_back(&a);
  }
  auto retarget = [&] {
    // Agents still walking or waiting for a path keep their goal; replanning them would add path
    // searches.
    for (eng::NavMeshAgent* a : agents)
      if (!a->hasPath() && !a->pathPending()) a->setDestination({rng.range(-29.0f, 29.0f), rng.range(-19.0f, 19.0f)});
  };
  retarget();
  for (int i = 0; i < 30; ++i) nav.update(1.0f / 60);  // paths planned, everyone walking
  int frame = 0;
  for (auto _ : state) {
    // Steps navigation directly instead of the world, so nothing else is timed.
    nav.update(1.0f / 60);
    // 120 frames are two simulated seconds. New goals are handed out off the clock, but planning
    // them falls into the timed updates that follow.
    if (++frame % 120 == 0) {
      state.PauseTiming();
      retarget();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(agents.size()));
}
BENCHMARK(BM_AgentsOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
