/*
 * Builds a map layout: roads first, then build slots beside them, then a world position for each
 * slot's marker. Build() draws a new layout through the two generators, while RefestData()
 * restores a stored one without random draws; both end in SpawnObjects(). `roadPathCells` joins
 * the cells of every road and must be complete before GetAdjacentCells() runs, or slots could land
 * on a road.
 */
#include "battle/authoring/Grid_Manager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// Slot draws give up after this many (the draw takes a candidate each time,
// so it only matters for a huge slot count).
constexpr int kMaxSlotDraws = 151;

}  // namespace

// Gives the cell's centre, with spacing between cells but not before the first: for origin 0, size
// 1 and spacing 0.1, cell (2,0) lies at (2.7, 0.5).
eng::Vec2 GridCellToWorld(eng::Vec2 origin, float cellSize, float cellSpacing, GridCell c) {
  float step = cellSize + cellSpacing;
  return {origin.x + step * static_cast<float>(c.x) + cellSize / 2, origin.y + step * static_cast<float>(c.y) + cellSize / 2};
}

Grid_Manager::Grid_Manager() {
  // The generators keep a plain pointer to this object, so it must stay at its address while they
  // are in use.
  DataX.Grid_Manager = this;
  DataY.Grid_Manager = this;
  DataY.useYAxis = true;
}

bool Grid_Manager::IsBlocked(GridCell c) const { return std::find(CellBlocks.begin(), CellBlocks.end(), c) != CellBlocks.end(); }

eng::Vec2 Grid_Manager::GetPointInWorldSpace(GridCell gridPoint) const {
  return GridCellToWorld(position, cellSize, cellSpacing, gridPoint);
}

std::vector<GridCell> Grid_Manager::GetUniqueVectors(const std::vector<GridCell>& cells) {
  std::vector<GridCell> out;
  for (GridCell c : cells)
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

eng::Vec2 Grid_Manager::CalculatePoint(eng::Vec2 pointA, eng::Vec2 pointB, float percent) {
  float t = std::clamp(percent / 100.f, 0.f, 1.f);
  return {pointA.x + (pointB.x - pointA.x) * t, pointA.y + (pointB.y - pointA.y) * t};
}

bool Grid_Manager::Build() {
  paths.clear();
  roadPathCells.clear();
  TowerSlot.clear();
  cacheObjs.clear();
  for (const DataConfig& setting : roads) {
    if (setting.MovementType == MovementType::air || setting.Vollum < 1) continue;
    Grid_CreatorMap& generator = setting.IsUseY ? DataY : DataX;
    for (int i = 0; i < setting.Vollum; ++i) {
      const std::vector<GridCell>& road = generator.GeneratePath();
      // One failed road ends the build: earlier roads stay in `paths`, but there are no slots or
      // markers.
      if (road.empty()) return false;
      paths[static_cast<int32_t>(setting.MovementType)].push_back(PathDataInt{road});
      roadPathCells.insert(roadPathCells.end(), road.begin(), road.end());
    }
  }
  TowerSlot = GetAdjacentCells();
  SpawnObjects();
  return true;
}

void Grid_Manager::RefestData(const MapCreatorData& data) {
  roads = data.roads_Setup;
  paths = data.paths_Setup;
  // Not stored in the map data, so it is derived again from the roads.
  roadPathCells.clear();
  for (const auto& [type, list] : paths)
    for (const PathDataInt& road : list) roadPathCells.insert(roadPathCells.end(), road.pos.begin(), road.pos.end());
  TowerSlot = data.TowerSlot_Setup;
  SpawnObjects();
}

std::vector<AdjacentData> Grid_Manager::GetAdjacentCells() {
  auto isRoad = [this](GridCell c) { return std::find(roadPathCells.begin(), roadPathCells.end(), c) != roadPathCells.end(); };
  std::vector<AdjacentData> candidates;
  static constexpr GridCell kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  for (GridCell r : GetUniqueVectors(roadPathCells)) {
    for (GridCell d : kDirections) {
      GridCell n{r.x + d.x, r.y + d.y};
      if (isRoad(n)) continue;
      // A cell beside several road cells becomes one candidate, with the first of them as its
      // Target.
      if (std::any_of(candidates.begin(), candidates.end(), [n](const AdjacentData& a) { return a.Point == n; })) continue;
      // Both limits are exclusive: 0 and 9 admit 1 to 8.
      if (!(restrictTowerXMin < n.x && n.x < restrictTowerXMax && restrictTowerYMin < n.y && n.y < restrictTowerYMax))
        continue;
      candidates.push_back({n, r});
    }
  }
  int k = random_.range(TowerVollum.first, TowerVollum.second);
  std::vector<AdjacentData> slots;
  for (int draws = 0; !candidates.empty() && static_cast<int>(slots.size()) < k; ++draws) {
    if (draws >= kMaxSlotDraws) {
      eng::log::error("Break While!");
      break;
    }
    size_t i = static_cast<size_t>(random_.range(0, static_cast<int>(candidates.size())));
    slots.push_back(candidates[i]);
    // Taking the chosen candidate out prevents duplicate slots; if there are fewer candidates than
    // `k`, they are all used.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return slots;
}

void Grid_Manager::SpawnObjects() {
  cacheObjs.clear();
  for (const AdjacentData& slot : TowerSlot) {
    eng::Vec2 p = GetPointInWorldSpace(slot.Point);
    eng::Vec2 r = GetPointInWorldSpace(slot.Target);
    // Cells in one row get exactly equal y values from the same formula, so == is reliable here.
    // The gap is a percentage of the way from road to slot: 50 puts the marker halfway, and 100 or
    // more on the slot's centre.
    float gap = p.y == r.y ? SpaceGapY : SpaceGapX;
    cacheObjs.push_back(CalculatePoint(r, p, gap));
  }
}
