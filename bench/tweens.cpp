// Frame cost of the tween layer: 500 tweens of the kinds the screens run at
// once (moves, scales, spins, fades, sequences) advancing every frame.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

// A bare alpha value for the fade to drive; nothing here draws with it.
struct Group : eng::Component {
  float a = 1;
  float alpha() const { return a; }
  void setAlpha(float v) { a = v; }
};

void BM_RunningTweens(benchmark::State& state) {
  eng::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& o = world.createObject("t");
    auto& t = o.transform();
    // The kinds alternate by index, so a count of 500 gives 100 objects of each. A sequence holds
    // two tweens but counts as one item in the result.
    switch (i % 5) {
      case 0: eng::tween::move(t, {10, 5, 0}, 2).setLoops(-1, eng::LoopType::Yoyo); break;
      case 1: eng::tween::scale(t, 1.2f, 0.6f).setLoops(-1, eng::LoopType::Yoyo); break;
      case 2:
        eng::tween::rotate(t, {0, 0, -360}, 1, eng::RotateMode::FastBeyond360)
            .setEase(eng::Ease::Linear)
            .setLoops(-1);
        break;
      case 3: eng::tween::fade(o.addComponent<Group>(), 0, 0.9f).setLoops(-1).setUnscaled(); break;
      case 4:
        eng::tween::sequence()
            .append(eng::tween::localMoveX(t, 3, 0.5f))
            .append(eng::tween::scale(t, 0.5f, 0.5f).setEase(eng::Ease::InBack))
            .setLoops(-1);
        break;
    }
  }
  // One step outside the timing loop keeps first-frame work out of the figures. The fixed 0.01
  // advances the tweens equally in each iteration, however long it really takes.
  world.step(0.01);
  for (auto _ : state) world.step(0.01);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunningTweens)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
