// Frame cost of drawing sprites offscreen with the software renderer.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Times whole world.step() calls, so any other per-frame work of the world is in the figure beside
// the drawing.
void BM_DrawSpritesOffscreen(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  eng::World world;
  auto& r = world.service<eng::Renderer>();
  if (!r.open(world, true, 1280, 720)) {
    state.SkipWithError("no offscreen target");
    return;
  }
  world.createObject("main").addComponent<eng::Camera>();
  const char* names[] = {"enemy_goblin_run_0", "enemy_orc_idle_1", "soldier_attack_1", "tower_archer_1", "icon_coin"};
  for (int i = 0; i < count; ++i) {
    auto& o = world.createObject("s");
    // Multiplying by 37 and 53 scatters the sprites without random numbers, so every run draws the
    // same picture: i = 1 lands at x = -5.3, y = 0.3, and x stays within -9.0 to 8.9.
    float x = -9.0f + static_cast<float>((i * 37) % 180) * 0.1f;
    float y = -5.0f + static_cast<float>((i * 53) % 100) * 0.1f;
    o.transform().setPosition({x, y, 0});
    auto& sr = o.addComponent<eng::SpriteRenderer>();
    sr.setSprite(names[i % 5]);
    // A lower sprite gets a higher order: y = -5 gives 5000, y = 4 gives about -4000.
    sr.setSortingOrder(static_cast<int>(-y * 1000));
    sr.flipX = i % 2 == 0;
  }
  world.step();  // warm-up: sprites resolve, lists grow
  for (auto _ : state) world.step();
  state.counters["drawn"] = r.renderersDrawnLastFrame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawSpritesOffscreen)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
