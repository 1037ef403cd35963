/*
 * Shows the saved deck as a row of slots and lets a waiting tower be put into one of them.
 * ActivateEquip arms the row by setting towerEquip; the next slot tap saves a new deck and
 * CloseEquip disarms the row again. A tap does not write the slots itself: the row redraws from
 * the saved deck through OnTowersUsedChanged. Because that listener exists only while the row is
 * enabled, onEnable also reads the deck again.
 */
#include "menu/towers/TowerEquipTable.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/UiParts.h"
#include "menu/towers/TowerInventory.h"

namespace {

using language::LanguageManager;

using ui_parts::show;

// Turns `none` into nullptr before the registry is asked, so callers can treat an empty slot and
// no waiting tower alike.
std::shared_ptr<TowerDatabase> towerOf(TowerID id) {
  return id == TowerID::none ? nullptr : ResourcesData::GetTowerDatabase(id);
}

}  // namespace

// ---- TowerEquipTableItem

void TowerEquipTableItem::awake() {
  if (!equipTable) equipTable = gameObject().getComponentInParent<TowerEquipTable>(true);
  if (!towerInventory) towerInventory = gameObject().getComponentInParent<TowerInventory>(true);
}

void TowerEquipTableItem::Setup(std::shared_ptr<TowerDatabase> tower) {
  database = std::move(tower);
  // An emptied slot keeps its last sprite; only activeObj tells that nothing sits here.
  if (eng::Image* i = icon.get(); i && database) i->setSprite(database->icon);
  show(activeObj, database != nullptr);
}

void TowerEquipTableItem::Select() {
  TowerEquipTable* table = equipTable.get();
  if (table && table->towerEquip != TowerID::none) {
    // Copied first because CloseEquip sets towerEquip back to `none`, and the sound below still
    // needs the id.
    const TowerID placed = table->towerEquip;
    // The save re-sets the row, the list cells and the detail panel.
    GameDatas::towersUsed(TowerEquipTable::PlaceInDeck(GameDatas::towersUsed(), static_cast<std::size_t>(index), placed));
    table->CloseEquip();
    if (auto tower = towerOf(placed); tower && !tower->sound().empty()) AudioManager::PlaySoundStatic(tower->sound());
  }
  // Read after the save, so a slot that was just filled selects its new tower, not the one it
  // replaced.
  if (!database) return;
  if (TowerInventory* list = towerInventory.get()) list->SelectTower(database->towerID);
}

// ---- TowerEquipTable

std::vector<TowerID> TowerEquipTable::PlaceInDeck(std::vector<TowerID> deck, std::size_t index, TowerID tower) {
  // Placing A at index 3 of {A, B} grows the deck to {A, B, none, none}, clears position 0 and
  // ends as {none, B, none, A}.
  if (deck.size() <= index) deck.resize(index + 1, TowerID::none);
  for (std::size_t i = 0; i < deck.size(); ++i)
    if (i != index && deck[i] == tower) deck[i] = TowerID::none;
  deck[index] = tower;
  return deck;
}

void TowerEquipTable::awake() {
  equipTableItems.clear();
  std::vector<TowerEquipTableItem*> slots;
  gameObject().getComponentsInChildren(slots, true);
  for (TowerEquipTableItem* slot : slots) {
    slot->equipTable = this;
    equipTableItems.emplace_back(*slot);
  }
}

void TowerEquipTable::start() {
  // Until this is set, onEnable only registers the listener, and the first fill of the row happens
  // here.
  started_ = true;
  Setup(GameDatas::towersUsed());
  ShowDescribe();
}

void TowerEquipTable::onEnable() {
  if (!listening_) {
    listening_ = true;
    EventDispatcher::AddEvent(EventID::TowersUsedChanged, this, &TowerEquipTable::OnTowersUsedChanged);
  }
  // Shown again: the deck may have changed while the board was away.
  if (started_) Setup(GameDatas::towersUsed());
}

void TowerEquipTable::onDisable() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveEvent(EventID::TowersUsedChanged, this, &TowerEquipTable::OnTowersUsedChanged);
}

void TowerEquipTable::OnTowersUsedChanged(const EventParam& parameter) {
  // An event without a tower list falls back to the saved deck.
  if (const auto* towers = EventParamAs<std::vector<TowerID>>(parameter)) Setup(*towers);
  else Setup(GameDatas::towersUsed());
}

TowerEquipTableItem* TowerEquipTable::SlotAt(int index) const {
  // Matches the slot's own index field, so the order of the child objects does not matter.
  for (const auto& h : equipTableItems)
    if (TowerEquipTableItem* slot = h.get(); slot && slot->index == index) return slot;
  return nullptr;
}

void TowerEquipTable::Setup(const std::vector<TowerID>& towers) {
  for (const auto& h : equipTableItems) {
    TowerEquipTableItem* slot = h.get();
    if (!slot) continue;
    // With a deck of two towers, slots 2 and 3 fail this test and are set up empty.
    const bool inList = slot->index >= 0 && static_cast<std::size_t>(slot->index) < towers.size();
    slot->Setup(inList ? towerOf(towers[static_cast<std::size_t>(slot->index)]) : nullptr);
  }
}

void TowerEquipTable::ActivateEquip(TowerID towerID) {
  // Set before ShowDescribe, which picks its line from towerEquip.
  towerEquip = towerID;
  Highlight(true);
  ShowDescribe();
}

void TowerEquipTable::CloseEquip() {
  towerEquip = TowerID::none;
  Highlight(false);
  ShowDescribe();
}

void TowerEquipTable::ShowDescribe() {
  eng::Text* t = describeText.get();
  if (!t) return;
  if (auto tower = towerOf(towerEquip))
    t->setText(FormatText(LanguageManager::GetText("tower_board_deck_place"), tower->towerName()));
  else
    t->setText(LanguageManager::GetText("tower_board_deck_hint"));
}

void TowerEquipTable::ActivateItem(TowerID towerID) {
  const std::vector<TowerID> deck = GameDatas::towersUsed();
  const auto at = std::find(deck.begin(), deck.end(), towerID);
  // The `none` test matters because empty slots hold `none` too: without it the first empty slot
  // would be marked. Position -1 matches no slot from 0 up, so the old mark goes out.
  const int position = towerID == TowerID::none || at == deck.end() ? -1 : static_cast<int>(at - deck.begin());
  for (const auto& h : equipTableItems)
    if (TowerEquipTableItem* slot = h.get()) show(slot->activateObj, slot->index == position);
}

void TowerEquipTable::Highlight(bool on) {
  for (const auto& h : equipTableItems)
    if (TowerEquipTableItem* slot = h.get()) show(slot->highlightObj, on);
  show(equipCanvas, on);
}
