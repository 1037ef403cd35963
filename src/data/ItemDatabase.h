#pragma once
#include <string>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// A battle item kind; the stock lives in GameDatas.
class ItemDatabase : public DataAsset {
 public:
  ItemID itemID = ItemID::hellfire;
  std::string itemName;
  int maxUsed = 0;  // taken into one battle at most
  float timeLoad = 0;

  virtual void Read(ContentReader& r) {
    r.field("name", name).field("itemID", itemID).field("itemName", itemName).field("maxUsed", maxUsed).field("timeLoad", timeLoad);
  }
};
