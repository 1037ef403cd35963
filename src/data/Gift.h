#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// A reward of one kind. Authored inline in the reward tables as an object
// with "kind" (the class name below), "name", "count" and the kind's own id.
// Use credits the player's store or unlocks the content; a gift of no count
// (0 or less) of a counted kind credits nothing, so a bad table never takes
// from the player.
class Gift : public DataAsset {
 public:
  int count = 0;
  std::string templates;  // the template shown as the gift's picture

  virtual std::shared_ptr<Gift> Clone() const = 0;
  virtual void Use() {}
  virtual void Ping() {}
  virtual std::string GetGiftType() const { return name; }
  virtual std::string GetDescribe() const { return {}; }
  virtual std::string GetName() const { return {}; }
  virtual void Read(ContentReader& r) { 
    r.field("name", name).field("count", count, bounds::kCount).field("templates", templates);
  }

  // A copy whose count can change without touching the authored gift.
  std::shared_ptr<Gift> CloneGift() const { return Clone(); }

  // The gift an authored object describes; nullptr (logged) for an unknown
  // or missing kind.
  static std::shared_ptr<Gift> Read(const Json& object, const std::string& source);
};

template <class Self>
class GiftOf : public Gift {
 public:
  std::shared_ptr<Gift> Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

class GemGift : public GiftOf<GemGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
};
class CrystalGift : public GiftOf<CrystalGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
};
class BadgesGift : public GiftOf<BadgesGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
};
class QuestPointGift : public GiftOf<QuestPointGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
};
class VipPointGift : public GiftOf<VipPointGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
};
class BattlePassPointGift : public GiftOf<BattlePassPointGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
};

class ItemGift : public GiftOf<ItemGift> {
 public:
  void Use() override;
  void Ping() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
  ItemID itemID = ItemID::hellfire;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("itemID", itemID);
  }
};

class PetGift : public GiftOf<PetGift> {
 public:
  void Use() override;
  void Ping() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
  PetID petID = PetID::none;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("petID", petID);
  }
};

class HeroGift : public GiftOf<HeroGift> {
 public:
  void Use() override;
  void Ping() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
  HeroID heroID = HeroID::none;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("heroID", heroID);
  }
};

// Pieces of hero equipment (`count` of them, of the kind at a rank and
// level) for the hero who leads the battle deck; with no deck, the first
// owned hero of the registry.
class EquipmentGift : public GiftOf<EquipmentGift> {
 public:
  void Use() override;
  std::string GetName() const override;
  std::string GetDescribe() const override;
  EquipmentID equipmentID = EquipmentID::none;
  int rank = 1;
  int level = 1;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("equipmentID", equipmentID).field("rank", rank).field("level", level);
  }
};

// A gift and how many of it to give.
struct GiftPack {
  std::shared_ptr<Gift> gift;
  int count = 0;

  // A copy of the gift carrying the pack's count.
  std::shared_ptr<Gift> GetGift() const;
};

// Packs authored as [{"gift": {...}, "count": n}, ...]; a pack without a
// readable gift is logged and left out.
std::vector<GiftPack> ReadGiftPacks(const ContentReader& owner, std::string_view key);

struct GiftForLevel {
  std::vector<GiftPack> giftVictories;         // for a win, scaled by stars
  std::vector<GiftPack> giftVictoriesOneTime;  // for the first three-star win
};

// Victory rewards of one stage, entry per GameLevel value.
class RewardsVictory : public DataAsset {
 public:
  std::vector<GiftForLevel> giftForLevels;
  virtual void Read(ContentReader& r);

  // The gifts of a win: each pack scaled by stars / 3 (dropped below one
  // unit), the one-time gifts added for a first three-star win when `first`,
  // then crystals doubled. A difficulty the table lacks gives nothing.
  std::vector<std::shared_ptr<Gift>> GetGifts(GameLevel gameLevel, int star, bool first) const;
  std::vector<std::shared_ptr<Gift>> GetGiftsVictoriesOneTime(GameLevel gameLevel) const;
  // Whether a win earns the one-time gifts: the stars held before this
  // battle stored its own were at most 2, and this win has 3.
  static bool IsFirstThreeStars(int starsBefore, int star) { return starsBefore <= 2 && star == 3; }
};

class RewardsDefeat : public DataAsset {
 public:
  std::vector<GiftPack> giftDefeats;
  virtual void Read(ContentReader& r);

  std::vector<std::shared_ptr<Gift>> GetGifts() const;
};

struct GiftForTop {
  std::vector<GiftPack> giftPacks;
};

// Tournament rewards by rank: the listed top ranks, then one list for the rest.
class RewardTournament : public DataAsset {
 public:
  std::vector<GiftForTop> rewardTops;
  std::vector<GiftPack> rewardNormal;
  virtual void Read(ContentReader& r);

  // Rank 1 is the first entry; a rank of 0 or less gives nothing.
  std::vector<std::shared_ptr<Gift>> GetGift(int topIndex) const;
};
