#pragma once

namespace eng {
class World;
}

// The main menu (scene 1): the world map in the middle, the menu buttons
// around it, the hint pointer, the named board stack and the popups shown on
// arrival.
namespace MenuScene {

// Builds the menu in the scene being loaded into `world`; registers the
// menu's popups first.
void Build(eng::World& world);
// Lists every popup of the menu (its boards, the stage popup, settings) and
// the hint pointer's template with `world`. Safe to call again.
void RegisterPopups(eng::World& world);

}  // namespace MenuScene
