#pragma once

namespace eng {
class World;
}

// The two-team battle's content (build index 4), loaded on top of its lobby:
// the battle state, the two-team registry, the two-team wave spawner with the
// battle music, the two-team map, the main camera and the HUD canvas. The
// battle interface adds its HUD, camera intro and two-team hero manager on
// top.
namespace PvPScene {
void Build(eng::World& world);
// The two-team templates: the map, the towers' two-team variants and the
// heroes' bot figures. Registering again keeps the first ones.
void RegisterTemplates(eng::World& world);
}  // namespace PvPScene
