/*
 * Turns stage settings into finished wave files and an updated registry, held in memory until a
 * caller asks for them to be written. Generate parses the settings through ReadInput, installs the
 * enemy table through a static instance before running the chosen generators, and collects their
 * text in a Result. Differences compares that Result with the files on disk, and Write puts it
 * there. Wave text comes from one path, ToJson followed by dump, which is what makes a comparison
 * of bytes meaningful.
 */
#include "battle/authoring/WaveAssets.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"

namespace WaveAssets {
namespace {

// Times and rates are written to the thousandth (a millisecond): short
// numbers that every JSON writer prints the same way, so the tables tool
// and this one agree on the registry's bytes.
Json number(float v) {
  char buf[32];
  // The float is widened first, so 0.1f arrives as about 0.10000000149; times 1000 and rounded it
  // is 100, and divided again it is the double nearest 0.1, whose shortest text is 0.1.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::round(static_cast<double>(v) * 1000.0) / 1000.0);
  (void)ec;
  return Json(std::stod(std::string(buf, end)));
}

// Binary mode keeps line ends as stored, which the comparison in Differences relies on. An
// unreadable file gives nullopt, distinct from an empty one.
std::optional<std::string> readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<Json> readJson(const std::filesystem::path& path, std::string* error) {
  std::optional<std::string> text = readText(path);
  if (!text) {
    if (error) *error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  std::optional<Json> j = JsonParse::parse(*text);
  if (!j && error) *error = path.string() + ": not JSON";
  return j;
}

// Serves as both the file name and the record name, and Generate matches registry entries by it,
// so its two spaces must stay.
std::string stageName(int stage) { return "Data Spawn Enemy  Map " + std::to_string(stage); }

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the previous file as it was.
bool writeAtomically(const std::filesystem::path& path, const std::string& text, std::string* error) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the test because a full disk may show up only when buffered text is written
    // out; the end of the block then closes the stream before the rename.
    out.flush();
    if (!out) {
      if (error) *error = temp.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken first because the clean-up below reuses ec.
    if (error) *error = path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

Json ToJson(const DataSpawnEnemy& data) {
  Json j = Json::object();
  j["name"] = data.name;
  j["enemyDatabases"] = data.enemyDatabases;
  j["enemyDatabasesCount"] = data.enemyDatabasesCount;
  j["percent"] = data.percent;
  j["maxWave"] = data.maxWave;
  j["timeGroup"] = Json::array({number(data.timeGroup.first), number(data.timeGroup.second)});
  j["maxEnemiesInWave"] = data.maxEnemiesInWave;
  j["distanceRow"] = number(data.distanceRow);
  Json lists = Json::array();
  Json waves = Json::array();
  for (const auto& wave : data.waves) {
    Json ids = Json::array();
    std::vector<EnemyID> seen;
    Json groups = Json::array();
    for (const auto& g : wave.groups) {
      // A wave with groups of enemies A, B, A lists A and B once each but keeps all three groups.
      if (std::find(seen.begin(), seen.end(), g.enemyID) == seen.end()) {
        seen.push_back(g.enemyID);
        ids.push_back(ExtensionMethods::ToStringCached(g.enemyID));
      }
      Json group = Json::object();
      group["enemyID"] = ExtensionMethods::ToStringCached(g.enemyID);
      group["count"] = g.count;
      group["timeSpawn"] = number(g.timeSpawn);
      group["timeSpawnGroup"] = number(g.timeSpawnGroup);
      group["pathIndexNormal"] = g.pathIndexNormal;
      group["pathIndexHard"] = g.pathIndexHard;
      groups.push_back(std::move(group));
    }
    lists.push_back(Json{{"enemyIDs", std::move(ids)}});
    waves.push_back(Json{{"groups", std::move(groups)}});
  }
  j["listEnemyIDs"] = std::move(lists);
  j["waves"] = std::move(waves);
  return j;
}

std::string ToText(const DataSpawnEnemy& data) { return ToJson(data).dump(1) + "\n"; }

std::vector<StageInput> ReadInput(const Json& input, std::string_view source, std::string* error) {
  std::vector<StageInput> out;
  auto fail = [&](std::string why) {
    if (error) *error = std::string(source) + ": " + why;
    return std::vector<StageInput>{};
  };
  if (!input.is_object()) return fail("the input is not an object with \"normal\" and \"tournament\" stages");
  for (const char* mode : {"normal", "tournament"}) {
    auto it = input.find(mode);
    if (it == input.end()) continue;
    if (!it->is_array()) return fail(std::string("\"") + mode + "\" is not a list of stages");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& entry = (*it)[i];
      std::string where = std::string(source) + "." + mode + "[" + std::to_string(i) + "]";
      if (!entry.is_object() || !entry.contains("stage") || !entry["stage"].is_number_integer() ||
          entry["stage"].get<int>() < 1)
        return fail(where + " has no stage number");
      StageInput s;
      s.stage = entry["stage"].get<int>();
      s.tournament = std::string_view(mode) == "tournament";
      // Stage numbers are unique within a mode; normal 3 and tournament 3 may both exist.
      for (const StageInput& other : out)
        if (other.stage == s.stage && other.tournament == s.tournament)
          return fail(where + ": stage " + std::to_string(s.stage) + " is listed twice");
      s.generator = std::make_shared<DataSpawnEnemyAI>();
      ContentReader reader(entry, where);
      s.generator->Read(reader);
      // Set after Read, so the name derived from the stage number is the one that counts.
      s.generator->name = stageName(s.stage);
      out.push_back(std::move(s));
    }
  }
  // An input without stages is made a failure, so an empty list tells the caller that reading
  // failed.
  if (out.empty()) return fail("no stages");
  return out;
}

Result Generate(const std::filesystem::path& inputFile, const std::filesystem::path& assetDir,
                std::optional<int> onlyStage) {
  Result result;
  std::optional<Json> input = readJson(inputFile, &result.error);
  if (!input) return result;
  std::vector<StageInput> stages = ReadInput(*input, inputFile.string(), &result.error);
  if (stages.empty()) return result;
  std::optional<Json> cloud = readJson(assetDir / "CloudSettings.json", &result.error);
  if (!cloud) return result;
  std::optional<Json> registry = readJson(assetDir / "ResourcesData.json", &result.error);
  if (!registry) return result;
  if (!registry->is_object()) {
    result.error = (assetDir / "ResourcesData.json").string() + ": not an object";
    return result;
  }

  // The enemy powers come from the table the game ships.
  auto previous = std::shared_ptr<VardelCloudSetting>();
  VardelCloudSetting::SetInstance(VardelCloudSetting::FromJson(*cloud, (assetDir / "CloudSettings.json").string()));
  bool ok = true;
  for (const StageInput& s : stages) {
    // The filter looks at the number alone, so stage 3 selects both the normal and the tournament
    // entry.
    if (onlyStage && s.stage != *onlyStage) continue;
    if (!s.generator->CreatorCustom()) {
      result.error = std::string(s.tournament ? "tournament" : "normal") + " stage " + std::to_string(s.stage) +
                     ": the generator could not fill every wave";
      ok = false;
      // Leaves the loop instead of returning, so the SetInstance call after it runs on failure
      // too.
      break;
    }
    GeneratedFile file;
    file.relativePath = std::filesystem::path(s.tournament ? "Tournament" : "Normal") / (stageName(s.stage) + ".json");
    // This text is parsed again below for the registry entry, so both hold the same rounded
    // values.
    file.text = ToText(*s.generator);
    file.data = s.generator;

    // The registry keeps a copy of every stage's waves.
    Json asset = Json::parse(file.text);
    const char* list = s.tournament ? "dataSpawnEnemiesTournament" : "dataSpawnEnemiesNormal";
    Json& entries = (*registry)[list];
    // The lookup creates a missing member as null, which becomes a list here.
    if (!entries.is_array()) entries = Json::array();
    if (s.tournament) {
      // Tournament stage i is entry i - 1.
      while (entries.size() < static_cast<size_t>(s.stage)) entries.push_back(Json::object());
      // Relies on the padding above: with one entry present, stage 3 first adds two empty objects
      // and then fills index 2, so other stages keep their places.
      entries[static_cast<size_t>(s.stage - 1)] = asset;
    } else {
      // Normal stages are found by name, not position: the first match is overwritten in place and
      // an unknown name goes to the end.
      bool replaced = false;
      for (Json& e : entries)
        if (e.is_object() && e.value("name", std::string()) == asset["name"].get<std::string>()) {
          e = asset;
          replaced = true;
          break;
        }
      if (!replaced) entries.push_back(asset);
    }
    result.files.push_back(std::move(file));
  }
  VardelCloudSetting::SetInstance(previous);
  if (!ok) {
    result.files.clear();
    return result;
  }
  if (onlyStage && result.files.empty()) {
    result.error = "stage " + std::to_string(*onlyStage) + " is not in " + inputFile.string();
    return result;
  }
  result.registryText = registry->dump(1) + "\n";
  result.ok = true;
  return result;
}

std::vector<std::string> Differences(const Result& result, const std::filesystem::path& assetDir) {
  std::vector<std::string> out;
  // A file that cannot be read compares unequal to any text, so a missing one is reported as
  // different.
  for (const GeneratedFile& f : result.files)
    if (readText(assetDir / f.relativePath) != f.text) out.push_back(f.relativePath.generic_string());
  if (readText(assetDir / "ResourcesData.json") != result.registryText) out.push_back("ResourcesData.json");
  return out;
}

bool Write(const Result& result, const std::filesystem::path& assetDir, std::string* error) {
  if (!result.ok) {
    if (error) *error = result.error;
    return false;
  }
  // The registry goes last, so it is replaced only after every wave file was; a failure midway
  // leaves the files already written in place.
  for (const GeneratedFile& f : result.files) {
    std::filesystem::create_directories((assetDir / f.relativePath).parent_path());
    if (!writeAtomically(assetDir / f.relativePath, f.text, error)) return false;
  }
  return writeAtomically(assetDir / "ResourcesData.json", result.registryText, error);
}

}  // namespace WaveAssets
