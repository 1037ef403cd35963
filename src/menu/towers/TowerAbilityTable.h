#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menu/towers/TowerAbilityItem.h"

class TowerDatabase;

// The ability row of the tower board: one cell per ability of the selected
// tower, bought in order with badges. A tapped cell shows its name and text
// in the row's detail area with the buy button and its badge price; while
// nothing is selected the area shows the row's hint. The selection goes on
// every touch that begins outside the row and after every purchase.
class TowerAbilityTable : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> towerInfomationObj;  // shown while no ability is selected
  eng::Handle<eng::SceneObject> buttonUpgrade;
  eng::Handle<eng::Text> priceText;
  // Why the selected ability has no buy button (owned, or not yet for sale).
  eng::Handle<eng::Text> stateText;
  std::vector<eng::Handle<TowerAbilityItem>> towerAbilityItems;
  std::shared_ptr<TowerDatabase> database;

  void awake() override;
  void start() override;
  void update() override;

  // Shows the abilities of `tower`.
  void Setup(std::shared_ptr<TowerDatabase> tower);
  // Selects `item` (nullptr: nothing, the hint comes back).
  void SelectAbilityItem(TowerAbilityItem* item);
  // The buy button: buys the selected ability, then clears the selection.
  void Upgrade();

  TowerAbilityItem* towerAbilityItem() const { return towerAbilityItem_.get(); }
  // The cell of ability `index` (from 1), or nullptr.
  TowerAbilityItem* Item(int index);

 private:
  void CollectItems();
  eng::Handle<TowerAbilityItem> towerAbilityItem_;
};
