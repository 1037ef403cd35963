#pragma once
#include <memory>
#include <vector>

#include "data/ItemDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

// One battle item of the item list: its icon, the stock left outside the
// battle loadout, and a mark while it is in the loadout. Tapping it adds it
// to the loadout while there is room for it.
class ItemEquipInventoryItem : public eng::Component {
 public:
  static constexpr int kMaxItems = 5;

  eng::Handle<eng::SceneObject> selectedObj;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> countText;
  std::shared_ptr<ItemDatabase> database;

  void Setup(std::shared_ptr<ItemDatabase> item);
  // Bound to the row's button.
  void Select();

  void onEnable() override;
  void onDisable() override;

 private:
  void OnItemsChanged(const EventParam&);
};

// The item list: one row per item of the registry, made once.
class ItemEquipInventory : public eng::Component {
 public:
  const eng::Template* itemSource = nullptr;
  eng::Handle<eng::SceneObject> itemParent;
  int columns = 7;
  eng::Vec2 cellSize{112, 112};

  void start() override { Setup(); }
  void Setup();

 private:
  bool made_ = false;
};

// One item slot of the battle loadout: the item's icon and what a battle
// takes of it. Tapping it takes the item out of the loadout.
class ItemEquipTableItem : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> iconObj;
  eng::Handle<eng::SceneObject> countObj;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> countText;
  std::shared_ptr<ItemDatabase> database;

  void Setup(std::shared_ptr<ItemDatabase> item);
  // Bound to the slot's button.
  void Select();
};

// The item slots: slot i shows the loadout's item i.
class ItemEquipTable : public eng::Component {
 public:
  std::vector<eng::Handle<ItemEquipTableItem>> equipItems;

  void awake() override;
  void Setup();

  void onEnable() override;
  void onDisable() override;

 private:
  void OnItemsChanged(const EventParam&);
};
