#pragma once
#include <string>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "data/items/EquipmentAbilities.h"

// A kind of hero equipment; the pieces a hero owns belong to the hero.
class EquipmentDatabase : public DataAsset {
 public:
  EquipmentID equipmentID = EquipmentID::none;
  std::string icon;

  static constexpr int levelMax = 30;
  static constexpr int rankMax = 5;

  std::string equipmentName() const;
  virtual std::string describe() const;
  // Price of raising a piece from `level`: 6 x level + 40.
  int GetPriceUpgradeLevel(int level) const;
  // The bonus of a piece of this kind at a rank and level.
  EquipmentAbilities GetAbilities(int rank, int level) const;

  virtual void Read(ContentReader& r) { r.field("name", name).field("equipmentID", equipmentID).field("icon", icon); }
};
