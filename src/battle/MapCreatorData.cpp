#include "battle/MapCreatorData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

namespace {

std::optional<eng::Vec2> readPoint(const Json& j) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
    return eng::Vec2{j[0].get<float>(), j[1].get<float>()};
  if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number())
    return eng::Vec2{j["x"].get<float>(), j["y"].get<float>()};
  return std::nullopt;
}

std::optional<GridCell> readCell(const Json& j) {
  if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer())
    return GridCell{j[0].get<int32_t>(), j[1].get<int32_t>()};
  return std::nullopt;
}

std::vector<eng::Vec2> readPoints(const Json& j, std::string_view source, std::string_view what) {
  std::vector<eng::Vec2> out;
  if (!j.is_array()) {
    eng::log::error("{}: {} is not a list of points", source, what);
    return out;
  }
  for (const Json& p : j) {
    if (auto v = readPoint(p)) out.push_back(*v);
    else eng::log::error("{}: {} has an unreadable point {}", source, what, p.dump());
  }
  return out;
}

template <class T>
void readNumber(const Json& j, std::string_view key, T& out, std::string_view source) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_number()) out = it->get<T>();
  else eng::log::error("{}: \"{}\" is not a number; using {}", source, key, out);
}

bool readKey(const std::string& text, int32_t& out) {
  try {
    size_t used = 0;
    int v = std::stoi(text, &used);
    if (used != text.size()) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void readOptionalPoint(const Json& j, std::string_view key, std::optional<eng::Vec2>& out, std::string_view source) {
  auto it = j.find(key);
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
        int32_t type = 0;
        if (!readKey(key, type)) {
          // A movement type may also be written by its name ("road", "air").
          try {
            type = static_cast<int32_t>(ExtensionMethods::ToEnum<::MovementType>(key));
          } catch (const std::exception&) {
            eng::log::error("{}: path group \"{}\" is not a movement type; skipped", source, key);
            continue;
          }
        }
        if (!list.is_array()) {
          eng::log::error("{}: path group \"{}\" is not a list; skipped", source, key);
          continue;
        }
        auto& paths = d.paths[type];
        for (const Json& p : list) {
          const Json* pos = p.is_object() && p.contains("pos") ? &p["pos"] : &p;
          PathData path;
          path.pos = readPoints(*pos, source, fmt::format("a path of group {}", key));
          paths.push_back(std::move(path));
        }
      }
    }
  }
  if (auto it = j.find("TowerSlot"); it != j.end()) d.TowerSlot = readPoints(*it, source, "\"TowerSlot\"");
  readNumber(j, "pointDistance", d.pointDistance, source);
  readNumber(j, "radius", d.radius, source);
  readNumber(j, "countLand", d.countLand, source);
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
      auto p = e.is_object() && e.contains("Point") ? readCell(e["Point"]) : std::nullopt;
      auto t = e.is_object() && e.contains("Target") ? readCell(e["Target"]) : std::nullopt;
      if (p && t) d.TowerSlot_Setup.push_back({*p, *t});
    }
  }
  if (auto it = j.find("paths_Setup"); it != j.end() && it->is_object()) {
    for (auto& [key, list] : it->items()) {
      int32_t k = 0;
      if (!readKey(key, k) || !list.is_array()) continue;
      auto& out = d.paths_Setup[k];
      for (const Json& p : list) {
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
      GridRoadConfig c;
      if (e.contains("MovementType") && e["MovementType"].is_number_integer())
        c.MovementType = static_cast<::MovementType>(e["MovementType"].get<int>());
      if (e.contains("Vollum") && e["Vollum"].is_number_integer()) c.Vollum = e["Vollum"].get<int32_t>();
      if (e.contains("IsUseY") && e["IsUseY"].is_boolean()) c.IsUseY = e["IsUseY"].get<bool>();
      d.roads_Setup.push_back(c);
    }
  }
  readOptionalPoint(j, "heroStartPoint", d.heroStartPoint, source);
  readOptionalPoint(j, "heroStartPoint1", d.heroStartPoint1, source);
  readOptionalPoint(j, "heroStartPoint2", d.heroStartPoint2, source);
  if (auto it = j.find("heroPoints"); it != j.end()) d.heroPoints = readPoints(*it, source, "\"heroPoints\"");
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
  return FromJson(*j, name);
}
