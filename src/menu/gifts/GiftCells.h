#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

class Gift;

// The reward cell of the ladder and the calendar: a plate with the gift's
// picture and its count ("x50").
namespace gift_cells {

inline constexpr const char* kCellTemplate = "GiftRewardCell";

// Adds the cell template to `world` (once).
void RegisterTemplates(eng::World& world);
// The picture of `gift`: its own when authored, else one by kind.
std::string Sprite(const Gift& gift);
// Shows `gift` on a cell made from the template.
void Show(eng::SceneObject& cell, std::shared_ptr<Gift> gift);

}  // namespace gift_cells
