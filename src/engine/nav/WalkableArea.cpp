/*
 * Turns the JSON of a map into a WalkableArea, logging whatever it has to drop. The entry point
 * finds the object that holds "outer", reads the outer polygons and the holes through one shared
 * list reader, then pairs area types with the outer polygons that were kept.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace eng {

namespace {

// Maps are tens of units across; a point past this is an authoring fault.
constexpr double kMaxWalkableCoordinate = 100000.0;

// A list of [x, y] points; false (with the reason) when it is not one.
bool readPolygon(const nlohmann::json& j, std::vector<Vec2>& out, std::string& why) {
  // On failure `out` may hold the points read so far, so the caller uses it only after a true
  // result.
  out.clear();
  if (!j.is_array()) {
    why = "is not a list of points";
    return false;
  }
  for (const auto& p : j) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      why = "has a point that is not [x, y]";
      return false;
    }
    // Read as doubles: a value past the float range must not be cast.
    const double x = p[0].get<double>(), y = p[1].get<double>();
    // NaN needs this test of its own: it compares false with the limit below and would get past
    // it.
    if (!std::isfinite(x) || !std::isfinite(y)) {
      why = "has a point that is not finite";
      return false;
    }
    if (std::fabs(x) > kMaxWalkableCoordinate || std::fabs(y) > kMaxWalkableCoordinate) {
      why = "has a point past +-" + std::to_string(static_cast<long>(kMaxWalkableCoordinate));
      return false;
    }
    out.push_back(Vec2{static_cast<float>(x), static_cast<float>(y)});
  }
  if (out.size() < 3) {
    why = "has fewer than 3 points";
    return false;
  }
  return true;
}

// `kept`, when given, receives the list index of each accepted polygon, so the k-th polygon kept
// came from list[kept[k]].
void readList(const nlohmann::json& w, const char* key, std::vector<std::vector<Vec2>>& into,
              std::vector<int>* kept, std::string_view source) {
  if (!w.contains(key)) return;
  const auto& list = w[key];
  if (!list.is_array()) {
    log::error("{}: walkable \"{}\" is not a list of polygons; ignored", source, key);
    return;
  }
  std::vector<Vec2> poly;
  std::string why;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!readPolygon(list[i], poly, why)) {
      log::error("{}: walkable \"{}\" polygon {} {}; skipped", source, key, i, why);
      continue;
    }
    into.push_back(poly);
    if (kept) kept->push_back(static_cast<int>(i));
  }
}

}  // namespace

WalkableArea readWalkableArea(const nlohmann::json& data, std::string_view source) {
  WalkableArea area;
  const nlohmann::json* w = &data;
  if (data.is_object() && data.contains("walkable")) w = &data["walkable"];
  if (!w->is_object() || !w->contains("outer")) {
    log::error("{}: no walkable area (\"walkable\": {{\"outer\": [...]}}); the map has no navigation", source);
    return area;
  }
  // Skipping a polygon must not shift the area types of those after it. With the second of three
  // polygons malformed, kept is {0, 2}, and "areas" [1, 2, 3] gives {1, 3}.
  std::vector<int> kept;
  readList(*w, "outer", area.outer, &kept, source);
  readList(*w, "holes", area.holes, nullptr, source);
  if (w->contains("areas")) {
    const auto& areas = (*w)["areas"];
    if (!areas.is_array()) log::error("{}: walkable \"areas\" is not a list; every area is 0", source);
    for (int i : kept) {
      int a = 0;
      // An index past the end of a short list gives 0 without a log line.
      if (areas.is_array() && static_cast<size_t>(i) < areas.size()) {
        const auto& v = areas[static_cast<size_t>(i)];
        // 2.0 is stored as a floating-point number and so is refused here.
        if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < kNavAreaCount) {
          a = v.get<int>();
        } else {
          log::error("{}: walkable area type of polygon {} is not a whole number 0..{}; using 0", source, i,
                     kNavAreaCount - 1);
        }
      }
      area.areas.push_back(a);
    }
  }
  if (area.outer.empty()) log::error("{}: the walkable area has no usable polygon", source);
  return area;
}

}  // namespace eng
