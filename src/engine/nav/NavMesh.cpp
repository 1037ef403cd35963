/*
 * Turns 2D polygons into a navigation mesh with Recast and moves agents over it with Detour's path
 * query and crowd. A bake samples the walkable polygons on a grid, shrinks them by the agent
 * radius, builds the mesh and then puts the registered agents on it. Agents register when enabled,
 * hold a crowd index while placed, and keep their own record of destination, stopped and arrived.
 * In the update phase agents first reconcile with their transforms and adjust speed, then the
 * crowd steps, then positions go back to the transforms. Until a bake succeeds, searches find
 * nothing and agents cannot be placed.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "polygon references are kept as 32-bit values");

namespace {

constexpr float kHeightSearch = 2.0f;    // vertical half-size of every search box
constexpr float kArriveSlack = 0.05f;    // an agent this close to its stop is there
// Has to stay above float noise, or an agent would be placed anew on small rounding differences
// and lose its crowd state.
constexpr float kMovedFromOutside = 1e-4f;
constexpr int kMaxPathPolys = 512;
// About 16.8 million cells, for example 4096 x 4096; with 0.1 cells that is roughly 410 units a
// side.
constexpr long kMaxBakeCells = 16L * 1024 * 1024;

// Recast and Detour have y as height, so the engine's y becomes their z and the ground lies at
// height 0.
void to3(Vec2 p, float* out) {
  out[0] = p.x;
  out[1] = 0;
  out[2] = p.y;
}
Vec2 to2(const float* v) { return {v[0], v[2]}; }

// Even-odd test: counts the edges crossed by a ray going towards larger x. For the square (0,0) to
// (2,2) and the point (1,1), the edge at x = 2 flips the result and the one at x = 0 does not, so
// the point is inside. An empty polygon gives false, because the loop does not run.
bool inside(const std::vector<Vec2>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    // The two y comparisons must differ, which rules out horizontal edges before the division by
    // b.y - a.y and counts a vertex shared by two edges once.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct Bounds {
  float minX, minY, maxX, maxY;
  bool holds(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// Reads poly[0], so the polygon must not be empty; bake() drops those with fewer than three points
// first.
Bounds boundsOf(const std::vector<Vec2>& poly) {
  Bounds b{poly[0].x, poly[0].y, poly[0].x, poly[0].y};
  for (const Vec2& p : poly) {
    b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

// Recast keeps its scratch structures in its own allocator.
struct RecastScratch {
  rcHeightfield* hf = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  // Runs on each way out of bake(), so a failing step can simply return. Pointers not yet filled
  // are null, which Recast's free functions accept.
  ~RecastScratch() {
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

}  // namespace

// -1 means there is no path, while a path with a single corner has length 0. Corners (0,0), (3,4),
// (3,6) give 5 + 2 = 7.
float NavMeshPath::length() const {
  if (status == NavMeshPathStatus::PathInvalid || corners.empty()) return -1;
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += Vec2::distance(corners[i - 1], corners[i]);
  return sum;
}

void NavMeshSystem::Deleters::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavMeshSystem::Deleters::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavMeshSystem::Deleters::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

NavMeshSystem& navigation() { return World::current().service<NavMeshSystem>(); }

// The path buffers are sized once and reused by calculatePath(). straight_ needs three floats for
// a point, hence the factor.
NavMeshSystem::NavMeshSystem() : filter_(std::make_unique<dtQueryFilter>()) {
  polys_.resize(kMaxPathPolys);
  straight_.resize(kMaxPathPolys * 3);
  World::current().addPhaseHook(Phase::Update, [this] { update(World::current().time().deltaTime); });
}

// Agents may outlive the system. With nav_ null, their destructor and onDisable() no longer reach
// into it.
NavMeshSystem::~NavMeshSystem() {
  for (NavMeshAgent* a : agents_) {
    a->nav_ = nullptr;
    a->slot_ = -1;
    a->crowdIndex_ = -1;
  }
}

// getMaxTiles() counts slots, not loaded tiles; a slot without a header is empty and is skipped.
size_t NavMeshSystem::polygonCount() const {
  if (!mesh_) return 0;
  size_t n = 0;
  const dtNavMesh& m = *mesh_;
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* t = m.getTile(i); t && t->header) n += static_cast<size_t>(t->header->polyCount);
  return n;
}

// Agents leave the crowd while it still exists, and the crowd and query go before the mesh they
// point into. The agents stay registered, so the next bake can place them again.
void NavMeshSystem::clear() {
  for (NavMeshAgent* a : agents_) {
    a->unplace();
    a->hasTarget_ = false;  // its polygons go with the mesh
    a->arrived_ = false;
    a->targetRef_ = 0;
  }
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  // Entries are indexes into the filters of the crowd just freed; kept, they would name filters
  // that a new crowd has not set up.
  crowdFilters_.clear();
}

// Clears the old mesh first, so a false return leaves no mesh and no placed agents. The new
// objects move into the members only after the last step has succeeded.
bool NavMeshSystem::bake(const WalkableArea& area, const NavBakeSettings& requested) {
  clear();
  NavBakeSettings s = requested;
  // Negated comparisons like this one also catch NaN, for which each comparison is false. Infinity
  // would pass, so it needs the separate test.
  if (!(s.cellSize > 0.001f) || !std::isfinite(s.cellSize)) {
    log::error("Navigation: cell size {} is unusable; using 0.1", s.cellSize);
    s.cellSize = 0.1f;
  }
  if (!(s.agentRadius >= 0) || !std::isfinite(s.agentRadius)) s.agentRadius = 0;
  if (!(s.maxEdgeError >= 0) || !std::isfinite(s.maxEdgeError)) s.maxEdgeError = 1.0f;
  if (s.maxAgents < 1) s.maxAgents = 1;
  if (!(s.maxAgentRadius > 0)) s.maxAgentRadius = 1.0f;
  settings_ = s;

  std::vector<const std::vector<Vec2>*> outers, holes;
  std::vector<Bounds> outerBounds, holeBounds;
  std::vector<unsigned char> outerArea;
  for (size_t i = 0; i < area.outer.size(); ++i) {
    // Skipping makes outers shorter than area.outer, so the area is looked up by i, while outers,
    // outerBounds and outerArea are filled together and share one index.
    if (area.outer[i].size() < 3) continue;
    outers.push_back(&area.outer[i]);
    outerBounds.push_back(boundsOf(area.outer[i]));
    int a = i < area.areas.size() ? area.areas[i] : 0;
    // Shifted up by one because 0 is Recast's null area, which means not walkable. Input area 0 is
    // stored as 1, and a polygon without an entry counts as area 0.
    outerArea.push_back(static_cast<unsigned char>(std::clamp(a, 0, kNavAreaCount - 1) + 1));
  }
  for (const auto& h : area.holes)
    if (h.size() >= 3) holes.push_back(&h), holeBounds.push_back(boundsOf(h));
  if (outers.empty()) {
    log::error("Navigation: the walkable area is empty; there is no navigation mesh");
    return false;
  }

  const float cs = s.cellSize, ch = 0.1f;
  Bounds all = outerBounds[0];
  for (const Bounds& b : outerBounds)
    all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX), std::max(all.maxY, b.maxY)};
  // Snaps outwards to whole cells and adds two empty cells on each side. With cells of 0.5, x from
  // 1.2 to 3.1 becomes 0 to 4.5, a grid 9 cells wide.
  float bmin[3] = {std::floor(all.minX / cs) * cs - 2 * cs, -1.0f, std::floor(all.minY / cs) * cs - 2 * cs};
  float bmax[3] = {std::ceil(all.maxX / cs) * cs + 2 * cs, 1.0f, std::ceil(all.maxY / cs) * cs + 2 * cs};
  // Sized in doubles first: far coordinates would overflow the grid's int size.
  const double gridW = (static_cast<double>(bmax[0]) - bmin[0]) / cs;
  const double gridH = (static_cast<double>(bmax[2]) - bmin[2]) / cs;
  // Written as a negated range so that NaN or infinite sizes are refused too, before
  // rcCalcGridSize() converts to int.
  if (!(gridW >= 0 && gridH >= 0 && gridW * gridH <= static_cast<double>(kMaxBakeCells))) {
    log::error("Navigation: the walkable area ({:.0f} x {:.0f} cells) is too large to bake", gridW, gridH);
    return false;
  }
  int w = 0, h = 0;
  rcCalcGridSize(bmin, bmax, cs, &w, &h);
  if (static_cast<long>(w) * h > kMaxBakeCells) {
    log::error("Navigation: the walkable area ({} x {} cells) is too large to bake", w, h);
    return false;
  }

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof cfg);
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.width = w;
  cfg.height = h;
  cfg.walkableSlopeAngle = 45;
  cfg.walkableHeight = 2;
  cfg.walkableClimb = 1;
  // Rounded up so the margin is at least the radius: 0.25 with cells of 0.1 gives 3 cells.
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  cfg.maxEdgeLen = 0;
  cfg.maxSimplificationError = s.maxEdgeError;
  cfg.minRegionArea = 0;
  cfg.mergeRegionArea = 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cs * 6;
  cfg.detailSampleMaxError = ch;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);

  rcContext ctx(false);
  RecastScratch r;
  r.hf = rcAllocHeightfield();
  r.chf = rcAllocCompactHeightfield();
  r.cset = rcAllocContourSet();
  r.pmesh = rcAllocPolyMesh();
  r.dmesh = rcAllocPolyMeshDetail();
  // Names the failed step in the log and returns false, so a step can be written as "return
  // fail(...)".
  auto fail = [](const char* step) {
    log::error("Navigation: baking failed at {}", step);
    return false;
  };
  if (!r.hf || !r.chf || !r.cset || !r.pmesh || !r.dmesh) return fail("allocation");
  if (!rcCreateHeightfield(&ctx, *r.hf, w, h, cfg.bmin, cfg.bmax, cs, ch)) return fail("the height field");
  // One flat ground quad over the whole grid; the walkable area is cut out of it below.
  const float verts[] = {bmin[0], 0, bmin[2], bmin[0], 0, bmax[2], bmax[0], 0, bmax[2], bmax[0], 0, bmin[2]};
  const int tris[] = {0, 1, 2, 0, 2, 3};
  const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *r.hf, cfg.walkableClimb)) return fail("rasterising");
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf, *r.chf))
    return fail("the compact height field");
  size_t walkable = 0;
  for (int z = 0; z < h; ++z) {
    for (int x = 0; x < w; ++x) {
      // A cell is judged by its centre: with bmin 0 and cells of 0.5, column 3 is tested at 1.75.
      // A shape so thin that it covers no centre vanishes from the mesh.
      float px = bmin[0] + (static_cast<float>(x) + 0.5f) * cs, py = bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
      unsigned char a = RC_NULL_AREA;
      // The first outer polygon that holds the centre decides the area, so order matters where
      // they overlap. Holes come afterwards and win over any outer.
      for (size_t i = 0; i < outers.size() && a == RC_NULL_AREA; ++i)
        if (outerBounds[i].holds(px, py) && inside(*outers[i], px, py)) a = outerArea[i];
      for (size_t i = 0; i < holes.size() && a != RC_NULL_AREA; ++i)
        if (holeBounds[i].holds(px, py) && inside(*holes[i], px, py)) a = RC_NULL_AREA;
      const rcCompactCell& c = r.chf->cells[x + z * w];
      for (unsigned int k = c.index; k < c.index + static_cast<unsigned int>(c.count); ++k) r.chf->areas[k] = a;
      if (a != RC_NULL_AREA) ++walkable;
    }
  }
  // Counted before erosion; an area that erosion removes entirely shows up later as a mesh without
  // polygons.
  if (walkable == 0) {
    log::error("Navigation: the walkable area covers no cell of {} units", cs);
    return false;
  }
  // Pulls the border in by the agent radius, so an agent whose centre is on the mesh edge still
  // fits. It must follow the area marking above and precede the distance field, which is measured
  // from the remaining border.
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.chf)) return fail("erosion");
  if (!rcBuildDistanceField(&ctx, *r.chf)) return fail("the distance field");
  if (!rcBuildRegions(&ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
  if (!rcBuildContours(&ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset)) return fail("contours");
  if (!rcBuildPolyMesh(&ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh)) return fail("polygons");
  if (!rcBuildPolyMeshDetail(&ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.dmesh))
    return fail("the detail mesh");
  if (r.pmesh->npolys == 0) return fail("polygons (none left)");
  // Detour's filters test flags, not areas, and Recast leaves the flags at zero, so without this
  // loop no polygon would pass a filter. Area a sets bit a - 1: input area 0, stored as 1, gets
  // flag 1; input area 1, stored as 2, gets flag 2. An AreaMask bit therefore matches the input
  // area number.
  for (int i = 0; i < r.pmesh->npolys; ++i) {
    int a = r.pmesh->areas[i];
    r.pmesh->flags[i] = a >= 1 && a <= kNavAreaCount ? static_cast<unsigned short>(1u << (a - 1)) : 0;
  }

  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof params);
  params.verts = r.pmesh->verts;
  params.vertCount = r.pmesh->nverts;
  params.polys = r.pmesh->polys;
  params.polyAreas = r.pmesh->areas;
  params.polyFlags = r.pmesh->flags;
  params.polyCount = r.pmesh->npolys;
  params.nvp = r.pmesh->nvp;
  params.detailMeshes = r.dmesh->meshes;
  params.detailVerts = r.dmesh->verts;
  params.detailVertsCount = r.dmesh->nverts;
  params.detailTris = r.dmesh->tris;
  params.detailTriCount = r.dmesh->ntris;
  // Height and climb are counted in cells above and Detour wants world units: 2 * 0.1 = 0.2. The
  // radius is in world units already.
  params.walkableHeight = static_cast<float>(cfg.walkableHeight) * ch;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = static_cast<float>(cfg.walkableClimb) * ch;
  rcVcopy(params.bmin, r.pmesh->bmin);
  rcVcopy(params.bmax, r.pmesh->bmax);
  params.cs = cs;
  params.ch = ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the mesh data");
  std::unique_ptr<dtNavMesh, Deleters> mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns data once init succeeds and frees it with the tile. After
  // a failed init it is still ours to free.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("the mesh");
  }
  // Declared after mesh, as is crowd, so on an early return both are destroyed before the mesh
  // they refer to.
  std::unique_ptr<dtNavMeshQuery, Deleters> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return fail("the query");
  std::unique_ptr<dtCrowd, Deleters> crowd(dtAllocCrowd());
  if (!crowd || !crowd->init(s.maxAgents, s.maxAgentRadius, mesh.get())) return fail("the crowd");
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  crowd_ = std::move(crowd);
  // Agents enabled before this bake get their place now, at the nearest mesh point within the
  // search range. Those too far away stay unplaced.
  for (NavMeshAgent* a : agents_) a->place(a->transform().position().xy());
  return true;
}

// Returns the one shared filter, so the next call changes what an earlier reference sees; finish
// one search before asking for another mask. Flags have 16 bits, so higher mask bits are dropped.
const dtQueryFilter& NavMeshSystem::filterFor(AreaMask mask) {
  filter_->setIncludeFlags(static_cast<unsigned short>(mask & 0xffffu));
  filter_->setExcludeFlags(0);
  return *filter_;
}

// An entry's position in crowdFilters_ is its filter index in the crowd, so entries must not be
// reordered while agents use them. Agents with equal masks share a filter; when the slots run out,
// the agent takes filter 0 and its mask.
int NavMeshSystem::crowdFilterFor(AreaMask mask) {
  mask &= 0xffffu;
  for (size_t i = 0; i < crowdFilters_.size(); ++i)
    if (crowdFilters_[i] == mask) return static_cast<int>(i);
  if (crowdFilters_.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    log::warning("Navigation: more than {} different agent area masks; mask {:#x} walks as {:#x}",
                 DT_CROWD_MAX_QUERY_FILTER_TYPE, mask, crowdFilters_[0]);
    return 0;
  }
  crowdFilters_.push_back(mask);
  int i = static_cast<int>(crowdFilters_.size()) - 1;
  crowd_->getEditableFilter(i)->setIncludeFlags(static_cast<unsigned short>(mask));
  crowd_->getEditableFilter(i)->setExcludeFlags(0);
  return i;
}

// Returns 0, Detour's null reference, when nothing is found, and then leaves out untouched. Detour
// can report success with no polygon in the box, so ref is tested as well as the status.
uint64_t NavMeshSystem::nearestPoly(Vec2 p, float range, const dtQueryFilter& filter, Vec2& out) const {
  if (!query_ || !std::isfinite(p.x) || !std::isfinite(p.y) || !(range >= 0)) return 0;
  float c[3], ext[3] = {range, kHeightSearch, range}, pt[3];
  to3(p, c);
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(c, ext, &filter, &ref, pt)) || !ref) return 0;
  out = to2(pt);
  return ref;
}

// With maxDistance 1, a point offset by (0.8, 0.8) lies in the search box but 1.13 away, so it is
// refused.
std::optional<Vec2> NavMeshSystem::nearestPoint(Vec2 p, float maxDistance, AreaMask mask) {
  Vec2 out;
  if (!nearestPoly(p, maxDistance, filterFor(mask), out)) return std::nullopt;
  // The search box is a square; the radius is a circle.
  if (Vec2::distance(out, p) > maxDistance + 1e-4f) return std::nullopt;
  return out;
}

// Both ends are first moved to the nearest allowed mesh point, so the corners may start and end
// slightly off the given positions. An unreachable end still returns true, with status
// PathPartial.
bool NavMeshSystem::calculatePath(Vec2 from, Vec2 to, AreaMask mask, NavMeshPath& path) {
  path.clear();
  const dtQueryFilter& filter = filterFor(mask);
  Vec2 a, b;
  dtPolyRef startRef = nearestPoly(from, kEndpointSearch, filter, a);
  dtPolyRef endRef = nearestPoly(to, kEndpointSearch, filter, b);
  if (!startRef || !endRef) return false;
  float s[3], e[3];
  to3(a, s);
  to3(b, e);
  int npolys = 0;
  dtStatus st = query_->findPath(startRef, endRef, s, e, &filter, polys_.data(), &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return false;
  // When the end cannot be reached, or the polygon buffer fills up, Detour returns the best path
  // it has, whose last polygon is not the end's.
  bool partial = polys_[static_cast<size_t>(npolys - 1)] != endRef;
  if (partial) {
    // As near to the end as the last reachable polygon comes.
    float c[3];
    if (dtStatusFailed(query_->closestPointOnPoly(polys_[static_cast<size_t>(npolys - 1)], e, c, nullptr)))
      return false;
    dtVcopy(e, c);
  }
  int n = 0;
  st = query_->findStraightPath(s, e, polys_.data(), npolys, straight_.data(), nullptr, nullptr, &n, kMaxPathPolys);
  if (dtStatusFailed(st) || n == 0) return false;
  for (int i = 0; i < n; ++i) path.corners.push_back(to2(&straight_[static_cast<size_t>(i) * 3]));
  // A corner list cut off by a full buffer also stops short of the end, so it counts as partial.
  path.status = partial || dtStatusDetail(st, DT_BUFFER_TOO_SMALL) ? NavMeshPathStatus::PathPartial
                                                                    : NavMeshPathStatus::PathComplete;
  return true;
}

void NavMeshSystem::addAgent(NavMeshAgent& a) {
  if (a.slot_ >= 0) return;
  a.slot_ = static_cast<int32_t>(agents_.size());
  agents_.push_back(&a);
}

// Fills the gap with the last agent, so removal costs the same at any position but changes the
// order: removing A from A, B, C leaves C, B. a.slot_ is reset last because a may itself be the
// last agent.
void NavMeshSystem::removeAgent(NavMeshAgent& a) {
  if (a.slot_ < 0) return;
  NavMeshAgent* last = agents_.back();
  agents_[static_cast<size_t>(a.slot_)] = last;
  last->slot_ = a.slot_;
  agents_.pop_back();
  a.slot_ = -1;
}

// A zero or NaN time step skips the whole update, so outside moves are noticed at the next real
// step.
void NavMeshSystem::update(float dt) {
  if (!crowd_ || !(dt > 0)) return;
  for (NavMeshAgent* a : agents_) a->beforeStep();
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* a : agents_) a->afterStep();
}

// ------------------------------------------------------------------ agent

NavMeshAgent::~NavMeshAgent() {
  if (nav_) {
    unplace();
    nav_->removeAgent(*this);
  }
}

// Takes effect at once, even while braking; the next beforeStep() lowers the limit again if
// needed.
void NavMeshAgent::setSpeed(float s) {
  speed_ = std::isfinite(s) && s > 0 ? s : 0;
  applyParams(speed_);
}
// Passes on the limit now in force, so changing another setting while braking does not bring back
// full speed. A negative appliedSpeed_ means none has been applied since placing.
void NavMeshAgent::setAcceleration(float a) {
  acceleration_ = std::isfinite(a) && a > 0 ? a : 0;
  applyParams(appliedSpeed_ < 0 ? speed_ : appliedSpeed_);
}
void NavMeshAgent::setStoppingDistance(float d) { stoppingDistance_ = std::isfinite(d) && d > 0 ? d : 0; }
void NavMeshAgent::setRadius(float r) {
  radius_ = std::isfinite(r) && r > 0 ? r : 0.01f;
  applyParams(appliedSpeed_ < 0 ? speed_ : appliedSpeed_);
}
void NavMeshAgent::setAreaMask(AreaMask m) {
  areaMask_ = m;
  applyParams(appliedSpeed_ < 0 ? speed_ : appliedSpeed_);
}
void NavMeshAgent::setAvoidance(bool b) {
  avoidance_ = b;
  applyParams(appliedSpeed_ < 0 ? speed_ : appliedSpeed_);
}

// Registers even if no mesh is near or baked yet, so that a later bake can place the agent.
void NavMeshAgent::onEnable() {
  nav_ = &navigation();
  nav_->addAgent(*this);
  place(transform().position().xy());
}

// nav_ stays set, so the destructor repeats these two calls; both do nothing the second time.
void NavMeshAgent::onDisable() {
  if (!nav_) return;
  unplace();
  nav_->removeAgent(*this);
}

// The crowd replaces its whole parameter block, so each call fills in everything, not just the
// changed value. Does nothing while unplaced; place() applies the stored settings later.
void NavMeshAgent::applyParams(float maxSpeed) {
  if (!nav_ || crowdIndex_ < 0) return;
  dtCrowdAgentParams p;
  std::memset(&p, 0, sizeof p);
  p.radius = radius_;
  p.height = 2.0f;
  p.maxAcceleration = acceleration_;
  p.maxSpeed = maxSpeed;
  // Both ranges grow with the agent: a radius of 0.5 gives 6 here and 15 below.
  p.collisionQueryRange = radius_ * 12.0f;
  p.pathOptimizationRange = radius_ * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (avoidance_) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 3;
  p.queryFilterType = static_cast<unsigned char>(nav_->crowdFilterFor(areaMask_));
  nav_->crowd_->updateAgentParameters(crowdIndex_, &p);
  appliedSpeed_ = maxSpeed;
}

// Also serves to move a placed agent, by taking it out of the crowd and adding it anew. The new
// crowd agent has no target, so callers must request it again or drop it. If no mesh point is
// near, the old place is kept.
bool NavMeshAgent::place(Vec2 p) {
  if (!nav_ || !nav_->crowd_) return false;
  Vec2 at;
  if (!nav_->nearestPoly(p, kPlaceSearch, nav_->filterFor(areaMask_), at)) return false;
  // Comes before addAgent() so the agent's own slot is free again, which matters when the crowd is
  // full.
  unplace();
  dtCrowdAgentParams params;
  std::memset(&params, 0, sizeof params);
  params.radius = radius_;
  params.height = 2.0f;
  float pos[3];
  to3(at, pos);
  crowdIndex_ = nav_->crowd_->addAgent(pos, &params);
  if (crowdIndex_ < 0) {
    log::error("Navigation: no room for another agent ({} at most)", nav_->settings_.maxAgents);
    return false;
  }
  // Needs crowdIndex_, so the full settings can go in only after the agent is added.
  applyParams(speed_);
  writePosition(to2(nav_->crowd_->getAgent(crowdIndex_)->npos));
  return true;
}

void NavMeshAgent::unplace() {
  if (nav_ && nav_->crowd_ && crowdIndex_ >= 0) nav_->crowd_->removeAgent(crowdIndex_);
  crowdIndex_ = -1;
  appliedSpeed_ = -1;
}

// Keeps z, and skips the write when nothing moved. written_ is read back from the transform, so
// any rounding there is not taken for an outside move.
void NavMeshAgent::writePosition(Vec2 p) {
  Transform& t = transform();
  Vec3 cur = t.position();
  if (cur.x != p.x || cur.y != p.y) t.setPosition({p.x, p.y, cur.z});
  written_ = t.position().xy();
}

// Drops the crowd's target but leaves hasTarget_ and destination_ alone, which is what lets
// setIsStopped(false) resume. Velocities are zeroed because the agent would otherwise slow down
// gradually and drift on.
void NavMeshAgent::halt() {
  if (crowdIndex_ < 0) return;
  nav_->crowd_->resetMoveTarget(crowdIndex_);
  dtCrowdAgent* ag = nav_->crowd_->getEditableAgent(crowdIndex_);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
}

void NavMeshAgent::requestTarget() {
  if (crowdIndex_ < 0 || !hasTarget_ || stopped_ || arrived_) return;
  float pos[3];
  to3(destination_, pos);
  nav_->crowd_->requestMoveTarget(crowdIndex_, targetRef_, pos);
  // Lifts a braking limit left from an earlier approach.
  if (appliedSpeed_ != speed_) applyParams(speed_);
}

// While stopped, the destination is just stored and true is returned; the request follows when the
// stop is lifted. On failure the previous destination stays in force.
bool NavMeshAgent::setDestination(Vec2 p) {
  if (!nav_ || crowdIndex_ < 0) return false;
  Vec2 at;
  dtPolyRef ref = nav_->nearestPoly(p, kDestinationSearch, nav_->filterFor(areaMask_), at);
  if (!ref) return false;
  destination_ = at;
  targetRef_ = ref;
  hasTarget_ = true;
  arrived_ = false;
  requestTarget();
  return true;
}

void NavMeshAgent::resetPath() {
  hasTarget_ = false;
  arrived_ = false;
  targetRef_ = 0;
  halt();
}

void NavMeshAgent::setIsStopped(bool stopped) {
  // Setting the same value again must not restart a running request.
  if (stopped == stopped_) return;
  stopped_ = stopped;
  if (stopped) halt();
  else requestTarget();
}

// On success the new crowd agent has no target, so the record here is cleared to match.
bool NavMeshAgent::warp(Vec2 p) {
  if (!place(p)) return false;
  hasTarget_ = false;
  arrived_ = false;
  return true;
}

Vec2 NavMeshAgent::velocity() const {
  if (!nav_ || crowdIndex_ < 0) return {};
  return to2(nav_->crowd_->getAgent(crowdIndex_)->vel);
}

bool NavMeshAgent::isOnNavMesh() const {
  return nav_ && crowdIndex_ >= 0 && nav_->crowd_->getAgent(crowdIndex_)->state == DT_CROWDAGENT_STATE_WALKING;
}

// False while stopped as well, since halt() resets the crowd's target state.
bool NavMeshAgent::hasPath() const {
  if (!nav_ || crowdIndex_ < 0 || !hasTarget_ || arrived_) return false;
  return nav_->crowd_->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
  if (!nav_ || crowdIndex_ < 0 || !hasTarget_ || arrived_ || stopped_) return false;
  unsigned char s = nav_->crowd_->getAgent(crowdIndex_)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// 0 also means there is no destination or no place on the mesh, so it does not prove arrival. From
// (0,0) with corners (3,0) and (3,4) the sum is 7; if the path goes on to a destination at (6,8),
// 5 more are added.
float NavMeshAgent::remainingDistance() const {
  if (!nav_ || crowdIndex_ < 0 || !hasTarget_) return 0;
  const dtCrowdAgent* ag = nav_->crowd_->getAgent(crowdIndex_);
  Vec2 at = to2(ag->npos);
  if (arrived_ || stopped_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
    return Vec2::distance(at, destination_);
  float sum = 0;
  Vec2 prev = at;
  for (int i = 0; i < ag->ncorners; ++i) {
    Vec2 c = to2(&ag->cornerVerts[i * 3]);
    sum += Vec2::distance(prev, c);
    prev = c;
  }
  // Beyond the corners the agent can see, the rest is at least a straight line.
  if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) sum += Vec2::distance(prev, destination_);
  return sum;
}

void NavMeshAgent::beforeStep() {
  if (crowdIndex_ < 0) return;
  // Moved by something else (a tween, a jump): the agent goes with it.
  Vec2 now = transform().position().xy();
  if (std::fabs(now.x - written_.x) > kMovedFromOutside || std::fabs(now.y - written_.y) > kMovedFromOutside) {
    // Placing anew loses the crowd's target, so remember whether one has to be requested again.
    bool keep = hasTarget_ && !arrived_;
    if (!place(now)) {
      written_ = now;  // off the mesh: stay put until moved back
      return;
    }
    if (keep) requestTarget();
  }
  if (!hasTarget_ || arrived_ || stopped_) return;
  const dtCrowdAgent* ag = nav_->crowd_->getAgent(crowdIndex_);
  // Until the crowd has a valid path, the corners say nothing about arrival or braking.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
  float left = remainingDistance() - stoppingDistance_;
  bool seesEnd = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
  // The distance counts only once the end is among the visible corners, as before that it is an
  // estimate. With stopping distance 1 and 1.04 left to go, left is 0.04 and the agent has
  // arrived.
  if (ag->ncorners == 0 || (seesEnd && left <= kArriveSlack)) {
    arrived_ = true;
    halt();
    return;
  }
  float maxSpeed = speed_;
  // The highest speed from which the agent can still stop in the distance left, from v * v = 2 * a
  // * d. With acceleration 8 and 1 unit left that is 4, so a speed of 6 is cut to 4.
  if (autoBraking_ && seesEnd) maxSpeed = std::min(speed_, std::sqrt(2.0f * acceleration_ * std::max(left, 0.0f)));
  // Small changes are skipped to avoid resending the whole parameter block for them.
  if (std::fabs(maxSpeed - appliedSpeed_) > 1e-4f) applyParams(maxSpeed);
}

void NavMeshAgent::afterStep() {
  if (crowdIndex_ < 0) return;
  writePosition(to2(nav_->crowd_->getAgent(crowdIndex_)->npos));
}

}  // namespace eng
