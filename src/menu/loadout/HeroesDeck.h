#pragma once
#include <map>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "foundation/EventDispatcher.h"

class HeroesDeck;
class HeroesInventory;

// One slot of the slot-picking deck. Tapping it marks it as the slot being
// filled and opens the hero list; a slot that is not open yet shows its
// lock and takes no taps.
class HeroUIDeck : public eng::Component {
 public:
  HeroID heroID = HeroID::none;
  eng::Handle<eng::Image> icon;
  std::vector<eng::Handle<eng::SceneObject>> heroUIs;  // shown with a hero
  eng::Handle<eng::SceneObject> AddIconUI;
  eng::Handle<eng::SceneObject> SelectionUI;
  eng::Handle<eng::SceneObject> lockUI;
  eng::Handle<HeroesDeck> deck;
  int Index = 0;

  void Setup(int index, HeroID hero, HeroesDeck* owner);
  // Bound to the slot's button.
  void Click();
  // The slot is open at the player's progress.
  bool Open() const;
  // The look of the slot being filled.
  void MarkSelected();
};

// The slot-picking deck: one slot per deck place; while a slot is being
// filled the hero list stands where ScrollGift (the rewards) was.
class HeroesDeck : public eng::Component {
 public:
  std::vector<eng::Handle<HeroUIDeck>> heroUIDecks;
  eng::Handle<eng::SceneObject> ScrollGift;
  eng::Handle<HeroesInventory> Inventory;
  eng::Handle<HeroUIDeck> currentSelected;

  void Init();
  void SelectionHero(HeroUIDeck& slot);
  void ConfirmSelectedHero(HeroID hero);

  // The deck may change from the other editors: the slots follow.
  void onEnable() override;
  void onDisable() override;

 private:
  void OnDeckChanged(const EventParam&);
  void ShowInventory(bool shown);
};

// One hero of the slot-picking list; tapping an owned hero puts it into the
// slot being filled. A locked hero's button shows its lock and takes no taps.
class HeroUIInventory : public eng::Component {
 public:
  HeroID heroID = HeroID::none;
  eng::Handle<eng::Image> icon;
  eng::Handle<HeroesInventory> inventory;
  bool locked = false;

  void Setup(HeroID hero, HeroesInventory* owner);
  // Bound to the button.
  void Click();
};

// The hero list of the slot-picking deck: the playable heroes not in the
// deck, owned or not, in table order.
class HeroesInventory : public eng::Component {
 public:
  const eng::Template* TemplatesUI = nullptr;      // an owned hero's button
  const eng::Template* TemplatesUILock = nullptr;  // a locked hero's button
  eng::Handle<eng::SceneObject> parent;
  eng::Handle<HeroesDeck> heroesDeck;
  std::map<HeroID, eng::Handle<HeroUIInventory>> HeroUIInventorys;
  int columns = 7;
  eng::Vec2 cellSize{108, 108};

  void Init();
  void Selected(HeroID hero);
};
