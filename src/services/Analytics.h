#pragma once
#include <cstdint>
#include <functional>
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
class Analytics : public eng::Component {
 public:
  using DataTrackLevel = ::DataTrackLevel;

  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t> value;
    bool operator==(const Parameter&) const = default;
  };
  // Where events go: the platform's analytics service. Unset, events are
  // written to the engine log.
  using Backend = std::function<void(std::string_view name, const std::vector<Parameter>& parameters)>;
  static void SetBackend(Backend backend);

  static Analytics* instance() { return instance_.get(); }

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

  // The two end-of-battle events of a battle record: prefix "Total", then the
  // name of its end state.
  static void TrackingTotalEndLevel(DataTrackLevel& data);
  // One summary event "level_<n>"; an empty state uses the end state's name.
  static void LevelDataEnd(const DataTrackLevel& data, std::string_view state);

  // "moreGames": one parameter named after the promoted game, its value the
  // button's place in the menu.
  static void MoreGames(std::string_view name, std::string_view pos);

  void awake() override;
  void onDestroy() override;

 private:
  static void Log(std::string_view name, const std::vector<Parameter>& parameters);
  static inline eng::Handle<Analytics> instance_;
};
