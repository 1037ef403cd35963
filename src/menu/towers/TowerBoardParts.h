#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class TowerAbilityTable;

// The tower board's panels built apart from the list and the deck row: each
// builder makes its panel under `parent`, centred at `pos` (anchored), of
// `size`, and returns its component. The tower board calls them while it
// builds its template.
namespace tower_board {

// The selected tower's four abilities, their prices and the buy button.
TowerAbilityTable& BuildAbilityTable(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size);

}  // namespace tower_board
