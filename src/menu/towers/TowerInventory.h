#pragma once
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "menu/widgets/INotice.h"

class TowerDatabase;
class TowerInventory;
class TowerEquipTable;
class TowerAbilityTable;
class SceneObjectRenderer;

// One tower of the tower board's list: its picture (grey while locked), the
// lock, the in-deck mark and the selection frame. While shown it follows the
// deck and its tower's unlock.
class TowerInventoryItem : public eng::Component, public INotice {
 public:
  eng::Handle<eng::SceneObject> selectObj;
  eng::Handle<eng::SceneObject> usedObj;  // the tower is in the deck
  eng::Handle<eng::SceneObject> lockObj;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> iconGray;
  std::shared_ptr<TowerDatabase> database;
  eng::Handle<TowerInventory> inventory;

  void Setup(std::shared_ptr<TowerDatabase> tower);
  // The cell's tap: its list selects it.
  void Select();
  void Select(bool selected);
  // Red dot: the tower's next ability can be paid with the badges held.
  bool NoticeActivate() override;

  void onEnable() override;
  void onDisable() override;

 private:
  void OnTowersUsedChanged(const EventParam& parameter);
  void OnTowerUnlocked(const EventParam& parameter);
  bool listening_ = false;
};

// The tower board's list and detail panel: every tower of the registry in
// its stored order, the selected one's name, description and picture, and
// what can be done with it (unlock with crystals, put into the deck, take
// out of it).
class TowerInventory : public eng::Component {
 public:
  const eng::Template* towerInventoryItemSource = nullptr;
  eng::Handle<eng::SceneObject> towerInventoryItemParent;
  std::vector<eng::Handle<eng::SceneObject>> towerInventoryItemObjs;  // reused from load to load
  std::vector<eng::Handle<TowerInventoryItem>> towerInventoryItems;   // registry order
  eng::Handle<eng::Text> towerNameText;
  eng::Handle<eng::Text> towerDescribeText;
  eng::Handle<eng::Text> priceUnlockText;
  eng::Handle<eng::Text> noticeUnlockStageText;
  eng::Handle<SceneObjectRenderer> towerRen;
  eng::Handle<SceneObjectRenderer> towerRenGray;
  eng::Handle<eng::SceneObject> buttonEquip;
  eng::Handle<eng::SceneObject> buttonEquipped;
  eng::Handle<eng::SceneObject> buttonUpdate;
  eng::Handle<eng::SceneObject> buttonUnlock;
  eng::Handle<eng::SceneObject> noticeUnlockStage;
  eng::Handle<TowerAbilityTable> abilityTable;
  eng::Handle<TowerEquipTable> equipTable;
  // The list's grid.
  int columns = 4;
  eng::Vec2 cellSize{140, 140};

  TowerInventoryItem* towerInventoryItem() const { return towerInventoryItem_.get(); }
  // The selected tower, or nullptr before any selection.
  std::shared_ptr<TowerDatabase> towerSelected() const;

  // Builds the list afresh, first tower selected; posts TowerInventoryChanged.
  void TowerListSetup();
  // Selects the cell of that tower; nothing when no cell has it.
  void SelectTower(TowerID towerID);
  void SelectTowerInventoryItem(TowerInventoryItem& item);
  // The detail panel of the selected tower, read afresh.
  void UISetup();
  // The unlock button: pays the crystals, then unlocks.
  void UnlockTowerByGem();
  void Unlock();
  // The equip button: the deck row waits for a slot to be tapped.
  void Equip();
  // The remove button: the selected tower's deck entry becomes `none`.
  void Remove();
  // The cell of that tower, or nullptr.
  TowerInventoryItem* ItemOf(TowerID towerID) const;

  void onEnable() override;
  void onDisable() override;

 private:
  void OnTowersUsedChanged(const EventParam& parameter);
  eng::Handle<TowerInventoryItem> towerInventoryItem_;
  bool listening_ = false;
};
