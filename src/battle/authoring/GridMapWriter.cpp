/*
 * Converts between authored JSON and a grid layout. ReadSettings() prepares a Grid_Manager and the
 * options; once the manager has its roads and slots, from Build() or RefestData(), ToMapData()
 * writes them out without changing the grid. The output holds the layout twice: as world points,
 * and as integer cells under the `_Setup` keys, from which the creator can be restored. The small
 * helpers supply rounding, road geometry and cell parsing.
 */
#include "battle/authoring/GridMapWriter.h"

#include <cmath>

#include "battle/authoring/AuthoringJson.h"
#include "foundation/ExtensionMethods.h"

namespace GridMapWriter {
namespace {

// Rounds to three decimals in double, not float, so that 0.1f is written as 0.1 and not with the
// float's stray digits.
Json point(eng::Vec2 p) {
  auto r3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
  return Json::array({r3(p.x), r3(p.y)});
}

Json cell(GridCell c) { return Json::array({c.x, c.y}); }

// Finds the point at a share of the line's length, not of its point count. For (0,0), (10,0),
// (10,10) and 0.6 the goal is 12 of 20: the first piece uses 10, and t = 0.2 on the second gives
// (10,2). Repeated points are passed over to avoid dividing by zero, and the last point is
// returned if rounding leaves the goal just past the end.
eng::Vec2 along(const std::vector<eng::Vec2>& line, float fraction) {
  float total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += eng::Vec2::distance(line[i - 1], line[i]);
  float goal = total * fraction, walked = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    float d = eng::Vec2::distance(line[i - 1], line[i]);
    if (walked + d >= goal && d > 0) {
      float t = (goal - walked) / d;
      return {line[i - 1].x + (line[i].x - line[i - 1].x) * t, line[i - 1].y + (line[i].y - line[i - 1].y) * t};
    }
    walked += d;
  }
  return line.empty() ? eng::Vec2{} : line.back();
}

// Quads around each piece of the road, a little longer than the piece so
// that neighbours overlap at the bends.
void corridor(const std::vector<eng::Vec2>& line, float half, Json& outer) {
  for (size_t i = 1; i < line.size(); ++i) {
    eng::Vec2 a = line[i - 1], b = line[i];
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // A piece of almost no length has no usable direction, and the divisions below would blow up.
    if (length < 1e-4f) continue;
    float ux = dx / length, uy = dy / length;
    // (nx, ny) is the unit direction turned a quarter and scaled to half the width. A piece from
    // (0,0) to (2,0) with half 1 gets the corners (-0.7,1), (-0.7,-1), (2.7,-1) and (2.7,1).
    float nx = -uy * half, ny = ux * half;
    float ext = half * 0.7f;
    eng::Vec2 a2{a.x - ux * ext, a.y - uy * ext}, b2{b.x + ux * ext, b.y + uy * ext};
    outer.push_back(Json::array({point({a2.x + nx, a2.y + ny}), point({a2.x - nx, a2.y - ny}),
                                 point({b2.x - nx, b2.y - ny}), point({b2.x + nx, b2.y + ny})}));
  }
}

// The road's world points with one more point a cell beyond each end, in
// the direction the road enters and leaves.
std::vector<eng::Vec2> worldRoad(const Grid_Manager& grid, const std::vector<GridCell>& cells, bool useY) {
  std::vector<eng::Vec2> out;
  if (cells.empty()) return out;
  float step = grid.cellSize + grid.cellSpacing;
  eng::Vec2 first = grid.GetPointInWorldSpace(cells.front());
  eng::Vec2 last = grid.GetPointInWorldSpace(cells.back());
  // Roads run from the top row down or from the right column to the left, hence plus a step before
  // the first cell and minus one after the last. With origin 0, size 1 and spacing 0.1, a road
  // from column 9 to 0 has centres from x 10.4 to 0.5, and its ends move to 11.5 and -0.6.
  out.push_back(useY ? eng::Vec2{first.x, first.y + step} : eng::Vec2{first.x + step, first.y});
  for (GridCell c : cells) out.push_back(grid.GetPointInWorldSpace(c));
  out.push_back(useY ? eng::Vec2{last.x, last.y - step} : eng::Vec2{last.x - step, last.y});
  return out;
}

// Appends to `out`; when a bad entry ends the read, the cells before it stay there.
bool readCells(const Json& j, std::vector<GridCell>& out) {
  if (!j.is_array()) return false;
  for (const Json& c : j) {
    if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer()) return false;
    out.push_back({c[0].get<int32_t>(), c[1].get<int32_t>()});
  }
  return true;
}

}  // namespace

Json ToMapData(const Grid_Manager& grid, const Options& options) {
  Json paths = Json::object();
  Json outer = Json::array();
  std::vector<eng::Vec2> firstRoad;
  Json airs = Json::array();
  // Which generator made each road: the settings in order, skipping air.
  std::vector<bool> madeWithY;
  // Skips and repeats settings just as Grid_Manager::Build() does; a change to either loop has to
  // be made in both.
  for (const auto& setting : grid.roads) {
    if (setting.MovementType == MovementType::air || setting.Vollum < 1) continue;
    for (int i = 0; i < setting.Vollum; ++i) madeWithY.push_back(setting.IsUseY);
  }
  size_t roadIndex = 0;
  for (const auto& [type, list] : grid.paths) {
    Json& group = paths[std::to_string(type)];
    for (const PathDataInt& road : list) {
      bool useY = roadIndex < madeWithY.size() ? madeWithY[roadIndex] : false;
      ++roadIndex;
      std::vector<eng::Vec2> line = worldRoad(grid, road.pos, useY);
      Json pos = Json::array();
      for (eng::Vec2 p : line) pos.push_back(point(p));
      group.push_back(Json{{"pos", std::move(pos)}});
      // Air roads are written as paths but add nothing to the corridor, the hero points or the
      // straight air paths.
      if (type == static_cast<int32_t>(MovementType::air)) continue;
      corridor(line, options.roadHalfWidth, outer);
      if (firstRoad.empty()) firstRoad = line;
      // The ends are the extended ones, outside the grid; a road without cells gives an empty
      // line, whose front and back must not be read.
      if (options.airPaths && line.size() >= 2) {
        eng::Vec2 a = line.front(), b = line.back();
        airs.push_back(Json{{"pos", Json::array({point(a), point({(a.x + b.x) / 2, (a.y + b.y) / 2}), point(b)})}});
      }
    }
  }
  // Replaces an air group copied from the grid, if there was one.
  if (options.airPaths && !airs.empty()) paths[std::to_string(static_cast<int32_t>(MovementType::air))] = airs;

  Json slots = Json::array();
  for (eng::Vec2 p : grid.cacheObjs) slots.push_back(point(p));

  Json j = Json::object();
  j["MapType"] = ExtensionMethods::ToStringCached(options.MapType);
  j["paths"] = std::move(paths);
  j["TowerSlot"] = std::move(slots);
  j["pointDistance"] = options.pointDistance;
  j["radius"] = options.radius;
  j["countLand"] = options.countLand;
  // Without a ground road there is no line to measure along, so the hero keys are left out. On a
  // road of length 20 the hero starts at 14.4, between the second and third hero points at 13.6
  // and 15.2.
  if (!firstRoad.empty()) {
    j["heroStartPoint"] = point(along(firstRoad, 0.72f));
    j["heroPoints"] = Json::array({point(along(firstRoad, 0.6f)), point(along(firstRoad, 0.68f)), point(along(firstRoad, 0.76f))});
  }
  j["walkable"] = Json{{"outer", std::move(outer)}};
  // Entry i belongs to entry i of "TowerSlot", since SpawnObjects() makes one marker per slot in
  // order.
  Json slotCells = Json::array();
  for (const AdjacentData& a : grid.TowerSlot) slotCells.push_back(Json{{"Point", cell(a.Point)}, {"Target", cell(a.Target)}});
  j["TowerSlot_Setup"] = std::move(slotCells);
  Json setup = Json::object();
  // The plain cells, without the two added end points; those are worked out again at each export.
  for (const auto& [type, list] : grid.paths) {
    Json& group = setup[std::to_string(type)];
    for (const PathDataInt& road : list) {
      Json pos = Json::array();
      for (GridCell c : road.pos) pos.push_back(cell(c));
      group.push_back(Json{{"pos", std::move(pos)}});
    }
  }
  j["paths_Setup"] = std::move(setup);
  Json roads = Json::array();
  for (const auto& r : grid.roads)
    roads.push_back(Json{{"MovementType", static_cast<int32_t>(r.MovementType)}, {"Vollum", r.Vollum}, {"IsUseY", r.IsUseY}});
  j["roads_Setup"] = std::move(roads);
  return j;
}

// Expects a fresh grid: blocked cells and roads are added to the lists already there, and values
// are stored as they are read, so a false return can leave `grid` and `options` partly filled.
// `error` may be null.
bool ReadSettings(const Json& j, Grid_Manager& grid, Options& options, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!j.is_object()) return fail("the settings are not an object");
  ContentReader r(j, "grid settings");
  // readPair() needs a pair, so the position goes through a temporary that starts at the current
  // value and survives an absent key.
  std::pair<float, float> origin{grid.position.x, grid.position.y};
  std::string theme = ExtensionMethods::ToStringCached(options.MapType);
  r.field("gridWidth", grid.gridWidth)
      .field("gridHeight", grid.gridHeight)
      .field("cellSize", grid.cellSize)
      .field("cellSpacing", grid.cellSpacing)
      .field("restrictTowerXMin", grid.restrictTowerXMin)
      .field("restrictTowerXMax", grid.restrictTowerXMax)
      .field("restrictTowerYMin", grid.restrictTowerYMin)
      .field("restrictTowerYMax", grid.restrictTowerYMax)
      .field("SpaceGapX", grid.SpaceGapX)
      .field("SpaceGapY", grid.SpaceGapY)
      .field("MapType", theme)
      .field("airPaths", options.airPaths)
      .field("pointDistance", options.pointDistance)
      .field("radius", options.radius)
      .field("countLand", options.countLand)
      .field("roadHalfWidth", options.roadHalfWidth);
  readPair(r, "position", origin);
  readPair(r, "TowerVollum", grid.TowerVollum);
  // Checked before the generators clamp their rectangles, which needs at least one cell to clamp
  // into.
  if (grid.gridWidth < 1 || grid.gridHeight < 1) return fail("the grid needs at least one cell");
  grid.position = {origin.first, origin.second};
  try {
    // The theme is read as text and converted here, so an unknown name fails the whole read with a
    // message.
    options.MapType = ExtensionMethods::ToEnum<::MapType>(theme);
  } catch (const std::exception&) {
    return fail("\"MapType\" " + theme + " is no map theme");
  }
  if (const Json* blocks = r.member("CellBlocks"))
    if (!readCells(*blocks, grid.CellBlocks)) return fail("\"CellBlocks\" is not a list of [x, y] cells");
  if (const Json* roads = r.member("roads")) {
    if (!roads->is_array()) return fail("\"roads\" is not a list");
    for (const Json& e : *roads) {
      Grid_Manager::DataConfig c;
      ContentReader rr(e, "grid settings.roads");
      rr.field("MovementType", c.MovementType).field("Vollum", c.Vollum).field("IsUseY", c.IsUseY);
      grid.roads.push_back(c);
    }
  }
  // The generators hold their own copies of the cell measures for GetPathInWorldSpace(), so these
  // are copied after the grid's values are final.
  for (auto [key, gen] : {std::pair{"DataX", &grid.DataX}, std::pair{"DataY", &grid.DataY}}) {
    gen->cellSize = grid.cellSize;
    gen->cellSpacing = grid.cellSpacing;
    gen->position = grid.position;
    if (const Json* g = r.member(key)) {
      ContentReader gr(*g, std::string("grid settings.") + key);
      gr.field("minPathLength", gen->minPathLength)
          .field("maxPathLength", gen->maxPathLength)
          .field("restrictXMin", gen->restrictXMin)
          .field("restrictXMax", gen->restrictXMax)
          .field("restrictYMin", gen->restrictYMin)
          .field("restrictYMax", gen->restrictYMax)
          .field("maxAttempts", gen->maxAttempts);
    }
    // Runs even without a "DataX" or "DataY" entry, because the default limits may exceed a small
    // grid: on one 8 cells wide, restrictXMax 9 becomes 7.
    gen->Start();
  }
  uint64_t seed = 1;
  r.field("seed", seed);
  // One source feeds both generators and the slot draw, so the seed governs the whole layout.
  grid.random().setSeed(seed);
  return true;
}

}  // namespace GridMapWriter
