/*
 * Supplies walkers with positions and next steps along a chain of waypoints: awake spreads the
 * weights into a list of choices, and GetRandomBranch gets weighted odds by drawing one entry
 * evenly.
 */
#include "battle/authoring/Waypoint.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

void Waypoint::awake() {
  // One entry per unit of weight: MainWeight 2 and a branch of weight 1 give three entries, so the
  // walker stays on the chain two times in three.
  for (int i = 0; i < MainWeight; ++i) cacheWaypoints.push_back({this, 0});
  for (const auto& [branch, data] : Branches)
    if (data.Weight > 0)
      for (int i = 0; i < data.Weight; ++i) cacheWaypoints.push_back({branch, data.Direction});
}

eng::Vec3 Waypoint::GetPosition() const {
  eng::Vec3 p = transform().position();
  eng::Vec3 half = transform().right() * (width / 2);
  eng::Vec3 a = p + half;
  eng::Vec3 b = p - half;
  return a + (b - a) * eng::random().value();
}

Waypoint* Waypoint::GetNextWaypoint(int& Dir) const {
  // Zero counts as backwards. Dir flips even when the other side is empty too, so a lone waypoint
  // returns null with Dir changed.
  if (Dir > 0) {
    if (Waypoint* next = nextWaypoint.get()) return next;
    Dir = -1;
    return previousWaypoint.get();
  }
  if (Waypoint* previous = previousWaypoint.get()) return previous;
  Dir = 1;
  return nextWaypoint.get();
}

Waypoint* Waypoint::GetRandomBranch(int& direction) const {
  direction = 0;
  if (cacheWaypoints.empty()) return nullptr;
  const CacheWaypointData& choice =
      cacheWaypoints[static_cast<size_t>(eng::random().range(0, static_cast<int>(cacheWaypoints.size())))];
  // An entry naming this waypoint means stay; direction is still 0.
  if (choice.Waypoint == this) return nullptr;
  direction = choice.Direction;
  return choice.Waypoint.get();
}

std::queue<eng::Handle<Waypoint>> TrafficWalkManager::GetPath(int Key) const {
  std::queue<eng::Handle<Waypoint>> out;
  if (Key < 0 || Key >= static_cast<int>(LaneWaypoints.size())) {
    eng::log::error("Not find Path with key: {}", Key);
    return out;
  }
  for (const auto& w : LaneWaypoints[static_cast<size_t>(Key)].second) out.push(w);
  return out;
}
