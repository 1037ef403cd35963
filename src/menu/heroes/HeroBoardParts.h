#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class HeroSkinTable;
class HeroEquippedPet;
class PetInventory;
class HeroEquipmentUsedTable;
class HeroEquipment;

// The hero board's panels that are built apart from the hero panel: each
// builder makes its panel under `parent`, centred at `pos` (anchored), of
// `size`, and returns its component. The hero board calls them while it
// builds its template.
namespace hero_board {

// The selected hero's skins (on the hero panel).
HeroSkinTable& BuildSkinTable(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size);
// The picture of the pet the selected hero carries (on the hero panel).
HeroEquippedPet& BuildEquippedPet(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size);
// The pet list (its own tab page, filling it).
PetInventory& BuildPetTab(eng::Transform& page, eng::Vec2 size);
// The row of pieces the selected hero wears (on the hero panel).
HeroEquipmentUsedTable& BuildUsedRow(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size);
// The equipment tab (its own tab page, filling it; the forge opens from it).
HeroEquipment& BuildEquipmentTab(eng::Transform& page, eng::Vec2 size);

}  // namespace hero_board
