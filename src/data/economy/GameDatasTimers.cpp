// The timed boards, battle pass and VIP entries of GameDatas.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameDatas.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/JsonParse.h"
#include "foundation/SavePrefs.h"

namespace {

std::string key(std::string_view a, std::string_view b) { return std::string(a).append(b); }
// Only a stored 1 counts as true; a key that was never saved, or holds another number, reads as
// false.
bool getFlag(std::string_view k) { return SavePrefs::GetInt(k, 0) == 1; }
void setFlag(std::string_view k, bool value) { SavePrefs::SetInt(k, value ? 1 : 0); }

}  // namespace

// ---- Saved dates

void GameDatas::SetTimeSave(std::string_view k, DateTime value) {
  // The minimum date is stored as an empty text, which GetTimeSave treats like a key that was
  // never saved. Setting timeClaimDailyGift to it therefore makes the next read start the calendar
  // again from now.
  if (value == DateTime::minValue()) {
    SavePrefs::SetString(k, "");
    return;
  }
  SavePrefs::SetString(k, JsonParse::ToJson(value));
}

// With isTimeNow a read can also write: an empty entry is stamped with the current time first. The
// text is then fetched again, so the first caller gets the date in the same stored form as later
// callers.
DateTime GameDatas::GetTimeSave(std::string_view k, bool isTimeNow) {
  std::string text = SavePrefs::GetString(k, "");
  if (text.empty() && isTimeNow) {
    SetTimeSave(k, DateTime::now());
    text = SavePrefs::GetString(k, "");
  }
  return JsonParse::FromJson<DateTime>(text);
}

// Makes a getter and setter pair for one date. The getter passes false, so looking at an unset
// date never stamps it, and the setter posts no event. Dates that need either of these are written
// out by hand below.
#define VARDEL_SAVED_DATE(member, saveKey)                                           \
  DateTime GameDatas::member() { return GetTimeSave(saveKey, false); }               \
  void GameDatas::member(DateTime value) { SetTimeSave(saveKey, value); }
// The second argument is the key in the player's save. Changing it, even its case ("timeThankYou"
// starts with a small letter), would leave dates already saved unread.
VARDEL_SAVED_DATE(timeTargetWatchVideoGemShop, "TimeTargetWatchVideoGemShop")
VARDEL_SAVED_DATE(timeThankYou, "timeThankYou")
VARDEL_SAVED_DATE(timePopBoardLevelupBattlePass, "TimePopBoardLevelupBattlePass")
VARDEL_SAVED_DATE(timeLifeReserveBox, "TimeLifeReserveBox")
VARDEL_SAVED_DATE(timePopReserveBox, "TimePopReserveBox")
VARDEL_SAVED_DATE(timeGetFirstReward, "TimeGetFirstReward")
VARDEL_SAVED_DATE(timeFirstOpen, "TimeFirstOpen")
VARDEL_SAVED_DATE(timeWatchInterstitial, "TimeWatchInterstitial")
VARDEL_SAVED_DATE(timeLifeBoardThankYou, "TimeLifeBoardThankYou")
VARDEL_SAVED_DATE(timePopRate, "TimePopRate")
VARDEL_SAVED_DATE(timeBattlePass, "TimeBattlePass")
#undef VARDEL_SAVED_DATE

DateTime GameDatas::timeAdsReward() { return GetTimeSave("TimeAdsReward", false); }
// Written out instead of using the macro because a change must be announced. The date is saved
// first, so a listener that reads it back sees the new one.
void GameDatas::timeAdsReward(DateTime value) {
  SetTimeSave("TimeAdsReward", value);
  EventDispatcher::PostEvent(EventID::TimeAdsRewardChanged, value);
}
// The calendar starts counting from the first time it is looked at.
DateTime GameDatas::timeClaimDailyGift() { return GetTimeSave("TimeClaimDailyGift", true); }
void GameDatas::timeClaimDailyGift(DateTime value) { SetTimeSave("TimeClaimDailyGift", value); }

// Each item has its own entry, keyed by its name as text, so an item whose name text changes loses
// its saved date.
DateTime GameDatas::GetTimeLoadItem(ItemID itemID) {
  return GetTimeSave(key("TimeLoadItem", ExtensionMethods::ToStringCached(itemID)), false);
}
void GameDatas::SetTimeLoadItem(ItemID itemID, DateTime value) {
  SetTimeSave(key("TimeLoadItem", ExtensionMethods::ToStringCached(itemID)), value);
}
// The three board dates differ only in their key prefix: TimeLife, TimeReborn and TimePop. These
// entries share one key space with the fixed dates above, so a board named "ReserveBox" would use
// the same entry as timeLifeReserveBox.
DateTime GameDatas::GetTimeLifeBoardSale(std::string_view boardName) {
  return GetTimeSave(key("TimeLife", boardName), false);
}
void GameDatas::SetTimeLifeBoardSale(std::string_view boardName, DateTime value) {
  SetTimeSave(key("TimeLife", boardName), value);
}
DateTime GameDatas::GetTimeRebornBoardSale(std::string_view boardName) {
  return GetTimeSave(key("TimeReborn", boardName), false);
}
void GameDatas::SetTimeRebornBoardSale(std::string_view boardName, DateTime value) {
  SetTimeSave(key("TimeReborn", boardName), value);
}
DateTime GameDatas::GetTimePopBoardSale(std::string_view boardName) {
  return GetTimeSave(key("TimePop", boardName), false);
}
void GameDatas::SetTimePopBoardSale(std::string_view boardName, DateTime value) {
  SetTimeSave(key("TimePop", boardName), value);
}

// ---- Counters

#define VARDEL_SAVED_INT(member, saveKey, defaultValue)                                 \
  int GameDatas::member() { return SavePrefs::GetInt(saveKey, defaultValue); }          \
  void GameDatas::member(int value) { SavePrefs::SetInt(saveKey, value); }
// Flags are kept as the integers 0 and 1 through getFlag and setFlag, and an unsaved flag reads as
// false.
#define VARDEL_SAVED_FLAG(member, saveKey)                       \
  bool GameDatas::member() { return getFlag(saveKey); }          \
  void GameDatas::member(bool value) { setFlag(saveKey, value); }
VARDEL_SAVED_INT(countClaimVideoGemShop, "CountClaimVideoGemShop", 0)
VARDEL_SAVED_INT(adsRewardGemStore, "AdsRewardGemStore", 0)
VARDEL_SAVED_INT(adsRewardCrystalStore, "AdsRewardCrystalStore", 0)
VARDEL_SAVED_INT(countPopBoardLevelup, "CountPopBoardLevelup", 0)
VARDEL_SAVED_INT(countOpenBoardHero, "CountOpenBoardHero", 0)
VARDEL_SAVED_INT(countNoticeFirstReward, "CountNoticeFirstReward", 0)
VARDEL_SAVED_FLAG(hasFirstReward, "HasFirstReward")
VARDEL_SAVED_FLAG(claimThankYou, "ClaimThankYou")
VARDEL_SAVED_FLAG(rateOnStore, "RateOnStore")
#undef VARDEL_SAVED_INT
#undef VARDEL_SAVED_FLAG

int GameDatas::indexAdsReward() { return SavePrefs::GetInt("IndexAdsReward", 1); }
// Unlike the plain counters, this index reads as 1 before the first save, and its change is posted
// with the new value.
void GameDatas::indexAdsReward(int value) {
  SavePrefs::SetInt("IndexAdsReward", value);
  EventDispatcher::PostEvent(EventID::IndexAdsRewardChanged, value);
}
int GameDatas::dayClaimDailyGift() { return SavePrefs::GetInt("DayClaimDailyGift", 1); }
// The event carries no value, so listeners have to read the day back. That works because it is
// saved before the post.
void GameDatas::dayClaimDailyGift(int value) {
  SavePrefs::SetInt("DayClaimDailyGift", value);
  EventDispatcher::PostEvent(EventID::DayClaimDailyGiftChanged);
}
int GameDatas::GetCountPopBoardSale(std::string_view boardName) {
  return SavePrefs::GetInt(key("CountPop", boardName), 0);
}
void GameDatas::SetCountPopBoardSale(std::string_view boardName, int value) {
  SavePrefs::SetInt(key("CountPop", boardName), value);
}
std::string GameDatas::boardSalePopEnd() { return SavePrefs::GetString("BoardSalePopEnd", ""); }
void GameDatas::boardSalePopEnd(std::string_view value) { SavePrefs::SetString("BoardSalePopEnd", value); }
// Stored as the enumerator's number, so renumbering PetID would make old saves name another pet.
// The same holds for HeroID below.
PetID GameDatas::salePetID() {
  return static_cast<PetID>(SavePrefs::GetInt("SalePetID", static_cast<int>(PetID::none)));
}
void GameDatas::salePetID(PetID value) { SavePrefs::SetInt("SalePetID", static_cast<int>(value)); }
// none means that no hero is picked for the sale. HeroCloudData::Unlock chooses a new one only
// while this reads none.
HeroID GameDatas::saleHeroID() {
  return static_cast<HeroID>(SavePrefs::GetInt("SaleHeroID", static_cast<int>(HeroID::none)));
}
void GameDatas::saleHeroID(HeroID value) { SavePrefs::SetInt("SaleHeroID", static_cast<int>(value)); }
int GameDatas::GetCountPlayTournament(TournamentType tournamentType) {
  return SavePrefs::GetInt(key("CountPlayTournament", ExtensionMethods::ToStringCached(tournamentType)), 0);
}
void GameDatas::SetCountPlayTournament(TournamentType tournamentType, int value) {
  SavePrefs::SetInt(key("CountPlayTournament", ExtensionMethods::ToStringCached(tournamentType)), value);
}

// ---- Battle pass

int GameDatas::battlePassLevel() { return SavePrefs::GetInt("BattlePassLevel", 1); }
void GameDatas::battlePassLevel(int value) {
  SavePrefs::SetInt("BattlePassLevel", value);
  EventDispatcher::PostEvent(EventID::BattlePassLevelChanged, value);
}
int GameDatas::battlePassPoint() { return SavePrefs::GetInt("BattlePassPoint", 0); }
// The value is the points counted from the start of the current level, gains included, not a
// lifetime total. At level 1 a value of 200 pays 75 for level 2 and 100 for level 3, and 25 is
// saved. The test is strict: exactly 75 at level 1 stays there as a full bar. Each level climbed
// posts its own BattlePassLevelChanged before the points are saved.
void GameDatas::battlePassPoint(int value) {
  int need = GetBattlePassPointForLevel(battlePassLevel());
  // need is at least 75 from level 1 up, so the climb ends; a damaged level of
  // -2 or below would need nothing, so the climb stops there rather than spin.
  while (value > need && need > 0) {
    battlePassLevel(battlePassLevel() + 1);
    value -= need;
    // The need grows with the level, so it has to be read again after each step.
    need = GetBattlePassPointForLevel(battlePassLevel());
  }
  SavePrefs::SetInt("BattlePassPoint", value);
  EventDispatcher::PostEvent(EventID::BattlePassPointChanged, value);
}
bool GameDatas::GetBattlePassFreeClaimed(int level) {
  return getFlag(key("BattlePassFreeClaimedLevel", std::to_string(level)));
}
void GameDatas::SetBattlePassFreeClaimed(int level, bool value) {
  setFlag(key("BattlePassFreeClaimedLevel", std::to_string(level)), value);
}
// Works out to 50 plus 25 per level: 75 at level 1, 100 at level 2, 300 at level 10.
int GameDatas::GetBattlePassPointForLevel(int level) {
  return static_cast<int>((static_cast<float>(level) * 0.5f + 1.f) * 50.f);
}
// The level is read before it is set back, because it bounds which free claims are cleared. It
// goes back to 1 before the points, since the points setter measures against the current level.
// Both setters post their events, so listeners hear of the reset.
void GameDatas::ResetBattlePass() {
  int last = battlePassLevel();
  for (int level = 1; level <= last; ++level) SetBattlePassFreeClaimed(level, false);
  battlePassLevel(1);
  battlePassPoint(0);
}

// ---- VIP

int GameDatas::playerLevel() { return std::min(SavePrefs::GetInt("PlayerLevel", 0), maxVIPLevel()); }
void GameDatas::playerLevel(int value) {
  SavePrefs::SetInt("PlayerLevel", value);
  EventDispatcher::PostEvent(EventID::VIPLevelChanged);
}
// At the cap the saved experience is ignored, and the need of the last step is returned instead.
int GameDatas::playerExpCurrent() {
  if (playerLevel() < maxVIPLevel()) return SavePrefs::GetInt("PlayerExpCurrent", 0);
  return ExpPlayerForLevel(maxVIPLevel() - 1);  // at the cap the bar reads full
}
// Here reaching the need exactly is enough to climb, unlike the battle pass. From level 0 a value
// of 1400 pays 300, then 1050, and leaves 50 at level 2, given a cap of at least 2. At the cap the
// loop stops and the remainder is saved as it is.
void GameDatas::playerExpCurrent(int value) {
  while (playerLevel() < maxVIPLevel() && value >= ExpPlayerForLevel(playerLevel())) {
    // Paid before the level goes up, because the need is looked up from the current level; the
    // other way round would charge the next level's larger need.
    value -= ExpPlayerForLevel(playerLevel());
    playerLevel(playerLevel() + 1);
  }
  SavePrefs::SetInt("PlayerExpCurrent", value);
  EventDispatcher::PostEvent(EventID::PlayerExpCurrentChanged);
}
bool GameDatas::GetClaimedRewardVIP(int level) { return getFlag(key("ClaimedRewardVIP", std::to_string(level))); }
void GameDatas::SetClaimedRewardVIP(int level, bool value) {
  setFlag(key("ClaimedRewardVIP", std::to_string(level)), value);
}
// The need of the step from this level to the next: 300 at level 0, 1050 at level 1, 2175 at level
// 2. Levels from the cap up use the need of the last step, so the curve stops growing there.
int GameDatas::ExpPlayerForLevel(int level) {
  float exponent = static_cast<float>(std::min(level, maxVIPLevel() - 1));
  return 300 + static_cast<int>(1500.f * (std::pow(1.5f, exponent) - 1.f));
}
