/*
 * Shows the pieces a hero is wearing on a fixed set of cards and leads from them to the equipment
 * tab. The table fills itself again when a HeroEquipmentChanged event names its hero. A tap on one
 * of its cards switches the board to the equipment tab and opens that piece in the information
 * panel.
 */
#include "menu/equipment/HeroEquipmentUsedTable.h"

#include "engine/core/World.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/heroes/HeroInventory.h"

namespace {

PopupHeroSetup* boardAbove(const eng::Component& c) { return c.gameObject().getComponentInParent<PopupHeroSetup>(true); }

}  // namespace

void HeroEquipmentUsedTable::awake() {
  if (!boardHero) boardHero = boardAbove(*this);
}

void HeroEquipmentUsedTable::start() {
  EventDispatcher::AddEvent(EventID::HeroEquipmentChanged, this, &HeroEquipmentUsedTable::OnHeroEquipmentChanged);
}

void HeroEquipmentUsedTable::onDestroy() {
  EventDispatcher::RemoveEvent(EventID::HeroEquipmentChanged, this, &HeroEquipmentUsedTable::OnHeroEquipmentChanged);
}

void HeroEquipmentUsedTable::Setup(std::shared_ptr<HeroCloudData> hero) {
  database = std::move(hero);
  // All cards are hidden first, so a piece taken off leaves none behind and a missing hero leaves
  // the table empty.
  for (auto& h : previews)
    if (EquipmentPreview* card = h.get()) card->gameObject().setActive(false);
  if (!database) return;
  size_t next = 0;
  for (const auto& [key, piece] : database->GetEquipments()) {
    if (next >= previews.size()) break;  // more worn than cards: the first ones show
    // Pieces not worn are passed over without using up a card.
    if (!std::get<3>(piece)) continue;
    if (EquipmentPreview* card = previews[next].get()) {
      card->gameObject().setActive(true);
      card->Setup({key, piece});
    }
    ++next;
  }
}

void HeroEquipmentUsedTable::Show() {
  if (PopupHeroSetup* board = boardHero.get()) board->SelectTab(3);
}

void HeroEquipmentUsedTable::OnHeroEquipmentChanged(const EventParam& p) {
  const HeroID* id = std::any_cast<HeroID>(&p);
  // Events for other heroes are ignored, and so is any event before a hero has been set.
  if (id && database && *id == database->heroID) Setup(database);
}

void HeroEquipmentUsedTableItem::awake() {
  if (!boardHero) boardHero = boardAbove(*this);
  if (!preview) preview = getComponent<EquipmentPreview>();
}

void HeroEquipmentUsedTableItem::Select() {
  if (PopupHeroSetup* board = boardHero.get()) board->SelectTabEquipment();
  HeroEquipment* tab = heroEquipment.get();
  if (!tab)
    if (HeroInventory* panel = gameObject().getComponentInParent<HeroInventory>(true)) tab = panel->heroEquipment.get();
  // The search through the whole world comes last, when neither the stored tab nor a hero panel
  // above gives one. The tab found is stored, so later taps skip the search.
  if (!tab) tab = eng::world().findObjectOfType<HeroEquipment>(true);
  if (!tab) return;
  heroEquipment = tab;
  if (EquipmentPreview* card = preview.get()) tab->ShowInfomationEquipment(card->key());
}
