/*
 * Shows the battle items and lets the player move them in and out of the loadout. Both kinds of
 * Select work on a copy of the list from GameDatas::itemsUsed and hand the whole copy back. The
 * views are not touched there: rows and slots listen for ItemsUsedChanged and ItemsQuantityChanged
 * while enabled and read everything again through Setup.
 */
#include "menu/loadout/ItemEquip.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "menu/loadout/HeroEquip.h"

namespace {

template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if (T* o = h.get()) o->setActive(shown);
}

bool inList(const std::vector<ItemID>& items, ItemID item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// ---- item list

void ItemEquipInventoryItem::Setup(std::shared_ptr<ItemDatabase> item) {
  database = std::move(item);
  // A row that has no item yet keeps the look it has; onEnable can run before the list has given
  // it one.
  if (!database) return;
  show(selectedObj, inList(GameDatas::itemsUsed(), database->itemID));
  if (eng::Image* i = icon.get()) i->setSprite(database->avatar);
  if (eng::Text* t = countText.get()) t->setText(std::to_string(database->countInventory()));
}

void ItemEquipInventoryItem::Select() {
  if (!database) return;
  std::vector<ItemID> items = GameDatas::itemsUsed();
  // The room check comes before the search, so with five items in the loadout a tap saves nothing,
  // even on an item that is already in. With four, a new item becomes the fifth.
  if (static_cast<int>(items.size()) >= kMaxItems) return;
  if (!inList(items, database->itemID)) items.push_back(database->itemID);
  // Saved (and announced) even when the item was in already.
  GameDatas::itemsUsed(items);
}

void ItemEquipInventoryItem::onEnable() {
  EventDispatcher::AddEvent(EventID::ItemsUsedChanged, this, &ItemEquipInventoryItem::OnItemsChanged);
  EventDispatcher::AddEvent(EventID::ItemsQuantityChanged, this, &ItemEquipInventoryItem::OnItemsChanged);
  // Changes made while the row was disabled were not heard, so it reads them now. Setup takes the
  // pointer by value, which lets the row hand in its own field.
  Setup(database);
}

void ItemEquipInventoryItem::onDisable() {
  EventDispatcher::RemoveEvent(EventID::ItemsUsedChanged, this, &ItemEquipInventoryItem::OnItemsChanged);
  EventDispatcher::RemoveEvent(EventID::ItemsQuantityChanged, this, &ItemEquipInventoryItem::OnItemsChanged);
}

void ItemEquipInventoryItem::OnItemsChanged(const EventParam&) { Setup(database); }

void ItemEquipInventory::Setup() {
  if (made_) return;
  // Set before the checks below, so the error is logged once and later calls return at the top.
  made_ = true;
  eng::SceneObject* parent = itemParent.get();
  if (!itemSource || !parent) {
    eng::log::error("ItemEquipInventory: no row template or place to list the battle items in");
    return;
  }
  for (const auto& item : ResourcesData::GetItemDatabases()) {
    if (!item) continue;
    eng::SceneObject& row = eng::world().instantiate(*itemSource, &parent->transform());
    row.setActive(true);
    if (auto* view = row.getComponent<ItemEquipInventoryItem>())
      view->Setup(item);
    else
      eng::log::error("ItemEquipInventory: the row template has no item row");
  }
  ArrangeGrid(parent->transform(), columns, cellSize);
}

// ---- item slots

void ItemEquipTableItem::Setup(std::shared_ptr<ItemDatabase> item) {
  database = std::move(item);
  // An empty slot hides its icon and count before the early return; otherwise the item it held
  // last would stay in view.
  show(iconObj, database != nullptr);
  show(countObj, database != nullptr);
  if (!database) return;
  if (eng::Image* i = icon.get()) i->setSprite(database->avatar);
  if (eng::Text* t = countText.get()) t->setText(std::to_string(database->count()));
}

void ItemEquipTableItem::Select() {
  if (!database) return;
  std::vector<ItemID> items = GameDatas::itemsUsed();
  auto it = std::find(items.begin(), items.end(), database->itemID);
  if (it == items.end()) return;
  // The later items move up one place: taking B out of A, B, C leaves C in slot 1 and slot 2
  // empty.
  items.erase(it);
  GameDatas::itemsUsed(items);
}

void ItemEquipTable::awake() {
  // The slots are found among the direct children, and their child order decides which loadout
  // item each one shows. Clearing first keeps a repeated call from listing them twice.
  equipItems.clear();
  for (eng::Transform* child : transform().children())
    if (auto* slot = child->gameObject().getComponent<ItemEquipTableItem>()) equipItems.push_back(slot);
}

void ItemEquipTable::Setup() {
  const std::vector<ItemID> items = GameDatas::itemsUsed();
  // Slots past the end of the loadout get nullptr and go empty; items past the last slot are not
  // shown.
  for (size_t i = 0; i < equipItems.size(); ++i)
    if (ItemEquipTableItem* slot = equipItems[i].get())
      slot->Setup(i < items.size() ? ResourcesData::GetItemDatabase(items[i]) : nullptr);
}

void ItemEquipTable::onEnable() {
  EventDispatcher::AddEvent(EventID::ItemsUsedChanged, this, &ItemEquipTable::OnItemsChanged);
  EventDispatcher::AddEvent(EventID::ItemsQuantityChanged, this, &ItemEquipTable::OnItemsChanged);
  Setup();
}

void ItemEquipTable::onDisable() {
  EventDispatcher::RemoveEvent(EventID::ItemsUsedChanged, this, &ItemEquipTable::OnItemsChanged);
  EventDispatcher::RemoveEvent(EventID::ItemsQuantityChanged, this, &ItemEquipTable::OnItemsChanged);
}

void ItemEquipTable::OnItemsChanged(const EventParam&) { Setup(); }
