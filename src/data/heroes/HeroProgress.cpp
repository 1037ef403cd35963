// A hero's progression: level and experience, prices, skills, intrinsics,
// skins, pet and equipment, all read from and written to GameDatas.
#include <algorithm>
#include <cmath>

#include "data/HeroCloudData.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "data/economy/VipBenefit.h"
#include "engine/core/Log.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Extensions.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"

namespace {

std::string text(const std::string& key) { return language::LanguageManager::GetText(key); }

}  // namespace

// ---- Unlock and level

void HeroCloudData::Unlock() const {
  // Stored first, so HeroUnlocked listeners and the search below run after the save has the hero.
  GameDatas::UnlockHero(heroID);
  EventDispatcher::PostEvent(EventID::HeroUnlocked, heroID);
  // A sale hero already chosen is kept. Otherwise the first locked hero in database order is
  // taken; with none left locked, none is written and the next unlock searches again.
  if (GameDatas::saleHeroID() != HeroID::none) return;
  HeroID next = HeroID::none;
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    if (hero && !hero->unlocked()) {
      next = hero->heroID;
      break;
    }
  }
  GameDatas::saleHeroID(next);
}

// A locked hero counts as level 0 whatever is saved. A saved level above levelMax is cut on
// reading, while the setter stores its value unchanged.
int HeroCloudData::level() const {
  if (!unlocked()) return 0;
  return std::min(GameDatas::GetHeroLevel(heroID), levelMax);
}
void HeroCloudData::level(int value) const { GameDatas::SetHeroLevel(heroID, value); }
bool HeroCloudData::IsMaxLevel() const { return level() >= levelMax; }

// Integer division drops the part below a thousand: 3000 at level 0, 3750 becomes 3000 at level 1,
// and 4687 becomes 4000 at level 2.
int HeroCloudData::ExpForLevel(int level) {
  float x = 3000.f * std::pow(1.25f, static_cast<float>(level));
  return static_cast<int>(x) / 1000 * 1000;
}

int HeroCloudData::exp() const {
  if (level() < levelMax) return GameDatas::GetHeroExpCurrent(heroID);
  return ExpForLevel(levelMax);
}

// The value counts from the start of the current level. At level 1 a value of 3500 pays 3000 and
// leaves 500 at level 2. The test is strict, so exactly 3000 stays at level 1 as a full bar. At
// the cap the call does nothing.
void HeroCloudData::exp(int value) const {
  if (level() >= levelMax) return;
  // Each step spends the need of the level it leaves; at the cap the rest is
  // kept as the saved experience (read back as a full bar).
  while (ExpForLevel(level()) < value && level() < levelMax) {
    // Subtract before raising the level: the need is read from the current level, so the reverse
    // order would charge the wrong step.
    value -= ExpForLevel(level());
    level(level() + 1);
  }
  GameDatas::SetHeroExpCurrent(heroID, value);
}

// The base price grows by a fifth per level, shrinks with the share of experience already earned,
// then by the VIP ratio, and is cut down to whole hundreds. For forLevel 10 the base is 619 + 50 =
// 669: with no experience and no VIP ratio it costs 600, with half the bar earned 300. The base
// follows forLevel, but the earned share is that of the hero's present level.
int HeroCloudData::PriceUpgradeForLevel(int forLevel) const {
  float need = static_cast<float>(ExpForLevel(level()));
  float paid = need > 0 ? 1.f - static_cast<float>(exp()) / need : 1.f;
  // Saved experience can exceed the need, which would make the share negative; the clamp turns
  // that into a price of 0.
  float f = std::clamp(paid, 0.f, 1.f);
  float base = static_cast<float>(static_cast<int>(100.f * std::pow(1.2f, static_cast<float>(forLevel))) + 50);
  float p = base * f * (1.f - VipBenefit::current().ratioReducePriceUpgradeHero) * 0.01f;
  return static_cast<int>(p) * 100;
}

// Raises one level without checking a price or the cap; both are left to the caller. The bar is
// emptied after the level is stored, and at the cap exp(0) returns without writing.
void HeroCloudData::UpgradeLevel() const {
  level(level() + 1);
  exp(0);
  EventDispatcher::PostEvent(EventID::HeroUpgraded, heroID);
}

bool HeroCloudData::equipped() const {
  std::vector<HeroID> deck = GameDatas::heroesUsed();
  return std::find(deck.begin(), deck.end(), heroID) != deck.end();
}

// ---- Skills

int HeroCloudData::basicLevel() const { return unlocked() ? GameDatas::GetHeroSkillLevel(heroID, "basic") : 18; }
void HeroCloudData::basicLevel(int value) const { GameDatas::SetHeroSkillLevel(heroID, "basic", value); }
int HeroCloudData::mainSkillLevel() const { return unlocked() ? GameDatas::GetHeroSkillLevel(heroID, "main") : 18; }
void HeroCloudData::mainSkillLevel(int value) const { GameDatas::SetHeroSkillLevel(heroID, "main", value); }

std::string HeroCloudData::basicName() const { return text("hero_basic_skill_name"); }
std::string HeroCloudData::basicDescribe() const {
  return FormatText(text("hero_basic_skill_describe"), Extensions::ForceColorDamageProperty(damageSkill));
}
std::string HeroCloudData::basicSortDescribe() const {
  return FormatText(text("hero_basic_skill_sort_describe"), Extensions::ForceColorDamageProperty(damageSkill));
}
std::string HeroCloudData::mainSkillName() const {
  return text("hero_" + ExtensionMethods::ToStringCached(heroID) + "_main_skill_name");
}
std::string HeroCloudData::mainSkillDescribe() const {
  return text("hero_" + ExtensionMethods::ToStringCached(heroID) + "_main_skill_describe");
}
std::string HeroCloudData::mainSkillSortDescribe() const {
  return text("hero_" + ExtensionMethods::ToStringCached(heroID) + "_main_skill_sort_describe");
}

// ---- Intrinsics

namespace {

// The perk an intrinsic index stands for; nullopt for the main skill (0) or
// a passive the hero lacks (logged).
std::optional<PerkID> intrinsicPerk(const HeroCloudData& hero, int index) {
  // Tested before the passives, so index 3 and up gives the Legendary perk whatever PassiveLvs
  // holds.
  if (index >= 3) return PerkID::Legendary;
  // Indexes 1 and 2 map to slots 0 and 1. Index 0 wraps to a huge slot here, which does no harm
  // because the next test rejects it before the slot is used.
  size_t slot = static_cast<size_t>(index - 1);
  if (index < 1 || slot >= hero.PassiveLvs.size()) {
    eng::log::error("Hero {}: no intrinsic {}", hero.Name, index);
    return std::nullopt;
  }
  auto perk = VardelCloudSetting::GetPerkCloudData(hero.PassiveLvs[slot]);
  if (!perk) {
    eng::log::error("Hero {}: intrinsic {} has no perk record", hero.Name, index);
    return std::nullopt;
  }
  return perk->perkId;
}

}  // namespace

std::string HeroCloudData::GetIntrinsicName(int index) const {
  if (index == 0) return text("hero_" + ExtensionMethods::ToStringCached(heroID) + "_mainSkill_name");
  if (PassiveLvs.empty()) return "????";
  std::optional<PerkID> perk = intrinsicPerk(*this, index);
  return perk ? text(ExtensionMethods::ToStringCached(*perk) + "_name") : "????";
}
std::string HeroCloudData::GetIntrinsicDescribe(int index) const {
  if (index == 0) return text("hero_" + ExtensionMethods::ToStringCached(heroID) + "_mainSkill_describe");
  if (PassiveLvs.empty()) return "????";
  std::optional<PerkID> perk = intrinsicPerk(*this, index);
  return perk ? text(ExtensionMethods::ToStringCached(*perk) + "_describe") : "????";
}
// Here the index goes straight into levelToUnlockIntrinsic, so 0 is the main skill's own entry and
// not a passive shifted by one.
std::string HeroCloudData::GetIntrinsicDescribeUnlock(int index) const {
  if (PassiveLvs.empty()) return "????";
  if (index < 0 || static_cast<size_t>(index) >= levelToUnlockIntrinsic.size()) return "????";
  return FormatText(text("notice_unlockAtLevel"), levelToUnlockIntrinsic[static_cast<size_t>(index)]);
}
// Decided by the hero's level alone; the record that UnlockIntrinsic saves is not consulted. A
// locked hero has nothing open, even where the required level is 0.
bool HeroCloudData::IsUnlockedIntrinsic(int index) const {
  // An index the content does not cover never opens.
  if (index < 0 || static_cast<size_t>(index) >= levelToUnlockIntrinsic.size()) return false;
  return unlocked() && level() >= levelToUnlockIntrinsic[static_cast<size_t>(index)];
}
std::string HeroCloudData::GetIconIntrinsic(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= iconIntrinsics.size()) return {};
  return iconIntrinsics[static_cast<size_t>(index)];
}
void HeroCloudData::UnlockIntrinsic(int index) const {
  GameDatas::UnlockIntrinsicHero(heroID, index);
  EventDispatcher::PostEvent(EventID::IntrinsicHeroUnlocked, std::make_pair(heroID, index));
}

// ---- Skins

int HeroCloudData::skinIndex() const { return GameDatas::GetHeroSkin(heroID); }
void HeroCloudData::skinIndex(int value) const { GameDatas::SetHeroSkin(heroID, value); }
// A skin index without a picture falls back to the first one, and a hero with no pictures gives an
// empty path. The sign is tested before the cast, since a negative index would turn into a huge
// one.
std::string HeroCloudData::largeImage() const {
  int skin = skinIndex();
  if (skin < 0 || static_cast<size_t>(skin) >= largeImages.size()) return largeImages.empty() ? "" : largeImages[0];
  return largeImages[static_cast<size_t>(skin)];
}
void HeroCloudData::UnlockSkin(int index) const { GameDatas::UnlockHeroSkin(heroID, index); }
bool HeroCloudData::IsUnlockSkin(int index) const { return GameDatas::IsHeroSkinUnlocked(heroID, index); }
std::string HeroCloudData::GetSkinName(int) const { return Name; }

// ---- Pet

PetID HeroCloudData::petEquipped() const { return GameDatas::GetPetEquippedHero(heroID); }
void HeroCloudData::petEquipped(PetID value) const { GameDatas::SetPetEquippedHero(heroID, value); }
// Use this to change the pet when listeners must know: the petEquipped setter saves without
// posting.
void HeroCloudData::EquipPet(PetID petID) const {
  petEquipped(petID);
  EventDispatcher::PostEvent(EventID::HeroEquipPetChanged, heroID);
}

// ---- Equipment

namespace {

// Writes the whole set back. The methods below edit a copy from GetEquipments, so nothing they
// change lasts until it passes through here. Saving comes before the event, so listeners that read
// the equipment get the new set.
void saveEquipments(HeroID heroID, const HeroEquipments& equipments) {
  GameDatas::SetEquipmentHero(heroID, equipments);
  EventDispatcher::PostEvent(EventID::HeroEquipmentChanged, heroID);
}

}  // namespace

HeroEquipments HeroCloudData::GetEquipments() const { return GameDatas::GetEquipmentHero(heroID); }

void HeroCloudData::AddEquipment(const Equipment& equipment) const {
  HeroEquipments equipments = GetEquipments();
  // The first piece gets key 0. With keys 0, 1 and 4 the new one gets 5: gaps left by removed
  // pieces are not filled.
  int key = 0;
  for (const auto& [k, piece] : equipments) key = k + 1;  // the last key in order, plus one
  // With the keys in the order 0, 2, 1 the last plus one is 2, which is taken and would collide
  // with that piece. The second pass then gives 3.
  if (equipments.contains(key)) {
    // Keys out of order (an old save): take the next free one above the largest.
    for (const auto& [k, piece] : equipments) key = std::max(key, k + 1);
  }
  equipments.add(key, equipment);
  saveEquipments(heroID, equipments);
}

void HeroCloudData::RemoveEquipment(int id) const {
  HeroEquipments equipments = GetEquipments();
  equipments.remove(id);
  saveEquipments(heroID, equipments);
}

std::optional<std::pair<int, HeroCloudData::Equipment>> HeroCloudData::UpgradeRankEquipment(int id) const {
  HeroEquipments equipments = GetEquipments();
  Equipment* piece = equipments.tryGet(id);
  if (!piece) {
    eng::log::error("Hero {}: no piece of equipment {} to raise", Name, id);
    return std::nullopt;
  }
  // Element 1 of the tuple is the rank, element 2 the level and element 3 whether the piece is
  // worn. The rank goes up by one with no check against rankMax here, so the caller decides
  // whether it may rise.
  std::get<1>(*piece) += 1;
  // The piece points into the local set, so the result is copied out to be returned by value.
  Equipment raised = *piece;
  saveEquipments(heroID, equipments);
  return std::make_pair(id, raised);
}

std::optional<std::pair<int, HeroCloudData::Equipment>> HeroCloudData::UpgradeMaxRankEquipment(int id) const {
  HeroEquipments equipments = GetEquipments();
  Equipment* piece = equipments.tryGet(id);
  if (!piece) {
    eng::log::error("Hero {}: no piece of equipment {} to raise", Name, id);
    return std::nullopt;
  }
  // Goes straight to the top rank; level and worn state stay as they are. A piece already there is
  // saved and announced again.
  std::get<1>(*piece) = EquipmentDatabase::rankMax;
  Equipment raised = *piece;
  saveEquipments(heroID, equipments);
  return std::make_pair(id, raised);
}

std::optional<std::pair<int, HeroCloudData::Equipment>> HeroCloudData::UpgradeLevelEquipment(int id,
                                                                                           int levels) const {
  HeroEquipments equipments = GetEquipments();
  Equipment* piece = equipments.tryGet(id);
  // Zero or negative levels are refused like an unknown id, so this can never lower a piece.
  if (!piece || levels < 1) {
    eng::log::error("Hero {}: no piece of equipment {} to raise {} levels", Name, id, levels);
    return std::nullopt;
  }
  int& level = std::get<2>(*piece);
  // Levels beyond the top are dropped: two below the top and raised by five, a piece ends at
  // levelMax, and the returned copy shows the level really reached.
  level = std::min(level + levels, EquipmentDatabase::levelMax);
  Equipment raised = *piece;
  saveEquipments(heroID, equipments);
  return std::make_pair(id, raised);
}

// Marks this one piece as worn and takes no other off; limits on worn pieces are up to the caller.
// An id that is not found changes nothing, but the set is still saved and the event posted.
// UnUseEquipment works the same way.
void HeroCloudData::UseEquipment(int id) const {
  HeroEquipments equipments = GetEquipments();
  if (Equipment* piece = equipments.tryGet(id)) std::get<3>(*piece) = true;
  saveEquipments(heroID, equipments);
}

void HeroCloudData::UnUseEquipment(int id) const {
  HeroEquipments equipments = GetEquipments();
  if (Equipment* piece = equipments.tryGet(id)) std::get<3>(*piece) = false;
  saveEquipments(heroID, equipments);
}

// Turns three pieces of the same kind and rank into one of the next rank. The result keeps the
// first piece's key, level and worn state; the other two are gone, whatever their levels.
std::optional<std::pair<int, HeroCloudData::Equipment>> HeroCloudData::ForgeEquipment(int first, int second,
                                                                                    int third) const {
  HeroEquipments equipments = GetEquipments();
  const Equipment* a = equipments.tryGet(first);
  const Equipment* b = equipments.tryGet(second);
  const Equipment* c = equipments.tryGet(third);
  // The keys must differ, otherwise one piece could be counted two or three times towards its own
  // forging.
  if (!a || !b || !c || first == second || first == third || second == third) {
    eng::log::error("Hero {}: cannot forge pieces {}, {} and {} (missing or repeated)", Name, first, second, third);
    return std::nullopt;
  }
  const auto& [kind, rank, level, worn] = *a;
  (void)level;
  (void)worn;
  if (std::get<0>(*b) != kind || std::get<0>(*c) != kind || std::get<1>(*b) != rank || std::get<1>(*c) != rank ||
      rank >= EquipmentDatabase::rankMax) {
    eng::log::error("Hero {}: pieces {}, {} and {} are not three of one kind and rank below the top", Name, first,
                    second, third);
    return std::nullopt;
  }
  // Copied before the set changes, because a, b, c and the names bound to them refer to entries
  // inside it and must not be used after the removals.
  Equipment raised = *a;
  std::get<1>(raised) += 1;
  equipments[first] = raised;
  equipments.remove(second);
  equipments.remove(third);
  if (forgeStepHook) forgeStepHook("forged");
  // One write stores the raised piece and both removals together, so the save never holds only
  // part of the forging. It is spelled out instead of calling saveEquipments so that the hook can
  // run between the save and the event.
  GameDatas::SetEquipmentHero(heroID, equipments);
  if (forgeStepHook) forgeStepHook("saved");
  EventDispatcher::PostEvent(EventID::HeroEquipmentChanged, heroID);
  return std::make_pair(first, raised);
}

int HeroCloudData::countEquipmentUsed() const {
  int worn = 0;
  // GetEquipments returns a fresh set by value; the range-for keeps it alive for the whole loop,
  // so the references into it stay valid.
  for (const auto& [k, piece] : GetEquipments())
    if (std::get<3>(piece)) ++worn;
  return worn;
}
