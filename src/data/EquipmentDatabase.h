#pragma once
#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// A kind of hero equipment; the pieces a hero owns belong to the hero.
class EquipmentDatabase : public DataAsset {
 public:
  EquipmentID equipmentID = EquipmentID::none;

  virtual void Read(ContentReader& r) { r.field("name", name).field("equipmentID", equipmentID); }
};
