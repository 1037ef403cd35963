/*
 * Turns game events into named parameter lists and user properties and sends them to one place.
 * The event methods are thin wrappers that end in Log, and the property methods end in
 * SetUserProperty; both prefer an installed backend and otherwise write to the log and, if the
 * settings allow it, to a local file. The component itself mainly owns the hooks through which
 * battle code reports perks and level ends: awake installs them for the single surviving instance
 * and onDestroy removes them. The event methods do not depend on that instance.
 */
#include "services/Analytics.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "services/ServiceSettings.h"
#include "services/analytics/LocalAnalytics.h"
#include "units/UnitHooks.h"
#include "units/combat/PerkManager.h"
#include "units/perks/Perk.h"

namespace {

// The backends and the local service live in function statics, built on first use, so they are
// ready even if a backend is installed during static initialisation.
Analytics::Backend& backend() {
  static Analytics::Backend b;
  return b;
}
Analytics::PropertyBackend& propertyBackend() {
  static Analytics::PropertyBackend b;
  return b;
}
analytics::LocalAnalytics& local() {
  static analytics::LocalAnalytics service;
  return service;
}

// Many events carry their numbers as text made here; only parameters built from an int64_t stay
// integers, so switching one over changes the type a backend receives.
std::string decimal(int64_t v) { return std::to_string(v); }

// Whether the configured service keeps a file; an unknown name is logged
// once and served as the local service, the default.
bool keepsFile() {
  const std::string& name = ServiceSettings::Instance().analytics;
  if (name == "local") return true;
  if (name == "log") return false;
  static std::string reported;
  // Only the last reported name is remembered: a repeated bad name stays quiet, while a change to
  // another bad name is logged again.
  if (reported != name) {
    reported = name;
    eng::log::error("ServiceSettings: \"analytics\" is \"{}\", which is no analytics service; \"local\" is used", name);
  }
  return true;
}

// The local service writes into the data folder of the game's store; a game
// whose store lives in memory (tests) has none, and keeps the log only.
void appendLine(const std::string& line) {
  eng::World* world = eng::World::currentOrNull();
  // Without a running world there is no folder to write to, so the line is dropped silently; the
  // log entry made by the caller remains.
  if (!world || world->config().dataDir.empty()) return;
  const std::string file = analytics::LocalAnalytics::FileName(ServiceSettings::Instance().analyticsSettings);
  local().Append(world->config().dataDir, file, line);
}

}  // namespace

void Analytics::SetBackend(Backend b) { backend() = std::move(b); }
void Analytics::SetPropertyBackend(PropertyBackend b) { propertyBackend() = std::move(b); }

void Analytics::Log(std::string_view name, const std::vector<Parameter>& parameters) {
  // An installed backend replaces both the log line and the file; nothing below runs.
  if (auto& b = backend()) {
    b(name, parameters);
    return;
  }
  std::string text(name);
  for (const Parameter& p : parameters) {
    text += " " + p.name + "=";
    // A parameter holds either a string or an int64_t; a further alternative would make std::get
    // throw here. Level 3 passed in 120 s with 2 stars reads "level_passed level=3 time_spent=120
    // star=2".
    text += std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                         : decimal(std::get<int64_t>(p.value));
  }
  eng::log::info("Analytics: {}", text);
  if (keepsFile())
    appendLine(analytics::LocalAnalytics::EventLine(std::chrono::system_clock::now(), name, parameters));
}

void Analytics::awake() {
  // A second instance removes its own object and installs nothing. If the earlier one is already
  // being destroyed, the new one takes over instead of giving way.
  if (Analytics* other = instance_.get(); other && other != this && !other->isDestroying()) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance_ = this;
  // The hooks below are static and must outlast scene changes, so their owner does too.
  eng::world().dontDestroyOnLoad(gameObject());
  DataTrackLevel::onTrackingEnd = &Analytics::TrackingTotalEndLevel;
  UnitHooks::perkTotal = [](const std::string& perk) { PerkTotal(perk); };
}

void Analytics::onDestroy() {
  // A duplicate, or an instance that has already been replaced, also gets here; without this test
  // it would remove the hooks of the one in charge.
  if (instance_.get() != this) return;
  instance_.reset();
  DataTrackLevel::onTrackingEnd = nullptr;
  UnitHooks::perkTotal = {};
}

// ---- battles

void Analytics::LevelPlayStart(int level) { Log("level_Play_Choose", {{"level_Start", decimal(level)}}); }

void Analytics::LevelPassed(int level, int time_spent, int star) {
  Log("level_passed", {{"level", decimal(level)}, {"time_spent", decimal(time_spent)}, {"star", decimal(star)}});
}

void Analytics::LevelFailed(int level, std::string_view wave) {
  // Level and wave are joined into one value: level 4 with wave "7" is sent as "4_7". LevelRestart
  // keeps them apart.
  Log("level_failed", {{"level_failed", decimal(level) + "_" + std::string(wave)}});
}

void Analytics::LevelRestart(int level, std::string_view wave) {
  Log("level_restart", {{"level_restart", decimal(level)}, {"wave", std::string(wave)}});
}

void Analytics::LevelQuit(int level, int wave) {
  Log("level_quit", {{"level_quit", decimal(level)}, {"wave_quit", decimal(wave)}});
}

void Analytics::PerkTotal(std::string_view perk) { Log("Item", {{"Perks", std::string(perk)}}); }

void Analytics::TrackingTotalEndLevel(DataTrackLevel& data) {
  // The perks gained are already listed by name; the owned ones follow with
  // the level they ended at.
  if (PerkManager* perks = PerkManager::Instance()) {
    // The names are appended to the caller's data, so this must come before both LevelDataEnd
    // calls, and running the method twice on the same data would list the owned perks twice.
    for (const auto& [id, handle] : perks->pool) {
      const Perk* perk = handle.get();
      // The pool can hold handles whose perk is gone; those are skipped.
      if (!perk) continue;
      data.Perk.push_back(ExtensionMethods::ToStringCached(id) + "_" + decimal(perk->currentLevel));
    }
  }
  // The same result goes out twice under the same event name: once with "Total" keys that can be
  // compared across all outcomes, and once with keys named after how the level ended.
  LevelDataEnd(data, "Total");
  LevelDataEnd(data, "");
}

void Analytics::LevelDataEnd(const DataTrackLevel& data, std::string_view state) {
  // The prefix keeps the two reports apart. For level 5 the event is "level_5" both times, but the
  // wave is under "Total_waveEnd" in the first and under the end state's own name in the second.
  std::string prefix = state.empty() ? ExtensionMethods::ToStringCached(data.StateEnd) : std::string(state);
  std::vector<Parameter> p;
  p.push_back({prefix + "_State", prefix});
  p.push_back({prefix + "_waveEnd", int64_t{data.Wave}});
  p.push_back({prefix + "_hpEnd", int64_t{data.hp}});
  p.push_back({prefix + "_ForceCallWave", int64_t{data.ForceCallWave}});
  // Lists are sent as repeated keys, one parameter per entry, in the order of the data. A backend
  // that keeps a single value per key would lose all but one tower or perk.
  for (const auto& t : data.Towers) p.push_back({prefix + "_Towers", t});
  for (const auto& k : data.Perk) p.push_back({prefix + "_Perks", k});
  for (const auto& [hero, deaths] : data.heroDeck) {
    const std::string& name = ExtensionMethods::ToStringCached(hero);
    p.push_back({prefix + "_Heroes", name});
    // Deaths are counted by repetition: a hero who fell twice gives one "_Heroes" entry and two
    // "_Heroes_Death" entries, and one who never fell gives no death entry.
    for (int i = 0; i < deaths; ++i) p.push_back({prefix + "_Heroes_Death", name});
  }
  for (const auto& s : data.sellTowerVollum) p.push_back({prefix + "_sellTower", s});
  Log("level_" + decimal(data.level), p);
}

// ---- menus and items

void Analytics::MoreGames(std::string_view name, std::string_view pos) {
  // Here the key itself is the caller's name and the position is its value, so the set of keys
  // grows with the names passed in.
  Log("moreGames", {{std::string(name), std::string(pos)}});
}

// The mode stays an integer, unlike the levels in the battle events, which are sent as text.
void Analytics::StartMode(int64_t mode) { Log("start_mode", {{"mapId", mode}}); }
void Analytics::DropItemTrack(std::string_view itemName) { Log("drop_item", {{"item_name", std::string(itemName)}}); }
void Analytics::PickupItem(std::string_view itemName) { Log("pickup_item", {{"item_name", std::string(itemName)}}); }
void Analytics::UsedByUser(std::string_view itemName) { Log("usedByUser", {{"item_name", std::string(itemName)}}); }
void Analytics::ClickButton(std::string_view name) { Log("button_click", {{"buttonName", std::string(name)}}); }
// A separate event from ClickButton's "button_click"; the two are counted apart although they
// share the key "buttonName".
void Analytics::ButtonClicked(std::string_view buttonName) {
  Log("buttonClicked", {{"buttonName", std::string(buttonName)}});
}
void Analytics::ClickTabMenu(std::string_view name) { Log("Tab_Click", {{"TabClick", std::string(name)}}); }

void Analytics::UIAppear(std::string_view screenName, std::string_view popupName) {
  Log("ui_appear", {{"screen_name", std::string(screenName)}, {"name", std::string(popupName)}});
}

void Analytics::UnlockDoor(std::string_view doorID, int level, int star) {
  Log("UnlockDoor",
      {{"level_Unlock", decimal(level)}, {"doorID", std::string(doorID)}, {"star_Unlock", decimal(star)}});
}

void Analytics::ItemUnlocked(std::string_view itemName, std::string_view itemLevel, std::string_view itemLevelName) {
  Log("ItemUnlocked", {{"itemName", std::string(itemName)},
                       {"itemlevel", std::string(itemLevel)},
                       {"itemLevelName", std::string(itemLevelName)}});
}

void Analytics::UesBoosterType(std::string_view name, int level) {
  Log("UesBooster", {{"BoosterName", std::string(name)}, {"level_use", decimal(level)}});
}

// The caller's text becomes the event name itself, with no parameters, so every distinct text is
// an event of its own.
void Analytics::TrackingNormal(std::string_view name) { Log(name, {}); }
void Analytics::NativeApiCall() { Log("NativeApiCall", {}); }
void Analytics::NativeFailed(std::string_view naviveID) { Log("NativeFailed", {{"loadFaile", std::string(naviveID)}}); }
void Analytics::NativeClicked(std::string_view naviveID) { Log("NativeClicked", {{"Click", std::string(naviveID)}}); }
void Analytics::NativeApiSuccess(std::string_view naviveID) {
  Log("NativeApiSuccess", {{"Success", std::string(naviveID)}});
}

// ---- ads

void Analytics::ShowReward(Placement place) { Log("show_rewarded_ads", {{"show_rewarded_ads", place.text}}); }
// As in most of the ad events, the key repeats the event name and the value is the placement's
// text. These strings are what the receiver stores, so altering one starts a new series beside the
// old.
void Analytics::RewardSuccess(Placement place) {
  Log("show_rewarded_ads_sucess", {{"show_rewarded_ads_sucess", place.text}});
}
void Analytics::RewardClicked(Placement place) {
  Log("show_rewarded_ads_click", {{"show_rewarded_ads_click", place.text}});
}
void Analytics::RewardFaild(Placement place) {
  Log("show_rewarded_ads_Faild", {{"show_rewarded_ads_Faild", place.text}});
}
void Analytics::ShowIntersial(Placement place) {
  Log("show_interstitial_ads", {{"show_interstitial_ads", place.text}});
}
void Analytics::ShowIntersialSucess(Placement place) {
  Log("interstitial_ads_success", {{"interstitial_ads_success", place.text}});
}
// The key here is "placement", not the event name, so a query over the ad events has to treat this
// one separately.
void Analytics::ShowIntersialFailded(Placement place) { Log("interstitial_ads_failded", {{"placement", place.text}}); }
void Analytics::ShowIntersialAdsClick(Placement place) { RewardClicked(std::move(place)); }
void Analytics::ShowAoa(Placement place) { Log("show_aoa_ads", {{"show_aoa_ads", place.text}}); }
void Analytics::ShowAoaSucess(Placement place) { Log("show_aoa_ads_sucess", {{"show_aoa_ads_sucess", place.text}}); }
void Analytics::ShowAoaClick(Placement place) { Log("show_aoa_ads_click", {{"show_aoa_ads_click", place.text}}); }

// ---- user properties

void Analytics::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
  // A backend replaces only the file here; the log line at the end is written in either case,
  // unlike in Log.
  if (auto& b = propertyBackend()) {
    b(propertyName, propertyValue);
  } else if (keepsFile()) {
    appendLine(analytics::LocalAnalytics::PropertyLine(std::chrono::system_clock::now(), propertyName, propertyValue));
  }
  eng::log::info("User property '{}' set to '{}'.", propertyName, propertyValue);
}

void Analytics::setMaxLevel(int maxLevel) { SetUserProperty("level_max", decimal(maxLevel)); }
void Analytics::setLastLevel(int lastLevel) { SetUserProperty("level_max", decimal(lastLevel)); }
void Analytics::lastPlacement(std::string_view last_placement) { SetUserProperty("last_placement", last_placement); }
// The totals are passed on as given; the caller does the counting, and nothing is added up here.
void Analytics::totalIntertisal(int total) { SetUserProperty("total_interstitial_ads", decimal(total)); }
void Analytics::total_rewarded_ads(int total) { SetUserProperty("total_rewarded_ads", decimal(total)); }
