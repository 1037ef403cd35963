#include "app/Game.h"
#include "engine/core/World.h"

namespace app {

void registerScenes(eng::World& world) {
  auto& s = world.scenes();
  s.registerScene(0, "Loading", [](eng::World&, const eng::Scene&) {});
  s.registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
  s.registerScene(2, "GamePlay", [](eng::World&, const eng::Scene&) {});
  s.registerScene(4, "PvPContent", [](eng::World&, const eng::Scene&) {});
}

void registerStartHooks(eng::World&) {}

}  // namespace app
