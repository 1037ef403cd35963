#include "battle_ui/BattleInterface.h"

#include "battle/BattleScene.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/Camera_FitMap.h"
#include "battle_ui/Camera_ViewStart.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/panel/TowerPanelLayout.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "services/Analytics.h"

void BattleInterface::Build(eng::World& world) {
  WaveHooks::levelPassed = &Analytics::LevelPassed;
  eng::SceneObject* cameraObj = world.find("Main Camera");
  eng::Camera* camera = cameraObj ? cameraObj->getComponent<eng::Camera>() : nullptr;
  auto& cameras = world.createObject("CameraManager").addComponent<CameraManager>();
  if (camera) {
    cameras.dic["main"] = camera;
    cameraObj->addComponent<Camera_ViewStart>();
    cameraObj->addComponent<Camera_FitMap>();
  }
  eng::SceneObject* canvas = world.find(BattleScene::kCanvasName);
  auto& hudObj = world.createObject("GamePlay_UIControll", canvas ? &canvas->transform() : nullptr);
  auto& hud = hudObj.addComponent<GamePlay_UIControll>();
  if (canvas) hud.MainUICanvas = &canvas->transform();
  // The tower panel, over the HUD.
  if (canvas) TowerPanelLayout::Build(world, canvas->transform());
  world.createObject("HeroManager").addComponent<HeroManager>();
}
