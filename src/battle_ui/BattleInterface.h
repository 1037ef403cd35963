#pragma once

namespace eng {
class World;
}

// The battle interface on top of a built battle scene: the camera registry
// ("main" is the scene's main camera), the camera intro, the HUD on the HUD
// canvas with the battle's pickups and the next-wave preview's rows, and the
// hero manager; and the analytics of a won stage.
class BattleInterface {
 public:
  static void Build(eng::World& world);
  // The same on the two-team battle's content, with the two-team hero manager.
  static void BuildTwoTeam(eng::World& world);
};
