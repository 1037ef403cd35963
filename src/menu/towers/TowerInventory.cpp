/*
 * Fills the tower list from the registry and keeps one cell selected, which the detail panel, the
 * deck row and the ability row follow. Selection from a cell tap, a deck slot or an unlock ends in
 * SelectTowerInventoryItem, which moves the frame and then passes the tower on. The buttons act on
 * whatever towerSelected returns at that moment. Deck changes are written to GameDatas, and the
 * list and its cells redraw when TowersUsedChanged arrives.
 */
#include "menu/towers/TowerInventory.h"

#include <algorithm>
#include <string>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/ui/PoolingObject.h"
#include "foundation/ui/UiParts.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/towers/TowerAbilityTable.h"
#include "menu/towers/TowerEquipTable.h"

namespace {

using language::LanguageManager;

using ui_parts::show;

using ui_parts::setText;

// The renderer shows `name`'s template; the same template again keeps the
// picture already spawned.
void showTemplate(const eng::Handle<SceneObjectRenderer>& h, const std::string& name) {
  SceneObjectRenderer* ren = h.get();
  if (!ren) return;
  // An empty name clears the picture quietly; an unknown name clears it too, but is logged.
  const eng::Template* t = name.empty() ? nullptr : eng::world().templates().find(name);
  if (!t && !name.empty()) eng::log::error("Tower board: no preview template \"{}\"", name);
  // The second test assigns the same template again when its preview is not there, so the picture
  // comes back.
  if (ren->templates() != t || (t && !ren->preview())) ren->templates(t);
}

}  // namespace

// ---- TowerInventoryItem

void TowerInventoryItem::Setup(std::shared_ptr<TowerDatabase> tower) {
  database = std::move(tower);
  // Without a tower the cell drops its database but leaves its pictures and marks as they were.
  if (!database) return;
  if (eng::Image* i = icon.get()) i->setSprite(database->iconInventory);
  if (eng::Image* i = iconGray.get()) i->setSprite(database->iconInventory);
  const bool owned = database->unlocked();
  if (eng::Image* i = icon.get()) i->gameObject().setActive(owned);
  if (eng::Image* i = iconGray.get()) i->gameObject().setActive(!owned);
  show(usedObj, database->equipped());
  show(lockObj, !owned);
}

void TowerInventoryItem::Select() {
  if (TowerInventory* list = inventory.get()) list->SelectTowerInventoryItem(*this);
}

void TowerInventoryItem::Select(bool selected) { show(selectObj, selected); }

bool TowerInventoryItem::NoticeActivate() { return database && database->canUpgradeSkill(); }

void TowerInventoryItem::onEnable() {
  // The flag pairs each registration with one removal, so a repeated enable cannot register the
  // handlers twice.
  if (!listening_) {
    listening_ = true;
    EventDispatcher::AddEvent(EventID::TowersUsedChanged, this, &TowerInventoryItem::OnTowersUsedChanged);
    EventDispatcher::AddEvent(EventID::TowerUnlocked, this, &TowerInventoryItem::OnTowerUnlocked);
  }
  // A disabled cell hears no events, so it catches up here on deck changes and unlocks it missed.
  if (database) Setup(database);
}

void TowerInventoryItem::onDisable() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveEvent(EventID::TowersUsedChanged, this, &TowerInventoryItem::OnTowersUsedChanged);
  EventDispatcher::RemoveEvent(EventID::TowerUnlocked, this, &TowerInventoryItem::OnTowerUnlocked);
}

void TowerInventoryItem::OnTowersUsedChanged(const EventParam&) {
  if (database) Setup(database);
}

void TowerInventoryItem::OnTowerUnlocked(const EventParam& parameter) {
  const TowerID* id = EventParamAs<TowerID>(parameter);
  // Each listening cell gets this event; only the one holding the unlocked tower goes on.
  if (!id || !database || *id != database->towerID) return;
  Setup(database);
  // Selecting through the list also runs UISetup, which swaps the unlock button for the owned
  // tower's buttons.
  Select();
}

// ---- TowerInventory

std::shared_ptr<TowerDatabase> TowerInventory::towerSelected() const {
  TowerInventoryItem* cell = towerInventoryItem_.get();
  return cell ? cell->database : nullptr;
}

void TowerInventory::onEnable() {
  if (!listening_) {
    listening_ = true;
    EventDispatcher::AddEvent(EventID::TowersUsedChanged, this, &TowerInventory::OnTowersUsedChanged);
  }
  if (towerSelected()) UISetup();
}

void TowerInventory::onDisable() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveEvent(EventID::TowersUsedChanged, this, &TowerInventory::OnTowersUsedChanged);
}

void TowerInventory::OnTowersUsedChanged(const EventParam&) {
  // The selected tower's slot mark follows it (a removed tower has none).
  if (TowerEquipTable* deck = equipTable.get(); deck && towerSelected()) deck->ActivateItem(towerSelected()->towerID);
  // Whether the equip or the equipped button shows depends on the deck, so the panel is read again
  // even when the selection stays the same.
  UISetup();
}

void TowerInventory::TowerListSetup() {
  towerInventoryItems.clear();
  // The selection is forgotten before the cells are reused, since its cell may soon stand for
  // another tower.
  towerInventoryItem_.reset();
  for (auto& o : towerInventoryItemObjs)
    if (eng::SceneObject* obj = o.get()) obj->setActive(false);
  eng::SceneObject* parentObj = towerInventoryItemParent.get();
  eng::Transform* parent = parentObj ? &parentObj->transform() : nullptr;
  if (!towerInventoryItemSource) eng::log::error("Tower board: no cell template; the tower list stays empty");
  for (const auto& tower : ResourcesData::GetTowerDatabases()) {
    if (!tower) continue;
    eng::SceneObject* o = PoolingObject::LookUpFromPool(towerInventoryItemObjs, towerInventoryItemSource, parent);
    if (!o) break;
    TowerInventoryItem* cell = o->getComponent<TowerInventoryItem>();
    if (!cell) {
      eng::log::error("Tower board: the cell template has no tower cell");
      o->setActive(false);
      break;
    }
    if (parent && o->transform().parent() != parent) o->transform().setParent(parent, false);
    o->transform().setLocalScale(eng::Vec3::one());
    o->transform().setLocalPosition({});
    cell->inventory = this;
    cell->Setup(tower);
    // A reused cell may still show its frame from the last build, and with the selection reset
    // nothing else would take it off.
    cell->Select(false);
    towerInventoryItems.emplace_back(*cell);
  }
  if (parent) ArrangeGrid(*parent, columns, cellSize);
  // Selected before the event is posted, so its listeners already find a selected tower. It takes
  // the same path as a tap, sound included.
  if (!towerInventoryItems.empty())
    if (TowerInventoryItem* first = towerInventoryItems.front().get()) SelectTowerInventoryItem(*first);
  EventDispatcher::PostEvent(EventID::TowerInventoryChanged);
}

TowerInventoryItem* TowerInventory::ItemOf(TowerID towerID) const {
  for (const auto& h : towerInventoryItems)
    if (TowerInventoryItem* cell = h.get(); cell && cell->database && cell->database->towerID == towerID) return cell;
  return nullptr;
}

void TowerInventory::SelectTower(TowerID towerID) {
  if (TowerInventoryItem* cell = ItemOf(towerID)) SelectTowerInventoryItem(*cell);
}

void TowerInventory::SelectTowerInventoryItem(TowerInventoryItem& item) {
  if (!item.database) return;
  // Choosing the same cell again keeps its frame, but the rest still runs and refreshes the
  // panels.
  if (TowerInventoryItem* old = towerInventoryItem_.get(); old && old != &item) old->Select(false);
  // Must be set before UISetup, which reads the tower back through towerSelected.
  towerInventoryItem_ = &item;
  item.Select(true);
  const std::shared_ptr<TowerDatabase> tower = item.database;
  if (TowerEquipTable* deck = equipTable.get()) deck->ActivateItem(tower->towerID);
  if (TowerAbilityTable* abilities = abilityTable.get()) abilities->Setup(tower);
  if (const std::string sound = tower->sound(); !sound.empty()) AudioManager::PlaySoundStatic(sound);
  UISetup();
}

void TowerInventory::UISetup() {
  const std::shared_ptr<TowerDatabase> tower = towerSelected();
  if (!tower) return;
  const bool owned = tower->unlocked();
  const bool inDeck = tower->equipped();
  const bool reached = GameDatas::StageCurrent() >= tower->stageOpen;

  setText(towerNameText, tower->towerName());
  setText(towerDescribeText, tower->GetDescribe({1, 0, 0}));
  showTemplate(towerRen, tower->preview);
  showTemplate(towerRenGray, tower->previewGray);
  if (SceneObjectRenderer* r = towerRen.get()) r->gameObject().setActive(owned);
  if (SceneObjectRenderer* r = towerRenGray.get()) r->gameObject().setActive(!owned);

  // For a locked tower with stageOpen 5, stage 4 shows only the notice and stage 5 only the unlock
  // button. An owned tower shows the update button plus either equip or equipped.
  show(buttonEquip, owned && !inDeck);
  show(buttonEquipped, owned && inDeck);
  show(buttonUpdate, owned);
  show(buttonUnlock, !owned && reached);
  show(noticeUnlockStage, !owned && !reached);
  if (!owned) {
    setText(priceUnlockText, FormatText("{0} {1}", TextIcon::crystal, tower->priceUnlock));
    setText(noticeUnlockStageText, FormatText(LanguageManager::GetText("notice_unlockAtStage"), tower->stageOpen));
  }
}

void TowerInventory::UnlockTowerByGem() {
  const std::shared_ptr<TowerDatabase> tower = towerSelected();
  if (!tower || tower->unlocked()) return;
  // The button is hidden below the tower's stage; a stray call pays nothing.
  if (GameDatas::StageCurrent() < tower->stageOpen) return;
  // The payment callback holds a handle instead of `this`, so if the list is gone when it runs,
  // get() gives nullptr and nothing is called.
  eng::Handle<TowerInventory> self(*this);
  GamePurchaser::UseCrystal(tower->priceUnlock, [self] {
    if (TowerInventory* list = self.get()) list->Unlock();
  });
}

// Takes no payment and checks no stage; UnlockTowerByGem does both before this runs.
void TowerInventory::Unlock() {
  const std::shared_ptr<TowerDatabase> tower = towerSelected();
  if (!tower) return;
  AudioManager::PlaySoundStatic("unlock");
  tower->Unlock();
}

void TowerInventory::Equip() {
  const std::shared_ptr<TowerDatabase> tower = towerSelected();
  // Only an owned tower goes into the deck.
  if (!tower || !tower->unlocked()) return;
  // Only arms the deck row; the deck itself changes when a slot is tapped.
  if (TowerEquipTable* deck = equipTable.get()) deck->ActivateEquip(tower->towerID);
}

void TowerInventory::Remove() {
  const std::shared_ptr<TowerDatabase> tower = towerSelected();
  if (!tower) return;
  // Works on a copy: removing B from {A, B, C} gives {A, none, C}, which is then saved as a whole.
  std::vector<TowerID> deck = GameDatas::towersUsed();
  bool found = false;
  for (TowerID& t : deck)
    if (t == tower->towerID) {
      t = TowerID::none;  // the slot stays, empty; the others keep their places
      found = true;
    }
  // A tower outside the deck causes no save.
  if (found) GameDatas::towersUsed(deck);
}
