#include "app/Game.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/PopupManager.h"
#include "foundation/PoolManager.h"
#include "engine/render/TestScene.h"

namespace app {

void registerScenes(eng::World& world) {
  auto& s = world.scenes();
  // Until the loading scene exists, the first scene is the renderer's test
  // scene, so that ./scripts/play shows something that answers mouse and touch.
  s.registerScene(0, "Loading", [](eng::World& w, const eng::Scene&) { eng::buildRenderTestScene(w); });
  s.registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
  s.registerScene(2, "GamePlay", [](eng::World&, const eng::Scene&) {});
  s.registerScene(4, "PvPContent", [](eng::World&, const eng::Scene&) {});
}

void registerStartHooks(eng::World& world) {
  // Persistent services made once the first scene has loaded.
  world.addStartHook(&EventDispatcher::Init);
  world.addStartHook(&PoolManager::CreateInstance);
  world.addStartHook(&AudioManager::CreateInstance);
  world.addStartHook(&PopupManager::CreateInstance);
}

}  // namespace app
