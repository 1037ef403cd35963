#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// The wallet's counter plates (frame, currency icon, number) as the menu's
// top bar lays them out from its top-left corner; the reward flights put
// their own targets on the same spots.
namespace CounterPlates {

enum class Kind { Gem, Crystal, Badges };

constexpr eng::Vec2 kPlateSize{220, 64};
constexpr float kFirstX = 140;    // centre of the first plate from the left edge
constexpr float kSpacing = 236;   // between plate centres
constexpr float kCentreY = -48;   // from the top edge

const char* IconOf(Kind kind);
// Where the plate of `kind` sits, from the top-left corner.
eng::Vec2 PlaceOf(Kind kind);
// A plate anchored at the top-left of `parent`; its label carries the
// counter of `kind`.
eng::SceneObject& Build(const char* name, eng::Transform& parent, Kind kind);

}  // namespace CounterPlates
