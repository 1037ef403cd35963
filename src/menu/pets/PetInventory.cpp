/*
 * Builds one cell per pet record and runs the buying, levelling and equipping of pets from those
 * cells. Presses change the shared pet and hero records, and the cells subscribe to pet and equip
 * events to draw themselves again from those records. The list also keeps the hero panel's picture
 * in step, after a flying hint when a pet is given and at once when it is taken back. The hero
 * panel may appear later than the list, so it is searched for again at each point that needs it.
 */
#include "menu/pets/PetInventory.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/ResourcesData.h"
#include "data/economy/GamePurchaser.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/TextFormat.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextIcon.h"
#include "menu/heroes/HeroInventory.h"
#include "menu/pets/HeroEquippedPet.h"
#include "menu/rewards/EffectManager.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace {

template <class T>
void show(const eng::Handle<T>& h, bool shown) {
  if (T* o = h.get()) o->setActive(shown);
}
void write(const eng::Handle<eng::Text>& h, const std::string& text) {
  if (eng::Text* t = h.get()) t->setText(text);
}
// A stat as the player reads it: no trailing zeros, seven digits at most.
std::string plain(float v) { return fmt::format("{:.7g}", v); }

// The hero panel of the board holding `self`: a sibling page's, so it is
// looked for from the board's root down; else the one in the scene.
HeroInventory* findHeroInventory(const eng::Component& self) {
  // Climbs to the topmost parent, since the panel is not among the cell's or the list's own
  // parents.
  eng::Transform* top = &self.transform();
  while (top->parent()) top = top->parent();
  if (auto* found = top->gameObject().getComponentInChildren<HeroInventory>(true)) return found;
  return eng::world().findObjectOfType<HeroInventory>(true);
}

}  // namespace

// ---- one pet

void PetInventoryItem::Setup(std::shared_ptr<PetDatabase> pet) {
  if (!pet) return;
  petDatabase = std::move(pet);
  // The reference stays good because petDatabase, set just above, keeps the record alive.
  const PetDatabase& p = *petDatabase;
  const bool owned = p.unlocked();
  const bool reached = GameDatas::StageCurrent() >= p.stageRequire;
  const HeroID carrier = p.heroEquipped();
  const bool carried = carrier != HeroID::none;
  const bool top = p.IsMaxLevel();

  if (eng::Image* i = icon.get()) i->setSprite(p.largeImage);
  if (eng::Image* i = iconLock.get()) i->setSprite(p.largeImage);
  if (eng::Image* i = iconHero.get()) {
    std::shared_ptr<HeroCloudData> hero = carried ? ResourcesData::GetHeroDatabase(carrier) : nullptr;
    if (hero) i->setSprite(hero->largeImage());
    // A carrier without a hero record switches the picture off, so the hero drawn before does not
    // linger.
    i->setEnabled(hero != nullptr);
  }
  show(carrierObj, carried);
  write(nameText, language::LanguageManager::GetText(p.petName));
  write(levelText, std::to_string(p.level()));
  write(stageRequireText, FormatText(language::LanguageManager::GetText("notice_unlockAtStage"), p.stageRequire));

  std::shared_ptr<BaseData> stats = p.GetData();
  // The cast also gives null when there are no stats at all; the error is logged and the three
  // attack texts keep what they had.
  if (auto* attack = dynamic_cast<const AttackData*>(stats.get())) {
    write(damageText, plain(attack->damage));
    write(rangeText, plain(attack->range));
    // timeAttack is the time one attack takes, shown as attacks per unit of time: 0.8 reads
    // "1.25". Zero or less reads "0.00" and avoids the division.
    write(speedAttackText, attack->timeAttack > 0 ? fmt::format("{:.2f}", 1.0f / attack->timeAttack) : "0.00");
  } else {
    eng::log::error("Pet {}: no attack stats to show", p.name);
  }
  if (stats) write(healthyText, plain(stats->maxHp));

  write(crystalUnlockText, fmt::format("{0} {1}", TextIcon::crystal, p.priceUnlock));
  write(gemUpgradeText, fmt::format("{0} {1}", TextIcon::gem, p.priceUpgradeForLevel()));
  write(describeText, p.petDescribe());

  show(levelObj, owned);
  show(lockObj, !owned);
  // A locked pet with stageRequire 8 shows the stage plate at stage 5 and the unlock button from
  // stage 8 on. An owned pet shows the upgrade button until its top level, and either equip or
  // remove.
  show(requireStageObj, !owned && !reached);
  show(buttonUnlockByCrystal, !owned && reached);
  show(buttonUpgrade, owned && !top);
  show(buttonEquip, owned && !carried);
  show(buttonRemove, owned && carried);
}

void PetInventoryItem::UnlockByCrystal() {
  if (!petDatabase || petDatabase->unlocked()) return;
  // Tests the stage again at the press, by the same rule that shows the button.
  if (GameDatas::StageCurrent() < petDatabase->stageRequire) return;
  eng::Handle<PetInventoryItem> self(this);
  GamePurchaser::UseCrystal(petDatabase->priceUnlock, [self] {
    if (PetInventoryItem* cell = self.get()) cell->Unlock();
  });
}

void PetInventoryItem::Unlock() {
  if (!petDatabase) return;
  // Takes no payment itself; UnlockByCrystal calls it once the crystals are spent.
  petDatabase->Unlock();
  showEffect();
  AudioManager::PlaySoundStatic("unlock");
}

void PetInventoryItem::Upgrade() {
  if (!petDatabase || !petDatabase->unlocked() || petDatabase->IsMaxLevel()) return;
  eng::Handle<PetInventoryItem> self(this);
  // The pet is captured beside the cell's handle, so a paid level is given even if the cell is
  // gone by then; only the burst is skipped.
  std::shared_ptr<PetDatabase> pet = petDatabase;
  GamePurchaser::UseGem(pet->priceUpgradeForLevel(), [self, pet] {
    pet->UpgradeLevel();
    if (PetInventoryItem* cell = self.get()) cell->showEffect();
    AudioManager::PlaySoundStatic("upgrade_success");
  });
}

void PetInventoryItem::Equip() {
  if (!petDatabase || !petDatabase->unlocked()) return;
  // The panel may not have existed when the cell was made, so it is looked for once more here.
  if (!heroInventory) heroInventory = findHeroInventory(*this);
  HeroInventory* panel = heroInventory.get();
  std::shared_ptr<HeroCloudData> hero = panel ? panel->heroSelected() : nullptr;
  if (!hero) {
    eng::log::error("Pet {}: no hero selected on the hero panel to give it to", petDatabase->name);
    return;
  }
  hero->EquipPet(petDatabase->petID);
  // Comes after EquipPet, because the panel's picture reloads from the hero's record and must find
  // the new pet there.
  if (PetInventory* list = inventory.get()) list->CallEquipPet(&transform());
}

void PetInventoryItem::Remove() {
  if (!petDatabase) return;
  // Every hero carrying it lets it go, so the pet is free whatever the save held.
  bool removed = false;
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->petEquipped() == petDatabase->petID) {
      hero->EquipPet(PetID::none);
      removed = true;
    }
  // The panel's picture is redrawn once after the loop, and not at all when no hero carried the
  // pet.
  if (removed)
    if (PetInventory* list = inventory.get()) list->CallUnEquipPet();
}

void PetInventoryItem::showEffect() {
  if (eng::SceneObject* fx = unlockEffect.get()) {
    // Switching an active object on changes nothing, so it goes off first and a burst still
    // playing starts again.
    fx->setActive(false);
    fx->setActive(true);
  }
}

void PetInventoryItem::start() {
  // Held from start to onDestroy whether or not the cell is enabled; every AddEvent here has its
  // RemoveEvent in onDestroy.
  EventDispatcher::AddEvent(EventID::PetUnlocked, this, &PetInventoryItem::OnPetChanged);
  EventDispatcher::AddEvent(EventID::PetUpgraded, this, &PetInventoryItem::OnPetChanged);
  EventDispatcher::AddEvent(EventID::HeroEquipPetChanged, this, &PetInventoryItem::OnHeroPetChanged);
}

void PetInventoryItem::onEnable() {
  // Does nothing before the first Setup has given the cell its pet.
  if (petDatabase) Setup(petDatabase);
}

void PetInventoryItem::onDestroy() {
  EventDispatcher::RemoveEvent(EventID::PetUnlocked, this, &PetInventoryItem::OnPetChanged);
  EventDispatcher::RemoveEvent(EventID::PetUpgraded, this, &PetInventoryItem::OnPetChanged);
  EventDispatcher::RemoveEvent(EventID::HeroEquipPetChanged, this, &PetInventoryItem::OnHeroPetChanged);
}

void PetInventoryItem::OnPetChanged(const EventParam& e) {
  const PetID* id = EventParamAs<PetID>(e);
  // The other cells ignore the event, as their pets have not changed.
  if (petDatabase && id && *id == petDatabase->petID) Setup(petDatabase);
}

// Redraws whatever hero the event is about, since any change may give this pet a carrier or take
// it away. Setup ignores a null pet.
void PetInventoryItem::OnHeroPetChanged(const EventParam&) { Setup(petDatabase); }

// ---- the list

void PetInventory::awake() {
  if (!heroInventory) heroInventory = findHeroInventory(*this);
  GenerateListPet();
}

void PetInventory::start() {
  // The board builds its pages before the hero panel may be in place.
  if (!heroInventory) heroInventory = findHeroInventory(*this);
  // Cells made in awake copied the list's panel handle while it could still be empty; those that
  // have a panel keep it.
  for (auto& h : items)
    if (PetInventoryItem* item = h.get(); item && !item->heroInventory) item->heroInventory = heroInventory;
}

void PetInventory::GenerateListPet() {
  // Makes repeated calls from awake and ShowPet harmless. A build that added no cells leaves the
  // list empty, so the next call tries again.
  if (!items.empty()) return;
  if (!petInventoryItemSource) {
    eng::log::error("PetInventory: no cell template to list the pets with");
    return;
  }
  eng::SceneObject* parent = petInventoryParent.get();
  eng::Transform* under = parent ? &parent->transform() : &transform();
  const auto& pets = ResourcesData::GetPetDatabases();
  int row = 0;
  for (const auto& pet : pets) {
    // A null record takes no row, so the rows stay without gaps.
    if (!pet) continue;
    eng::SceneObject& o = eng::world().instantiate(*petInventoryItemSource, under);
    PetInventoryItem* item = o.getComponent<PetInventoryItem>();
    if (!item) {
      eng::log::error("PetInventory: the cell template makes no pet cell");
      eng::world().destroy(&o);
      // The same template serves all pets, so the build stops here instead of failing again for
      // each one.
      return;
    }
    o.setActive(true);
    // The offset is to the middle of the row: with a step of 196 the first cell sits at -98 and
    // the second at -294.
    eng::rectTransformOf(o).setAnchoredPosition({0, -cellHeight * (static_cast<float>(row++) + 0.5f)});
    items.emplace_back(item);
    item->heroInventory = heroInventory;
    item->inventory = this;
    item->Setup(pet);
  }
  if (parent) {
    eng::RectTransform& content = eng::rectTransformOf(*parent);
    // The content is made as high as its rows, 5 pets at 196 giving 980, and its width is left
    // alone.
    content.setSizeDelta({content.sizeDelta().x, cellHeight * static_cast<float>(row)});
  }
}

PetInventoryItem* PetInventory::Item(PetID petID) const {
  // Handles whose cell is gone are skipped.
  for (const auto& h : items)
    if (PetInventoryItem* item = h.get(); item && item->petDatabase && item->petDatabase->petID == petID) return item;
  return nullptr;
}

void PetInventory::ShowPet(PetID petID) {
  // The cells must exist before the search, and the pet tab may not have been opened yet.
  GenerateListPet();
  int index = -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (PetInventoryItem* item = items[i].get(); item && item->petDatabase && item->petDatabase->petID == petID) {
      index = static_cast<int>(i);
      break;
    }
  if (index < 0) {
    eng::log::error("PetInventory: no cell for the pet {}", ExtensionMethods::ToStringCached(petID));
    return;
  }
  // The scroll position runs from 1 at the top to 0 at the bottom: of 5 pets, index 0 gives 1,
  // index 2 gives 0.5 and index 4 gives 0. A single pet would divide by zero, hence the separate
  // case.
  const int count = static_cast<int>(items.size());
  // A list of one pet is already in full view: it stays at its top.
  const float end = count > 1 ? 1.0f - static_cast<float>(index) / static_cast<float>(count - 1) : 1.0f;
  if (ScrollRectFixed* scroll = scrollRect.get()) scroll->SetPosition({0, 0.5f}, {0, end});
}

HeroEquippedPet* PetInventory::picture() {
  // The board may build the list before its hero panel: the panel's picture
  // is found when first needed.
  if (!equippedPet) {
    if (!heroInventory) heroInventory = findHeroInventory(*this);
    // The picture found is kept for later calls; without a panel the result is nullptr and both
    // callers do nothing.
    if (HeroInventory* panel = heroInventory.get()) equippedPet = panel->heroEquippedPet;
  }
  return equippedPet.get();
}

void PetInventory::CallEquipPet(eng::Transform* start) {
  HeroEquippedPet* target = picture();
  if (!target) return;
  // The reload may run after the hint has flown, so it holds a handle and checks that the picture
  // still exists.
  eng::Handle<HeroEquippedPet> handle(target);
  auto reload = [handle] {
    if (HeroEquippedPet* p = handle.get()) p->Reload();
  };
  // `start` is where the hint sets off, the pressed cell. Without an effect manager the picture
  // reloads at once.
  if (EffectManager* effects = EffectManager::Instance()) effects->Hint(start, &target->transform(), reload);
  else reload();
}

void PetInventory::CallUnEquipPet() {
  // The picture reads its own hero again, so it stays right even when the pet was taken from a
  // different hero.
  if (HeroEquippedPet* target = picture()) target->Setup(target->database);
}
