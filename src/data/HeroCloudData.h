#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "data/UnitCloudData.h"

// A hero's definition. Progress (unlock, level, skins) is never kept here but
// read from GameDatas at each call.
class HeroCloudData : public UnitCloudData {
 public:
  HeroID heroID = HeroID::none;
  bool Playable = true;  // offered in the menus' hero lists
  bool unlockAwake = false;
  int stageOpen = 0;
  int levelMax = 1;
  int priceUnlock = 0;  // crystals

  // Owned: unlocked by reaching stageOpen (when unlockAwake) or for good.
  bool unlocked() const;

  std::shared_ptr<UnitCloudData> Clone() const override { return std::make_shared<HeroCloudData>(*this); }
  void Read(ContentReader& r) override;
};
