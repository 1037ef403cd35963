#include "app/Game.h"
#include "app/LoadingScene.h"
#include "battle/GamePlay_Data.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/PopupManager.h"
#include "foundation/PoolManager.h"
#include "services/NotificationDevice.h"
#ifdef VARDEL_DEV
#include "engine/render/TestScene.h"
#endif

namespace app {

namespace {

void addMainCamera(eng::World& world) { world.createObject("Main Camera").addComponent<eng::Camera>(); }

// The menu: its camera and the canvas its boards will live on.
void buildMenuScene(eng::World& world, const eng::Scene&) {
  addMainCamera(world);
  eng::createCanvas("UiMenu");
}

// The battle: its camera and the battle state; the map, waves and interface
// join it as they are built.
void buildBattleScene(eng::World& world, const eng::Scene&) {
  addMainCamera(world);
  world.createObject("GamePlay_Data").addComponent<GamePlay_Data>();
  eng::createCanvas("UiGamePlay");
}

}  // namespace

void registerScenes(eng::World& world) {
  auto& s = world.scenes();
  s.registerScene(0, "Loading", [](eng::World& w, const eng::Scene&) { buildLoadingScene(w); });
  s.registerScene(1, "Menu", &buildMenuScene);
  s.registerScene(2, "GamePlay", &buildBattleScene);
  s.registerScene(4, "PvPContent", [](eng::World&, const eng::Scene&) {});
#ifdef VARDEL_DEV
  // The renderer's hand test, reachable in development builds only.
  s.registerScene(kRenderTestScene, "RenderTest", [](eng::World& w, const eng::Scene&) { eng::buildRenderTestScene(w); });
#endif
}

void registerStartHooks(eng::World& world) {
  // Persistent services made once the first scene has loaded.
  world.addStartHook(&EventDispatcher::Init);
  world.addStartHook(&PoolManager::CreateInstance);
  world.addStartHook(&AudioManager::CreateInstance);
  world.addStartHook(&NotificationDevice::CreateInstance);
  world.addStartHook(&PopupManager::CreateInstance);
}

}  // namespace app
