#pragma once
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Analytics.h"

namespace analytics {

// The game's own analytics service: every event is kept as one JSON line in
// a file of the player's data folder,
//   {"time":"2026-12-29T22:52:52.123Z","name":"level_7","parameters":[
//     {"name":"Total_State","type":"text","value":"Total"},
//     {"name":"Total_waveEnd","type":"integer","value":10}, ...]}
// parameters in the order sent (names may repeat), and every user property as
//   {"time":"...","property":"level_max","value":"12"}.
// A folder that cannot be written costs the lines, never the game: the first
// failure for a file is logged, later ones are not.
class LocalAnalytics {
 public:
  static constexpr const char* kDefaultFile = "analytics.jsonl";

  // The file's name from the service's settings ("file"); a missing one gives
  // the default, one that is not a plain file name (a folder, "..", an
  // absolute path) is logged and gives the default.
  static std::string FileName(const nlohmann::ordered_json& settings);

  static std::string EventLine(std::chrono::system_clock::time_point time, std::string_view name,
                               const std::vector<Analytics::Parameter>& parameters);
  static std::string PropertyLine(std::chrono::system_clock::time_point time, std::string_view name,
                                  std::string_view value);
  // UTC, to the millisecond: "2026-12-29T22:52:52.123Z".
  static std::string TimeText(std::chrono::system_clock::time_point time);

  // Appends `line` and a line break to folder/fileName, the folder made when
  // missing. False (logged once per file) when it cannot be written.
  bool Append(const std::filesystem::path& folder, const std::string& fileName, const std::string& line);

 private:
  std::set<std::string> reported_;  // files whose failure was logged
};

}  // namespace analytics
