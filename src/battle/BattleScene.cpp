/*
 * Builds the battle scene and registers the templates its objects are spawned from. Build calls
 * BuildBase for what battle scenes share, then adds the stage maps, the next-wave markers, their
 * preview and the call button. BuildBase has to run first, since it registers the templates and
 * creates the canvas that later steps look up by name. The marker and the path line are described
 * by two builder functions, which run when their templates are spawned.
 */
#include "battle/BattleScene.h"

#include "battle/DirectManager.h"
#include "battle/GamePlayMusicController.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/MapTemplates.h"
#include "battle/WaveHooks.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "units/EnemyTemplates.h"
#include "units/heroes/HeroSkinTemplates.h"
#include "units/heroes/HeroTemplates.h"
#include "units/towers/TowerTemplates.h"
#include "units/effects/EffectTemplates.h"
#include "units/perks/PerkTemplates.h"
#include "units/pets/PetTemplates.h"
#include "units/skills/SkillVisualTemplates.h"
#include "units/combat/PerkManager.h"

namespace {

constexpr int kHudOrder = 10;
constexpr int kDirectLineOrder = -29000;  // on the road, under the units

eng::RectTransform& uiObject(eng::World& world, const char* name, eng::Transform* parent, eng::Vec2 size) {
  auto& o = world.createObject(name, parent);
  auto& rect = o.addComponent<eng::RectTransform>();
  rect.setSizeDelta(size);
  return rect;
}

eng::Image& image(eng::World& world, const char* name, eng::Transform* parent, eng::Vec2 size, eng::Color color) {
  auto& rect = uiObject(world, name, parent, size);
  auto& img = rect.gameObject().addComponent<eng::Image>();
  img.color = color;
  return img;
}

// One next-wave marker: the countdown ring around its body, the arrow that
// points at the entrance, an idle and a selected look.
void buildMarker(eng::SceneObject& o) {
  eng::World& world = eng::world();
  auto& rect = o.addComponent<eng::RectTransform>();
  rect.setSizeDelta({110, 110});
  auto& marker = o.addComponent<Direct>();
  // directionRect is the marker's own rectangle, while directionObj is the child carrying the
  // arrow. Arrow and body hang under separate children, so turning the arrow leaves the body and
  // its ring upright.
  marker.directionRect = &rect;
  auto& direction = uiObject(world, "Direction", &o.transform(), {110, 110});
  image(world, "Arrow", &direction.transform(), {30, 30}, {1, 0.85f, 0.2f, 1});
  marker.directionObj = &direction.transform();
  auto& body = uiObject(world, "Body", &o.transform(), {100, 100});
  marker.bodyObj = &body.transform();
  // At 100 across behind looks of 80, the ring shows as a band 10 wide on each side.
  auto& ring = image(world, "Load", &body.transform(), {100, 100}, {1, 0.85f, 0.2f, 1});
  ring.type = eng::ImageType::Filled;
  ring.fillMethod = eng::FillMethod::Radial360;
  marker.load = &ring;
  marker.idleObj = &image(world, "Idle", &body.transform(), {80, 80}, {0.55f, 0.1f, 0.1f, 1}).gameObject();
  marker.activeObj = &image(world, "Active", &body.transform(), {80, 80}, {0.9f, 0.2f, 0.1f, 1}).gameObject();
}

void buildDirectLine(eng::SceneObject& o) {
  auto& line = o.addComponent<eng::LineRenderer>();
  line.setWidth(0.35f);
  line.setColor({1, 0.3f, 0.2f, 0.8f});
  line.setSortingOrder(kDirectLineOrder);
  o.addComponent<DirectLine>().lineRenderer = &line;
}

}  // namespace

void BattleScene::RegisterTemplates(eng::Templates& templates) {
  RegisterMapTemplates(templates);
  RegisterEnemyTemplates(templates);
  RegisterTowerTemplates(templates);
  RegisterHeroTemplates(templates);
  RegisterHeroSkinTemplates(templates);
  RegisterPetTemplates(templates);
  RegisterEffectTemplates(templates);
  RegisterPerkTemplates(templates);
  RegisterSkillVisualTemplates(templates);
  // Each battle built comes through here again with the world's templates, hence the tests by
  // name.
  if (!templates.find("directSource")) templates.add(eng::Template("directSource", &buildMarker));
  if (!templates.find("DirectLine")) templates.add(eng::Template("DirectLine", &buildDirectLine));
}

// addSpawner puts the director's component on its object, so a scene can use a class derived from
// GamePlay_SpawnEnemies and still share this setup.
GamePlay_SpawnEnemies& BattleScene::BuildBase(eng::World& world,
                                               const std::function<GamePlay_SpawnEnemies&(eng::SceneObject&)>& addSpawner) {
  RegisterTemplates(world.templates());
  world.createObject("Main Camera").addComponent<eng::Camera>();
  world.createObject("GamePlay_Data").addComponent<GamePlay_Data>();
  world.createObject("PerkManager").addComponent<PerkManager>();

  auto& director = world.createObject("GamePlay_SpawnEnemies");
  auto& pivot = world.createObject("PivotMap", &director.transform());
  GamePlay_SpawnEnemies& spawner = addSpawner(director);
  spawner.PivotMap = &pivot.transform();
  director.addComponent<GamePlayMusicController>();

  eng::Canvas& canvas = eng::createCanvas(kCanvasName, kHudOrder);
  eng::Handle<eng::Transform> canvasHandle = &canvas.transform();
  // The hook outlives the scene. Holding a handle makes it return null once this canvas is
  // destroyed, where a plain pointer would dangle; the next BuildBase replaces it.
  WaveHooks::mainUICanvas = [canvasHandle] { return canvasHandle.get(); };
  return spawner;
}

void BattleScene::AddCallButton(eng::World& world, GamePlay_SpawnEnemies& spawner) {
  // Looked up by name, so BuildBase must have created the canvas; without one the button gets no
  // parent.
  eng::SceneObject* canvas = world.find(kCanvasName);
  // The HUD's call-wave button; the HUD gives it its look and its action.
  auto& callButton = uiObject(world, "BntCallEnemy", canvas ? &canvas->transform() : nullptr, {120, 120});
  spawner.BntCallEnemy = &callButton.gameObject();
}

void BattleScene::Build(eng::World& world) {
  GamePlay_SpawnEnemies& spawner = BuildBase(world, [](eng::SceneObject& o) -> GamePlay_SpawnEnemies& {
    return o.addComponent<GamePlay_SpawnEnemies>();
  });
  // Both lookups read the templates that BuildBase registered, so they cannot move above it.
  spawner.MapCreator = world.templates().find("MapCreator");
  spawner.Maps = StageMaps(world.templates());
  eng::Transform& canvas = world.find(kCanvasName)->transform();

  auto& markers = uiObject(world, "DirectManager", &canvas, {0, 0});
  markers.stretchToParent();
  auto& range = uiObject(world, "Range", &markers.transform(), {0, 0});
  // With a zero sizeDelta the rectangle equals its anchor span, 88% of the parent's width and 80%
  // of its height: a parent of 1920 by 1080 gives 1689.6 by 864.
  range.setAnchors({0.06f, 0.1f}, {0.94f, 0.9f});
  range.setSizeDelta({0, 0});
  // The markers' own container: hiding it leaves the manager (and its
  // automatic call) running.
  auto& shown = uiObject(world, "Markers", &markers.transform(), {0, 0});
  shown.stretchToParent();
  auto& manager = markers.gameObject().addComponent<DirectManager>();
  manager.range = &range;
  manager.directParent = &shown.transform();

  // The controller sits on a root that covers the canvas, but the rectangle it is given is the 360
  // by 220 popup inside, with the enemy list as that popup's child.
  auto& preview = uiObject(world, "DirectShowEnemies", &canvas, {0, 0});
  preview.stretchToParent();
  auto& popup = image(world, "Popup", &preview.transform(), {360, 220}, {0.1f, 0.1f, 0.15f, 0.9f});
  auto& list = uiObject(world, "Enemies", &popup.transform(), {340, 160});
  auto& controller = preview.gameObject().addComponent<DirectShowEnemiesController>();
  controller._rect = &popup.rectTransform();
  controller.enemyListTrans = &list.transform();

  // Added last so that the button lies over the markers and the preview.
  AddCallButton(world, spawner);
}
