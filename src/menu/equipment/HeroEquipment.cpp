/*
 * Lists the pieces of one hero as pooled cards and opens the information panel or the forge on
 * them. Setup stores the hero and Generate rebuilds the list; a HeroEquipmentChanged event for the
 * same hero rebuilds it again and refreshes the panel if it is open. The map from piece key to
 * card links a tap to its piece, so it is renewed with each rebuild.
 */
#include "menu/equipment/HeroEquipment.h"

#include <map>
#include <tuple>

#include "data/EquipmentDatabase.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/PoolingObject.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/equipment/HeroEquipmentInfomation.h"
#include "menu/equipment/HeroEquipmentSmithy.h"
#include "menu/loadout/HeroEquip.h"

void HeroEquipment::start() {
  EventDispatcher::AddEvent(EventID::HeroEquipmentChanged, this, &HeroEquipment::OnHeroEquipmentChanged);
}

void HeroEquipment::onDestroy() {
  EventDispatcher::RemoveEvent(EventID::HeroEquipmentChanged, this, &HeroEquipment::OnHeroEquipmentChanged);
}

void HeroEquipment::Setup(std::shared_ptr<HeroCloudData> hero) {
  // Compared before the move below, which empties hero. A missing hero on either side also counts
  // as another one; setting the same hero again leaves the panel and the forge open.
  const bool another = !database || !hero || database->heroID != hero->heroID;
  database = std::move(hero);
  if (another) {
    idShowing = -1;
    if (HeroEquipmentInfomation* info = equipmentInfomation.get()) info->Hide();
    if (HeroEquipmentSmithy* smithy = equipmentSmithy.get()) smithy->Close();
  }
  Generate();
}

void HeroEquipment::Generate() {
  // Cards are switched off first so that the loop below can take them from the pool again; those
  // not needed stay hidden.
  for (auto& h : equipmentObjs)
    if (eng::SceneObject* o = h.get()) o->setActive(false);
  previews.clear();
  const HeroEquipments pieces = database ? database->GetEquipments() : HeroEquipments{};
  eng::SceneObject* parent = equipmentItemParent.get();
  for (const auto& [key, piece] : pieces) {
    eng::SceneObject* cell = PoolingObject::LookUpFromPool(equipmentObjs, equipmentItemSource,
                                                           parent ? &parent->transform() : nullptr);
    if (!cell) {
      eng::log::error("HeroEquipment: no card template to list piece {} with", key);
      // The next pieces would ask for the same template, so the loop ends here instead of logging
      // once for each.
      break;
    }
    cell->transform().setLocalScale(eng::Vec3::one());
    EquipmentPreview* card = cell->getComponentInChildren<EquipmentPreview>(true);
    if (!card) continue;
    card->Setup({key, piece});
    previews[key] = card;
  }
  if (parent) {
    ArrangeGrid(parent->transform(), columns, {cellSize, cellSize});
    // Rows from the top of the view: the content grows downwards.
    const int rows = (static_cast<int>(previews.size()) + columns - 1) / columns;
    // The content is at least as tall as the view. With 11 cards in 5 columns there are 3 rows,
    // 384 high at a cell size of 128; in a view of 300 the content moves to y -42. A single row in
    // that view leaves 172 spare, so the cards move up by 86.
    eng::RectTransform& content = eng::rectTransformOf(*parent);
    eng::Vec2 size = content.sizeDelta();
    if (eng::Transform* view = parent->transform().parent())
      if (auto* viewRect = view->gameObject().getComponent<eng::RectTransform>()) {
        size.y = std::max(viewRect->sizeDelta().y, rows * cellSize);
        content.setSizeDelta(size);
        content.setAnchoredPosition({0, (viewRect->sizeDelta().y - size.y) / 2});
        for (eng::Transform* child : parent->transform().children())
          if (auto* rt = child->gameObject().getComponent<eng::RectTransform>())
            rt->setAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0, (size.y - rows * cellSize) / 2});
      }
  }
  if (eng::SceneObject* o = noticeNoEquipment.get()) o->setActive(database && pieces.size() == 0);
  if (eng::SceneObject* o = buttonSmithy.get()) o->setActive(database && pieces.size() > 0);
  if (eng::SceneObject* o = noticeObj.get()) o->setActive(database && CanForge(*database));
  if (eng::Text* t = tMP_Text.get())
    t->setText(database ? FormatText(language::LanguageManager::GetText("equipment_worn"), database->countEquipmentUsed(),
                                     HeroEquipmentInfomation::maxEquipment)
                        : std::string{});
}

// Counts pieces by kind and rank and stops at the third alike. Level and worn state play no part:
// two pieces at level 5 and one at level 1 still count as three if kind and rank agree. Top-rank
// pieces are passed over, having no next rank.
bool HeroEquipment::CanForge(const HeroCloudData& hero) {
  std::map<std::pair<EquipmentID, int>, int> alike;
  for (const auto& [key, piece] : hero.GetEquipments()) {
    (void)key;
    if (std::get<1>(piece) >= EquipmentDatabase::rankMax) continue;
    if (++alike[{std::get<0>(piece), std::get<1>(piece)}] >= 3) return true;
  }
  return false;
}

void HeroEquipment::ShowInfomationEquipment(int id) {
  // Kept even when no card is found, because the change event uses it to show the same piece
  // again.
  idShowing = id;
  auto it = previews.find(id);
  EquipmentPreview* card = it == previews.end() ? nullptr : it->second.get();
  HeroEquipmentInfomation* info = equipmentInfomation.get();
  if (!info) return;
  if (!card) {
    info->Hide();
    return;
  }
  info->Show(card->equipment);
}

void HeroEquipment::ShowSmithy() {
  if (HeroEquipmentSmithy* smithy = equipmentSmithy.get(); smithy && database) smithy->Show(database);
}

void HeroEquipment::OnHeroEquipmentChanged(const EventParam& p) {
  // The pointer form of any_cast gives null for a parameter of another type, where the reference
  // form would throw.
  const HeroID* id = std::any_cast<HeroID>(&p);
  if (!id || !database || *id != database->heroID) return;
  Generate();
  HeroEquipmentInfomation* info = equipmentInfomation.get();
  // Generate has to run first, as the piece is read from the new cards; if it is gone, the panel
  // hides. A closed panel is left alone, since showing a piece would open it.
  if (info && info->gameObject().activeSelf()) ShowInfomationEquipment(idShowing);
}

void HeroEquipmentInventoryItem::awake() {
  if (!preview) preview = getComponentInChildren<EquipmentPreview>(true);
}

void HeroEquipmentInventoryItem::Select() {
  // The tab is looked up from the card's place in the tree at each tap, so a pooled card needs no
  // link set up.
  HeroEquipment* tab = gameObject().getComponentInParent<HeroEquipment>(true);
  if (tab && preview) tab->ShowInfomationEquipment(preview->key());
}
