#pragma once
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// A tower kind's definition. Unlock and ability level live in GameDatas. The
// per-level stats and the ability texts join with the tower kinds.
class TowerDatabase : public DataAsset {
 public:
  TowerID towerID = TowerID::none;
  std::vector<int> priceUpgradeAbilities;  // badges for ability k at k - 1
  int order = 0;
  bool combine = true;
  std::vector<std::string> branchLastSounds;
  std::string mergeAbilityDescribe;
  TypeMergeBuff mergeAbility = TypeMergeBuff::Range;
  float valueMergeAbility = 0;
  bool unlockAwake = false;  // owned from the start
  int priceUnlock = 0;       // crystals
  int stageOpen = 0;

  virtual ~TowerDatabase() = default;
  virtual void Read(ContentReader& r);
};
