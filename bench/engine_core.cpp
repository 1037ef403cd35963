// Per-frame cost of the engine's object model: updating components and
// running routines.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Mover : eng::Component {
  float speed = 1.0f;
  void update() override {
    eng::Vec3 p = transform().localPosition();
    p.x += speed * eng::time().deltaTime;
    transform().setLocalPosition(p);
  }
};

void BM_UpdatingComponents(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < state.range(0); ++i) world.createObject("m").addComponent<Mover>();
  // One untimed step keeps first-frame work out of the measurement.
  world.step();
  for (auto _ : state) world.step(0.01);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdatingComponents)->Arg(10000);

// Carries no behaviour of its own: startRoutine is called on a component, and this is the smallest
// one.
struct Host : eng::Component {};

eng::Routine ticking(int* counter) {
  for (;;) {
    ++*counter;
    co_await eng::nextFrame();
  }
}

eng::Routine sleeping() {
  for (;;) co_await eng::waitSeconds(0.05);
}

void BM_RunningRoutines(benchmark::State& state) {
  eng::World world;
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) {
    auto& h = world.createObject("r").addComponent<Host>();
    // Odd objects resume every frame, even ones wait 0.05 between wake-ups. With 1000 objects that
    // is 500 of each, and at steps of 0.01 a sleeper is due about every fifth frame.
    if (i % 2) h.startRoutine(ticking(&counter));
    else h.startRoutine(sleeping());
  }
  world.step();
  for (auto _ : state) world.step(0.01);
  // Uses the total the routines wrote, so the compiler cannot drop it.
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningRoutines)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
