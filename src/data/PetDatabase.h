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
    r.field("timeReborn", timeReborn, bounds::kSeconds);
  }
};

// Pets' own authored numbers, kept with their stats for the pets' skills.
template <class Self>
class PetDataOf : public PetData {
 public:
  std::shared_ptr<BaseData> Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};
class AngelData : public PetDataOf<AngelData> {};
class BoxerData : public PetDataOf<BoxerData> {
 public:
  float timeBuffDamage = 15;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("timeBuffDamage", timeBuffDamage, bounds::kSeconds);
  }
};
class BuddyData : public PetDataOf<BuddyData> {
 public:
  float damageBurn = 0, timeBurn = 0;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("damageBurn", damageBurn, bounds::kDamage).field("timeBurn", timeBurn, bounds::kSeconds);
  }
};
class BunnyData : public PetDataOf<BunnyData> {
 public:
  float xSpeedMovement = 1.5f;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("xSpeedMovement", xSpeedMovement, bounds::kFactor);
  }
};
class DuckyData : public PetDataOf<DuckyData> {
 public:
  float percentageIntrinsic = 0, timeBallIntrinsic = 0;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("percentageIntrinsic", percentageIntrinsic, bounds::kFactor)
        .field("timeBallIntrinsic", timeBallIntrinsic, bounds::kSeconds);
  }
};
class FrozenData : public PetDataOf<FrozenData> {
 public:
  float timeFreeze = 1;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("timeFreeze", timeFreeze, bounds::kSeconds);
  }
};
class GobestData : public PetDataOf<GobestData> {
 public:
  float hpIncreaseIntrinsic = 0;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("hpIncreaseIntrinsic", hpIncreaseIntrinsic, bounds::kFactor);
  }
};
class ServantData : public PetDataOf<ServantData> {
 public:
  float timeGoldProduction = 15;
  int goldProduction = 50;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("timeGoldProduction", timeGoldProduction, bounds::kSeconds)
        .field("goldProduction", goldProduction, bounds::kPrice);
  }
};
class ShakerData : public PetDataOf<ShakerData> {
 public:
  float percentageIntrinsic = 0, timeActionIntrinsic = 0, damageIntrinsic = 0;
  void Read(ContentReader& r) override {
    PetData::Read(r);
    r.field("percentageIntrinsic", percentageIntrinsic, bounds::kFactor)
        .field("timeActionIntrinsic", timeActionIntrinsic, bounds::kSeconds)
        .field("damageIntrinsic", damageIntrinsic, bounds::kDamage);
  }
};

// The stats record of a pet kind read from the member `key` (the kind's own
// record where it has one, else a PetData).
std::shared_ptr<PetData> ReadPetStats(const ContentReader& owner, std::string_view key, PetID petID);

// A pet kind's definition; its level and unlock live in GameDatas.
class PetDatabase : public BaseDatabase {
 public:
  static constexpr int levelMax = 20;

  PetID petID = PetID::none;
  std::string petName;
  std::string largeImage;
  std::string source;  // not read by the game
  int order = 0;
  std::shared_ptr<BaseData> data;  // stats at level 1, a PetData
  int priceUnlock = 0;              // crystals
  int stageRequire = 0;
  bool unlockAwake = false;

  bool unlocked() const;
  void Unlock() const;  // posts PetUnlocked
  int level() const;    // from 1
  void level(int value) const;
  bool IsMaxLevel() const { return level() >= levelMax; }
  // Gems to leave `level`.
  static int PriceUpgradeForLevel(int level) { return level * 1200; }
  int priceUpgradeForLevel() const { return PriceUpgradeForLevel(level()); }
  // One level up, unchecked: the board tests the cap and pays first.
  void UpgradeLevel() const;  // posts PetUpgraded
  virtual std::string petDescribe() const;
  // Stats at the pet's level, or at `level`, on a copy of the record:
  // damage +5 % and hit points +10 % per level above 1.
  std::shared_ptr<BaseData> GetData() const { return GetData(data, level()); }
  std::shared_ptr<BaseData> GetData(const std::shared_ptr<BaseData>& source) const { return GetData(source, level()); }
  virtual std::shared_ptr<BaseData> GetData(const std::shared_ptr<BaseData>& source, int level) const;
  // The first hero in registry order wearing this pet; none when no one does.
  HeroID heroEquipped() const;

  void Read(ContentReader& r) override;
};
