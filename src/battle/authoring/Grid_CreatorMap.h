#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/MapCreatorData.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

class Grid_Manager;

// Walks one random road across a rectangle of the grid: from the right
// column to the left one, or (useYAxis) from the top row to the bottom one,
// never stepping away from the goal, within minPathLength..maxPathLength cells.
class Grid_CreatorMap {
 public:
  ::Grid_Manager* Grid_Manager = nullptr;  // the owner: grid size, blocked cells, random source
  int32_t ID = 0;
  int32_t minPathLength = 10;
  int32_t maxPathLength = 18;
  bool useYAxis = false;
  int32_t restrictXMin = 0, restrictXMax = 9, restrictYMin = 0, restrictYMax = 9;
  std::vector<GridCell> path;  // the last generated road
  float cellSize = 1;
  float cellSpacing = 0.1f;
  eng::Vec2 position;  // world position of cell (0, 0)'s corner
  // Roads tried before GeneratePath gives up: settings that admit no road
  // would otherwise walk for ever.
  int32_t maxAttempts = 2000;

  int gridWidth() const;
  int gridHeight() const;

  // Clamps the rectangle into the grid (the minimum first, then the maximum
  // to at least the minimum).
  void Start();
  // Fills `path` with a new accepted road and returns it; empty (logged)
  // when no road was accepted within maxAttempts tries.
  const std::vector<GridCell>& GeneratePath();
  // The first of up to 100 draws (upper bounds excluded) that is not a
  // blocked cell; (0, 0) with a warning when every draw was blocked.
  GridCell GetRandomStartPoint(int MinX, int MaxX, int MinY, int MaxY);
  bool IsValidMove(GridCell position) const;
  std::vector<eng::Vec2> GetPathInWorldSpace(const std::vector<GridCell>& rawList) const;
  std::vector<eng::Vec2> GetPathInWorldSpace() const { return GetPathInWorldSpace(path); }
  void UpdatePath(const std::vector<GridCell>& _path) { path = _path; }
  void DebugPath() const;

 private:
  bool onGoalLine(GridCell c) const;
  eng::Random& random() const;
  std::unordered_set<int64_t> visited_;
};
