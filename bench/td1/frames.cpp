// Per-frame cost of TD-1 under Google Benchmark: plain arrays against the
// engine's object model. The simulation keeps running past its 6000 frames
// for as long as the library wants; bench_td1 gives the defined measurement.
#include <benchmark/benchmark.h>

#include "EngineSim.h"
#include "Plain.h"

namespace {

template <class Sim>
void BM_Td1Frame(benchmark::State& state) {
  Sim sim(static_cast<int>(state.range(0)));
  for (auto _ : state) sim.step();
  benchmark::DoNotOptimize(sim.checks());
}
BENCHMARK_TEMPLATE(BM_Td1Frame, td1::PlainSim)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Td1Frame, td1::EngineSim)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
