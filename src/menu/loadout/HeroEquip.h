#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/HeroCloudData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"

class ImageSmooth;

// The picture that stands for a hero in the loadout: the record's icon, else
// the first frame of the hero's idle look.
std::string HeroIconSprite(const HeroCloudData* hero);

// One hero of the hero list: its picture, level, whether it is in the deck
// and whether it is locked. Tapping an owned hero adds it to the deck when
// there is room; tapping a locked one opens the hero board on it.
class HeroEquipInventoryItem : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> iconGray;
  eng::Handle<eng::Text> levelText;
  eng::Handle<eng::SceneObject> selectObj;  // in the deck
  eng::Handle<eng::SceneObject> levelObj;   // owned
  eng::Handle<eng::SceneObject> lockObj;    // locked
  std::shared_ptr<HeroCloudData> database;

  void Setup(std::shared_ptr<HeroCloudData> hero);
  // Bound to the row's button.
  void Select();

  void onEnable() override;
  void onDisable() override;

 private:
  void OnHeroesUsedChanged(const EventParam&);
};

// The hero list: the owned heroes in registry order, then the locked ones
// that the player's progress has reached. Rows are kept and reused.
class HeroEquipInventory : public eng::Component {
 public:
  const eng::Template* heroEquipInventoryItemSource = nullptr;
  eng::Handle<eng::SceneObject> heroEquipInventoryItemParent;
  std::vector<eng::Handle<eng::SceneObject>> heroEquipInventoryItemObjs;
  std::vector<eng::Handle<HeroEquipInventoryItem>> heroEquipInventoryItems;
  int columns = 7;
  eng::Vec2 cellSize{112, 112};

  void Setup();
  // The first row of that hero, or nullptr.
  HeroEquipInventoryItem* GetEquipInventoryItem(HeroID heroID) const;

  // Shown: listens for unlocks and level-ups and lists the heroes afresh.
  void onEnable() override;
  void onDisable() override;

 private:
  void OnHeroChanged(const EventParam&);
  void AddRow(const std::shared_ptr<HeroCloudData>& hero);
};

// One hero slot of the deck. A slot beyond the open ones shows its lock and
// forgets its hero, so a hero it is given again is greeted again.
class HeroEquipTableItem : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<ImageSmooth> iconHighlight;
  eng::Handle<eng::Text> levelText;
  eng::Handle<eng::SceneObject> normalObj;  // open, with a hero
  eng::Handle<eng::SceneObject> addObj;     // open, empty
  eng::Handle<eng::SceneObject> lockObj;    // not open yet
  eng::Handle<eng::Animator> anim;
  std::shared_ptr<HeroCloudData> database;  // the hero shown

  void Setup(std::shared_ptr<HeroCloudData> hero);
  // Bound to the slot's button: takes the slot's hero out of the deck.
  void Select();
  // The slot's place among the table's slots.
  int Index() const { return transform().siblingIndex(); }
};

// The hero slots: slot i shows the deck's hero i.
class HeroEquipTable : public eng::Component {
 public:
  std::vector<HeroID> heroesUsed;  // the deck as last read
  std::vector<eng::Handle<HeroEquipTableItem>> equipItems;

  void awake() override;
  void Setup();
  // The first slot without a hero, or the first slot when all hold one.
  HeroEquipTableItem* GetHeroEquipTableItemEmpty() const;

  void onEnable() override;
  void onDisable() override;

 private:
  void OnDeckChanged(const EventParam&);
};

// Places the active children of `parent` on a grid, `columns` wide and
// centred, in child order.
void ArrangeGrid(eng::Transform& parent, int columns, eng::Vec2 cell);
