#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/MapCreatorData.h"
#include "battle/authoring/Grid_CreatorMap.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/Dictionary.h"

// The grid map creator: a grid of square cells, the road settings, the tower
// area and the current layout (roads by movement type and the tower slots
// beside them). Air roads are not generated: the step that writes a layout
// into map data adds the fliers' paths.
class Grid_Manager {
 public:
  using DataConfig = GridRoadConfig;

  int32_t ID_Map = 2;
  int32_t gridWidth = 10, gridHeight = 10;
  int32_t restrictTowerXMin = 0, restrictTowerXMax = 9, restrictTowerYMin = 0, restrictTowerYMax = 9;
  std::pair<int32_t, int32_t> TowerVollum{3, 4};  // y excluded
  Dictionary<int32_t, std::vector<PathDataInt>> paths;  // by MovementType value
  std::vector<GridCell> CellBlocks;
  std::vector<GridCell> roadPathCells;  // every road's cells, roads in order
  std::vector<AdjacentData> TowerSlot;
  Grid_CreatorMap DataX, DataY;
  std::vector<DataConfig> roads;
  float cellSize = 1, cellSizeDebug = 1, cellSpacing = 0.1f;
  eng::Vec2 position;  // world position of cell (0, 0)'s corner
  float SpaceGapX = 50, SpaceGapY = 50;  // percent of the way from the road cell to the slot cell
  // Where the slot markers stand (the markers of an editor scene).
  std::vector<eng::Vec2> cacheObjs;

  Grid_Manager();
  Grid_Manager(const Grid_Manager&) = delete;
  Grid_Manager& operator=(const Grid_Manager&) = delete;

  // A new layout. False (logged) when a road setting found no road; the
  // layout then holds the roads made so far and no slots.
  bool Build();
  // Takes the road settings, roads and slots of saved creator data.
  void RefestData(const MapCreatorData& data);
  std::vector<AdjacentData> GetAdjacentCells();
  void SpawnObjects();
  eng::Vec2 GetPointInWorldSpace(GridCell gridPoint) const;
  static std::vector<GridCell> GetUniqueVectors(const std::vector<GridCell>& paths);
  static eng::Vec2 CalculatePoint(eng::Vec2 pointA, eng::Vec2 pointB, float percent);
  bool IsBlocked(GridCell c) const;

  // The layout's one random source; seed it for a reproducible layout.
  eng::Random& random() { return random_; }

 private:
  eng::Random random_;
};

// World position of a cell of a grid whose cell (0, 0) has its corner at `origin`.
eng::Vec2 GridCellToWorld(eng::Vec2 origin, float cellSize, float cellSpacing, GridCell c);
