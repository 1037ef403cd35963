#include "foundation/FoundationServices.h"

#include <cstdint>
#include <random>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {
eng::Random* g_random = nullptr;
eng::Random* g_shuffleRandom = nullptr;
eng::Prefs* g_prefs = nullptr;
eng::DeviceClock* g_clock = nullptr;
eng::Assets* g_assets = nullptr;
}  // namespace

eng::Random& foundationRandom() {
  if (g_random) return *g_random;
  if (eng::World* w = eng::World::currentOrNull()) return w->random();
  static eng::Random fallback;
  return fallback;
}
void setFoundationRandom(eng::Random* random) { g_random = random; }

eng::Random& foundationShuffleRandom() {
  if (g_shuffleRandom) return *g_shuffleRandom;
  static eng::Random fresh([] {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
  }());
  return fresh;
}
void setFoundationShuffleRandom(eng::Random* random) { g_shuffleRandom = random; }

eng::Prefs& foundationPrefs() {
  if (g_prefs) return *g_prefs;
  if (eng::World* w = eng::World::currentOrNull()) return w->prefs();
  struct InMemory {
    eng::Prefs prefs;
    InMemory() { prefs.openInMemory(); }
  };
  static InMemory fallback;
  return fallback.prefs;
}
void setFoundationPrefs(eng::Prefs* prefs) { g_prefs = prefs; }

eng::DeviceClock& foundationClock() {
  if (g_clock) return *g_clock;
  if (eng::World* w = eng::World::currentOrNull()) return w->clock();
  static eng::DeviceClock fallback;
  return fallback;
}
void setFoundationClock(eng::DeviceClock* clock) { g_clock = clock; }

eng::Assets& foundationAssets() {
  if (g_assets) return *g_assets;
  if (eng::World* w = eng::World::currentOrNull()) return w->assets();
  static eng::Assets fallback(eng::Assets::defaultRoot());
  return fallback;
}
void setFoundationAssets(eng::Assets* assets) { g_assets = assets; }
