#pragma once
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "data/PetDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

class HeroEquippedPet;
class HeroInventory;
class ScrollRectFixed;
class PetInventory;

// One pet of the pet list: its picture and stats at its level, and the
// buttons to unlock it with crystals, level it with gems, give it to the
// hero selected on the hero panel, or take it back.
class PetInventoryItem : public eng::Component {
 public:
  eng::Handle<eng::Image> icon, iconLock, iconHero;
  eng::Handle<eng::Text> nameText, levelText, stageRequireText, damageText, speedAttackText, rangeText, healthyText,
      crystalUnlockText, gemUpgradeText, describeText;
  eng::Handle<eng::SceneObject> levelObj, lockObj, requireStageObj, buttonUnlockByCrystal, buttonUpgrade, buttonEquip,
      buttonRemove, unlockEffect;
  eng::Handle<eng::SceneObject> carrierObj;  // the carrying hero's picture and caption
  eng::Handle<HeroInventory> heroInventory;
  eng::Handle<PetInventory> inventory;  // the list holding this cell
  std::shared_ptr<PetDatabase> petDatabase;

  void Setup(std::shared_ptr<PetDatabase> pet);
  void UnlockByCrystal();
  void Unlock();
  void Upgrade();
  void Equip();
  void Remove();

  void start() override;
  // Shown again (the pet tab opened): it reads the saved state afresh.
  void onEnable() override;
  void onDestroy() override;

 private:
  void OnPetChanged(const EventParam& e);
  void OnHeroPetChanged(const EventParam&);
  void showEffect();
};

// The pet list, one cell per pet in the registry's order, built once.
class PetInventory : public eng::Component {
 public:
  const eng::Template* petInventoryItemSource = nullptr;
  eng::Handle<eng::SceneObject> petInventoryParent;
  eng::Handle<HeroEquippedPet> equippedPet;  // the hero panel's picture
  eng::Handle<HeroInventory> heroInventory;  // found when it wakes
  eng::Handle<ScrollRectFixed> scrollRect;
  std::vector<eng::Handle<PetInventoryItem>> items;
  float cellHeight = 200;  // the cells' step down the list

  void GenerateListPet();
  // Builds the list when needed and scrolls to the pet's cell.
  void ShowPet(PetID petID);
  void CallEquipPet(eng::Transform* start);
  void CallUnEquipPet();
  // The cell of that pet, or nullptr.
  PetInventoryItem* Item(PetID petID) const;

  void awake() override;
  void start() override;

 private:
  HeroEquippedPet* picture();
};
