/*
 * Fills the deck one slot at a time. A tap on an open slot goes from HeroUIDeck to HeroesDeck,
 * which remembers the slot in currentSelected and brings up the hero list; a tap on an owned hero
 * goes back through HeroesInventory to HeroesDeck, which writes the hero to GameDatas, saves and
 * redraws. The deck itself lives in GameDatas, and Init and OnDeckChanged both redraw the slots
 * from there.
 */
#include "menu/loadout/HeroesDeck.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/SceneObjectExtension.h"
#include "menu/loadout/HeroEquip.h"

namespace {

template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if (T* o = h.get()) o->setActive(shown);
}

std::string iconOf(HeroID hero) {
  return HeroIconSprite(VardelCloudSetting::Instance().GetHeroData(ExtensionMethods::ToStringCached(hero)).get());
}

}  // namespace

// ---- deck slot

bool HeroUIDeck::Open() const {
  // Each slot has its own stage threshold, and an index outside the table counts as closed. With
  // thresholds of 1 and 5 and a current stage of 4, slot 0 is open and slot 1 is not.
  const auto& required = GameDatas::stagesRequireUnlockHeroSlot;
  return Index >= 0 && Index < static_cast<int>(required.size()) &&
         GameDatas::StageCurrent() >= required[static_cast<size_t>(Index)];
}

void HeroUIDeck::Setup(int index, HeroID hero, HeroesDeck* owner) {
  Index = index;
  heroID = hero;
  deck = owner;
  const bool open = Open();
  const bool withHero = hero != HeroID::none;
  if (withHero)
    if (eng::Image* i = icon.get()) i->setSprite(iconOf(hero));
  // The hero's parts depend on the hero alone, so a hero in a slot that is not open shows together
  // with the lock. The add sign needs both an empty and an open slot.
  for (auto& o : heroUIs) show(o, withHero);
  show(AddIconUI, !withHero && open);
  show(SelectionUI, false);
  show(lockUI, !open);
}

void HeroUIDeck::MarkSelected() {
  show(AddIconUI, false);
  for (auto& o : heroUIs) show(o, false);
  show(SelectionUI, true);
}

void HeroUIDeck::Click() {
  // A slot the player's progress has not opened takes no hero.
  if (!Open()) return;
  // Marking comes first and lasts, because SelectionHero resets the look of the previous slot only
  // when that is a different one.
  MarkSelected();
  if (HeroesDeck* d = deck.get()) d->SelectionHero(*this);
}

// ---- deck

void HeroesDeck::Init() {
  ShowInventory(false);
  const std::vector<HeroID> heroes = GameDatas::heroesUsed();
  for (size_t i = 0; i < heroUIDecks.size(); ++i)
    if (HeroUIDeck* slot = heroUIDecks[i].get())
      slot->Setup(static_cast<int>(i), i < heroes.size() ? heroes[i] : HeroID::none, this);
}

void HeroesDeck::SelectionHero(HeroUIDeck& slot) {
  HeroUIDeck* before = currentSelected.get();
  // Setup with the slot's own index and hero changes no data; it only takes the selection look off
  // again.
  if (before && before != &slot) before->Setup(before->Index, before->heroID, this);
  currentSelected = &slot;
  if (HeroesInventory* list = Inventory.get()) list->Init();
  ShowInventory(true);
}

void HeroesDeck::ConfirmSelectedHero(HeroID hero) {
  HeroUIDeck* slot = currentSelected.get();
  // Without a slot being filled there is no place for the hero, so nothing is written or saved.
  if (!slot) return;
  slot->Setup(slot->Index, hero, this);
  GameDatas::ChangeHeroesDeck(hero, slot->Index);
  foundationPrefs().save();
  ShowInventory(false);
  if (HeroesInventory* list = Inventory.get()) list->Init();
  // Redraws the slots from the stored deck after the change, which also clears the selection look,
  // since Setup hides SelectionUI.
  Init();
}

void HeroesDeck::ShowInventory(bool shown) {
  if (HeroesInventory* list = Inventory.get()) list->gameObject().setActive(shown);
  show(ScrollGift, !shown);
}

void HeroesDeck::onEnable() {
  EventDispatcher::AddEvent(EventID::HeroesUsedChanged, this, &HeroesDeck::OnDeckChanged);
}

void HeroesDeck::onDisable() {
  EventDispatcher::RemoveEvent(EventID::HeroesUsedChanged, this, &HeroesDeck::OnDeckChanged);
}

void HeroesDeck::OnDeckChanged(const EventParam&) {
  HeroesInventory* list = Inventory.get();
  // The list being switched on is the sign that a slot is being filled; currentSelected is not, as
  // it stays set after a hero is confirmed.
  const bool editing = list && list->gameObject().activeSelf();
  const std::vector<HeroID> heroes = GameDatas::heroesUsed();
  for (size_t i = 0; i < heroUIDecks.size(); ++i)
    if (HeroUIDeck* slot = heroUIDecks[i].get())
      slot->Setup(static_cast<int>(i), i < heroes.size() ? heroes[i] : HeroID::none, this);
  if (!editing) return;
  // The redraw above has just hidden the selection look, so it is put back on the slot being
  // filled.
  if (HeroUIDeck* slot = currentSelected.get()) slot->MarkSelected();
  list->Init();
}

// ---- hero list

void HeroUIInventory::Setup(HeroID hero, HeroesInventory* owner) {
  heroID = hero;
  inventory = owner;
  if (eng::Image* i = icon.get()) i->setSprite(iconOf(hero));
}

void HeroUIInventory::Click() {
  if (locked) return;
  if (HeroesInventory* list = inventory.get()) list->Selected(heroID);
}

void HeroesInventory::Init() {
  eng::SceneObject* place = parent.get();
  if (!place) {
    eng::log::error("HeroesInventory: no place to list the heroes in");
    return;
  }
  // The list is rebuilt from nothing on each call, and the map is emptied along with the buttons
  // it pointed to.
  ExtensionMethods::DestroyAllChildWithPool(place->transform());
  HeroUIInventorys.clear();
  const std::vector<HeroID> used = GameDatas::heroesUsed();
  for (const auto& hero : VardelCloudSetting::Instance().GetDataHeros()) {
    if (!hero || !hero->Playable) continue;
    if (std::find(used.begin(), used.end(), hero->heroID) != used.end()) continue;
    const bool owned = hero->unlocked();
    eng::RectTransform* rt =
        SceneObjectExtension::UISpawn(owned ? TemplatesUI : TemplatesUILock, eng::Vec2{0, 0}, &place->transform());
    HeroUIInventory* button = rt ? rt->gameObject().getComponent<HeroUIInventory>() : nullptr;
    if (!button) {
      eng::log::error("HeroesInventory: no hero button to list \"{}\" with", hero->Name);
      continue;
    }
    // Set both ways on every button, so Click does not depend on what the button held before.
    button->locked = !owned;
    button->Setup(hero->heroID, this);
    HeroUIInventorys[hero->heroID] = button;
  }
  ArrangeGrid(place->transform(), columns, cellSize);
}

void HeroesInventory::Selected(HeroID hero) {
  if (HeroesDeck* d = heroesDeck.get()) d->ConfirmSelectedHero(hero);
}
