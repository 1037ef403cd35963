#include "engine/ui/RectTransform.h"
#include "menu/heroes/HeroBoardParts.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/pets/HeroSkinTable.h"
#include "menu/pets/PetInventory.h"

namespace hero_board {

namespace {
template <class C>
C& panel(eng::Transform& parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o.addComponent<C>();
}
}  // namespace

HeroSkinTable& BuildSkinTable(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  return panel<HeroSkinTable>(parent, "SkinTable", pos, size);
}
HeroEquippedPet& BuildEquippedPet(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  return panel<HeroEquippedPet>(parent, "EquippedPet", pos, size);
}
PetInventory& BuildPetTab(eng::Transform& page, eng::Vec2 size) { return panel<PetInventory>(page, "PetInventory", {0, 0}, size); }

}  // namespace hero_board
