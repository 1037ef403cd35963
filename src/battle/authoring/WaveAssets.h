#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/authoring/DataSpawnEnemyAI.h"
#include "foundation/JsonParse.h"

// Writing generated waves as the game's wave assets, and regenerating every
// shipped stage from the committed generator input.
namespace WaveAssets {

// The asset JSON of wave data, members in the order the game's wave files
// use; times written to the millisecond. `listEnemyIDs` is rebuilt from the waves: each wave's
// enemies, once each, in order of first appearance.
Json ToJson(const DataSpawnEnemy& data);
// ToJson as file text (one-space indent, a final line feed).
std::string ToText(const DataSpawnEnemy& data);

// One stage of the generator input: a DataSpawnEnemyAI record with its
// "stage" number.
struct StageInput {
  int stage = 0;
  bool tournament = false;
  std::shared_ptr<DataSpawnEnemyAI> generator;
};

// The stages of an input file {"normal": [...], "tournament": [...]}; empty
// with `error` set when the file is unreadable or a stage is malformed.
std::vector<StageInput> ReadInput(const Json& input, std::string_view source, std::string* error);

// One generated wave file: where it goes under the asset folder and its text.
struct GeneratedFile {
  std::filesystem::path relativePath;  // "Normal/Data Spawn Enemy  Map 3.json"
  std::string text;
  std::shared_ptr<DataSpawnEnemyAI> data;
};

struct Result {
  bool ok = false;
  std::string error;
  std::vector<GeneratedFile> files;
  std::string registryText;  // ResourcesData.json with its wave lists replaced
};

// Generates every stage of `inputFile` against the enemy table of
// `assetDir`/CloudSettings.json and builds the new registry text; writes
// nothing.
Result Generate(const std::filesystem::path& inputFile, const std::filesystem::path& assetDir,
                std::optional<int> onlyStage = std::nullopt);
// The files whose committed text differs from `result` (relative paths;
// "ResourcesData.json" for the registry).
std::vector<std::string> Differences(const Result& result, const std::filesystem::path& assetDir);
// Writes the files of `result`; false with `error` on the first failure.
bool Write(const Result& result, const std::filesystem::path& assetDir, std::string* error);

}  // namespace WaveAssets
