/*
 * Keeps the player's progress, balances, decks, unlocks and levels in the preference store: a
 * getter rebuilds its key and reads the entry with a default, and the matching setter writes under
 * the same key. Keys are joined from fixed text, identifier text and numbers, so both sides of a
 * pair must build the same string, and changing any part leaves saved entries unread. The helpers
 * at the top hold the shared rules for flags, lists and balances. Setters that post an event store
 * first, so a listener reading back gets the new value. Star totals and hero slots are worked out
 * from the entries at each call.
 */
#include "data/GameDatas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/GameSettings.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/JsonParse.h"
#include "foundation/SavePrefs.h"

namespace {

// The text returned here becomes part of saved keys, so it has to stay the same for an identifier
// from one run to the next.
template <class E>
const std::string& nameOf(E value) {
  return ExtensionMethods::ToStringCached(value);
}

// Pieces are joined with no separator, so the caller's fixed words are what keep neighbouring
// parts apart. The result owns its text, which lets callers pass temporaries such as number(stage)
// as views.
std::string key(std::string_view a, std::string_view b) { return std::string(a).append(b); }
std::string key(std::string_view a, std::string_view b, std::string_view c) { return key(a, b).append(c); }
std::string key(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  return key(a, b, c).append(d);
}
std::string number(int n) { return std::to_string(n); }

// Only a stored 1 reads as true; an absent entry or any other number is false.
bool getFlag(const std::string& k) { return SavePrefs::GetInt(k, 0) == 1; }
void setFlag(const std::string& k, bool value) { SavePrefs::SetInt(k, value ? 1 : 0); }

// A saved list: an empty text is an empty list; a text that cannot be read
// (damaged, or "null") gives the default list instead of nothing, so a bad
// entry never leaves the decks without a value.
template <class T>
std::vector<T> getList(std::string_view k, std::string_view defaultText) {
  // The default text stands in for an absent entry before the emptiness test, so a deck that was
  // never saved gets its default while one saved as empty text stays empty.
  std::string text = SavePrefs::GetString(k, defaultText);
  if (text.empty()) return {};
  if (auto list = JsonParse::TryFromJson<std::vector<T>>(text)) return std::move(*list);
  // The damaged text is not overwritten here, so it is reported again at each read until a setter
  // replaces it. The default goes through a parser too and must therefore be valid JSON for a list
  // of T.
  eng::log::error("GameDatas: saved \"{}\" cannot be read ({}); using the default {}", k, text, defaultText);
  return JsonParse::FromJson<std::vector<T>>(defaultText);
}

template <class T>
void setList(std::string_view k, const std::vector<T>& list, EventID eventID) {
  SavePrefs::SetString(k, JsonParse::ToJson(list));
  EventDispatcher::PostEvent(eventID, list);
}

// Gems and quest points gained count for the earn-gem quest; spending never
// lowers the counter, and a damaged negative balance never inflates a gain.
void countEarned(int oldBalance, int newBalance) {
  // From 100 to 130 the gain is 30. An old balance of -50 is taken as 0, so a rise to 20 gains 20
  // and not 70.
  int64_t gain = static_cast<int64_t>(newBalance) - std::max(oldBalance, 0);
  if (gain <= 0) return;
  // Counter plus gain can pass the int range, so the sum is formed in 64 bits and capped at the
  // largest int; a plain int addition could overflow, which is undefined.
  int64_t counted = static_cast<int64_t>(QuestValue::countEarnGemQuest()) + gain;
  QuestValue::countEarnGemQuest(static_cast<int>(std::min<int64_t>(counted, std::numeric_limits<int>::max())));
}

// The value is the new total, not an amount to add, so a caller spending 30 passes the current
// balance less 30.
void setBalance(const char* k, int value, int defaultValue, EventID eventID, bool countsForQuest) {
  if (value < 0) {
    eng::log::error("GameDatas: refused a negative balance {} for \"{}\"; stored 0", value, k);
    value = 0;
  }
  // The old balance has to be read before the write below; afterwards both sides would be equal
  // and no gain would be counted. For a counted currency, defaultValue must match the getter's
  // default, or the first gain comes out wrong. The negative check comes earlier so that the gain
  // is measured against the value really stored.
  if (countsForQuest) countEarned(SavePrefs::GetInt(k, defaultValue), value);
  SavePrefs::SetInt(k, value);
  EventDispatcher::PostEvent(eventID, value);
}

// For prefix "StarsLevel" and stage 3 the key is "StarsLevel", the difficulty's text, then
// "Stage3". The two prefixes in use keep the current and the old stars in separate entries.
std::string starsKey(const char* prefix, int stage, GameLevel gameLevel) {
  return key(prefix, nameOf(gameLevel), "Stage", number(stage));
}

}  // namespace

// ---- Progress

int GameDatas::WorldMapIndex() { return SavePrefs::GetInt("WorldMapIndex", 1); }
void GameDatas::WorldMapIndex(int value) {
  SavePrefs::SetInt("WorldMapIndex", value);
  EventDispatcher::PostEvent(EventID::WorldMapChanged, value);
}

// The open-map switch changes only the fallback, so a saved stage takes precedence over it. The
// floor of 1 covers a stage count of 0.
int GameDatas::StageCurrent() {
  int fallback = GameSettings::OpenMap() ? std::max(ResourcesData::GetCountStage(), 1) : 1;
  return SavePrefs::GetInt("StageCurrent", fallback);
}
// A lower value writes the current stage back: at stage 7, setting 4 stores 7. The comparison goes
// through the getter, so its fallback takes part while nothing is saved.
void GameDatas::StageCurrent(int value) { SavePrefs::SetInt("StageCurrent", std::max(StageCurrent(), value)); }

int GameDatas::GetStarsStage(int stage, GameLevel gameLevel) {
  return SavePrefs::GetInt(starsKey("StarsLevel", stage, gameLevel), 0);
}
// Replaying a stage for 1 star after earning 2 stores 2 again, so callers can pass each result
// without comparing first.
void GameDatas::SetStarsStage(int stage, GameLevel gameLevel, int value) {
  SavePrefs::SetInt(starsKey("StarsLevel", stage, gameLevel), std::max(GetStarsStage(stage, gameLevel), value));
}
int GameDatas::GetStarsOldStage(int stage, GameLevel gameLevel) {
  return SavePrefs::GetInt(starsKey("StarsOldLevel", stage, gameLevel), 0);
}
void GameDatas::SetStarsOldStage(int stage, GameLevel gameLevel, int value) {
  SavePrefs::SetInt(starsKey("StarsOldLevel", stage, gameLevel), std::max(GetStarsStage(stage, gameLevel), value));
}

bool GameDatas::GetKeyLevel(int level) { return getFlag(key("KeyLevel", number(level))); }
void GameDatas::setKeyLevel(int level, bool value) { setFlag(key("KeyLevel", number(level)), value); }
bool GameDatas::ShowEnemyInfor(EnemyID enemyID) { return getFlag(key("EnemyShowed", nameOf(enemyID))); }
void GameDatas::SetShowEnemy(EnemyID enemyID) { setFlag(key("EnemyShowed", nameOf(enemyID)), true); }
bool GameDatas::tutorialSelectWorldMap() { return getFlag("TutorialSelectWorldMap"); }
void GameDatas::tutorialSelectWorldMap(bool value) { setFlag("TutorialSelectWorldMap", value); }

// ---- Currencies

int GameDatas::Gem() { return SavePrefs::GetInt("Gem", 0); }
void GameDatas::Gem(int value) { setBalance("Gem", value, 0, EventID::GemChanged, true); }
int GameDatas::QuestPoint() { return SavePrefs::GetInt("QuestPoint", 0); }
void GameDatas::QuestPoint(int value) { setBalance("QuestPoint", value, 0, EventID::QuestPointChanged, true); }
int GameDatas::Crystal() { return SavePrefs::GetInt("Crystal", 0); }
void GameDatas::Crystal(int value) { setBalance("Crystal", value, 0, EventID::CrystalChanged, false); }
// The switch supplies just the default; once a balance is saved, that balance is returned even
// with the switch on.
int GameDatas::Badges() { return SavePrefs::GetInt("Badges", GameSettings::FullUpgradeTowerPoint() ? 9999 : 0); }
void GameDatas::Badges(int value) { setBalance("Badges", value, 0, EventID::BadgesChanged, false); }

// ---- Decks

std::vector<TowerID> GameDatas::towersUsed() { return getList<TowerID>("TowersUsed", "[3, 0, 1, 2]"); }
void GameDatas::towersUsed(const std::vector<TowerID>& value) {
  setList("TowersUsed", value, EventID::TowersUsedChanged);
}
std::vector<HeroID> GameDatas::heroesUsed() { return getList<HeroID>("HeroesUsed", "[1]"); }
void GameDatas::heroesUsed(const std::vector<HeroID>& value) {
  setList("HeroesUsed", value, EventID::HeroesUsedChanged);
}
std::vector<ItemID> GameDatas::itemsUsed() { return getList<ItemID>("ItemsUsed", "[0, 1]"); }
void GameDatas::itemsUsed(const std::vector<ItemID>& value) { setList("ItemsUsed", value, EventID::ItemsUsedChanged); }

// ---- Heroes

int GameDatas::GetHeroLevel(HeroID heroID) { return SavePrefs::GetInt(key("HeroLevel", nameOf(heroID)), 1); }
// Stored as given, with no range check and no event, so a caller that needs limits or a refresh
// has to see to them itself.
void GameDatas::SetHeroLevel(HeroID heroID, int value) { SavePrefs::SetInt(key("HeroLevel", nameOf(heroID)), value); }
int GameDatas::GetHeroExpCurrent(HeroID heroID) {
  return SavePrefs::GetInt(key("HeroExpCurrent", nameOf(heroID)), 0);
}
void GameDatas::SetHeroExpCurrent(HeroID heroID, int value) {
  SavePrefs::SetInt(key("HeroExpCurrent", nameOf(heroID)), value);
}
int GameDatas::GetHeroSkin(HeroID heroID) { return SavePrefs::GetInt(key("HeroSkin", nameOf(heroID)), 0); }
void GameDatas::SetHeroSkin(HeroID heroID, int value) {
  SavePrefs::SetInt(key("HeroSkin", nameOf(heroID)), value);
  EventDispatcher::PostEvent(EventID::HeroSkinChanged, heroID);
}
bool GameDatas::IsHeroSkinUnlocked(HeroID heroID, int index) {
  if (index == 0) return true;  // the first skin is always owned
  return getFlag(key("Hero", nameOf(heroID), "Skin", number(index)) + "Unlocked");
}
// The key must match the one in IsHeroSkinUnlocked: for index 2 it is "Hero", the hero's text,
// then "Skin2Unlocked". This marks the skin as owned without selecting it; SetHeroSkin does that.
void GameDatas::UnlockHeroSkin(HeroID heroID, int index) {
  setFlag(key("Hero", nameOf(heroID), "Skin", number(index)) + "Unlocked", true);
  EventDispatcher::PostEvent(EventID::HeroSkinChanged, heroID);
}
bool GameDatas::IsUnlockedHero(HeroID heroID) { return getFlag(key("HeroUnlocked", nameOf(heroID))); }
// With one hero in the deck, the new one is passed index 1 and appended; with three, the deck
// stays as it is. A hero already in the deck is not added twice, because ChangeHeroesDeck checks
// for it. For HeroID::none the deck is skipped.
void GameDatas::UnlockHero(HeroID heroID) {
  if (heroID != HeroID::none) {
    std::vector<HeroID> deck = heroesUsed();
    // The new hero joins the end of a deck that has room (whatever slots are open).
    if (deck.size() <= 2) ChangeHeroesDeck(heroID, static_cast<int>(deck.size()));
  }
  setFlag(key("HeroUnlocked", nameOf(heroID)), true);
}
// Here the index comes before the hero's text, unlike in the skin keys; UnlockIntrinsicHero uses
// the same order.
bool GameDatas::IsUnlockedIntrinsicHero(HeroID heroID, int index) {
  return getFlag(key("HeroIntrinsic", number(index), "Unlocked", nameOf(heroID)));
}
void GameDatas::UnlockIntrinsicHero(HeroID heroID, int index) {
  setFlag(key("HeroIntrinsic", number(index), "Unlocked", nameOf(heroID)), true);
}
// The skill name is part of the key, so renaming a skill makes its saved level read as 0.
int GameDatas::GetHeroSkillLevel(HeroID heroID, std::string_view skillName) {
  return SavePrefs::GetInt(key("Hero", nameOf(heroID), "Skill", skillName) + "Level", 0);
}
void GameDatas::SetHeroSkillLevel(HeroID heroID, std::string_view skillName, int value) {
  SavePrefs::SetInt(key("Hero", nameOf(heroID), "Skill", skillName) + "Level", value);
}
// The pet is saved as its number, not its text, and a hero without an entry gets PetID::none.
PetID GameDatas::GetPetEquippedHero(HeroID heroID) {
  return static_cast<PetID>(SavePrefs::GetInt(key("PetEquippedHero", nameOf(heroID)), static_cast<int>(PetID::none)));
}
void GameDatas::SetPetEquippedHero(HeroID heroID, PetID petID) {
  SavePrefs::SetInt(key("PetEquippedHero", nameOf(heroID)), static_cast<int>(petID));
}
// Absent, empty and unreadable entries all give an empty set, so callers need no error path.
// Unreadable text stays in the store until SetEquipmentHero replaces it.
HeroEquipments GameDatas::GetEquipmentHero(HeroID heroID) {
  std::string k = key("EquipmentsHero", nameOf(heroID));
  std::string text = SavePrefs::GetString(k, "");
  if (text.empty()) return {};
  if (auto equipments = JsonParse::TryFromJson<HeroEquipments>(text)) return std::move(*equipments);
  eng::log::error("GameDatas: saved \"{}\" cannot be read ({}); no equipment", k, text);
  return {};
}
void GameDatas::SetEquipmentHero(HeroID heroID, const HeroEquipments& equipments) {
  SavePrefs::SetString(key("EquipmentsHero", nameOf(heroID)), JsonParse::ToJson(equipments));
}

// ---- Pets, items, towers

int GameDatas::GetPetLevel(PetID petID) { return SavePrefs::GetInt(key("PetLevel", nameOf(petID)), 1); }
void GameDatas::SetPetLevel(PetID petID, int value) { SavePrefs::SetInt(key("PetLevel", nameOf(petID)), value); }
bool GameDatas::IsUnlockedPet(PetID petID) { return getFlag(key("PetUnlocked", nameOf(petID))); }
void GameDatas::UnlockPet(PetID petID) { setFlag(key("PetUnlocked", nameOf(petID)), true); }
int GameDatas::GetItemQuantity(ItemID itemID) { return SavePrefs::GetInt(key("QuantityItem", nameOf(itemID)), 0); }
void GameDatas::SetItemQuantity(ItemID itemID, int value) {
  SavePrefs::SetInt(key("QuantityItem", nameOf(itemID)), value);
  // The event names the item and not its amount, so a listener has to read the new quantity
  // itself.
  EventDispatcher::PostEvent(EventID::ItemsQuantityChanged, itemID);
}
bool GameDatas::IsUnlockedTower(TowerID towerID) { return getFlag(key("TowerUnlocked", nameOf(towerID))); }
void GameDatas::UnlockTower(TowerID towerID) { setFlag(key("TowerUnlocked", nameOf(towerID)), true); }
int GameDatas::GetTowerSkillLevel(TowerID towerID) {
  return SavePrefs::GetInt(key("TowerSkillLevel", nameOf(towerID)), 0);
}
void GameDatas::SetTowerSkillLevel(TowerID towerID, int value) {
  SavePrefs::SetInt(key("TowerSkillLevel", nameOf(towerID)), value);
}

// ---- Player

std::string GameDatas::playerName() { return SavePrefs::GetString("PlayerName", "test"); }
// The event carries its own std::string, so its payload does not depend on the caller's view
// staying alive.
void GameDatas::playerName(std::string_view value) {
  SavePrefs::SetString("PlayerName", value);
  EventDispatcher::PostEvent(EventID::PlayerNameChanged, std::string(value));
}
int GameDatas::Graphic() { return SavePrefs::GetInt("Graphic", 2); }
void GameDatas::Graphic(int value) {
  SavePrefs::SetInt("Graphic", value);
  EventDispatcher::PostEvent(EventID::GraphicChanged, value);
}

// ---- Derived

int GameDatas::GetStars() {
  // The switch affects this total alone; the overload for one difficulty still adds up the saved
  // stars.
  if (GameSettings::OpenMap()) return 999;
  return GetStars(GameLevel::normal) + GetStars(GameLevel::hard) + GetStars(GameLevel::veryHard);
}
// Stars saved for a stage beyond StageCurrent are left out. Each stage costs one read of the
// store, so a caller that needs the total often should keep it.
int GameDatas::GetStars(GameLevel gameLevel) {
  int total = 0;
  int last = StageCurrent();
  for (int stage = 1; stage <= last; ++stage) total += GetStarsStage(stage, gameLevel);
  return total;
}
// Starts from three slots and takes off one for each threshold still ahead. At stage 4, of 0, 3
// and 5 only 5 is ahead, which leaves 2 slots. The 3 must equal the length of the threshold list.
int GameDatas::maxSlotHero() {
  int stage = StageCurrent();
  auto closed = std::count_if(stagesRequireUnlockHeroSlot.begin(), stagesRequireUnlockHeroSlot.end(),
                              [stage](int s) { return s > stage; });
  return 3 - static_cast<int>(closed);
}
// Returns the first threshold ahead, which is the nearest one because the list is in ascending
// order: at stage 3 the answer is 5.
int GameDatas::stageRequireUnlockHeroSlot() {
  int stage = StageCurrent();
  for (int s : stagesRequireUnlockHeroSlot)
    if (s > stage) return s;
  return 0;
}
// Index 2 is the last slot; a higher one returns the deck unchanged and without a log entry. An
// index past the end appends instead of leaving a gap, so index 2 on a deck of one hero puts the
// new hero second. Whether the slot is open yet is not checked here, so callers compare with
// maxSlotHero.
std::vector<HeroID> GameDatas::ChangeHeroesDeck(HeroID heroID, int index) {
  std::vector<HeroID> deck = heroesUsed();
  if (index > 2) return deck;
  if (index < 0) {
    eng::log::error("GameDatas: no hero deck slot {}; the deck is left as it is", index);
    return deck;
  }
  // A hero already in the deck keeps its place, so this call cannot move a hero to another slot or
  // list one twice.
  if (std::find(deck.begin(), deck.end(), heroID) != deck.end()) return heroesUsed();
  std::vector<HeroID> changed = deck;
  if (index < static_cast<int>(changed.size()))
    changed[static_cast<size_t>(index)] = heroID;
  else
    changed.push_back(heroID);
  heroesUsed(changed);
  return heroesUsed();
}
// Reads the preferences directly instead of through SavePrefs, so the writer of this entry has to
// use the same plain store. It opens from a value of 3.
bool GameDatas::TailentOpen() { return foundationPrefs().getInt("CurrentKeyTailent", 0) > 2; }
