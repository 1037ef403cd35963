#pragma once
// TD-1: a deterministic tower-defence workload (enemies walking lanes, towers
// picking the nearest enemy inside an ellipse, homing projectiles). The same
// workload is written twice: on plain arrays (the reference, PlainSim) and on
// the engine's object model (EngineSim). Both must give the same check values.
//
// Precision: positions and vector maths are float; arc lengths, segment
// lengths, the lerp parameter, cooldowns and the ellipse test are double; the
// frame delta is the engine's float 0.01f widened to double.
#include <cstdint>

namespace td1 {

constexpr int kPaths = 3;
constexpr int kPoints = 20;  // per path
constexpr int kSegments = kPoints - 1;
constexpr int kLanes = 9;    // 3 per path
constexpr int kTowers = 40;
constexpr int kFrames = 6000;
constexpr double kEnemySpeed = 1.0;
constexpr int kEnemyHp = 100;
constexpr double kRangeX = 3.0;
constexpr double kRangeY = 3.0 * 0.85;
constexpr double kCooldown = 1.0;
constexpr double kReadyTolerance = 1e-4;
constexpr double kProjectileSpeed = 8.0;
constexpr int kDamage = 10;
constexpr double kHitDistance = 0.1;
constexpr double kDt = static_cast<double>(0.01f);

struct Lane {
  float x[kPoints], y[kPoints];  // vertices
  double cum[kPoints];           // arc length at each vertex
  double segLength[kSegments];
  double length;
};

struct Map {
  Lane lanes[kLanes];
  float towerX[kTowers], towerY[kTowers];
};

// Built once, on first use.
const Map& map();

struct Vec {
  float x, y;
};

// The segment a lane position lies on, moved forward from `seg`.
inline int advanceSegment(const Lane& lane, double s, int seg) {
  while (seg < kSegments - 1 && s >= lane.cum[seg + 1]) ++seg;
  return seg;
}

// The point at arc length `s` on segment `seg`.
inline Vec lanePoint(const Lane& lane, double s, int seg) {
  const float t = static_cast<float>((s - lane.cum[seg]) / lane.segLength[seg]);
  const float ax = lane.x[seg], ay = lane.y[seg];
  return {ax + t * (lane.x[seg + 1] - ax), ay + t * (lane.y[seg + 1] - ay)};
}

inline int initialLane(int slot) { return slot % kLanes; }
inline double initialArc(int slot, int n) { return map().lanes[initialLane(slot)].length * slot / n; }

// Whether an offset from a tower lies inside its range ellipse.
inline bool inRange(float dx, float dy) {
  const double ex = dx / kRangeX, ey = dy / kRangeY;
  return ex * ex + ey * ey <= 1.0;
}

struct Checks {
  int64_t kills = 0;
  int64_t leaks = 0;
  int64_t shots = 0;
  int64_t hits = 0;
  int64_t hpSum = 0;
  double sSum = 0;
};

struct Expected {
  int n;
  Checks checks;
};

// The check values after kFrames frames.
inline constexpr Expected kExpected[] = {
    {100, {128, 42, 1839, 1827, 6240, 2875.599936}},
    {500, {0, 620, 2400, 2400, 40500, 12112.259729}},
    {2000, {0, 2486, 2400, 2400, 190530, 48232.108922}},
};

}  // namespace td1
