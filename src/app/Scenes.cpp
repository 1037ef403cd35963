#include "app/Game.h"
#include "app/LoadingScene.h"
#include "battle/BattleScene.h"
#include "battle/pvp/PvPScene.h"
#include "battle_ui/BattleInterface.h"
#include "battle_ui/EndBoards.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/PopupManager.h"
#include "foundation/PoolManager.h"
#include "menu/MenuScene.h"
#include "menu/lobby/LobbyScene.h"
#include "menu/widgets/TapUIEffect.h"
#include "services/Analytics.h"
#include "services/NotificationDevice.h"
#include "services/RemoteConfigs.h"
#include "services/ads/AdsSystem.h"
#include "tutorial/TutorialInstall.h"
#ifdef VARDEL_DEV
#include "engine/render/TestScene.h"
#include "foundation/debug/GameDebug.h"
#include "menu/widgets/Popups.h"
#endif

namespace app {

namespace {

void addMainCamera(eng::World& world) { world.createObject("Main Camera").addComponent<eng::Camera>(); }

// The menu: its camera, then the world map, the menu buttons and the menu's
// popups.
void buildMenuScene(eng::World& world, const eng::Scene&) {
  addMainCamera(world);
  MenuScene::Build(world);
}

// The battle: camera, battle state, wave loop, map, music and the interface.
void buildBattleScene(eng::World& world, const eng::Scene&) {
  BattleScene::Build(world);
  BattleInterface::Build(world);
}

// The two-team lobby.
void buildLobbyScene(eng::World& world, const eng::Scene&) { LobbyScene::Build(world); }

// The two-team battle, loaded on top of its lobby.
void buildTwoTeamScene(eng::World& world, const eng::Scene&) {
  PvPScene::Build(world);
  BattleInterface::BuildTwoTeam(world);
}

// The analytics object lives for the whole run.
void createAnalytics() {
  if (Analytics::instance()) return;
  eng::world().createObject("Analytics").addComponent<Analytics>();
}

}  // namespace

void registerScenes(eng::World& world) {
  EndBoards::Install(world);
  tutorial::Install(world);
  auto& s = world.scenes();
  s.registerScene(0, "Loading", [](eng::World& w, const eng::Scene&) { buildLoadingScene(w); });
  s.registerScene(1, "Menu", &buildMenuScene);
  s.registerScene(2, "GamePlay", &buildBattleScene);
  s.registerScene(LobbyScene::kBuildIndex, "PvPLobby", &buildLobbyScene);
  s.registerScene(4, "PvPContent", &buildTwoTeamScene);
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
  world.addStartHook(&createAnalytics);
  world.addStartHook(&ads::CreateInstance);  // the ad facade over its network, for the whole run
  world.addStartHook(&RemoteConfigs::CreateInstance);  // fetches the ad settings once per run
  world.addStartHook(&TapUIEffect::CreateInstance);
#ifdef VARDEL_DEV
  // The on-screen log console (F12), development builds only.
  world.addStartHook(&GameDebug::CreateInstance);
  world.addStartHook(&Popups::CreateInstance);  // the stage shortcut panel (F11)
#endif
}

}  // namespace app
