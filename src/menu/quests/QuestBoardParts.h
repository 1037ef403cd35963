#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class ProgressRewards;

// The quest board's panels built apart from its tabs: the builder makes its
// panel under `parent`, centred at `pos` (anchored), of `size`, and returns
// its component. The quest board calls it while it builds its template.
namespace quest_board {

// The quest-point bar and its five milestone rewards.
ProgressRewards& BuildMilestoneBar(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size);

}  // namespace quest_board
