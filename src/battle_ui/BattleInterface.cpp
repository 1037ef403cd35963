#include "battle_ui/BattleInterface.h"

#include "battle/BattleScene.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "battle_ui/CameraManager.h"
#include "battle_ui/camera/BattleCameraRig.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/HeroManagerPVP.h"
#include "battle_ui/panel/TowerPanelLayout.h"
#include "battle_ui/hud/HudLayout.h"
#include "battle_ui/hud/HudWidgets.h"
#include "battle/DirectManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "services/Analytics.h"

namespace {

// The interface on a battle scene's content; `installHeroes` makes the
// battle's hero manager on the HUD.
void buildInterface(eng::World& world, void (*installHeroes)(eng::World&, GamePlay_UIControll*)) {
  WaveHooks::levelPassed = &Analytics::LevelPassed;
  eng::SceneObject* cameraObj = world.find("Main Camera");
  eng::Camera* camera = cameraObj ? cameraObj->getComponent<eng::Camera>() : nullptr;
  auto& cameras = world.createObject("CameraManager").addComponent<CameraManager>();
  if (camera) {
    cameras.dic["main"] = camera;
    // The camera rig: fit, scroll, zoom, intro, flights, shakes and the
    // map's touch controller.
    eng::SceneObject* panelCanvas = world.find(BattleScene::kCanvasName);
    BattleCameraRig::Build(world, *cameraObj, panelCanvas ? panelCanvas->getComponent<eng::RectTransform>() : nullptr);
  }
  if (eng::SceneObject* canvas = world.find(BattleScene::kCanvasName)) {
    GamePlay_UIControll& hud = HudLayout::Build(world, canvas->transform());
    HudLayout::BuildPickups(world, hud);
    // The tower panel, over the HUD.
    TowerPanelLayout::Build(world, canvas->transform());
  } else {
    eng::log::error("BattleInterface: no HUD canvas \"{}\"; the battle runs without its HUD", BattleScene::kCanvasName);
  }
  // The next-wave preview fills its rows with our row.
  if (auto* preview = world.findObjectOfType<DirectShowEnemiesController>())
    preview->enemyItemSource = world.templates().find(HudLayout::kPreviewRow);
  WaveHooks::setupPreviewRow = [](eng::SceneObject& row, const std::string& icon, int count) {
    if (auto* element = row.getComponent<EnemyPreviewElement>()) element->Setup(icon, count);
  };
  installHeroes(world, GamePlay_UIControll::Instance());
}

}  // namespace

void BattleInterface::Build(eng::World& world) {
  buildInterface(world, [](eng::World& w, GamePlay_UIControll* hud) { HeroManager::Install(w, hud); });
}

// The two-team content has no next-wave markers or preview: each wave waits
// for the HUD's call button.
void BattleInterface::BuildTwoTeam(eng::World& world) {
  buildInterface(world, [](eng::World& w, GamePlay_UIControll* hud) { HeroManagerPVP::Install(w, hud); });
}
