#pragma once
#include <string>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// A battle item kind; the stock lives in GameDatas.
class ItemDatabase : public DataAsset {
 public:
  ItemID itemID = ItemID::hellfire;
  std::string itemName;
  std::string source;  // not read by the game
  std::string avatar;  // the item's icon
  int maxUsed = 0;     // taken into one battle at most
  float timeLoad = 0;

  // The player's stock; setting it posts ItemsQuantityChanged.
  int quantity() const;
  void quantity(int value) const;
  // What a battle takes: the stock up to maxUsed.
  int count() const;
  // What stays behind in the inventory while the item is in the battle deck.
  int countInventory() const;
  std::string describe() const;

  virtual void Read(ContentReader& r) {
    r.field("name", name)
        .field("itemID", itemID)
        .field("itemName", itemName)
        .field("avatar", avatar)
        .field("maxUsed", maxUsed, bounds::kCount)
        .field("timeLoad", timeLoad, bounds::kSeconds);
  }
};
