#pragma once
#include <functional>

namespace eng {
class World;
class Templates;
class SceneObject;
}  // namespace eng
class GamePlay_SpawnEnemies;

// The content of the battle scene (build index 2): the battle state, the
// wave spawner with the battle music and the map's pivot, the main camera,
// the HUD canvas with the next-wave markers and their preview. The battle
// interface adds its HUD, camera intro and hero manager on top.
class BattleScene {
 public:
  static constexpr const char* kCanvasName = "UiGamePlay";

  // Builds the scene into `world`'s active scene; registers the battle's
  // templates first (see RegisterTemplates).
  static void Build(eng::World& world);
  // The map, enemy, marker ("directSource") and path-line ("DirectLine")
  // templates. Registering again keeps the first ones.
  static void RegisterTemplates(eng::Templates& templates);

  // What every battle scene has: the battle's templates, the main camera,
  // the battle state, the perks, the director (put on its object by
  // `addSpawner`) with the map's pivot and the battle music, and the HUD
  // canvas. Returns the director.
  static GamePlay_SpawnEnemies& BuildBase(
      eng::World& world, const std::function<GamePlay_SpawnEnemies&(eng::SceneObject&)>& addSpawner);
  // The HUD's call-wave button on the HUD canvas, over what is there.
  static void AddCallButton(eng::World& world, GamePlay_SpawnEnemies& spawner);
};
