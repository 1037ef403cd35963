#include "engine/ui/RectTransform.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/equipment/HeroEquipmentUsedTable.h"
#include "menu/heroes/HeroBoardParts.h"

namespace hero_board {

HeroEquipmentUsedTable& BuildUsedRow(eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject("EquipmentUsed", &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o.addComponent<HeroEquipmentUsedTable>();
}
HeroEquipment& BuildEquipmentTab(eng::Transform& page, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject("HeroEquipment", &page);
  eng::rectTransformOf(o).setSizeDelta(size);
  return o.addComponent<HeroEquipment>();
}

}  // namespace hero_board
