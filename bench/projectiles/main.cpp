// Cost of a battle frame while towers shoot: the app booted as the whole-game
// tests boot it, stage 10's map with a tower on every build slot (archers,
// turrets, wizards in turn: their normal last level, or the branch levels
// whose shots carry burns, freezes and crits) and K enemies walking its lanes
// with hit points to spare, so the shooting never stops. After warm-up each
// iteration is one World::step(). Counter: calls of operator new a frame
// (the game's and the engine's own code).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameBoot.h"
#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

namespace {

std::atomic<bool> gCounting{false};
// Only grows; runFrames takes the difference around each step.
std::atomic<int64_t> gNews{0};

}  // namespace

void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gNews.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array new counts once.
void* operator new[](std::size_t n) { return operator new(n); }
// The standard operator delete frees what malloc gave.

namespace {

constexpr int kStage = 10;
constexpr int kWarmUpFrames = 300;
// Set by topUp, not by spawn: a walker that has just come back has its own hit points until the
// next top-up.
constexpr float kPlentyHp = 1e9f;


class Battle {
 public:
  // Each early return leaves ok_ false, which is how runFrames learns that the set-up failed.
  // Height 0 opens no renderer; 720 gives a width of 720 * 16 / 9 = 1280.
  Battle(int height, int enemies, bool branches) : height_(height), enemies_(enemies), branches_(branches) {
    eng::log::setConsoleEnabled(false);
    world_ = std::make_unique<eng::World>();
    eng::World& world = *world_;
    if (height > 0 && !world.service<eng::Renderer>().open(world, true, height * 16 / 9, height)) return;
    world.prefs().setInt("fistPlay", 1);
    LoadingManager* lm = game_boot::bootToTapPrompt(world);
    if (!lm) return;
    lm->TapToContinue();
    game_boot::launchBattle(*lm, kStage);
    auto spawner = [] { return GamePlay_SpawnEnemies::Instance(); };
    if (!game_boot::run(world, game_boot::waveWaitingForCall, 600)) return;
    spawner()->stopAllRoutines();  // no wave comes: the enemies are the ones placed here
    GamePlay_Data::Healthy(1 << 30);
    // Lanes must be collected before the first spawn, which divides by lanes_.size(); collectLanes
    // returns true only when there is at least one lane and an enemy to walk it.
    if (!buildTowers() || !collectLanes()) return;
    for (int i = 0; i < enemies; ++i) spawn(static_cast<size_t>(i));
    for (int i = 0; i < kWarmUpFrames; ++i) {
      world.step();
      if (i % 10 == 0) topUp();
    }
    ok_ = true;
  }
  ~Battle() {
    // The world goes first, so whatever it logs while closing down still meets a silent console.
    world_.reset();
    eng::log::setConsoleEnabled(true);
  }

  bool matches(int height, int enemies, bool branches) const {
    return height_ == height && enemies_ == enemies && branches_ == branches;
  }
  bool ok() const { return ok_; }
  eng::World& world() { return *world_; }

  // Hit points back up; walkers gone (at the castle) come back.
  void topUp() {
    for (size_t i = 0; i < walkers_.size(); ++i) {
      eng::SceneObject* o = walkers_[i].get();
      if (!o || !o->activeInHierarchy()) {
        // Slot i is refilled in place. If the spawn fails, the old handle stays and the next
        // top-up tries again.
        spawn(i);
        continue;
      }
      // An enemy already marked dead is left alone; its slot is refilled once the object is gone
      // or inactive.
      if (auto* h = o->getComponent<HeathObject>(); h && !h->isDeath) h->currentHP = kPlentyHp;
    }
    GamePlay_Data::Healthy(1 << 30);
  }

 private:
  bool buildTowers() {
    const char* normal[] = {"archer3", "turret3", "wizard3"};
    const char* branch[] = {"archerA3", "turretA3", "wizardB3"};
    int built = 0;
    for (auto& h : Map::Instance()->buildTowerList) {
      BuildTower* slot = h.get();
      if (!slot) continue;
      // built advances only when a tower was really placed, so a slot that refuses one does not
      // use up a turn in the archer, turret, wizard order.
      const std::string level = (branches_ ? branch : normal)[built % 3];
      // The key is the level name up to the first 3, A or B: "archerA3" and "archer3" both give
      // "archer".
      const std::string key = level.substr(0, level.find_first_of("3AB"));
      if (slot->OnSpawnedTower(key, level, nullptr)) ++built;
    }
    return built > 0;
  }

  bool collectLanes() {
    Map::WayTable* ways = Map::GetPaths();
    const auto* byType = ways ? ways->tryGet(WayType::normal) : nullptr;
    if (!byType || !byType->contains(MovementType::road)) return false;
    const std::vector<PathLanes>& paths = byType->at(MovementType::road);
    for (size_t p = 0; p < paths.size(); ++p)
      for (const Lane& lane : paths[p])
        if (lane.size() >= 3) lanes_.push_back({&lane, WayID{WayType::normal, MovementType::road, static_cast<int32_t>(p)}});
    auto* spawner = GamePlay_SpawnEnemies::Instance();
    if (spawner && spawner->dataSpawn)
      for (const auto& wave : spawner->dataSpawn->listEnemyIDs)
        for (EnemyID id : wave.enemyIDs)
          if (GamePlay_SpawnEnemies::RoadTypeOf(id) == MovementType::road && GamePlay_SpawnEnemies::GetEnemy(id)) {
            // The first enemy in the wave lists that walks on roads and has a template is used for
            // every walker.
            id_ = id;
            return !lanes_.empty();
          }
    return false;
  }

  // Enemy i on lane i, spread along the lane's first 90%.
  void spawn(size_t i) {
    const LaneRef& ref = lanes_[i % lanes_.size()];
    const Lane& lane = *ref.lane;
    // Walkers sharing a lane are set apart by the fraction of a multiple of 0.618. With 2 lanes,
    // walker 4 is in round 2: 1.236 becomes 0.236, and on a lane of 102 points it starts at point
    // 21. The result depends on i alone, so a returning walker starts where it was first placed.
    double f = static_cast<double>(i / lanes_.size()) * 0.6180339887;
    f -= static_cast<long long>(f);
    // With at least 3 points in a lane, from is at most size - 3, so rest always keeps three
    // points or more.
    const size_t from = static_cast<size_t>(f * 0.9 * static_cast<double>(lane.size() - 2));
    Lane rest(lane.begin() + static_cast<std::ptrdiff_t>(from), lane.end());
    Map* map = Map::Instance();
    eng::SceneObject* o = SceneObjectExtension::Spawn(GamePlay_SpawnEnemies::GetEnemy(id_),
                                                      {rest.front().x, rest.front().y, 0},
                                                      map ? &map->transform() : nullptr);
    if (!o) return;
    if (auto* walker = o->getComponentInChildren<MoveFollowPath>()) walker->StartInit(rest, ref.way);
    // Walkers placed by hand are added to the game's own count of living enemies here.
    GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + 1);
    if (i < walkers_.size()) walkers_[i] = o;
    else walkers_.emplace_back(o);
  }

  struct LaneRef {
    // Points into the map's way table and owns nothing, so it must not be used after the world is
    // gone.
    const Lane* lane;
    WayID way;
  };
  std::unique_ptr<eng::World> world_;
  std::vector<LaneRef> lanes_;
  EnemyID id_{};
  std::vector<eng::Handle<eng::SceneObject>> walkers_;
  int height_ = 0;
  // The number asked for, compared by matches(); walkers_ can be shorter if a spawn failed.
  int enemies_ = 0;
  bool branches_ = false;
  bool ok_ = false;
};

// Kept between calls, since the library may run a benchmark function several times while it
// settles the iteration count, and booting again each time would be slow.
std::unique_ptr<Battle> gBattle;

void runFrames(benchmark::State& state, int height) {
  const int enemies = static_cast<int>(state.range(0));
  const bool branches = state.range(1) != 0;
  if (!gBattle || !gBattle->matches(height, enemies, branches)) {
    // The old battle must be destroyed before the new one is built; assigning alone would
    // construct the second world while the first still lives.
    gBattle.reset();
    gBattle = std::make_unique<Battle>(height, enemies, branches);
  }
  // A failed battle is kept too, so further runs with the same arguments report the error without
  // booting again.
  if (!gBattle->ok()) {
    state.SkipWithError("the battle could not be set up");
    return;
  }
  eng::World& world = gBattle->world();
  int64_t news = 0, frames = 0;
  for (auto _ : state) {
    const int64_t before = gNews.load();
    // Counting covers the step alone, so allocations by topUp and by the benchmark library stay
    // out of the figure.
    gCounting = true;
    world.step();
    gCounting = false;
    news += gNews.load() - before;
    if (++frames % 10 == 0) {
      state.PauseTiming();
      gBattle->topUp();
      state.ResumeTiming();
    }
  }
  state.counters["new/frame"] = static_cast<double>(news) / static_cast<double>(frames > 0 ? frames : 1);
}

void BM_ShootingUpdate(benchmark::State& state) { runFrames(state, 0); }
void BM_ShootingDraw720(benchmark::State& state) { runFrames(state, 720); }

// The second argument picks the towers: 0 for the normal last level, 1 for the branch levels.
BENCHMARK(BM_ShootingUpdate)->ArgNames({"enemies", "branches"})->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShootingDraw720)->ArgNames({"enemies", "branches"})->Args({200, 0})->Args({200, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The battle goes before the statics it uses do.
  gBattle.reset();
  benchmark::Shutdown();
  return 0;
}
