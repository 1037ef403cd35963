#pragma once
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "data/ItemDatabase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"

// What the shop's items page offers: the free refills and the items sold for
// crystals. The page is built from these lists, and the shop's red dot reads
// the same lists, so the two always agree.
namespace shop_item_offers {

struct CrystalOffer {
  ItemID item;
  int price;  // crystals
};

// Items that refill for free, one at a time, on a timer.
const std::vector<ItemID>& FreeOffers();
// Every battle item, for crystals.
const std::vector<CrystalOffer>& CrystalOffers();

}  // namespace shop_item_offers

// A battle-item offer cell: the item's name, icon, description, the stock
// the player owns and how many a battle takes. It sets itself up whenever it
// is enabled and whenever a stock changes, and lights its hint mark when the
// change is its own item's.
class ItemShopItem : public eng::Component {
 public:
  eng::Handle<eng::Text> nameText;
  eng::Handle<eng::Text> countText;
  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::Text> maxText;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::SceneObject> hintObj;
  std::shared_ptr<ItemDatabase> itemDatabase;

  void start() override;
  void onEnable() override;
  void onDestroy() override;
  virtual void Setup();

 private:
  void OnItemsQuantityChanged(const EventParam& parameter);
  bool listening_ = false;
};

// An item that refills for free: one item per claim while the stock is below
// what a battle takes, then the next claim waits `timeReload` hours.
class ItemFreeShopItem : public ItemShopItem {
 public:
  eng::Handle<eng::SceneObject> buttonClaim;
  eng::Handle<eng::SceneObject> timerObj;
  eng::Handle<eng::SceneObject> maxObj;
  eng::Handle<eng::Text> timeText;
  long timeReload = 4;  // hours

  // When the running refill ends (the zero date when none runs).
  DateTime timeTarget() const;
  bool isMax() const;
  bool load() const;
  bool canClaim() const;
  int max() const;

  void Setup() override;
  void onDisable() override;
  // Bound to the claim button.
  void Claim();

  // Whether the item's free refill can be claimed now.
  static bool CanClaim(const ItemDatabase& item);
  // Whether some free refill of the shop can be claimed now.
  static bool AnyClaimable();

  // "HH:MM:SS" of a wait; hours keep counting past a day.
  static std::string CountdownText(int64_t ticksLeft);

 private:
  eng::Routine Countdown();
  eng::RoutineId countdown_;
};

// An item sold for crystals, with no cap on the stock.
class ItemNormalShopItem : public ItemShopItem {
 public:
  eng::Handle<eng::Text> priceText;
  int price = 0;  // crystals

  void Setup() override;
  // Bound to the buy button.
  void Buy();
};
