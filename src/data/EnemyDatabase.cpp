/*
 * Reads enemy definitions and wave lists from content, and prepares an enemy's stats for the
 * battle being played. Enemy_Data::Init clones the authored stats and then scales the clone by
 * stage and difficulty, leaving the definition untouched. Wave data is loaded by asset name
 * through LoadPackaged, which reads each asset once and keeps the outcome until ClearPackaged.
 * Waves are addressed by position, so a broken wave stays as an empty one, while a broken group
 * inside a wave is removed.
 */
#include "data/EnemyDatabase.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "data/GameSetup.h"
#include "engine/core/Assets.h"
#include "foundation/FoundationServices.h"

namespace {
constexpr Bounds kLivesTaken{0, 1000};
constexpr Bounds kWaveCount{0, 1000};
constexpr Bounds kEnemiesInWave{0, 100000};
constexpr Bounds kShare{0, 100};  // percent
}  // namespace

// Sets a lower limit only: a range of 0.5 becomes 0.8, and a range of 3 stays as it is.
void EnemyData::FixRange() { range = std::max(range, 0.8f); }

// The price comes from the current maxHp, so it has to be worked out again if maxHp changes. The
// clamp comes before the subtraction, which keeps prices within 25 to 190.
void EnemyData::CaculatePrice() {
  float c = std::clamp(maxHp / 5000.f, 35.f, 200.f);
  // The fraction is dropped before 10 is taken off: 187500 hit points give 37.5, then 37, then a
  // price of 27.
  price = static_cast<int>(std::trunc(c)) - 10;
}

void EnemyDatabase::Read(ContentReader& r) {
  BaseDatabase::Read(r);
  r.field("roadType", roadType)
      .field("enemyID", enemyID)
      .field("enemyName", enemyName)
      .field("enemyDescribe", enemyDescribe)
      .field("source", source)
      .field("smallIcon", smallIcon)
      .field("countLife", countLife, kLivesTaken)
      .field("boss", boss)
      .field("timeSpawn", timeSpawn, bounds::kSeconds);
  // Null when "data" is absent or not an object; the definition itself is kept, and
  // Enemy_Data::Init allows for it.
  data = ReadStats<EnemyData>(r, "data");
}

// Unlike the base Init, this clones the stats of the database record and not the data member. The
// fresh clone matters because CaculateData multiplies in place: running it twice on one copy at
// veryHard on stage 10 would raise hit points by 3.2 twice, to 10.24 times.
void Enemy_Data::Init() {
  currentData = database && database->data ? database->data->Clone() : nullptr;
  CaculateData();
}

void Enemy_Data::CaculateData() {
  // The cast also gives null when currentData is null, so missing stats end here. In modes other
  // than normal the authored numbers stay as they are.
  auto* stats = dynamic_cast<AttackData*>(currentData.get());
  if (!stats || GameSetup::gameMode != GameMode::normal) return;
  int stage = GameSetup::stageSelect();
  GameLevel level = GameSetup::gameLevel;
  auto scale = [stats](float hp, float damage) {
    stats->maxHp *= hp;
    stats->damage *= damage;
  };
  // Difficulty and stage growth multiply together. Stage 30 on hard: growth is 1 + 0.03 * 10 =
  // 1.3, so hit points rise by 1.3 * 1.3 = 1.69 and damage by 3 * 1.3 = 3.9. Up to stage 20 only
  // difficulty counts, and on normal difficulty nothing changes there.
  if (stage <= 40) {
    if (level == GameLevel::hard) scale(1.3f, 3.f);
    else if (level == GameLevel::veryHard) scale(3.2f, 2.2f);
    if (stage > 20) {
      float growth = 1 + 0.03f * static_cast<float>(stage - 20);
      scale(growth, growth);
    }
  } else {
    if (level == GameLevel::hard) scale(1.2f, 1.3f);
    else if (level == GameLevel::veryHard) scale(1.6f, 1.2f);
    // Growth is counted afresh from stage 40: 1.03 at stage 41, up to 1.6 at stage 60. Above 60
    // only the difficulty factors apply.
    if (stage <= 60) {
      float growth = 1 + 0.03f * static_cast<float>(stage - 40);
      scale(growth, growth);
    }
  }
}

// ---- Wave data

int DataSpawnEnemyPropertyCreator::GetEnemyCountInWave(EnemyID enemyID, int wave) const {
  // Waves count from 0, and a wave outside the list has no enemies. The negative check must come
  // before the cast to size_t, which would turn -1 into a huge index.
  if (wave < 0 || wave >= static_cast<int>(listEnemyIDs.size())) return 0;
  const auto& ids = listEnemyIDs[static_cast<size_t>(wave)].enemyIDs;
  // An id is listed once per enemy, so duplicates are meaningful: enemy1, enemy1, enemy4 gives 2
  // for enemy1.
  return static_cast<int>(std::count(ids.begin(), ids.end(), enemyID));
}

void DataSpawnEnemyPropertyCreator::Read(ContentReader& r) {
  r.field("name", name)
      .field("enemyDatabases", enemyDatabases)
      .field("enemyDatabasesCount", enemyDatabasesCount, kWaveCount)
      .field("percent", percent, kShare)
      .field("maxWave", maxWave, kWaveCount)
      .field("maxEnemiesInWave", maxEnemiesInWave, kEnemiesInWave)
      .field("distanceRow", distanceRow, bounds::kRange);
  // Read into a temporary list first, so that timeGroup changes only when exactly two numbers
  // arrive.
  std::vector<float> group;
  r.field("timeGroup", group, bounds::kSeconds);
  // A list that field refused leaves group empty and so also reaches the second message. In that
  // branch timeGroup keeps the value it had; an absent member keeps it without any message.
  if (group.size() == 2) timeGroup = {group[0], group[1]};
  else if (r.member("timeGroup")) eng::log::error("{}: \"timeGroup\" needs two numbers; using (2, 4)", r.source());
  listEnemyIDs.clear();
  if (const Json* lists = contentArray(r, "listEnemyIDs")) {
    for (size_t w = 0; w < lists->size(); ++w) {
      // Waves stand by position: a bad entry keeps its place, empty.
      ContentReader entry((*lists)[w], r.source() + ".listEnemyIDs[" + std::to_string(w) + "]");
      EnemyIDs ids;
      entry.field("enemyIDs", ids.enemyIDs);
      listEnemyIDs.push_back(std::move(ids));
    }
  }
}

namespace {

// Sane limits of a wave group's numbers. A timer of -1 means at once and a
// path index of -1 lets the wave loop draw the path.
constexpr double kMaxGroupCount = 1000;
constexpr double kMaxTimer = 3600;
constexpr double kMaxPathIndex = 64;

// False (logged, naming the asset and the field) when the member is there but
// is a number outside [lo, hi] or not finite; an absent or non-number member
// is left to the reader's own handling.
bool inRange(const ContentReader& r, std::string_view key, double lo, double hi) {
  // Stricter than the bounded field overload: a number out of range makes the caller drop the
  // whole group and not fall back to a default. The caller joins these checks with ||, so only the
  // first bad number of a group is logged.
  const Json* v = r.member(key);
  if (!v || !v->is_number()) return true;
  double d = v->get<double>();
  if (std::isfinite(d) && d >= lo && d <= hi) return true;
  eng::log::error("{}: \"{}\" is {}, not {}..{}; the group is left out", r.source(), key, JsonParse::dump(*v), lo, hi);
  return false;
}

}  // namespace

void DataSpawnEnemy::Read(ContentReader& r) {
  DataSpawnEnemyPropertyCreator::Read(r);
  // Emptied before the list is looked up, so a record read again without "waves" does not keep its
  // old ones.
  waves.clear();
  const Json* list = contentArray(r, "waves");
  if (!list) return;
  for (size_t w = 0; w < list->size(); ++w) {
    std::string source = r.source() + ".waves[" + std::to_string(w) + "]";
    ContentReader waveReader((*list)[w], source);
    // Reading goes on after the message: contentArray finds no groups in such an entry, and the
    // empty wave is still added, so later waves keep their numbers.
    if (!waveReader.isObject()) eng::log::error("{}: not an object; the wave is empty", source);
    Wave wave;
    if (const Json* groups = contentArray(waveReader, "groups")) {
      for (size_t g = 0; g < groups->size(); ++g) {
        ContentReader gr((*groups)[g], source + ".groups[" + std::to_string(g) + "]");
        // Groups, unlike waves, do not hold their place: a bad one is skipped and later groups
        // move up.
        if (!gr.isObject()) {
          eng::log::error("{}: not an object; left out", gr.source());
          continue;
        }
        // The numbers are checked before they are read: a group with one out of
        // range is left out (a count of millions would stall the wave, and a
        // negative one is an authoring slip).
        if (!inRange(gr, "count", 0, kMaxGroupCount) || !inRange(gr, "timeSpawn", -1, kMaxTimer) ||
            !inRange(gr, "timeSpawnGroup", -1, kMaxTimer) || !inRange(gr, "pathIndexNormal", -1, kMaxPathIndex) ||
            !inRange(gr, "pathIndexHard", -1, kMaxPathIndex))
          continue;
        // The ranges were settled above, so the unbounded field overload is enough here. An
        // enemyID that names nothing is still logged and leaves the group with its default id; the
        // group is not dropped for it.
        Wave::Group group;
        gr.field("enemyID", group.enemyID)
            .field("count", group.count)
            .field("timeSpawn", group.timeSpawn)
            .field("timeSpawnGroup", group.timeSpawnGroup)
            .field("pathIndexNormal", group.pathIndexNormal)
            .field("pathIndexHard", group.pathIndexHard);
        wave.groups.push_back(group);
      }
    }
    waves.push_back(std::move(wave));
  }
}

// The two spaces before "Map" are part of the asset name and must match it exactly; stage 7 gives
// "Normal/Data Spawn Enemy  Map 7".
std::string DataSpawnEnemy::NormalAssetName(int stage) { return "Normal/Data Spawn Enemy  Map " + std::to_string(stage); }
std::string DataSpawnEnemy::TournamentAssetName(int stage) {
  return "Tournament/Data Spawn Enemy  Map " + std::to_string(stage);
}

namespace {
// A function-local static, built on first use, so it does not depend on the order in which globals
// of different files are initialised.
std::unordered_map<std::string, std::shared_ptr<DataSpawnEnemy>>& packaged() {
  static std::unordered_map<std::string, std::shared_ptr<DataSpawnEnemy>> loaded;
  return loaded;
}
}  // namespace

// Returns the same shared record for repeated calls with one name, so a change made through one
// pointer is seen by every holder. The result is null when the asset could not be loaded or is not
// an object.
std::shared_ptr<DataSpawnEnemy> DataSpawnEnemy::LoadPackaged(const std::string& assetName) {
  auto& loaded = packaged();
  if (auto it = loaded.find(assetName); it != loaded.end()) return it->second;
  std::shared_ptr<DataSpawnEnemy> waves;
  if (std::optional<Json> asset = foundationAssets().loadJson(assetName)) {
    // The reader keeps only a reference to the JSON, so the asset has to stay alive until Read is
    // done, which this scope ensures.
    ContentReader r(*asset, assetName);
    if (r.isObject()) {
      waves = std::make_shared<DataSpawnEnemy>();
      waves->Read(r);
    } else {
      eng::log::error("{}: wave data is not an object; not used", assetName);
    }
  }
  // Null is stored too, so a failed asset is not tried or logged again on each call, only after
  // ClearPackaged.
  loaded.emplace(assetName, waves);
  return waves;
}

// Drops just the cache's own references: records still held elsewhere live on, and the next load
// of that name builds a new one.
void DataSpawnEnemy::ClearPackaged() { packaged().clear(); }
