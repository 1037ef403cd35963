/*
 * Grows a random road cell by cell across a rectangle and retries until one has an accepted
 * length. GeneratePath() draws a start on the entry edge, then picks among the moves IsValidMove()
 * admits until onGoalLine() holds. `visited_` mirrors the cells of `path`, so the two are reset
 * and extended together. The owner supplies blocked cells and random numbers and must be set
 * first; Start() has to run after the grid size or limits change.
 */
#include "battle/authoring/Grid_CreatorMap.h"

#include <algorithm>
#include <string>

#include "battle/authoring/Grid_Manager.h"
#include "engine/core/Log.h"

namespace {

constexpr int kStartTries = 100;
constexpr int kStepBudget = 250;

// Packs x into the upper 32 bits and y into the lower. The unsigned cast stops a negative y from
// spreading its sign bits over x.
int64_t key(GridCell c) { return (static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.y); }

}  // namespace

int Grid_CreatorMap::gridWidth() const { return Grid_Manager ? Grid_Manager->gridWidth : 0; }
int Grid_CreatorMap::gridHeight() const { return Grid_Manager ? Grid_Manager->gridHeight : 0; }

eng::Random& Grid_CreatorMap::random() const { return Grid_Manager->random(); }

void Grid_CreatorMap::Start() {
  // The minimum goes first because it is the lower bound for the maximum; std::clamp also needs
  // its low bound not above its high one, hence the inner max. Limits 5 and 3 on a wide enough
  // grid become 5 and 5.
  restrictXMin = std::clamp(restrictXMin, 0, std::max(gridWidth() - 1, 0));
  restrictXMax = std::clamp(restrictXMax, restrictXMin, std::max(gridWidth() - 1, restrictXMin));
  restrictYMin = std::clamp(restrictYMin, 0, std::max(gridHeight() - 1, 0));
  restrictYMax = std::clamp(restrictYMax, restrictYMin, std::max(gridHeight() - 1, restrictYMin));
}

GridCell Grid_CreatorMap::GetRandomStartPoint(int MinX, int MaxX, int MinY, int MaxY) {
  for (int i = 0; i < kStartTries; ++i) {
    GridCell c;
    c.x = random().range(MinX, MaxX);
    c.y = random().range(MinY, MaxY);
    if (!Grid_Manager->IsBlocked(c)) return c;
  }
  eng::log::warning("Không tìm được điểm hợp lệ sau nhiều lần thử!");
  return GridCell{0, 0};
}

bool Grid_CreatorMap::IsValidMove(GridCell c) const {
  if (c.x < restrictXMin || c.x > restrictXMax || c.y < restrictYMin || c.y > restrictYMax) return false;
  if (visited_.count(key(c))) return false;
  return !Grid_Manager->IsBlocked(c);
}

bool Grid_CreatorMap::onGoalLine(GridCell c) const { return useYAxis ? c.y <= restrictYMin : c.x <= restrictXMin; }

// The result refers to `path`, which the next call overwrites, so callers that collect roads must
// copy it.
const std::vector<GridCell>& Grid_CreatorMap::GeneratePath() {
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    path.clear();
    visited_.clear();
    // Upper bounds are excluded, so a range from the edge to the edge plus one pins the start to
    // that row or column.
    GridCell start = useYAxis ? GetRandomStartPoint(restrictXMin, restrictXMax + 1, restrictYMax, restrictYMax + 1)
                              : GetRandomStartPoint(restrictXMax, restrictXMax + 1, restrictYMin, restrictYMax + 1);
    // Removing this draw would shift the random sequence and give other roads for the same seed.
    GetRandomStartPoint(restrictXMin, restrictXMax, restrictYMin, restrictYMax);  // drawn and not used
    auto restart = [&] {
      path.assign(1, start);
      visited_.clear();
      visited_.insert(key(start));
    };
    restart();
    GridCell c = start;
    // Counts the steps of one attempt and is not refilled by a restart, so an attempt cannot
    // wander without end.
    int budget = kStepBudget;
    // A start boxed in by blocked cells hits its dead end again and again
    // without ever taking a step: those are counted too.
    int deadEnds = kStepBudget;
    // Three places suffice: one step forward and two sideways, never back.
    GridCell moves[3];
    while (!onGoalLine(c)) {
      int n = 0;
      auto offer = [&](GridCell m) {
        if (IsValidMove(m)) moves[n++] = m;
      };
      if (useYAxis) {
        offer({c.x, c.y - 1});
        if (c.x > restrictXMin) offer({c.x - 1, c.y});
        if (c.x < restrictXMax) offer({c.x + 1, c.y});
      } else {
        offer({c.x - 1, c.y});
        if (c.y < restrictYMax) offer({c.x, c.y + 1});
        if (c.y > restrictYMin) offer({c.x, c.y - 1});
      }
      if (n == 0) {
        restart();
        c = start;
        if (--deadEnds > 0) continue;
        eng::log::error("Break While!");
        break;
      }
      c = moves[random().range(0, n)];
      path.push_back(c);
      visited_.insert(key(c));
      // Too long already: the walk begins again from the same start, with the steps counted so far
      // still spent.
      if (static_cast<int>(path.size()) > maxPathLength) {
        restart();
        c = start;
        continue;
      }
      if (budget > 0) {
        --budget;
        continue;
      }
      eng::log::error("Break While!");
      break;
    }
    // The loop can also end on a spent budget, so the goal is tested again. A straight road over
    // columns 9 to 0 has 10 cells and just meets the default minimum.
    bool atGoal = useYAxis ? c.y == restrictYMin : c.x == restrictXMin;
    int length = static_cast<int>(path.size());
    if (atGoal && length >= minPathLength && length <= maxPathLength) return path;
  }
  eng::log::error("No road fits: {} tries from {} to {} within {}..{} x {}..{}, {} to {} cells", maxAttempts,
                  useYAxis ? "the top row" : "the right column", useYAxis ? "the bottom row" : "the left column",
                  restrictXMin, restrictXMax, restrictYMin, restrictYMax, minPathLength, maxPathLength);
  path.clear();
  visited_.clear();
  return path;
}

std::vector<eng::Vec2> Grid_CreatorMap::GetPathInWorldSpace(const std::vector<GridCell>& rawList) const {
  std::vector<eng::Vec2> out;
  out.reserve(rawList.size());
  for (GridCell c : rawList) out.push_back(GridCellToWorld(position, cellSize, cellSpacing, c));
  return out;
}

void Grid_CreatorMap::DebugPath() const {
  std::string text = "Path: ";
  for (GridCell c : path) {
    text += '(';
    text += std::to_string(c.x);
    text += ',';
    text += std::to_string(c.y);
    text += ") -> ";
  }
  eng::log::info(text);
}
