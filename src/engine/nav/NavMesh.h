#pragma once
// The 2D navigation mesh on Recast/Detour. The game's ground (world x, y)
// lies on Recast's XZ plane at height 0. A mesh is baked at run time from the
// map's walkable area; agents walk on it on game time (nothing moves while
// the time scale is 0).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace eng {

// A set of area types 0..15: bit A holds area A (area 0 is plain ground).
using AreaMask = uint32_t;
constexpr AreaMask kAllAreas = 0xffffffffu;
constexpr int kNavAreaCount = 16;

// Where units may walk: the union of the outer polygons minus the holes, in
// world x/y. Each outer polygon has an area type (0 unless `areas` says
// otherwise); where outer polygons overlap, the first one listed wins.
struct WalkableArea {
  std::vector<std::vector<Vec2>> outer;
  std::vector<std::vector<Vec2>> holes;
  std::vector<int> areas;  // per outer polygon; missing entries are 0
  bool empty() const { return outer.empty(); }
};

// Reads a walkable area from map data: either the map object holding a
// "walkable" member or that member itself:
//   {"walkable": {"outer": [[[x, y], ...], ...], "holes": [[[x, y], ...], ...], "areas": [0, ...]}}
// "holes" and "areas" may be left out. Malformed polygons are logged (naming
// `source`) and skipped; a missing or malformed area gives an empty one.
WalkableArea readWalkableArea(const nlohmann::json& data, std::string_view source = "map");

struct NavBakeSettings {
  float cellSize = 0.1f;      // grid of the bake, world units; edges snap to it
  float agentRadius = 0.0f;   // the walkable area shrinks by this much
  float maxEdgeError = 1.0f;  // contour simplification, in cells
  int maxAgents = 1024;
  float maxAgentRadius = 1.0f;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path: the corner points from the start to the end, both included.
struct NavMeshPath {
  std::vector<Vec2> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  void clear() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
  // Sum of the straight pieces; -1 for an invalid path or one without corners.
  float length() const;
};

class NavMeshAgent;

// The navigation of an engine world (a world-owned service; see navigation()).
class NavMeshSystem {
 public:
  NavMeshSystem();
  ~NavMeshSystem();
  NavMeshSystem(const NavMeshSystem&) = delete;
  NavMeshSystem& operator=(const NavMeshSystem&) = delete;

  // Replaces the mesh. Agents are placed on the new mesh again (their paths
  // are dropped). On failure the error is logged and there is no mesh.
  bool bake(const WalkableArea& area, const NavBakeSettings& settings = {});
  void clear();
  bool hasMesh() const { return query_ != nullptr; }
  size_t polygonCount() const;

  // The nearest point of the mesh on the areas of `mask` within
  // `maxDistance` of `p` (a point on the mesh is its own nearest point).
  std::optional<Vec2> nearestPoint(Vec2 p, float maxDistance, AreaMask mask = kAllAreas);
  // A path over the areas of `mask`. Start and end are taken to the mesh
  // within kEndpointSearch; a path that cannot reach the end goes as near as
  // it can and is partial. Returns false (and an invalid, empty path) when
  // either end is off the mesh or there is no mesh.
  bool calculatePath(Vec2 from, Vec2 to, AreaMask mask, NavMeshPath& path);
  static constexpr float kEndpointSearch = 1.0f;

  // Moves the agents by `dt` game seconds (the Update hook calls it).
  void update(float dt);
  size_t agentCount() const { return agents_.size(); }
  const NavBakeSettings& settings() const { return settings_; }

 private:
  friend class NavMeshAgent;
  struct Deleters {
    void operator()(dtNavMesh* p) const;
    void operator()(dtNavMeshQuery* p) const;
    void operator()(dtCrowd* p) const;
  };
  const dtQueryFilter& filterFor(AreaMask mask);
  int crowdFilterFor(AreaMask mask);
  // The nearest polygon within a square of half-size `range`; 0 when none.
  uint64_t nearestPoly(Vec2 p, float range, const dtQueryFilter& filter, Vec2& out) const;
  void addAgent(NavMeshAgent& a);
  void removeAgent(NavMeshAgent& a);

  NavBakeSettings settings_;
  std::unique_ptr<dtNavMesh, Deleters> mesh_;
  std::unique_ptr<dtNavMeshQuery, Deleters> query_;
  std::unique_ptr<dtCrowd, Deleters> crowd_;
  std::unique_ptr<dtQueryFilter> filter_;
  std::vector<AreaMask> crowdFilters_;
  std::vector<uint32_t> polys_;  // polygon references (32-bit in this Detour build)
  std::vector<float> straight_;
  std::vector<NavMeshAgent*> agents_;
};

// The current world's navigation.
NavMeshSystem& navigation();

// Walks its object over the navigation mesh. The agent owns the object's
// x/y position while it is on the mesh; moving the transform from outside
// places the agent there (on the nearest walkable point) and keeps its
// destination.
class NavMeshAgent final : public Component {
 public:
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  void setSpeed(float s);
  float acceleration() const { return acceleration_; }
  void setAcceleration(float a);
  // The agent halts once it is this close to its destination (along its path).
  float stoppingDistance() const { return stoppingDistance_; }
  void setStoppingDistance(float d);
  float radius() const { return radius_; }
  void setRadius(float r);
  AreaMask areaMask() const { return areaMask_; }
  void setAreaMask(AreaMask m);
  // Slowing down ahead of the destination so as to halt at the stopping distance.
  bool autoBraking() const { return autoBraking_; }
  void setAutoBraking(bool b) { autoBraking_ = b; }
  // Steering around other agents.
  bool avoidance() const { return avoidance_; }
  void setAvoidance(bool b);

  // Heads for the nearest walkable point to `p` (within kDestinationSearch).
  // False, with the previous destination kept, when there is none or the
  // agent is not on the mesh.
  bool setDestination(Vec2 p);
  static constexpr float kDestinationSearch = 2.0f;
  Vec2 destination() const { return destination_; }
  bool hasPath() const;
  bool pathPending() const;
  // Along the path to the destination; 0 without one.
  float remainingDistance() const;
  void resetPath();

  // A stopped agent stands where it is (its velocity drops to 0 at once)
  // and keeps its destination; resume() walks on.
  bool isStopped() const { return stopped_; }
  void setIsStopped(bool stopped);
  void stop() { setIsStopped(true); }
  void resume() { setIsStopped(false); }

  // Places the agent on the nearest walkable point to `p` (within
  // kPlaceSearch) and drops its path. False when there is none.
  bool warp(Vec2 p);
  static constexpr float kPlaceSearch = 2.0f;
  Vec2 velocity() const;
  bool isOnNavMesh() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavMeshSystem;
  bool place(Vec2 p);
  void unplace();
  void applyParams(float maxSpeed);
  void requestTarget();
  void halt();
  void beforeStep();
  void afterStep();
  void writePosition(Vec2 p);

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0;
  float radius_ = 0.5f;
  AreaMask areaMask_ = kAllAreas;
  bool autoBraking_ = true;
  bool avoidance_ = true;

  NavMeshSystem* nav_ = nullptr;
  int32_t slot_ = -1;
  int crowdIndex_ = -1;
  uint64_t targetRef_ = 0;
  Vec2 destination_;
  bool hasTarget_ = false;
  bool arrived_ = false;
  bool stopped_ = false;
  float appliedSpeed_ = -1;
  Vec2 written_;
};

}  // namespace eng
