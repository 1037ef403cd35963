// What each kind of gift credits, and the reward tables that hand gifts out.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/GameDatas.h"
#include "data/Gift.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"

namespace {

std::string text(std::string_view key) { return language::LanguageManager::GetText(key); }

// A counted gift of no count is an authoring slip: it credits nothing
// rather than taking from the player.
bool creditable(const Gift& gift) {
  if (gift.count > 0) return true;
  eng::log::error("Gift {}: a count of {} credits nothing", gift.name, gift.count);
  return false;
}

// Adds in 64 bits and stops at the largest int, so a balance near the limit stays there instead of
// overflowing to a negative number.
int plus(int balance, int count) {
  int64_t sum = static_cast<int64_t>(balance) + count;
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

// The currency gifts share one shape: refuse a count below 1, read the balance, add with the cap,
// write it back. Each call credits again, so a gift must be used once per award.
void GemGift::Use() {
  if (creditable(*this)) GameDatas::Gem(plus(GameDatas::Gem(), count));
}
std::string GemGift::GetName() const { return text("gem"); }
std::string GemGift::GetDescribe() const { return text("describe_gift_gem"); }

void CrystalGift::Use() {
  if (creditable(*this)) GameDatas::Crystal(plus(GameDatas::Crystal(), count));
}
std::string CrystalGift::GetName() const { return text("crystal"); }
std::string CrystalGift::GetDescribe() const { return text("describe_gift_crystal"); }

void BadgesGift::Use() {
  if (creditable(*this)) GameDatas::Badges(plus(GameDatas::Badges(), count));
}
std::string BadgesGift::GetName() const { return text("badges"); }
std::string BadgesGift::GetDescribe() const { return text("describe_gift_badges"); }

void QuestPointGift::Use() {
  if (creditable(*this)) GameDatas::QuestPoint(plus(GameDatas::QuestPoint(), count));
}
std::string QuestPointGift::GetName() const { return text("QuestPoint"); }
std::string QuestPointGift::GetDescribe() const { return text("describe_gift_QuestPoint"); }

// These points have no balance of their own here: they add to playerExpCurrent.
void VipPointGift::Use() {
  if (creditable(*this)) GameDatas::playerExpCurrent(plus(GameDatas::playerExpCurrent(), count));
}
std::string VipPointGift::GetName() const { return text("vipPoint"); }
std::string VipPointGift::GetDescribe() const { return text("describe_gift_vipPoint"); }

void BattlePassPointGift::Use() {
  if (creditable(*this)) GameDatas::battlePassPoint(plus(GameDatas::battlePassPoint(), count));
}
std::string BattlePassPointGift::GetName() const { return text("premiumPassPoint"); }
std::string BattlePassPointGift::GetDescribe() const { return text("describe_gift_battlePassPoint"); }

void ItemGift::Use() {
  if (!creditable(*this)) return;
  auto item = ResourcesData::GetItemDatabase(itemID);
  if (!item) {
    eng::log::error("Gift {}: no item {} in the content", name, static_cast<int>(itemID));
    return;
  }
  // Goes through ItemDatabase, which keeps the stock in GameDatas, so the new quantity is not
  // stored in the content record.
  item->quantity(plus(item->quantity(), count));
}
void ItemGift::Ping() {}
std::string ItemGift::GetName() const { return text("_item"); }
std::string ItemGift::GetDescribe() const { return text("describe_gift_item"); }

// A pet is unlocked, not counted: count is not read, and an id missing from the content is logged
// and grants nothing.
void PetGift::Use() {
  auto pet = ResourcesData::GetPetDatabase(petID);
  if (!pet) {
    eng::log::error("Gift {}: no pet {} in the content", name, static_cast<int>(petID));
    return;
  }
  pet->Unlock();
}
void PetGift::Ping() {}
std::string PetGift::GetName() const {
  auto pet = ResourcesData::GetPetDatabase(petID);
  return pet ? text(pet->petName) : std::string();
}
std::string PetGift::GetDescribe() const {
  auto pet = ResourcesData::GetPetDatabase(petID);
  return pet ? pet->petDescribe() : std::string();
}

// Unlocks the record from the cloud settings, looked up by the id's string form, while the name
// and description below come from ResourcesData by the id itself.
void HeroGift::Use() {
  auto hero = VardelCloudSetting::Instance().GetHeroData(ExtensionMethods::ToStringCached(heroID));
  if (!hero) {
    eng::log::error("Gift {}: no hero {} in the cloud settings", name, static_cast<int>(heroID));
    return;
  }
  hero->Unlock();
}
void HeroGift::Ping() {}
std::string HeroGift::GetName() const {
  auto hero = ResourcesData::GetHeroDatabase(heroID);
  return hero ? hero->Name : std::string();
}
std::string HeroGift::GetDescribe() const {
  auto hero = ResourcesData::GetHeroDatabase(heroID);
  return hero ? hero->Describe : std::string();
}

// Equipment belongs to a hero, so an owner is needed. The first hero in use that ResourcesData can
// find takes it; failing that, the first playable and unlocked one in the order of
// GetHeroDatabases. With neither, the gift is logged and grants nothing.
void EquipmentGift::Use() {
  if (!creditable(*this)) return;
  auto kind = ResourcesData::GetEquipmentDatabase(equipmentID);
  if (!kind) {
    eng::log::error("Gift {}: no equipment {} in the content", name, static_cast<int>(equipmentID));
    return;
  }
  std::shared_ptr<HeroCloudData> owner;
  // The assignment inside the condition is meant: the loop stops at the first id that resolves,
  // and owner stays null if none does.
  for (HeroID id : GameDatas::heroesUsed())
    if ((owner = ResourcesData::GetHeroDatabase(id))) break;
  if (!owner)
    for (const auto& hero : ResourcesData::GetHeroDatabases())
      if (hero && hero->Playable && hero->unlocked()) {
        owner = hero;
        break;
      }
  if (!owner) {
    eng::log::error("Gift {}: no hero to give the equipment to", name);
    return;
  }
  // An authored rank or level out of range is held to the kind's caps.
  const int r = std::clamp(rank, 1, EquipmentDatabase::rankMax), l = std::clamp(level, 1, EquipmentDatabase::levelMax);
  // A count of 3 adds three separate pieces, all with the same rank and level.
  for (int i = 0; i < count; ++i) owner->AddEquipment({equipmentID, r, l, false});
}
std::string EquipmentGift::GetName() const {
  auto kind = ResourcesData::GetEquipmentDatabase(equipmentID);
  return kind ? kind->equipmentName() : std::string();
}
std::string EquipmentGift::GetDescribe() const {
  auto kind = ResourcesData::GetEquipmentDatabase(equipmentID);
  return kind ? kind->describe() : std::string();
}

// ---- Reward tables

namespace {

// Packs whose GetGift returns null are dropped, so the lists handed out hold no null entries.
std::vector<std::shared_ptr<Gift>> giftsOf(const std::vector<GiftPack>& packs) {
  std::vector<std::shared_ptr<Gift>> gifts;
  for (const GiftPack& pack : packs)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  return gifts;
}

// The difficulty is the index into giftForLevels, so the table's order must follow the enum's
// values. The pointer leads into the table and is good only while the table stays unchanged.
const GiftForLevel* levelOf(const RewardsVictory& table, GameLevel gameLevel) {
  auto index = static_cast<size_t>(gameLevel);
  if (static_cast<int>(gameLevel) < 0 || index >= table.giftForLevels.size()) {
    eng::log::error("{}: no rewards for difficulty {}; no gifts", table.name, static_cast<int>(gameLevel));
    return nullptr;
  }
  return &table.giftForLevels[index];
}

}  // namespace

std::vector<std::shared_ptr<Gift>> RewardsVictory::GetGiftsVictoriesOneTime(GameLevel gameLevel) const {
  const GiftForLevel* level = levelOf(*this, gameLevel);
  return level ? giftsOf(level->giftVictoriesOneTime) : std::vector<std::shared_ptr<Gift>>{};
}

// Scales the victory gifts by stars, adds the one-time gifts unscaled for a first three-star win,
// then doubles crystals. The caller decides what counts as first; nothing here remembers earlier
// wins.
std::vector<std::shared_ptr<Gift>> RewardsVictory::GetGifts(GameLevel gameLevel, int star, bool first) const {
  std::vector<std::shared_ptr<Gift>> gifts;
  const GiftForLevel* level = levelOf(*this, gameLevel);
  if (!level) return gifts;
  for (const GiftPack& pack : level->giftVictories) {
    std::shared_ptr<Gift> gift = pack.GetGift();
    if (!gift) continue;
    // A third of the count per star, rounded down: a count of 5 gives 1, 3 and 5 for one, two and
    // three stars. A count of 1 is dropped below three stars, whatever kind of gift it is. The
    // product is formed in 64 bits, so a large count cannot overflow before the division.
    int64_t worth = static_cast<int64_t>(star) * gift->count;
    if (worth < 3) continue;  // less than one unit at this star count
    gift->count = static_cast<int>(std::min<int64_t>(worth / 3, std::numeric_limits<int>::max()));
    gifts.push_back(std::move(gift));
  }
  if (star == 3 && first) {
    for (auto& gift : giftsOf(level->giftVictoriesOneTime)) gifts.push_back(std::move(gift));
  }
  // Runs last so that one-time crystals double as well: 4 becomes 8, held to the largest int by
  // plus.
  for (auto& gift : gifts)
    if (dynamic_cast<CrystalGift*>(gift.get())) gift->count = plus(gift->count, gift->count);
  return gifts;
}

std::vector<std::shared_ptr<Gift>> RewardsDefeat::GetGifts() const { return giftsOf(giftDefeats); }

// Ranks count from 1: with three entries in rewardTops, rank 3 takes index 2 and rank 4 falls
// through to rewardNormal. Rank 0 must be refused first, since it would pass the size test and
// index -1.
std::vector<std::shared_ptr<Gift>> RewardTournament::GetGift(int topIndex) const {
  if (topIndex <= 0) {
    eng::log::error("{}: no rewards for rank {}", name, topIndex);
    return {};
  }
  if (static_cast<size_t>(topIndex) <= rewardTops.size()) return giftsOf(rewardTops[topIndex - 1].giftPacks);
  return giftsOf(rewardNormal);
}

void RewardTournament::Read(ContentReader& r) {
  r.field("name", name);
  // Cleared first, so reading again replaces the ranks instead of adding to them.
  rewardTops.clear();
  if (const Json* array = contentArray(r, "rewardTops")) {
    for (size_t i = 0; i < array->size(); ++i) {
      // Ranks stand by position: a bad entry stays, empty.
      ContentReader top((*array)[i], r.source() + ".rewardTops[" + std::to_string(i) + "]");
      rewardTops.push_back({ReadGiftPacks(top, "giftPacks")});
    }
  }
  rewardNormal = ReadGiftPacks(r, "rewardNormal");
}
