// Cost of one battle frame of the real game: the app booted as the whole-game
// tests boot it, a stage's map with K enemies alive on its lanes, stepped
// frame by frame. "Update" runs without a display (logic only); "Draw" opens
// the headless offscreen target at the given height (16:9) and draws every
// frame. Counters: heap calls a frame after warm-up, all of them and those
// made through operator new (the game's and the engine's own code).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountingMalloc.h"
#include "app/Game.h"
#include "app/GameBoot.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle_ui/HeroManager.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/SceneObjectExtension.h"
#include "units/MoveObject.h"

namespace {

constexpr int kStage = 10;
constexpr int kWarmUpFrames = 1000;
// --window: the drawing cases draw into a game window (SDL's own renderer
// for it) instead of the offscreen target.
bool gWindow = false;


// How the placed enemies keep their number up.
enum class Flow {
  // Those that reach the castle cost a life, leave and come back at the start
  // of their lane: every frame has a share of arrivals and new enemies.
  Churn,
  // Nobody arrives: a walker near either end of its lane is given the lane
  // again the other way. Frames hold walking, animation and drawing only, so
  // after warm-up the game should not touch the heap at all.
  Steady,
};

// One booted battle, kept while consecutive runs ask for the same set-up.
class Battle {
 public:
  struct Walker {
    eng::Handle<eng::SceneObject> object;
    eng::Handle<MoveFollowPath> walker;
    size_t lane = 0;
    bool back = false;  // its queue ends at the lane's start
  };

  Battle(int height, int enemies, Flow flow) : height_(height), flow_(flow) {
    eng::log::setConsoleEnabled(false);
    world_ = std::make_unique<eng::World>();
    eng::World& world = *world_;
    if (height > 0) {
      auto& r = world.service<eng::Renderer>();
      if (!r.open(world, !gWindow, height * 16 / 9, height)) return;
    }
    world.prefs().setInt("fistPlay", 1);  // the menu first, then the battle
    LoadingManager* lm = game_boot::bootToTapPrompt(world);
    if (!lm) return;
    lm->TapToContinue();
    game_boot::launchBattle(*lm, kStage);
    auto spawner = [] { return GamePlay_SpawnEnemies::Instance(); };
    if (!game_boot::run(world, game_boot::waveWaitingForCall, 600)) return;
    // No wave comes: the enemies are the ones placed here.
    spawner()->stopAllRoutines();
    GamePlay_Data::Healthy(1 << 30);
    collectLanes();
    if (lanes_.empty() || ids_.empty()) return;
    for (int i = 0; i < enemies; ++i) spawn(static_cast<size_t>(i), true);
    for (int i = 0; i < kWarmUpFrames; ++i) {
      world.step();
      if (i % 50 == 0) topUp();
    }
    ok_ = true;
  }
  ~Battle() {
    world_.reset();
    eng::log::setConsoleEnabled(true);
  }

  bool ok() const { return ok_; }
  int height() const { return height_; }
  Flow flow() const { return flow_; }
  int enemies() const { return static_cast<int>(walkers_.size()); }
  eng::World& world() { return *world_; }

  // Enemies that reached the castle come back at the start of their lane;
  // in a steady battle, walkers near an end of their lane turn round first.
  void topUp() {
    for (size_t i = 0; i < walkers_.size(); ++i) {
      Walker& w = walkers_[i];
      eng::SceneObject* o = w.object.get();
      if (!o || !o->activeInHierarchy()) {
        spawn(i, false);
        continue;
      }
      MoveFollowPath* walker = w.walker.get();
      if (flow_ != Flow::Steady || !walker || !walker->Paths || walker->PointsLeft() >= kTurnPoints) continue;
      const Lane& lane = *lanes_[w.lane].lane;
      w.back = !w.back;
      if (w.back) walker->Paths->insert(walker->Paths->end(), lane.rbegin() + 1, lane.rend());
      else walker->Paths->insert(walker->Paths->end(), lane.begin() + 1, lane.end());
    }
    GamePlay_Data::Healthy(1 << 30);
  }

 private:
  void collectLanes() {
    Map::WayTable* ways = Map::GetPaths();
    if (!ways) return;
    for (MovementType type : {MovementType::road, MovementType::air}) {
      const auto* byType = ways->tryGet(WayType::normal);
      if (!byType || !byType->contains(type)) continue;
      const std::vector<PathLanes>& paths = byType->at(type);
      for (size_t p = 0; p < paths.size(); ++p)
        for (const Lane& lane : paths[p])
          if (lane.size() >= 3) lanes_.push_back({&lane, WayID{WayType::normal, type, static_cast<int32_t>(p)}});
    }
    auto* spawner = GamePlay_SpawnEnemies::Instance();
    if (!spawner || !spawner->dataSpawn) return;
    for (const auto& wave : spawner->dataSpawn->listEnemyIDs)
      for (EnemyID id : wave.enemyIDs)
        if (std::find(ids_.begin(), ids_.end(), id) == ids_.end() && GamePlay_SpawnEnemies::GetEnemy(id)) ids_.push_back(id);
  }

  // Enemy i walks the lanes in turn, spread along each lane's first 90%
  // when first placed, from the lane's start when it comes back.
  void spawn(size_t i, bool spread) {
    const EnemyID id = ids_[i % ids_.size()];
    const MovementType type = GamePlay_SpawnEnemies::RoadTypeOf(id);
    size_t pick = i % lanes_.size();
    for (size_t k = 0; k < lanes_.size(); ++k) {
      size_t l = (i + k) % lanes_.size();
      if (lanes_[l].way.movementType == type) {
        pick = l;
        break;
      }
    }
    const Lane& lane = *lanes_[pick].lane;
    size_t from = 0;
    if (spread) {
      double f = static_cast<double>(i / lanes_.size()) * 0.6180339887;
      f -= static_cast<long long>(f);
      from = static_cast<size_t>(f * 0.9 * static_cast<double>(lane.size() - 2));
    }
    Lane rest(lane.begin() + static_cast<std::ptrdiff_t>(from), lane.end());
    Map* map = Map::Instance();
    eng::SceneObject* o = SceneObjectExtension::Spawn(GamePlay_SpawnEnemies::GetEnemy(id),
                                                      {rest.front().x, rest.front().y, 0},
                                                      map ? &map->transform() : nullptr);
    if (!o) return;
    auto* walker = o->getComponentInChildren<MoveFollowPath>();
    if (walker) walker->StartInit(rest, lanes_[pick].way);
    GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + 1);
    Walker w{eng::Handle<eng::SceneObject>(o), eng::Handle<MoveFollowPath>(walker), pick, false};
    if (i < walkers_.size()) walkers_[i] = w;
    else walkers_.push_back(w);
  }

  // Points left in a queue below which a steady walker turns round; far more
  // than a walker passes between two top-ups.
  static constexpr size_t kTurnPoints = 12;

  struct LaneRef {
    const Lane* lane;
    WayID way;
  };
  std::unique_ptr<eng::World> world_;
  std::vector<LaneRef> lanes_;
  std::vector<EnemyID> ids_;
  std::vector<Walker> walkers_;
  int height_ = 0;
  Flow flow_ = Flow::Churn;
  bool ok_ = false;
};

std::unique_ptr<Battle> gBattle;
int gEnemies = -1;

Battle* battleFor(int height, int enemies, Flow flow) {
  if (!gBattle || gBattle->height() != height || gBattle->flow() != flow || gEnemies != enemies) {
    gBattle.reset();
    gBattle = std::make_unique<Battle>(height, enemies, flow);
    gEnemies = enemies;
  }
  return gBattle->ok() ? gBattle.get() : nullptr;
}

void runFrames(benchmark::State& state, int height, Flow flow) {
  const int enemies = static_cast<int>(state.range(0));
  Battle* b = battleFor(height, enemies, flow);
  if (!b) {
    state.SkipWithError("the battle could not be set up");
    return;
  }
  eng::World& world = b->world();
  alloc_count::Counts counted{};
  uint64_t most = 0;
  int64_t frames = 0, allocating = 0;
  for (auto _ : state) {
    alloc_count::Counts before = alloc_count::counts();
    alloc_count::setCounting(true);
    world.step();
    alloc_count::setCounting(false);
    alloc_count::Counts after = alloc_count::counts();
    const uint64_t all = after.all - before.all;
    counted.all += all;
    counted.cxx += after.cxx - before.cxx;
    most = std::max(most, all);
    allocating += all > 0 ? 1 : 0;
    ++frames;
    if (frames % 50 == 0) {
      state.PauseTiming();
      b->topUp();
      state.ResumeTiming();
    }
  }
  const double n = static_cast<double>(frames > 0 ? frames : 1);
  state.counters["allocs/frame"] = static_cast<double>(counted.all) / n;
  state.counters["new/frame"] = static_cast<double>(counted.cxx) / n;
  // A single heap call in a rare frame shows here even when the mean rounds
  // it away.
  state.counters["allocating%"] = 100.0 * static_cast<double>(allocating) / n;
  state.counters["most/frame"] = static_cast<double>(most);
  state.counters["alive"] = GamePlay_Data::CountEnemies();
  // Live tweens and those kept for reuse: the second stays put once warm.
  state.counters["tweens"] = static_cast<double>(eng::tweens().activeCount());
  state.counters["tweenSlots"] = static_cast<double>(eng::tweens().capacity());
  // A new music track (a few heap calls for its routines, once or twice a
  // minute) is the only thing a steady battle allocates for; a walker or a
  // sprite that allocates shows in far more frames than that.
  std::string label = height > 0 && gWindow ? "window" : "";
  if (flow == Flow::Steady && allocating * 100 > frames) {
    if (!label.empty()) label += ", ";
    label += "ALLOCATES IN STEADY FRAMES";
  }
  if (!label.empty()) state.SetLabel(label);
}

void BM_BattleUpdate(benchmark::State& state) { runFrames(state, 0, Flow::Churn); }
void BM_BattleDraw720(benchmark::State& state) { runFrames(state, 720, Flow::Churn); }
void BM_BattleDraw1080(benchmark::State& state) { runFrames(state, 1080, Flow::Churn); }
void BM_BattleSteadyUpdate(benchmark::State& state) { runFrames(state, 0, Flow::Steady); }
void BM_BattleSteadyDraw720(benchmark::State& state) { runFrames(state, 720, Flow::Steady); }
void BM_BattleSteadyDraw1080(benchmark::State& state) { runFrames(state, 1080, Flow::Steady); }

BENCHMARK(BM_BattleUpdate)->ArgName("enemies")->Arg(0)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDraw720)->ArgName("enemies")->Arg(0)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDraw1080)->ArgName("enemies")->Arg(0)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSteadyUpdate)->ArgName("enemies")->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSteadyDraw720)->ArgName("enemies")->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSteadyDraw1080)->ArgName("enemies")->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Saves the start screen and a battle of stages 1, 2 and 8 as PNG files, at
// the given height, stepped the same way every time: the pictures of two
// builds can be compared pixel by pixel.
int saveShots(const std::string& dir, int height, bool window) {
  int failed = 0;
  auto shoot = [&](int stage) {
    eng::log::setConsoleEnabled(false);
    GameSetup::stageSelect(1);
    eng::World world;
    auto& r = world.service<eng::Renderer>();
    if (!r.open(world, !window, height * 16 / 9, height)) return false;
    r.setKeepLastFrame(window);
    world.prefs().setInt("fistPlay", 1);
    LoadingManager* lm = game_boot::bootToTapPrompt(world);
    if (!lm) return false;
    std::string name = dir + "/" + (stage == 0 ? std::string("start") : "stage" + std::to_string(stage)) + "_" +
                       std::to_string(height) + ".png";
    if (stage > 0) {
      lm->TapToContinue();
      game_boot::launchBattle(*lm, stage);
      for (int i = 0; i < 200; ++i) world.step(0.1);
    }
    world.step(0.1);
    bool ok = r.saveScreenshot(name);
    eng::log::setConsoleEnabled(true);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", name.c_str());
    return ok;
  };
  for (int stage : {0, 1, 2, 8}) failed += shoot(stage) ? 0 : 1;
  return failed ? 1 : 0;
}

int main(int argc, char** argv) {
  // The battles measured and drawn here are hero-free by design.
  HeroManager::deckOverride = std::vector<HeroID>{};
  // bench_battle --shots DIR [--window]: the comparison pictures instead of
  // the benchmarks (drawn into a window when asked, else offscreen).
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--shots") {
    const bool window = argc == 4 && std::string(argv[3]) == "--window";
    int failed = 0;
    for (int h : {720, 1080}) failed += saveShots(argv[2], h, window);
    return failed ? 1 : 0;
  }
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--window") {
      gWindow = true;
      for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
      --argc;
      break;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  gBattle.reset();
  benchmark::Shutdown();
  return 0;
}
