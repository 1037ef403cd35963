/*
 * Lets the player fill the battle deck from a list of heroes and empty it again from the deck's
 * slots. The two sides do not call each other: a tap stores a changed deck through
 * GameDatas::heroesUsed, and on HeroesUsedChanged the rows refresh themselves and the table
 * refills its slots. An upgrade redraws both sides, an unlock only the list. The icon naming and
 * the grid layout are free functions that the hero board uses as well.
 */
#include "menu/loadout/HeroEquip.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/ui/PoolingObject.h"
#include "menu/Board_UIs.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/widgets/ImageSmooth.h"

namespace {

constexpr const char* kHeroBoard = "PopupHeroSetup";

template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if (T* o = h.get()) o->setActive(shown);
}

// The hero board, opened through the menu's board stack on a hero the
// player does not own yet. Without a stack (a scene with no menu) the player
// hears the stack's own "coming soon".
void openHeroBoard(HeroID hero) {
  Board_UIs* boards = Board_UIs::Instance();
  if (!boards) {
    eng::log::error("HeroEquipInventoryItem: no board stack to open the hero board on {} with",
                    ExtensionMethods::ToStringCached(hero));
    NotificationManager::PushNotice(language::LanguageManager::GetText("comingSoon"));
    return;
  }
  eng::SceneObject* board = boards->OpenAndReturnBoard(kHeroBoard);
  // The board opens on its first hero; point it at the one tapped.
  auto* link = board ? board->getComponent<PopupLinkBoard>() : nullptr;
  // Each step may yield null, and the cast does so for a popup of another kind. The board then
  // stays open on the hero it chose itself.
  auto* heroBoard = link ? dynamic_cast<PopupHeroSetup*>(link->popup()) : nullptr;
  if (HeroInventory* panel = heroBoard ? heroBoard->heroInventory.get() : nullptr) panel->SelectHero(hero);
}

bool inDeck(const std::vector<HeroID>& deck, HeroID hero) {
  return std::find(deck.begin(), deck.end(), hero) != deck.end();
}

}  // namespace

// An explicit Icon wins; otherwise the name is put together, so a hero named Knight gets
// "hero_Knight_idle_0". A record without a name uses the text of its ID, and a null hero gives an
// empty string.
std::string HeroIconSprite(const HeroCloudData* hero) {
  if (!hero) return {};
  if (!hero->Icon.empty()) return hero->Icon;
  // The battle's hero looks are named after the hero's code name.
  const std::string& look = hero->Name.empty() ? ExtensionMethods::ToStringCached(hero->heroID) : hero->Name;
  return "hero_" + look + "_idle_0";
}

// Centres the grid on the parent and fills it from the top left. Five cells of 150 by 150 in 4
// columns make two rows: x runs from -225 to 225, y is 75 and then -75, and the fifth cell lands
// at (-225, -75).
void ArrangeGrid(eng::Transform& parent, int columns, eng::Vec2 cell) {
  std::vector<eng::RectTransform*> shown;
  // Only children that are active themselves count, so hidden rows kept for reuse take no place.
  for (eng::Transform* child : parent.children())
    if (child->gameObject().activeSelf())
      if (auto* rt = child->gameObject().getComponent<eng::RectTransform>()) shown.push_back(rt);
  // Fewer than one column would mean a division by zero below.
  if (shown.empty() || columns < 1) return;
  const int n = static_cast<int>(shown.size());
  const int rows = (n + columns - 1) / columns;
  // A list shorter than a row is centred on its own width: two cells 150 wide stand at -75 and 75.
  const int wide = std::min(n, columns);
  for (int i = 0; i < n; ++i) {
    const int col = i % columns, row = i / columns;
    shown[static_cast<size_t>(i)]->setAnchoredPosition(
        {(static_cast<float>(col) - (wide - 1) / 2.0f) * cell.x, ((rows - 1) / 2.0f - static_cast<float>(row)) * cell.y});
  }
}

// ---- hero list

void HeroEquipInventoryItem::Setup(std::shared_ptr<HeroCloudData> hero) {
  database = std::move(hero);
  // Without a hero the widgets are left as they were.
  if (!database) return;
  const std::string sprite = HeroIconSprite(database.get());
  if (eng::Image* i = icon.get()) i->setSprite(sprite);
  if (eng::Image* i = iconGray.get()) i->setSprite(sprite);
  if (eng::Text* t = levelText.get()) t->setText(std::to_string(database->level()));
  const bool owned = database->unlocked();
  show(selectObj, database->equipped());
  show(levelObj, owned);
  show(lockObj, !owned);
}

// A tap only ever adds. For a hero already in the deck, or when the deck is full, it changes
// nothing and says nothing; removal is done by HeroEquipTableItem::Select.
void HeroEquipInventoryItem::Select() {
  if (!database) return;
  if (!database->unlocked()) {
    openHeroBoard(database->heroID);
    return;
  }
  // Works on a copy and stores it whole, so the deck changes only through the setter. The row does
  // not mark itself here; it waits for HeroesUsedChanged.
  std::vector<HeroID> deck = GameDatas::heroesUsed();
  if (static_cast<int>(deck.size()) >= GameDatas::maxSlotHero() || inDeck(deck, database->heroID)) return;
  deck.push_back(database->heroID);
  GameDatas::heroesUsed(deck);
}

void HeroEquipInventoryItem::onEnable() {
  EventDispatcher::AddEvent(EventID::HeroesUsedChanged, this, &HeroEquipInventoryItem::OnHeroesUsedChanged);
}

void HeroEquipInventoryItem::onDisable() {
  EventDispatcher::RemoveEvent(EventID::HeroesUsedChanged, this, &HeroEquipInventoryItem::OnHeroesUsedChanged);
}

// Setup takes its argument by value, so the row keeps its own hero and just reads its state again.
void HeroEquipInventoryItem::OnHeroesUsedChanged(const EventParam&) { Setup(database); }

void HeroEquipInventory::Setup() {
  // The rows are hidden, not destroyed. AddRow asks the pool for them again, and those that stay
  // hidden are left out of the grid.
  for (auto& o : heroEquipInventoryItemObjs)
    if (eng::SceneObject* row = o.get()) row->setActive(false);
  heroEquipInventoryItems.clear();
  const auto& heroes = ResourcesData::GetHeroDatabases();
  // Heroes kept out of the menus' lists (the tutorial's lent hero, an ad
  // offer's copy) never join a deck.
  for (const auto& hero : heroes)
    if (hero && hero->Playable && hero->unlocked()) AddRow(hero);
  // The second pass puts locked heroes behind the owned ones, and only those whose stage has been
  // reached: at stage 5 a hero with stageOpen 5 is listed, one with 6 is not.
  const int reached = GameDatas::StageCurrent();
  for (const auto& hero : heroes)
    if (hero && hero->Playable && !hero->unlocked() && hero->stageOpen <= reached) AddRow(hero);
  if (eng::SceneObject* parent = heroEquipInventoryItemParent.get())
    ArrangeGrid(parent->transform(), columns, cellSize);
}

void HeroEquipInventory::AddRow(const std::shared_ptr<HeroCloudData>& hero) {
  eng::SceneObject* parent = heroEquipInventoryItemParent.get();
  eng::SceneObject* row = PoolingObject::LookUpFromPool(heroEquipInventoryItemObjs, heroEquipInventoryItemSource,
                                                        parent ? &parent->transform() : nullptr);
  if (!row) {
    eng::log::error("HeroEquipInventory: no row template to list the hero \"{}\" with", hero->Name);
    return;
  }
  // A row could come back under another parent, where ArrangeGrid would not find it.
  if (parent && row->transform().parent() != &parent->transform()) row->transform().setParent(&parent->transform(), false);
  // A reused row may still carry old values. The position is provisional, as ArrangeGrid sets the
  // final one after the last row.
  row->transform().setLocalScale(eng::Vec3::one());
  row->transform().setLocalPosition({});
  HeroEquipInventoryItem* item = row->getComponent<HeroEquipInventoryItem>();
  if (!item) {
    eng::log::error("HeroEquipInventory: the row template has no hero row");
    return;
  }
  item->Setup(hero);
  heroEquipInventoryItems.push_back(item);
}

// Null is a normal answer here: a locked hero whose stage has not been reached has no row.
HeroEquipInventoryItem* HeroEquipInventory::GetEquipInventoryItem(HeroID heroID) const {
  for (const auto& h : heroEquipInventoryItems)
    if (HeroEquipInventoryItem* item = h.get(); item && item->database && item->database->heroID == heroID) return item;
  return nullptr;
}

void HeroEquipInventory::onEnable() {
  EventDispatcher::AddEvent(EventID::HeroUnlocked, this, &HeroEquipInventory::OnHeroChanged);
  EventDispatcher::AddEvent(EventID::HeroUpgraded, this, &HeroEquipInventory::OnHeroChanged);
  // Rebuilds at each showing, which also picks up unlocks and upgrades that happened while the
  // list was hidden.
  Setup();
}

void HeroEquipInventory::onDisable() {
  EventDispatcher::RemoveEvent(EventID::HeroUnlocked, this, &HeroEquipInventory::OnHeroChanged);
  EventDispatcher::RemoveEvent(EventID::HeroUpgraded, this, &HeroEquipInventory::OnHeroChanged);
}

// An unlock moves a hero from the locked group to the owned one, so the whole list is built again
// instead of a single row.
void HeroEquipInventory::OnHeroChanged(const EventParam&) { Setup(); }

// ---- hero slots

void HeroEquipTableItem::Setup(std::shared_ptr<HeroCloudData> hero) {
  const int i = Index();
  const auto& required = GameDatas::stagesRequireUnlockHeroSlot;
  // A slot beyond the end of the stage list counts as locked, and the size test must come first
  // because it guards the index. With required stages 0, 5 and 10 at stage 7, slots 0 and 1 are
  // open and slot 2 is locked.
  const bool locked = i >= static_cast<int>(required.size()) || GameDatas::StageCurrent() < required[static_cast<size_t>(i)];
  if (locked) database.reset();
  if (hero) {
    if (eng::Image* img = icon.get()) img->setSprite(HeroIconSprite(hero.get()));
    if (eng::Text* t = levelText.get()) t->setText(std::to_string(hero->level()));
  }
  show(lockObj, locked);
  // Together with the lock above, exactly one of the three states holds: locked, filled or free to
  // fill.
  show(normalObj, !locked && hero);
  show(addObj, !locked && !hero);
  // The field still holds the previous hero here, so in an open slot the flash and the sound come
  // only when it goes from empty to filled, not on a refresh or a swap. This is why the field is
  // assigned last.
  if (!database && hero) {
    if (ImageSmooth* flash = iconHighlight.get()) flash->Highlight();
    AudioManager::PlaySoundStatic(hero->name);
  }
  database = std::move(hero);
}

void HeroEquipTableItem::Select() {
  // Plays for an empty slot too; only the removal below needs a hero.
  if (eng::Animator* a = anim.get()) a->play("poc");
  if (!database) return;
  std::vector<HeroID> deck = GameDatas::heroesUsed();
  // Looks the hero up by ID, not by slot index, and stores nothing if the deck no longer has it.
  auto it = std::find(deck.begin(), deck.end(), database->heroID);
  if (it == deck.end()) return;
  // Closes the gap, so the heroes behind move up one slot: IDs 4, 7, 9 without 7 become 4, 9, and
  // 9 is drawn in slot 1.
  deck.erase(it);
  GameDatas::heroesUsed(deck);
}

void HeroEquipTable::awake() {
  // Collects direct children only, in child order. Which hero a slot shows depends on its Index(),
  // not on its place in this list.
  equipItems.clear();
  for (eng::Transform* child : transform().children())
    if (auto* slot = child->gameObject().getComponent<HeroEquipTableItem>()) equipItems.push_back(slot);
}

void HeroEquipTable::Setup() {
  heroesUsed = GameDatas::heroesUsed();
  for (auto& h : equipItems) {
    HeroEquipTableItem* slot = h.get();
    if (!slot) continue;
    const int i = slot->Index();
    // A slot past the end of the deck gets null, which empties it. A deck shorter than the table
    // therefore needs no padding.
    slot->Setup(i < static_cast<int>(heroesUsed.size()) ? ResourcesData::GetHeroDatabase(heroesUsed[static_cast<size_t>(i)])
                                                        : nullptr);
  }
}

// Falls back to the first slot when none is empty, so a result does not prove that there is a free
// slot; check its database for that.
HeroEquipTableItem* HeroEquipTable::GetHeroEquipTableItemEmpty() const {
  for (const auto& h : equipItems)
    if (HeroEquipTableItem* slot = h.get(); slot && !slot->database) return slot;
  return equipItems.empty() ? nullptr : equipItems.front().get();
}

void HeroEquipTable::onEnable() {
  EventDispatcher::AddEvent(EventID::HeroesUsedChanged, this, &HeroEquipTable::OnDeckChanged);
  // The slots show hero levels, so an upgrade needs a refill even when the deck stays the same.
  EventDispatcher::AddEvent(EventID::HeroUpgraded, this, &HeroEquipTable::OnDeckChanged);
  Setup();
}

void HeroEquipTable::onDisable() {
  EventDispatcher::RemoveEvent(EventID::HeroesUsedChanged, this, &HeroEquipTable::OnDeckChanged);
  EventDispatcher::RemoveEvent(EventID::HeroUpgraded, this, &HeroEquipTable::OnDeckChanged);
}

void HeroEquipTable::OnDeckChanged(const EventParam&) { Setup(); }
