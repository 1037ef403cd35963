/*
 * Turns authored JSON into hero, pet, gift, reward and quest records, and answers questions about
 * their live state. Each Read fills plain members through ContentReader, which keeps the default
 * for a bad value, and then builds nested parts with helpers. Gifts and quests are polymorphic:
 * the object's "kind" string picks the class to create, and the new object reads the rest of the
 * same JSON object. Gift packs are shared by quests and by victory and defeat rewards. Unlock
 * checks and quest progress are not stored in the records but worked out on each call from
 * GameDatas, QuestValue and ResourcesData.
 */
#include <string>

#include "data/GameDatas.h"
#include "data/Gift.h"
#include "data/HeroCloudData.h"
#include "data/EnemyDatabase.h"
#include "data/PetDatabase.h"
#include "data/QuestData.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "foundation/ExtensionMethods.h"

// ---- Definitions

namespace {
// Both ends of these ranges are allowed. A value outside is refused, not clamped: a levelMax of
// 1001 leaves the default in place and does not become 1000.
constexpr Bounds kSkillCharges{0, 100};
constexpr Bounds kHeroLevelCap{1, 1000};
constexpr Bounds kQuestDays{-1, 3650};  // -1 never resets
constexpr Bounds kQuestStage{1, 1000};
}  // namespace

// There are two ways to be unlocked. Stage progress counts only when unlockAwake is set: with
// stageOpen 12, the hero opens at current stage 12, while at 11 the answer falls to
// IsUnlockedHero. Without unlockAwake, stageOpen has no effect here.
bool HeroCloudData::unlocked() const {
  return (unlockAwake && GameDatas::StageCurrent() >= stageOpen) || GameDatas::IsUnlockedHero(heroID);
}

void HeroCloudData::Read(ContentReader& r) {
  UnitCloudData::Read(r);
  // Where a bounded member holds a list of numbers, one entry out of range refuses the whole list,
  // so the field keeps its default and not a partly filled list.
  r.field("heroID", heroID)
      .field("timeReborn", timeReborn, bounds::kSeconds)
      .field("timeLoadMainSkill", timeLoadMainSkill, bounds::kSeconds)
      .field("stackSkill", stackSkill, kSkillCharges)
      .field("damageSkill", damageSkill, bounds::kDamage)
      .field("IconSkill", IconSkill)
      .field("AmountSkin", AmountSkin, bounds::kCount)
      .field("Playable", Playable)
      .field("PassiveLvs", PassiveLvs)
      .field("unlockAwake", unlockAwake)
      .field("stageOpen", stageOpen, bounds::kStage)
      .field("levelMax", levelMax, kHeroLevelCap)
      .field("levelToUnlockIntrinsic", levelToUnlockIntrinsic, bounds::kLevel)
      .field("iconIntrinsics", iconIntrinsics)
      .field("largeImages", largeImages)
      .field("priceUnlock", priceUnlock, bounds::kPrice)
      .field("priceUnlockSkins", priceUnlockSkins, bounds::kPrice)
      .field("sources", sources)
      .field("sourcesBot", sourcesBot);
  // This is an assignment and not a field call, so the result replaces whatever UpgradeBase held
  // before.
  UpgradeBase = ReadPerkDatas(r, "UpgradeBase");
}

// Follows the same rule as HeroCloudData::unlocked, with stageRequire as the threshold.
// QuestOwnPetData::current counts pets through this method, so a change here also moves that
// quest's progress.
bool PetDatabase::unlocked() const {
  return (unlockAwake && GameDatas::StageCurrent() >= stageRequire) || GameDatas::IsUnlockedPet(petID);
}

void PetDatabase::Read(ContentReader& r) {
  BaseDatabase::Read(r);
  r.field("petID", petID)
      .field("petName", petName)
      .field("largeImage", largeImage)
      .field("source", source)
      .field("order", order, bounds::kOrder)
      .field("priceUnlock", priceUnlock, bounds::kPrice)
      .field("stageRequire", stageRequire, bounds::kStage)
      .field("unlockAwake", unlockAwake);
  // The stats reader is given petID, so the chain above must run first; called earlier, it would
  // receive the default id and not the authored one.
  data = ReadPetStats(r, "data", petID);
}

// ---- Gifts

std::string ItemGift::GetGiftType() const { return name + ExtensionMethods::ToStringCached(itemID); }
// The id's text follows the name with no separator, so two pet gifts with the same name but
// different pets have different types.
std::string PetGift::GetGiftType() const { return name + ExtensionMethods::ToStringCached(petID); }
std::string HeroGift::GetGiftType() const { return name + ExtensionMethods::ToStringCached(heroID); }
std::string EquipmentGift::GetGiftType() const { return name + ExtensionMethods::ToStringCached(equipmentID); }

namespace {

// Compares the string with every listed kind through a fold over the comma operator and creates
// the one that matches. The match is exact, including case. With no match nothing is assigned and
// the result is null, which readKind reports.
template <class Base, class... Kinds>
std::shared_ptr<Base> makeKind(std::string_view kind) {
  std::shared_ptr<Base> made;
  ((kind == Kinds::kindName ? (void)(made = std::make_shared<typename Kinds::type>()) : (void)0), ...);
  return made;
}

// A compile-time tag that ties a class to the string content uses for it, so that a list of Kind
// types can serve as the lookup table in makeKind.
template <class T>
struct Kind {
  using type = T;
  // Declared without a general definition, so listing a Kind that has no CONTENT_KIND line fails
  // at link time and not while content is being read.
  static const std::string_view kindName;
};
// The string is the class name itself, so renaming a class also changes the "kind" that content
// must spell. These specializations have to stand before Gift::Read and QuestData::Read below,
// which are what instantiate the lookup.
#define CONTENT_KIND(T) template <> const std::string_view Kind<T>::kindName = #T;
CONTENT_KIND(GemGift)
CONTENT_KIND(CrystalGift)
CONTENT_KIND(BadgesGift)
CONTENT_KIND(QuestPointGift)
CONTENT_KIND(VipPointGift)
CONTENT_KIND(BattlePassPointGift)
CONTENT_KIND(ItemGift)
CONTENT_KIND(PetGift)
CONTENT_KIND(HeroGift)
CONTENT_KIND(EquipmentGift)
CONTENT_KIND(Quest3StarStageData)
CONTENT_KIND(QuestEarnGemData)
CONTENT_KIND(QuestOwnHeroData)
CONTENT_KIND(QuestOwnPetData)
CONTENT_KIND(QuestUseItemData)
CONTENT_KIND(QuestWinStageData)
#undef CONTENT_KIND

// The kind an authored object names in "kind", made empty; logged when the
// object is not one or names no known kind.
template <class Base, class... Kinds>
std::shared_ptr<Base> readKind(const Json& object, const std::string& source) {
  ContentReader r(object, source);
  // Checked first because field does nothing, silently, on a value that is not an object; the
  // fault would otherwise be logged as an unknown kind.
  if (!r.isObject()) {
    eng::log::error("{}: not an object; left out", source);
    return nullptr;
  }
  std::string kind;
  r.field("kind", kind);
  std::shared_ptr<Base> made = makeKind<Base, Kinds...>(kind);
  if (!made) {
    eng::log::error("{}: unknown kind \"{}\"; left out", source, kind);
    return nullptr;
  }
  // The new object reads from the same reader, so its members sit beside "kind" and not in a
  // nested object. Bad members only fall back to defaults here; the object is still returned.
  made->Read(r);
  return made;
}

}  // namespace

// This list decides what may appear as a gift. A new gift class needs both a CONTENT_KIND line and
// an entry here; a quest kind such as QuestWinStageData is refused in this place although it has a
// name.
std::shared_ptr<Gift> Gift::Read(const Json& object, const std::string& source) {
  return readKind<Gift, Kind<GemGift>, Kind<CrystalGift>, Kind<BadgesGift>, Kind<QuestPointGift>, Kind<VipPointGift>,
                  Kind<BattlePassPointGift>, Kind<ItemGift>, Kind<PetGift>, Kind<HeroGift>,
                  Kind<EquipmentGift>>(object, source);
}

// Hands out a clone so that writing the count does not alter the gift held by the pack. The pack's
// count wins over any count the gift itself carries: a pack of 5 gives a copy with count 5. A pack
// without a gift gives null.
std::shared_ptr<Gift> GiftPack::GetGift() const {
  if (!gift) return nullptr;
  std::shared_ptr<Gift> copy = gift->CloneGift();
  copy->count = count;
  return copy;
}

// Unreadable packs are dropped, so positions in the result can differ from those in content: if
// entry 1 of three is bad, entry 2 ends up at index 1. Log messages keep the authored index.
std::vector<GiftPack> ReadGiftPacks(const ContentReader& owner, std::string_view key) {
  std::vector<GiftPack> packs;
  const Json* array = contentArray(owner, key);
  if (!array) return packs;
  for (size_t i = 0; i < array->size(); ++i) {
    std::string source = owner.source() + "." + std::string(key) + "[" + std::to_string(i) + "]";
    ContentReader r((*array)[i], source);
    const Json* gift = r.member("gift");
    GiftPack pack;
    if (gift) pack.gift = Gift::Read(*gift, source + ".gift");
    // Catches three cases at once: an entry that is not an object, one without a "gift" member,
    // and a gift that Gift::Read refused.
    if (!pack.gift) {
      eng::log::error("{}: a gift pack without a readable gift; left out", source);
      continue;
    }
    // A count out of bounds does not cost the pack; it is still added, with its default count.
    r.field("count", pack.count, bounds::kCount);
    packs.push_back(std::move(pack));
  }
  return packs;
}

void RewardsVictory::Read(ContentReader& r) {
  r.field("name", name);
  // Cleared before the list is looked up, so reading again does not append to old entries and a
  // missing list leaves none behind.
  giftForLevels.clear();
  const Json* array = contentArray(r, "giftForLevels");
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    // Entries stand for difficulties by position: a bad one stays, empty.
    ContentReader level((*array)[i], r.source() + ".giftForLevels[" + std::to_string(i) + "]");
    // There is deliberately no skip after the message: ReadGiftPacks finds no members in such an
    // entry and returns empty lists, and the empty entry is still pushed so later difficulties
    // keep their index.
    if (!level.isObject()) eng::log::error("{}: not an object; no gifts at this difficulty", level.source());
    GiftForLevel gifts;
    gifts.giftVictories = ReadGiftPacks(level, "giftVictories");
    gifts.giftVictoriesOneTime = ReadGiftPacks(level, "giftVictoriesOneTime");
    giftForLevels.push_back(std::move(gifts));
  }
}

// Defeat has a single list of packs, with no split by difficulty.
void RewardsDefeat::Read(ContentReader& r) {
  r.field("name", name);
  giftDefeats = ReadGiftPacks(r, "giftDefeats");
}

// ---- Quests

void QuestData::Read(ContentReader& r) {
  // The duration range starts at -1 and not 0, so that a quest which never resets can be written
  // in content.
  r.field("name", name)
      .field("questType", questType)
      .field("max", max, bounds::kCount)
      .field("duration", duration, kQuestDays);
  giftPacks = ReadGiftPacks(r, "giftPacks");
}

// The static overload creates the right quest class from "kind"; the member overload above then
// fills the shared fields. Null means the quest was left out.
std::shared_ptr<QuestData> QuestData::Read(const Json& object, const std::string& source) {
  return readKind<QuestData, Kind<Quest3StarStageData>, Kind<QuestEarnGemData>, Kind<QuestOwnHeroData>,
                  Kind<QuestOwnPetData>, Kind<QuestUseItemData>, Kind<QuestWinStageData>>(object, source);
}

// The shared quest fields are read first, then the two that select the star record. Stage starts
// at 1 here, so 0 is refused, unlike fields held to bounds::kStage.
void Quest3StarStageData::Read(ContentReader& r) {
  QuestData::Read(r);
  r.field("stage", stage, kQuestStage).field("gameLevel", gameLevel);
}
// Progress is the number of stars GameDatas reports for that stage and difficulty, not a counter
// in QuestValue.
int Quest3StarStageData::current() const { return GameDatas::GetStarsStage(stage, gameLevel); }

int QuestEarnGemData::current() const { return QuestValue::countEarnGemQuest(); }
// The QuestValue functions are called without an argument to get the progress and with 0 when the
// quest resets.
void QuestEarnGemData::OnResetQuest() { QuestValue::countEarnGemQuest(0); }

// Walks the whole hero list on each call and counts by unlocked(), so heroes opened by stage
// progress count as well as those unlocked individually.
int QuestOwnHeroData::current() const {
  int owned = 0;
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero->unlocked()) ++owned;
  return owned;
}

int QuestOwnPetData::current() const {
  int owned = 0;
  for (const auto& pet : ResourcesData::GetPetDatabases())
    if (pet->unlocked()) ++owned;
  return owned;
}

// The counter belongs to QuestValue and not to this object, so quests of this class share one
// progress value, and resetting one resets it for the others.
int QuestUseItemData::current() const { return QuestValue::countUseItem(); }
void QuestUseItemData::OnResetQuest() { QuestValue::countUseItem(0); }

int QuestWinStageData::current() const { return QuestValue::countStageWin(); }
void QuestWinStageData::OnResetQuest() { QuestValue::countStageWin(0); }
