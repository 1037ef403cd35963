#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DataAsset.h"
#include "data/Gift.h"

// What a VIP level grants. Levels add up: a level has every benefit of the
// levels below it, later levels raising some of them.
class VipBenefit {
 public:
  int goldAddition = 0;
  float ratioReducePriceUpgradeHero = 0;  // taken off hero upgrade prices
  float reduceTimeRebornHero = 0;         // seconds
  float ratioDamageItem = 0;
  float ratioHpHero = 0;
  bool rebornHeroImediate = false;
  int healthyTournamentAddition = 0;
  float ratioGemShop = 0;
  float ratioCrystalShop = 0;

  // The benefits of the player's VIP level, built anew on each call.
  static VipBenefit current();
  // Level 0 or less: none; above 10: the level-10 benefits.
  static VipBenefit GetBenefit(int vipLevel);
  // The texts of this record, starting with the no-benefit line.
  std::vector<std::string> GetDescribes() const;

  bool operator==(const VipBenefit&) const = default;
};

// One VIP level's definition and its rewards.
class VIPDatabase : public DataAsset {
 public:
  int level = 0;
  std::string preview;
  std::vector<GiftPack> giftPacks;

  std::string vipName() const;
  // What this level adds over the one below, then the "includes the previous
  // levels" note; level 0 or less: its own full list.
  std::vector<std::string> describes() const;
  bool claimedReward() const;
  void claimedReward(bool value) const;  // posts VIPClaimed

  virtual void Read(ContentReader& r);
};
