#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Packaged data assets, loaded by name from the assets folder. A name is a
// path below the folder without its extension ("ResourcesData",
// "MapDatas/MapData1", "Normal/Data Spawn Enemy  Map 3"). Names that climb out
// of the folder (".." parts, absolute paths) are refused.
//
// A missing or malformed asset logs one clear error naming the file and gives
// an empty result; nothing here throws.
class Assets {
 public:
  explicit Assets(std::filesystem::path root = {});
  void setRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // "<root>/<name>.json", in authored key order. Empty optional on failure.
  std::optional<nlohmann::ordered_json> loadJson(std::string_view name) const;
  // "<root>/<name>" with the extension given in the name, or "<name>.txt"/".tsv"
  // when the name has none. Empty optional on failure.
  std::optional<std::string> loadText(std::string_view name) const;
  // Every "*.json" file directly in the folder (sorted by name): pairs of
  // (asset name, content). A malformed file is logged and skipped.
  std::vector<std::pair<std::string, nlohmann::ordered_json>> loadAllJson(std::string_view folder) const;
  // Every text file with the given extension (".tsv") in the folder, sorted.
  std::vector<std::pair<std::string, std::string>> loadAllText(std::string_view folder,
                                                                std::string_view extension) const;
  bool exists(std::string_view nameWithExtension) const;
  // The full path of a file below the root, or empty when the name is unsafe.
  std::filesystem::path resolve(std::string_view nameWithExtension) const;

  // The folder the game ships its assets in: "--assets DIR" when given,
  // else "assets" next to the executable, else the source tree's folder.
  static std::filesystem::path defaultRoot(const char* argv0 = nullptr);

 private:
  std::filesystem::path root_;
};

}  // namespace eng
