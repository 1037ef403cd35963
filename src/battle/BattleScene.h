#pragma once

namespace eng {
class World;
class Templates;
}  // namespace eng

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
};
