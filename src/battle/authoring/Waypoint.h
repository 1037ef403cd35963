#pragma once
#include <cstdint>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class Waypoint;

struct BranchData {
  int32_t Weight = 1;
  int32_t Direction = 1;  // walking direction on the branch's chain
};

struct CacheWaypointData {
  eng::Handle<::Waypoint> Waypoint;
  int32_t Direction = 1;
};

// A point of a walking lane: its neighbours on the chain, the lane's width
// across its right axis, and weighted side branches that start here.
class Waypoint : public eng::Component {
 public:
  eng::Handle<Waypoint> previousWaypoint, nextWaypoint;
  bool IsBranch = false, IsOutBranch = false;  // editor marks
  int32_t idEditor = 0;
  float width = 1;
  int32_t MainWeight = 2;  // weight of staying on the chain
  // Side branches in authored order.
  std::vector<std::pair<eng::Handle<Waypoint>, BranchData>> Branches;
  std::vector<CacheWaypointData> cacheWaypoints;  // the weighted choices

  void awake() override;
  // A random spot across the lane at this waypoint.
  eng::Vec3 GetPosition() const;
  // The next waypoint in direction Dir (> 0 forwards), turning back at the
  // chain's ends (Dir then flips); null on a lone waypoint.
  Waypoint* GetNextWaypoint(int& Dir) const;
  // Null to stay on the chain (direction 0), else the branch taken and its
  // walking direction; each choice weighs as much as its weight. A waypoint
  // whose weights are all 0 stays.
  Waypoint* GetRandomBranch(int& direction) const;
};

// The lanes of the walkers: each lane's root and its waypoints in walking order.
class TrafficWalkManager : public eng::Component {
 public:
  std::vector<std::pair<eng::Handle<eng::Transform>, std::vector<eng::Handle<Waypoint>>>> LaneWaypoints;

  static TrafficWalkManager* Instance() { return instance_.get(); }
  void awake() override { instance_ = this; }
  void onDestroy() override {
    if (instance_ == this) instance_.reset();
  }
  // The waypoints of the lane at position Key, in order; an empty queue
  // (logged) for a key outside the lanes.
  std::queue<eng::Handle<Waypoint>> GetPath(int Key) const;
  void RemoveOnDeath() {}

 private:
  static inline eng::Handle<TrafficWalkManager> instance_;
};
