#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/DataTrackLevel.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// The game's analytics events: one operation per event, building its
// parameters and handing them to the analytics service. Event and parameter
// names are fixed (the dashboards read them). One persistent object per run.
//
// Which service receives them is a setting ("analytics" in ServiceSettings):
// "local" appends every event as one JSON line to a file in the player's data
// folder (analyticsSettings "file", default "analytics.jsonl") and writes it
// to the log; "log" writes the log only.
class Analytics : public eng::Component {
 public:
  using DataTrackLevel = ::DataTrackLevel;

  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t> value;
    bool operator==(const Parameter&) const = default;
  };
  // An ad placement; an absent one (none given, a null text, an empty
  // optional) is sent as the empty text.
  struct Placement {
    Placement() = default;
    Placement(const char* text) : text(text ? text : "") {}
    Placement(std::string_view text) : text(text) {}
    Placement(const std::string& text) : text(text) {}
    Placement(std::nullopt_t) {}
    Placement(const std::optional<std::string>& text) : text(text.value_or("")) {}
    std::string text;
  };

  // Where events and user properties go instead of the configured service
  // (tests). Unset, the configured service receives them.
  using Backend = std::function<void(std::string_view name, const std::vector<Parameter>& parameters)>;
  using PropertyBackend = std::function<void(std::string_view name, std::string_view value)>;
  static void SetBackend(Backend backend);
  static void SetPropertyBackend(PropertyBackend backend);

  static Analytics* instance() { return instance_.get(); }

  // ---- battles
  // "level_Play_Choose": "level_Start" = level, decimal text.
  static void LevelPlayStart(int level);
  // "level_passed": "level", "time_spent", "star", all decimal texts.
  static void LevelPassed(int level, int time_spent, int star);
  // "level_failed": "level_failed" = level + "_" + wave.
  static void LevelFailed(int level, std::string_view wave);
  // "level_restart": "level_restart" = level, "wave" = wave.
  static void LevelRestart(int level, std::string_view wave);
  // "level_quit": "level_quit" = level, "wave_quit" = wave.
  static void LevelQuit(int level, int wave);
  // "Item": "Perks" = the perk's name; at every perk gained in a battle.
  static void PerkTotal(std::string_view perk);

  // The end of a battle's record: the owned perks as "name_level" appended
  // to its perks (the perk manager's order), then the two summary events:
  // prefix "Total", then the name of its end state.
  static void TrackingTotalEndLevel(DataTrackLevel& data);
  // One summary event "level_<n>"; an empty state uses the end state's name.
  static void LevelDataEnd(const DataTrackLevel& data, std::string_view state);

  // ---- menus and items
  // "moreGames": one parameter named after the promoted game, its value the
  // button's place in the menu.
  static void MoreGames(std::string_view name, std::string_view pos);
  // "start_mode": "mapId" = mode (integer).
  static void StartMode(int64_t mode);
  // "drop_item" / "pickup_item" / "usedByUser": "item_name".
  static void DropItemTrack(std::string_view itemName);
  static void PickupItem(std::string_view itemName);
  static void UsedByUser(std::string_view itemName);
  // "button_click" / "buttonClicked": "buttonName".
  static void ClickButton(std::string_view name);
  static void ButtonClicked(std::string_view buttonName);
  // "Tab_Click": "TabClick".
  static void ClickTabMenu(std::string_view name);
  // "ui_appear": "screen_name", "name".
  static void UIAppear(std::string_view screenName, std::string_view popupName);
  // "UnlockDoor": "level_Unlock" (decimal), "doorID", "star_Unlock" (decimal).
  static void UnlockDoor(std::string_view doorID, int level, int star);
  // "ItemUnlocked": "itemName", "itemlevel", "itemLevelName".
  static void ItemUnlocked(std::string_view itemName, std::string_view itemLevel, std::string_view itemLevelName);
  // "UesBooster": "BoosterName", "level_use" (decimal).
  static void UesBoosterType(std::string_view name, int level);
  // An event of that name with no parameters.
  static void TrackingNormal(std::string_view name);
  // "NativeApiCall"; "NativeFailed": "loadFaile"; "NativeClicked": "Click";
  // "NativeApiSuccess": "Success".
  static void NativeApiCall();
  static void NativeFailed(std::string_view naviveID);
  static void NativeClicked(std::string_view naviveID);
  static void NativeApiSuccess(std::string_view naviveID);

  // ---- ads: each sends its placement under a parameter of the event's own
  // name, but "interstitial_ads_failded", which names it "placement".
  static void ShowReward(Placement place = {});
  static void RewardSuccess(Placement place = {});
  static void RewardClicked(Placement place = {});
  static void RewardFaild(Placement place = {});
  static void ShowIntersial(Placement place = {});
  static void ShowIntersialSucess(Placement place = {});
  static void ShowIntersialFailded(Placement place = {});
  // Sent as a rewarded click: interstitial clicks have no event of their own.
  static void ShowIntersialAdsClick(Placement place = {});
  static void ShowAoa(Placement place = {});
  static void ShowAoaSucess(Placement place = {});
  static void ShowAoaClick(Placement place = {});

  // ---- user properties: set, then logged "User property 'n' set to 'v'.".
  static void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);
  static void setMaxLevel(int maxLevel);  // "level_max"
  // Also "level_max": a last level has no property of its own.
  static void setLastLevel(int lastLevel);
  static void lastPlacement(std::string_view last_placement);  // "last_placement"
  static void totalIntertisal(int total);                       // "total_interstitial_ads"
  static void total_rewarded_ads(int total);                    // "total_rewarded_ads"

  // Kept for their callers; they send nothing.
  static void LogAdjustRevenueEvent(double value, std::string_view source, std::string_view currency) {
    (void)value, (void)source, (void)currency;
  }
  static void Tracking5Min() {}
  static void Tracking10Min() {}
  static void Tracking15Min() {}

  void awake() override;
  void onDestroy() override;

 private:
  static void Log(std::string_view name, const std::vector<Parameter>& parameters);
  static inline eng::Handle<Analytics> instance_;
};
