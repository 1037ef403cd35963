#pragma once
#include <memory>
#include <string>

#include "data/BaseData.h"
#include "data/ContentIDs.h"

class PetData : public AttackData {
 public:
  float timeReborn = 0;

  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<PetData>(*this); }
  void Read(ContentReader& r) override {
    AttackData::Read(r);
    r.field("timeReborn", timeReborn);
  }
};

// A pet kind's definition; its level and unlock live in GameDatas.
class PetDatabase : public BaseDatabase {
 public:
  PetID petID = PetID::none;
  std::string petName;
  int order = 0;
  std::shared_ptr<BaseData> data;  // stats at level 1, a PetData
  int priceUnlock = 0;              // crystals
  int stageRequire = 0;
  bool unlockAwake = false;

  bool unlocked() const;
  void Read(ContentReader& r) override;
};
