#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"

// A reward of one kind. Authored inline in the reward tables as an object
// with "kind" (the class name below), "name", "count" and the kind's own id.
// Crediting the player (Use) joins with the gift kinds; the base does nothing.
class Gift : public DataAsset {
 public:
  int count = 0;
  std::string templates;  // the template shown as the gift's picture

  virtual std::shared_ptr<Gift> Clone() const = 0;
  virtual void Use() {}
  virtual void Ping() {}
  virtual std::string GetGiftType() const { return name; }
  virtual void Read(ContentReader& r) { r.field("name", name).field("count", count).field("templates", templates); }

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

class GemGift : public GiftOf<GemGift> {};
class CrystalGift : public GiftOf<CrystalGift> {};
class BadgesGift : public GiftOf<BadgesGift> {};
class QuestPointGift : public GiftOf<QuestPointGift> {};
class VipPointGift : public GiftOf<VipPointGift> {};
class BattlePassPointGift : public GiftOf<BattlePassPointGift> {};

class ItemGift : public GiftOf<ItemGift> {
 public:
  ItemID itemID = ItemID::hellfire;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("itemID", itemID);
  }
};

class PetGift : public GiftOf<PetGift> {
 public:
  PetID petID = PetID::none;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("petID", petID);
  }
};

class HeroGift : public GiftOf<HeroGift> {
 public:
  HeroID heroID = HeroID::none;
  std::string GetGiftType() const override;
  void Read(ContentReader& r) override {
    Gift::Read(r);
    r.field("heroID", heroID);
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
};

class RewardsDefeat : public DataAsset {
 public:
  std::vector<GiftPack> giftDefeats;
  virtual void Read(ContentReader& r);
};
