#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

class TowerDatabase;
class TowerInventory;
class TowerEquipTable;

// One slot of the deck row: the tower in it, the highlight while a tower
// waits to be placed, and the mark of the tower selected in the list.
class TowerEquipTableItem : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::SceneObject> activeObj;     // a tower sits here
  eng::Handle<eng::SceneObject> highlightObj;  // a tower waits to be placed
  eng::Handle<eng::SceneObject> activateObj;   // the list's selected tower is this one
  int index = 0;                               // deck position 0..3
  eng::Handle<eng::Text> describeText;
  eng::Handle<TowerEquipTable> equipTable;
  eng::Handle<TowerInventory> towerInventory;
  std::shared_ptr<TowerDatabase> database;  // nullptr for an empty slot

  void awake() override;
  void Setup(std::shared_ptr<TowerDatabase> tower);
  // The slot's tap: places the waiting tower here, then selects the slot's
  // tower in the list.
  void Select();
};

// The deck row of the tower board: four slots over GameDatas::towersUsed.
// While a tower waits to be placed the row is lifted above a shade over the
// rest of the board; a tap on the shade gives up the placing.
class TowerEquipTable : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> equipCanvas;  // the shade under the lifted row
  eng::Handle<eng::Text> describeText;
  std::vector<eng::Handle<TowerEquipTableItem>> equipTableItems;
  TowerID towerEquip = TowerID::none;  // waiting to be placed

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  // Slot i shows the tower at position i; nothing for a shorter list or a
  // `none` entry.
  void Setup(const std::vector<TowerID>& towers);
  void ActivateEquip(TowerID towerID);
  void CloseEquip();
  // Marks the slot that holds `towerID` (no slot when it is not in the deck).
  void ActivateItem(TowerID towerID);
  void Highlight(bool on);
  // The slot at deck position `index`, or nullptr.
  TowerEquipTableItem* SlotAt(int index) const;

  // `deck` with `tower` at `index`: a shorter deck first grows with `none`
  // entries, whatever stood at `index` leaves the deck, and the tower leaves
  // any other slot it held (a deck never holds a tower twice).
  static std::vector<TowerID> PlaceInDeck(std::vector<TowerID> deck, std::size_t index, TowerID tower);

 private:
  void OnTowersUsedChanged(const EventParam& parameter);
  // The row's line: what it is for, or which tower waits for a slot.
  void ShowDescribe();
  bool listening_ = false;
  bool started_ = false;
};
