/*
 * Turns a stage's JSON layout into a MapCreatorData. Load builds the asset name, fetches the JSON
 * and hands it to FromJson, which starts from a default object and overwrites just what passes the
 * small readers in the unnamed namespace. A bad value costs its own member, point or entry rather
 * than the whole map; FromJson returns nothing when the root is not an object. The source text
 * goes along with the calls to name the asset in log lines.
 */
#include "battle/MapCreatorData.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

namespace {

// Map coordinates stay well inside this (maps are tens of units across); past
// it a point is refused before it reaches lanes, slots or the navigation grid.
constexpr double kMaxCoordinate = 100000.0;
// Grid creator cells, likewise.
constexpr int64_t kMaxCell = 100000;
// Lane count of a path: a few lanes each side of the centre line.
constexpr int64_t kMaxLanes = 32;

// A coordinate: finite and inside the map range; read as a double first, so a
// value past the float range is never cast.
std::optional<float> readCoordinate(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<eng::Vec2> readPoint(const Json& j) {
  const Json* x = nullptr;
  const Json* y = nullptr;
  // Accepts [x, y] or {"x": .., "y": ..}. The keys are tested before they are indexed, because
  // operator[] on a const JSON object needs a key that exists. An array of three numbers is
  // refused, while further members of an object are ignored.
  if (j.is_array() && j.size() == 2) {
    x = &j[0];
    y = &j[1];
  } else if (j.is_object() && j.contains("x") && j.contains("y")) {
    x = &j["x"];
    y = &j["y"];
  } else {
    return std::nullopt;
  }
  auto vx = readCoordinate(*x), vy = readCoordinate(*y);
  // One bad coordinate refuses the whole point, so no point is built from half its data.
  if (!vx || !vy) return std::nullopt;
  return eng::Vec2{*vx, *vy};
}

std::optional<int32_t> readWhole(const Json& j, int64_t lo, int64_t hi) {
  // The parser stores non-negative integers as unsigned, so this branch compares them as uint64_t
  // and a huge value cannot turn negative on the way. It tests the upper bound alone, which relies
  // on callers passing a lo of zero or less. A number written as 3.0 is a float and is refused
  // below.
  if (j.is_number_unsigned()) {
    uint64_t v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(hi)) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  if (!j.is_number_integer()) return std::nullopt;
  int64_t v = j.get<int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return static_cast<int32_t>(v);
}

std::optional<GridCell> readCell(const Json& j) {
  // Cells are whole numbers: [3, -2] is read, [3.5, 2] is refused. Nothing is logged here, so
  // reporting is left to the caller.
  if (!j.is_array() || j.size() != 2) return std::nullopt;
  auto x = readWhole(j[0], -kMaxCell, kMaxCell), y = readWhole(j[1], -kMaxCell, kMaxCell);
  if (!x || !y) return std::nullopt;
  return GridCell{*x, *y};
}

std::vector<eng::Vec2> readPoints(const Json& j, std::string_view source, std::string_view what) {
  std::vector<eng::Vec2> out;
  if (!j.is_array()) {
    eng::log::error("{}: {} is not a list of points", source, what);
    return out;
  }
  // One line per list, however many points are bad.
  size_t bad = 0;
  std::string first;
  // Good points keep their order and bad ones are dropped, so a point's index in the result can be
  // lower than in the JSON. The first bad one is kept as text, cut to 80 characters, for the
  // single log line below.
  for (const Json& p : j) {
    if (auto v = readPoint(p)) {
      out.push_back(*v);
    } else if (bad++ == 0) {
      first = p.dump();
      if (first.size() > 80) first = first.substr(0, 80) + "...";
    }
  }
  if (bad)
    eng::log::error("{}: {} has {} unreadable point{} (not finite, or past +-{}), first {}; skipped", source, what,
                    bad, bad == 1 ? "" : "s", kMaxCoordinate, first);
  return out;
}

// A setting read only when it is a number in [lo, hi] (a whole one for an
// integer setting); anything else is logged and the default kept.
template <class T>
void readNumber(const Json& j, std::string_view key, T& out, double lo, double hi, std::string_view source) {
  auto it = j.find(key);
  // An absent key is normal and leaves the default without a log line.
  if (it == j.end()) return;
  if (!it->is_number()) {
    eng::log::error("{}: \"{}\" is not a number; using {}", source, key, out);
    return;
  }
  double v = it->get<double>();
  // For an integer setting 4.0 counts as not whole, since JSON stores it as a float. The range
  // test comes before the cast, so the cast below gets a value the caller's bounds allow: a
  // countLand of 33 is logged and stays 4.
  bool whole = !std::is_integral_v<T> || it->is_number_integer();
  if (!whole || !std::isfinite(v) || v < lo || v > hi) {
    eng::log::error("{}: \"{}\" is {}, not {}{}..{}; using {}", source, key, it->dump(),
                    std::is_integral_v<T> ? "a whole number " : "", lo, hi, out);
    return;
  }
  out = static_cast<T>(v);
}

bool isMovementType(int64_t v) {
  // The range test must come before the cast to 32 bits: 4294967296 would otherwise wrap to 0 and
  // could pass as a real type. The name lookup then refuses numbers that no enum member has.
  return v >= INT32_MIN && v <= INT32_MAX &&
         enum_detail::EnumNames<::MovementType>::get().nameOf(static_cast<int32_t>(v)) != nullptr;
}

// A movement type written as its number or its name; nothing for a value no
// movement type has.
std::optional<::MovementType> readMovementType(const Json& j) {
  if (j.is_number_integer() && isMovementType(j.get<int64_t>())) return static_cast<::MovementType>(j.get<int64_t>());
  if (j.is_string()) {
    std::optional<::MovementType> named = enum_detail::tryParse<::MovementType>(j.get_ref<const std::string&>());
    // The parsed value goes through the same name check as a plain number, so both spellings
    // accept the same set of types.
    if (named && isMovementType(static_cast<int32_t>(*named))) return named;
  }
  return std::nullopt;
}

bool readKey(const std::string& text, int32_t& out) {
  try {
    size_t used = 0;
    int v = std::stoi(text, &used);
    // stoi stops at the first character it cannot use, so "12a" gives 12 with used at 2 of 3
    // characters and is refused here. Empty text and numbers past the int range throw and also end
    // as false. On failure out is left untouched.
    if (used != text.size()) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void readOptionalPoint(const Json& j, std::string_view key, std::optional<eng::Vec2>& out, std::string_view source) {
  auto it = j.find(key);
  // An absent key and an explicit null both mean that the map has no such point, so neither is
  // logged.
  if (it == j.end() || it->is_null()) return;
  if (auto v = readPoint(*it)) out = v;
  else eng::log::error("{}: \"{}\" is not a point", source, key);
}

}  // namespace

std::string MapCreatorData::AssetName(int stage) { return fmt::format("MapDatas/MapData{}", stage); }

std::optional<MapCreatorData> MapCreatorData::FromJson(const Json& j, std::string_view source) {
  if (!j.is_object()) {
    eng::log::error("{}: map data is not an object", source);
    return std::nullopt;
  }
  MapCreatorData d;
  if (auto it = j.find("paths"); it != j.end()) {
    if (!it->is_object()) {
      eng::log::error("{}: \"paths\" is not an object of movement types", source);
    } else {
      for (auto& [key, list] : it->items()) {
        // A movement type's number, or its name ("road", "air").
        std::optional<::MovementType> kind = readMovementType(Json(key));
        if (!kind) {
          eng::log::error("{}: path group \"{}\" is not a movement type; skipped", source, key);
          continue;
        }
        // Group keys are strings, so the string branch of readMovementType decides them. Later
        // code looks paths up by the enum's number, whichever spelling was used.
        const int32_t type = static_cast<int32_t>(*kind);
        if (!list.is_array()) {
          eng::log::error("{}: path group \"{}\" is not a list; skipped", source, key);
          continue;
        }
        // Two group keys that resolve to the same type append to one list instead of the later one
        // replacing the earlier.
        auto& paths = d.paths[type];
        for (const Json& p : list) {
          // A path may be {"pos": [[0, 1], [2, 3]]} or the bare list [[0, 1], [2, 3]]; both give
          // the same two points.
          const Json* pos = p.is_object() && p.contains("pos") ? &p["pos"] : &p;
          PathData path;
          path.pos = readPoints(*pos, source, fmt::format("a path of group {}", key));
          // The path is added even when none of its points could be read, so the later paths of
          // the group keep their positions in the list. Users of paths must therefore cope with an
          // empty pos.
          paths.push_back(std::move(path));
        }
      }
    }
  }
  if (auto it = j.find("TowerSlot"); it != j.end()) d.TowerSlot = readPoints(*it, source, "\"TowerSlot\"");
  readNumber(j, "pointDistance", d.pointDistance, 0.0, 1000.0, source);
  readNumber(j, "radius", d.radius, 0.0, 1000.0, source);
  readNumber(j, "countLand", d.countLand, 1.0, static_cast<double>(kMaxLanes), source);
  if (auto it = j.find("MapType"); it != j.end()) {
    if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 3) {
      d.MapType = static_cast<::MapType>(it->get<int>());
    } else if (it->is_string()) {
      try {
        d.MapType = ExtensionMethods::ToEnum<::MapType>(it->get<std::string>());
      } catch (const std::exception&) {
        eng::log::error("{}: unknown \"MapType\" {}; using Grass", source, it->dump());
      }
    } else {
      eng::log::error("{}: unknown \"MapType\" {}; using Grass", source, it->dump());
    }
  }
  if (auto it = j.find("TowerSlot_Setup"); it != j.end() && it->is_array()) {
    for (const Json& e : *it) {
      // Point and Target are useful just as a pair, so an entry with one unreadable cell is
      // dropped whole.
      auto p = e.is_object() && e.contains("Point") ? readCell(e["Point"]) : std::nullopt;
      auto t = e.is_object() && e.contains("Target") ? readCell(e["Target"]) : std::nullopt;
      if (p && t) d.TowerSlot_Setup.push_back({*p, *t});
      else eng::log::error("{}: a \"TowerSlot_Setup\" entry has no Point and Target cells within +-{}; skipped", source, kMaxCell);
    }
  }
  if (auto it = j.find("paths_Setup"); it != j.end() && it->is_object()) {
    for (auto& [key, list] : it->items()) {
      int32_t k = 0;
      // Unlike the groups in "paths", these keys must be plain integers; a name such as "road" is
      // skipped without a log line, as is a group that is not a list.
      if (!readKey(key, k) || !list.is_array()) continue;
      auto& out = d.paths_Setup[k];
      for (const Json& p : list) {
        // Unreadable cells are left out one by one, and a path with none left is still added,
        // empty.
        PathDataInt path;
        if (p.is_object() && p.contains("pos") && p["pos"].is_array())
          for (const Json& c : p["pos"])
            if (auto cell = readCell(c)) path.pos.push_back(*cell);
        out.push_back(std::move(path));
      }
    }
  }
  if (auto it = j.find("roads_Setup"); it != j.end() && it->is_array()) {
    for (const Json& e : *it) {
      if (!e.is_object()) continue;
      // Starts from the defaults (road, 1, false), so a setting with a bad field is still added
      // and loses that field alone.
      GridRoadConfig c;
      if (e.contains("MovementType")) {
        if (auto type = readMovementType(e["MovementType"])) c.MovementType = *type;
        else eng::log::error("{}: a road setting's \"MovementType\" {} is no movement type; using road", source,
                             e["MovementType"].dump());
      }
      if (e.contains("Vollum")) {
        if (auto v = readWhole(e["Vollum"], 0, 1000)) c.Vollum = *v;
        else eng::log::error("{}: a road setting's \"Vollum\" {} is not 0..1000; using 1", source, e["Vollum"].dump());
      }
      if (e.contains("IsUseY") && e["IsUseY"].is_boolean()) c.IsUseY = e["IsUseY"].get<bool>();
      d.roads_Setup.push_back(c);
    }
  }
  readOptionalPoint(j, "heroStartPoint", d.heroStartPoint, source);
  readOptionalPoint(j, "heroStartPoint1", d.heroStartPoint1, source);
  readOptionalPoint(j, "heroStartPoint2", d.heroStartPoint2, source);
  if (auto it = j.find("heroPoints"); it != j.end()) d.heroPoints = readPoints(*it, source, "\"heroPoints\"");
  // The value is written out and parsed again because readWalkableArea is handed an
  // nlohmann::json. Without the key, walkable stays as default-constructed.
  if (j.contains("walkable")) d.walkable = eng::readWalkableArea(nlohmann::json::parse(j["walkable"].dump()), source);
  return d;
}

std::optional<MapCreatorData> MapCreatorData::Load(int stage) {
  std::string name = AssetName(stage);
  std::optional<Json> j = eng::assets().loadJson(name);
  if (!j) {
    eng::log::error("Map data \"{}\" for stage {} is missing or unreadable", name, stage);
    return std::nullopt;
  }
  // The asset name doubles as the source in the log lines. The result is also empty when the asset
  // loads but its root is not an object.
  return FromJson(*j, name);
}
