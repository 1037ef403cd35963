#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "menu/widgets/INotice.h"

class HeroSkinTable;
class HeroEquippedPet;
class HeroEquipmentUsedTable;
class HeroEquipment;
class HeroInventory;
class HeroProcess;
class HeroInventorySkillTable;
class HeroInventoryPropertiesTable;
class ImageSmooth;

// One cell of the hero list: a hero, or a "coming soon" cell without one.
class HeroInventoryItem : public eng::Component, public INotice {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> iconGray;
  std::string iconComingSoon = "hero_board_coming_soon";
  eng::Handle<eng::Text> levelText;
  eng::Handle<eng::SceneObject> lockObj;
  eng::Handle<eng::SceneObject> levelObj;
  eng::Handle<eng::SceneObject> selectedObj;
  std::shared_ptr<HeroCloudData> database;  // none for a coming-soon cell
  eng::Handle<HeroInventory> inventory;

  void Setup(std::shared_ptr<HeroCloudData> hero);
  // The cell's button: a hero cell selects itself, a coming-soon cell says so.
  void Select();
  void Select(bool selected);
  // Red dot: the hero has skill points left for a skill not yet at its top.
  bool NoticeActivate() override;

  // Listening while shown: the board outlives the menu scene, whose unload
  // drops every listener, so each showing registers again and reads the
  // saved state afresh.
  void onEnable() override;
  void onDisable() override;

 private:
  void OnHeroChanged(const EventParam& parameter);
  void OnHeroSkinChanged(const EventParam& parameter);
  bool listening_ = false;
};

// The hero panel of the hero board: the list of playable heroes and the
// selected hero's details, unlock and level purchase.
class HeroInventory : public eng::Component {
 public:
  static constexpr int kComingSoonCells = 5;
  static constexpr float kUnlockEffectSeconds = 1.2f;

  const eng::Template* heroInventoryItemSource = nullptr;
  eng::Handle<eng::SceneObject> heroInventoryItemParent;
  std::vector<eng::Handle<HeroInventoryItem>> heroInventoryItems;
  std::vector<eng::Handle<eng::SceneObject>> heroInventoryItemObjs;
  int columns = 4;
  eng::Vec2 cellSize{150, 150};

  eng::Handle<eng::Text> heroNameText;
  eng::Handle<ImageSmooth> heroPreviewImage;
  eng::Handle<HeroProcess> heroProcess;
  eng::Handle<eng::SceneObject> buttonUpgrade;
  eng::Handle<eng::SceneObject> maxObj;
  eng::Handle<eng::SceneObject> buttonUnlockByCrystal;
  eng::Handle<eng::SceneObject> unlockObj;
  eng::Handle<eng::Text> priceUpgradeText;
  eng::Handle<eng::Text> priceUnlockText;
  eng::Handle<eng::Text> stateUnlockText;
  eng::Handle<HeroInventorySkillTable> skillTable;
  eng::Handle<HeroSkinTable> skinTable;
  eng::Handle<HeroInventoryPropertiesTable> propertiesTable;
  eng::Handle<HeroEquipment> heroEquipment;
  eng::Handle<HeroEquipmentUsedTable> heroEquipmentUsed;
  eng::Handle<HeroEquippedPet> heroEquippedPet;
  eng::Handle<eng::SceneObject> noticeUsePetObj;

  // The bars' tops over the playable heroes (set when the list is built).
  float maxHp = 0;
  float maxDame = 0;
  float maxSpeedMove = 0;
  float maxSpeedAttack = 0;
  float maxDmgSkill = 0;

  // The selected hero, or nullptr before any selection.
  std::shared_ptr<HeroCloudData> heroSelected() const { return selected_; }
  HeroInventoryItem* heroInventoryItem() const { return heroInventoryItem_.get(); }

  // Builds the list once.
  void awake() override;
  // Listening while shown (see HeroInventoryItem); the selected hero is read
  // again, since pets and levels may have changed meanwhile.
  void onEnable() override;
  void onDisable() override;

  void SelectRandomHero();
  // Selects that hero's cell; nothing when no cell has it.
  void SelectHero(HeroID id);
  void SelectHeroInventoryItem(HeroInventoryItem& item);
  // The detail panel of the selected hero, read afresh.
  void UISetup();
  // The unlock button: pays the crystals, then unlocks.
  void UnlockByCrystal();
  void Unlock();
  // The level button: pays the gems, then one level up.
  void Upgrade();
  // The pet marker: the hero is owned, carries no pet, and a pet is free.
  void SetupNoticePet();
  // Whether that marker is shown for `hero`.
  static bool NeedsPet(const HeroCloudData& hero);

  // The list of heroes shown (a rebuild for tests and hosts that change the
  // content).
  void BuildList();
  // The cell of that hero, or nullptr.
  HeroInventoryItem* ItemOf(HeroID id) const;

 protected:
  std::shared_ptr<HeroCloudData> selected_;

 private:
  void OnHeroEquipPetChanged(const EventParam& parameter);
  void OnHeroSkinChanged(const EventParam& parameter);
  eng::Handle<HeroInventoryItem> heroInventoryItem_;
  bool built_ = false;
  bool listening_ = false;
};

// The bar maxima over the playable heroes of `heroes`, as the hero panel
// computes them (hit points, damage and skill damage at level 30).
struct HeroBarMaxima {
  float maxHp = 0, maxDame = 0, maxSpeedMove = 0, maxSpeedAttack = 0, maxDmgSkill = 0;
};
HeroBarMaxima ComputeHeroBarMaxima(const std::vector<std::shared_ptr<HeroCloudData>>& heroes);

// The battle stats of a hero: the hero list's record carries the progression,
// the cloud table's record of the same name the stats. The record itself
// when the table has none.
const HeroCloudData& HeroStatsRecord(const HeroCloudData& hero);
