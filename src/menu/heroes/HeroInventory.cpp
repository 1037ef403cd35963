/*
 * Fills the hero list and the detail panel of the selected hero, and sells heroes for crystals and
 * levels for gems. BuildList spawns a cell for each playable hero and then the coming-soon cells;
 * a tap on a hero cell goes to SelectHeroInventoryItem, which stores selected_ and has UISetup
 * refill the panel and its sub-tables. Purchases pass a callback to GamePurchaser, and a cell
 * redraws itself and the panel on unlock and upgrade events that carry its hero's ID. Cells and
 * panel listen only between onEnable and onDisable, so onEnable also reads the state again.
 */
#include "menu/heroes/HeroInventory.h"

#include <algorithm>
#include <string>

#include "data/GameDatas.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/ui/UiParts.h"
#include "menu/equipment/HeroEquipment.h"
#include "menu/equipment/HeroEquipmentUsedTable.h"
#include "menu/heroes/HeroDetails.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/pets/HeroSkinTable.h"
#include "menu/widgets/ImageSmooth.h"

namespace {

using language::LanguageManager;

// Does nothing when the handle yields no object, so callers can pass optional parts without a
// check of their own.
template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if (T* o = h.get()) o->setActive(shown);
}

using ui_parts::setText;

// False when the event yields no HeroID or when no hero is held, so a coming-soon cell ignores
// hero events and callers may use the hero once this returns true.
bool isHeroOf(const EventParam& parameter, const std::shared_ptr<HeroCloudData>& hero) {
  const HeroID* id = EventParamAs<HeroID>(parameter);
  return id && hero && *id == hero->heroID;
}

// Skill points left for a skill that is not yet at its top.
bool hasSkillPoints(const HeroCloudData& hero) {
  // Points stop counting only when both tracks are at their top: with 2 points, the basic level at
  // its maximum and the main skill below it, the result is still true.
  return hero.upgradePoint() > 0 && !(hero.isBasicMaxLevel() && hero.isMainSkillMaxLevel());
}

}  // namespace

// The fallback returns the argument itself, so the result must not be kept longer than the hero
// passed in.
const HeroCloudData& HeroStatsRecord(const HeroCloudData& hero) {
  if (auto stats = VardelCloudSetting::Instance().GetHeroData(hero.Name)) return *stats;
  return hero;
}

// Each maximum is found on its own, so the tops may come from different heroes. An empty list, or
// one without a playable hero, leaves them at zero. Base values come from the stats record, the
// gains per level from the list's own record.
HeroBarMaxima ComputeHeroBarMaxima(const std::vector<std::shared_ptr<HeroCloudData>>& heroes) {
  constexpr float kTopLevel = 30;
  HeroBarMaxima m;
  for (const auto& hero : heroes) {
    if (!hero || !hero->Playable) continue;
    const HeroCloudData& stats = HeroStatsRecord(*hero);
    const PerkDatas& up = hero->UpgradeBase;
    // Base value plus thirty gains: a hero with 100 maxHp and an HP gain of 10 counts as 100 + 10
    // * 30 = 400.
    m.maxHp = std::max(m.maxHp, stats.maxHp + up.GetNumber(ParameterPerk::HP) * kTopLevel);
    m.maxDame = std::max(m.maxDame, stats.GetNormalDamage() + up.GetNumber(ParameterPerk::Damage) * kTopLevel);
    m.maxDmgSkill = std::max(m.maxDmgSkill, stats.damageSkill + up.GetNumber(ParameterPerk::DamageSkill) * kTopLevel);
    // Movement and attack speed get no gain per level here, so the base value is compared as it
    // is.
    m.maxSpeedMove = std::max(m.maxSpeedMove, stats.speedMove);
    // A record without an attack interval never attacks: no speed to show.
    if (stats.timeAttack > 0) m.maxSpeedAttack = std::max(m.maxSpeedAttack, 1 / stats.timeAttack);
  }
  return m;
}

// ---- HeroInventoryItem

void HeroInventoryItem::Setup(std::shared_ptr<HeroCloudData> hero) {
  // The parameter is a copy, so Setup(database) can be used as a refresh: the move hands the same
  // hero back to the field.
  database = std::move(hero);
  if (database) {
    // The icon comes from the stats record, while level and ownership are read from the list's
    // record, which carries the progression.
    const std::string sprite = HeroIconSprite(&HeroStatsRecord(*database));
    if (eng::Image* i = icon.get()) i->setSprite(sprite);
    if (eng::Image* i = iconGray.get()) i->setSprite(sprite);
    setText(levelText, std::to_string(database->level()));
    const bool owned = database->unlocked();
    show(lockObj, !owned);
    show(levelObj, owned);
    // Both icons have the same sprite by now, so ownership only decides which of the two is shown.
    if (eng::Image* i = icon.get()) i->gameObject().setActive(owned);
    if (eng::Image* i = iconGray.get()) i->gameObject().setActive(!owned);
  } else {
    // Looks like a locked hero, with the grey icon and the lock, but has its own sprite and no
    // level.
    if (eng::Image* i = iconGray.get()) {
      i->setSprite(iconComingSoon);
      i->gameObject().setActive(true);
    }
    if (eng::Image* i = icon.get()) i->gameObject().setActive(false);
    show(lockObj, true);
    show(levelObj, false);
  }
}

void HeroInventoryItem::Select() {
  if (!database) {
    NotificationManager::PushNotice(LanguageManager::GetText("comingSoon"));
    return;
  }
  // The panel calls Select(true) back on this cell, so the old cell's marker is cleared in the
  // same step.
  if (HeroInventory* panel = inventory.get()) panel->SelectHeroInventoryItem(*this);
}

// Switches the marker only. To change the hero, go through SelectHeroInventoryItem, which also
// updates selected_ and the panel.
void HeroInventoryItem::Select(bool selected) { show(selectedObj, selected); }

bool HeroInventoryItem::NoticeActivate() { return database && hasSkillPoints(*database); }

void HeroInventoryItem::onEnable() {
  // The flag keeps a second enable, with no disable in between, from registering the handlers
  // twice.
  if (!listening_) {
    listening_ = true;
    EventDispatcher::AddEvent(EventID::HeroUnlocked, this, &HeroInventoryItem::OnHeroChanged);
    EventDispatcher::AddEvent(EventID::HeroUpgraded, this, &HeroInventoryItem::OnHeroChanged);
    EventDispatcher::AddEvent(EventID::HeroSkinChanged, this, &HeroInventoryItem::OnHeroSkinChanged);
  }
  // Events sent while the cell was hidden did not reach it, so it is filled again here. A cell
  // without a hero has nothing to refresh.
  if (database) Setup(database);
}

void HeroInventoryItem::onDisable() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveEvent(EventID::HeroUnlocked, this, &HeroInventoryItem::OnHeroChanged);
  EventDispatcher::RemoveEvent(EventID::HeroUpgraded, this, &HeroInventoryItem::OnHeroChanged);
  EventDispatcher::RemoveEvent(EventID::HeroSkinChanged, this, &HeroInventoryItem::OnHeroSkinChanged);
}

void HeroInventoryItem::OnHeroChanged(const EventParam& parameter) {
  if (!isHeroOf(parameter, database)) return;
  // The cell is redrawn first, then selected as if tapped. The changed hero so becomes the
  // selected one even if another was, and its sound plays again.
  Setup(database);
  Select();  // the whole panel follows the new state
}

void HeroInventoryItem::OnHeroSkinChanged(const EventParam& parameter) {
  if (!isHeroOf(parameter, database)) return;
  const std::string sprite = HeroIconSprite(&HeroStatsRecord(*database));
  if (eng::Image* i = icon.get()) i->setSprite(sprite);
}

// ---- HeroInventory

void HeroInventory::awake() {
  // A panel without a cell template (a stand-in of a test) has no list.
  if (!built_ && heroInventoryItemSource) BuildList();
}

void HeroInventory::onEnable() {
  if (!listening_) {
    listening_ = true;
    EventDispatcher::AddEvent(EventID::HeroEquipPetChanged, this, &HeroInventory::OnHeroEquipPetChanged);
    EventDispatcher::AddEvent(EventID::HeroSkinChanged, this, &HeroInventory::OnHeroSkinChanged);
  }
  if (built_ && selected_) UISetup();
}

void HeroInventory::onDisable() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveEvent(EventID::HeroEquipPetChanged, this, &HeroInventory::OnHeroEquipPetChanged);
  EventDispatcher::RemoveEvent(EventID::HeroSkinChanged, this, &HeroInventory::OnHeroSkinChanged);
}

// The order matters: heroes, coming-soon cells, maxima, grid, then a last UISetup. built_ is set
// at the start, so a host that builds before awake does not get a second list from it.
void HeroInventory::BuildList() {
  built_ = true;
  heroInventoryItems.clear();
  // These objects are only hidden. ArrangeGrid skips inactive children, so they leave no gaps in
  // the grid.
  for (auto& o : heroInventoryItemObjs)
    if (eng::SceneObject* obj = o.get()) obj->setActive(false);
  eng::SceneObject* parentObj = heroInventoryItemParent.get();
  eng::Transform* parent = parentObj ? &parentObj->transform() : nullptr;
  if (!heroInventoryItemSource) {
    eng::log::error("HeroInventory: no cell template; the hero list stays empty");
    return;
  }
  // Spawns one cell and links it to this panel, without which a tap on a hero cell would do
  // nothing. A null hero makes a coming-soon cell; a template that gives no cell is logged and
  // returns null.
  auto addCell = [&](std::shared_ptr<HeroCloudData> hero) -> HeroInventoryItem* {
    eng::SceneObject* o = SceneObjectExtension::SpawnLocal(heroInventoryItemSource, {}, parent);
    HeroInventoryItem* cell = o ? o->getComponent<HeroInventoryItem>() : nullptr;
    if (!cell) {
      eng::log::error("HeroInventory: the cell template has no hero cell");
      return nullptr;
    }
    o->transform().setLocalScale(eng::Vec3::one());
    cell->inventory = this;
    cell->Setup(std::move(hero));
    cell->Select(false);
    heroInventoryItems.push_back(cell);
    return cell;
  };
  std::vector<std::shared_ptr<HeroCloudData>> playable;
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->Playable) playable.push_back(hero);
  for (const auto& hero : playable) {
    HeroInventoryItem* cell = addCell(hero);
    // The size is 1 only right after the first cell was added, so the first hero that got a cell
    // is selected. If a spawn fails, the next hero takes that role.
    if (cell && heroInventoryItems.size() == 1) SelectHeroInventoryItem(*cell);
  }
  // Added after the heroes, so the front of the list is a hero cell whenever a hero got one.
  // SelectRandomHero relies on this.
  for (int i = 0; i < kComingSoonCells; ++i) addCell(nullptr);
  const HeroBarMaxima m = ComputeHeroBarMaxima(playable);
  maxHp = m.maxHp;
  maxDame = m.maxDame;
  maxSpeedMove = m.maxSpeedMove;
  maxSpeedAttack = m.maxSpeedAttack;
  maxDmgSkill = m.maxDmgSkill;
  // Must follow the last spawn, since the grid is centred on the number of cells: 7 heroes and 5
  // coming-soon cells in 4 columns make 3 rows.
  if (parent) ArrangeGrid(*parent, columns, cellSize);
  // The first cell was selected before the maxima were known.
  if (selected_) UISetup();
}

// Passes over coming-soon cells and handles that yield no cell; the first match wins.
HeroInventoryItem* HeroInventory::ItemOf(HeroID id) const {
  for (const auto& h : heroInventoryItems)
    if (HeroInventoryItem* cell = h.get(); cell && cell->database && cell->database->heroID == id) return cell;
  return nullptr;
}

// Takes the first cell, not a random one, so the result is the same each time. An empty list, or
// one that starts with a coming-soon cell, leaves the selection alone.
void HeroInventory::SelectRandomHero() {
  if (heroInventoryItems.empty()) return;
  if (HeroInventoryItem* first = heroInventoryItems.front().get(); first && first->database)
    SelectHeroInventoryItem(*first);
}

void HeroInventory::SelectHero(HeroID id) {
  if (HeroInventoryItem* cell = ItemOf(id)) SelectHeroInventoryItem(*cell);
}

// Coming-soon cells are refused, so this never clears selected_. Choosing the current cell again
// is allowed: its marker goes off and on, and the sound and the redraw repeat.
void HeroInventory::SelectHeroInventoryItem(HeroInventoryItem& item) {
  if (!item.database) return;
  if (HeroInventoryItem* old = heroInventoryItem_.get()) old->Select(false);
  heroInventoryItem_ = &item;
  item.Select(true);
  // The panel shares ownership of the hero, so the selection does not depend on the cell staying
  // alive.
  selected_ = item.database;
  AudioManager::PlaySoundStatic(selected_->Name);
  UISetup();
}

// At most one of the upgrade button, the max marker and the unlock button is shown. Below the
// hero's stage none is, and the notice takes their place: with stageOpen 5 and current stage 3,
// even an owned hero shows only the notice.
void HeroInventory::UISetup() {
  const std::shared_ptr<HeroCloudData> hero = selected_;
  if (!hero) return;
  const bool reachable = GameDatas::StageCurrent() >= hero->stageOpen;
  const bool owned = hero->unlocked();
  const bool max = hero->IsMaxLevel();

  setText(heroNameText, hero->VisualName.empty() ? hero->Name : hero->VisualName);
  if (ImageSmooth* preview = heroPreviewImage.get()) {
    preview->SetSprite(hero->largeImage());
    preview->SetGray(!owned);
  }
  if (HeroProcess* process = heroProcess.get()) process->Setup(hero->level(), hero->exp(), hero->expForLevel());

  setText(stateUnlockText, FormatText(LanguageManager::GetText("notice_requireUnlockArena"), hero->stageOpen));
  if (eng::Text* t = stateUnlockText.get()) t->gameObject().setActive(!reachable);
  show(buttonUpgrade, reachable && owned && !max);
  show(maxObj, reachable && owned && max);
  show(buttonUnlockByCrystal, reachable && !owned);

  setText(priceUpgradeText, FormatText("{0} {1}", hero->priceUpgradeForLevel(), TextIcon::gem));
  if (reachable && !owned) setText(priceUnlockText, FormatText("{0} {1}", hero->priceUnlock, TextIcon::crystal));

  if (HeroInventorySkillTable* skills = skillTable.get()) skills->Setup(hero);
  if (HeroSkinTable* skins = skinTable.get()) skins->Setup(hero);
  // The table gets the panel as well as the hero, because the panel holds the maxima the bars are
  // measured against.
  if (HeroInventoryPropertiesTable* bars = propertiesTable.get()) bars->Setup(*hero, *this);
  if (HeroEquipmentUsedTable* worn = heroEquipmentUsed.get()) worn->Setup(hero);
  if (HeroEquippedPet* pet = heroEquippedPet.get()) pet->Setup(hero);
  if (HeroEquipment* tab = heroEquipment.get()) tab->Setup(hero);
  SetupNoticePet();
}

void HeroInventory::UnlockByCrystal() {
  const std::shared_ptr<HeroCloudData> hero = selected_;
  // An owned hero is turned away before any crystals are asked for.
  if (!hero || hero->unlocked()) return;
  // The button is hidden below the hero's stage; a stray call pays nothing.
  if (GameDatas::StageCurrent() < hero->stageOpen) return;
  // The callback holds a handle instead of this, so it does nothing if the panel is gone when it
  // runs.
  eng::Handle<HeroInventory> self(*this);
  GamePurchaser::UseCrystal(hero->priceUnlock, [self] {
    if (HeroInventory* panel = self.get()) panel->Unlock();
  });
}

// Checks neither payment nor stage; UnlockByCrystal does both. The panel is not redrawn here
// either: the hero's cell does that when it receives HeroUnlocked.
void HeroInventory::Unlock() {
  const std::shared_ptr<HeroCloudData> hero = selected_;
  if (!hero) return;
  hero->Unlock();
  show(unlockObj, true);
  // The burst is a moment's flourish.
  eng::Handle<eng::SceneObject> burst = unlockObj;
  invoke([burst] { if (eng::SceneObject* o = burst.get()) o->setActive(false); }, kUnlockEffectSeconds);
  AudioManager::PlaySoundStatic("unlock");
}

void HeroInventory::Upgrade() {
  const std::shared_ptr<HeroCloudData> hero = selected_;
  // Only an owned hero below its cap has a level to buy.
  if (!hero || !hero->unlocked() || hero->IsMaxLevel()) return;
  eng::Handle<HeroInventory> self(*this);
  // The callback keeps the hero itself, so the level goes to the hero that was paid for even if
  // the selection has changed or the panel is gone. Only the bars and the sound need the panel.
  GamePurchaser::UseGem(hero->priceUpgradeForLevel(), [self, hero] {
    hero->UpgradeLevel();
    HeroInventory* panel = self.get();
    if (!panel) return;
    if (HeroInventoryPropertiesTable* bars = panel->propertiesTable.get()) bars->Setup(*hero, *panel);
    AudioManager::PlaySoundStatic("upgrade_success");
  });
}

// A pet is free when it is owned and no hero carries it. If the player's two pets are both with
// other heroes, the answer is false, since none is left to give.
bool HeroInventory::NeedsPet(const HeroCloudData& hero) {
  if (!hero.unlocked() || hero.petEquipped() != PetID::none) return false;
  for (const auto& pet : ResourcesData::GetPetDatabases())
    if (pet && pet->unlocked() && pet->heroEquipped() == HeroID::none) return true;
  return false;
}

void HeroInventory::SetupNoticePet() {
  show(noticeUsePetObj, selected_ && NeedsPet(*selected_));
}

// Does not compare hero IDs: a pet taken or freed by another hero can change the answer for the
// selected one.
void HeroInventory::OnHeroEquipPetChanged(const EventParam&) { SetupNoticePet(); }

void HeroInventory::OnHeroSkinChanged(const EventParam& parameter) {
  if (!isHeroOf(parameter, selected_)) return;
  if (ImageSmooth* preview = heroPreviewImage.get()) preview->SetSprite(selected_->largeImage());
}
