/*
 * Fills a battle map's tables of paths, end points, build slots and hero points, and answers
 * lookups on them. On awake the map registers itself and takes one of two routes: a hand-made map
 * reads its scene children, a generated one instantiates roads and slots from the stage's data.
 * Both turn centre lines into lanes through BuildLanes. The static lookups go through Instance and
 * have an answer ready for a scene without a map.
 */
#include "battle/Map.h"

#include <algorithm>
#include <cmath>

#include "battle/CreatorMap_Pathfinding.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/Extensions.h"
#include "foundation/SceneObjectExtension.h"

// ---------------------------------------------------------------- lanes

namespace {

// The centre line moved sideways by r on side s (+1, -1, 0); points within
// 0.2 of the previous kept point are dropped. Fewer than 3 centre points
// give an empty line.
Lane OffsetLine(const std::vector<eng::Vec3>& p, float r, float s) {
  Lane out;
  const size_t m = p.size();
  if (m <= 2) return out;
  out.reserve(m);
  for (size_t j = 0; j < m; ++j) {
    // The direction of travel is the segment ahead plus the segment behind, so a corner is offset
    // along a blend of both, while the first and last points use their single segment.
    float dx = 0, dy = 0;
    if (j < m - 1) {
      dx += p[j + 1].x - p[j].x;
      dy += p[j + 1].y - p[j].y;
    }
    if (j > 0) {
      dx += p[j].x - p[j - 1].x;
      dy += p[j].y - p[j - 1].y;
    }
    float len = std::sqrt(dx * dx + dy * dy);
    if (len > 0.00001f) {
      dx /= len;
      dy /= len;
    } else {
      // Repeated points, or an exact turn back, cancel out; without a direction the point stays on
      // the centre line.
      dx = dy = 0;
    }
    // (-dy, dx) points left of travel, so s = 1 is the left side. z takes the same shift as y:
    // heading along +x with r = 0.5, the point moves by (0, 0.5, 0.5).
    eng::Vec3 c{p[j].x - s * dy * r, p[j].y + s * dx * r, p[j].z + s * dx * r};
    // Because close points are dropped, the lanes of one path can differ in length; an index in
    // one lane need not match the same index in another.
    if (!out.empty() && eng::Vec3::distance(out.back(), c) <= 0.2f) continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace

PathLanes BuildLanes(const std::vector<eng::Vec3>& centre, float radius, int32_t countLand) {
  PathLanes lanes;
  lanes.push_back(OffsetLine(centre, 0, 0));
  if (countLand - 1 <= 1) return lanes;
  // Side lanes come in pairs: countLand 5 gives n = 2, offsets of 1/3 and 2/3 of radius and five
  // lanes; countLand 4 gives n = 1 and three lanes. Dividing by n + 1 keeps the outermost lane
  // inside radius.
  const int n = (countLand - 1) / 2;
  for (int i = 1; i <= n; ++i) {
    float r = radius * static_cast<float>(i) / static_cast<float>(n + 1);
    lanes.push_back(OffsetLine(centre, r, 1));
    lanes.push_back(OffsetLine(centre, r, -1));
  }
  return lanes;
}

const PathLanes& PathMap::GetPath() {
  // The children's positions are read once; moving them later does not change the lanes.
  if (!built_) {
    std::vector<eng::Vec3> centre;
    for (eng::Transform* c : transform().children()) centre.push_back(c->position());
    listPoint = BuildLanes(centre, radius, countLand);
    built_ = true;
  }
  return listPoint;
}

CreateWayModuls::CreateWayModuls(const std::vector<eng::Vec2>& _points, float _pointDistance, float _radius,
                                 int32_t _countLand)
    : pointDistance(_pointDistance), radius(_radius), countLand(_countLand) {
  points.reserve(_points.size());
  for (eng::Vec2 p : _points) points.emplace_back(p.x, p.y, 0.0f);
}

const PathLanes& CreateWayModuls::GetPath() {
  if (!built_) {
    listPoint = BuildLanes(points, radius, countLand);
    built_ = true;
  }
  return listPoint;
}

// ---------------------------------------------------------------- Map: registration and lookups

Map* Map::Instance() {
  // A map that is being destroyed is passed over and the scene searched instead; the result, null
  // included, becomes the new registration.
  if (Map* m = instance_.get(); m && !m->isDestroying()) return m;
  eng::World* w = eng::World::currentOrNull();
  Map* found = w ? w->findObjectOfType<Map>() : nullptr;
  instance_ = found;
  return found;
}

Map::WayTable* Map::GetPaths() {
  Map* m = Instance();
  return m ? &m->ways : nullptr;
}

const PathLanes* Map::GetPath(WayID id) {
  Map* m = Instance();
  if (!m) return nullptr;
  auto* byMove = m->ways.tryGet(id.wayType);
  auto* list = byMove ? byMove->tryGet(id.movementType) : nullptr;
  if (!list || id.index < 0 || id.index >= static_cast<int>(list->size())) return nullptr;
  // Points into ways, so adding a path to the same list can invalidate it.
  return &(*list)[static_cast<size_t>(id.index)];
}

std::vector<Lane> Map::GetRoads() {
  std::vector<Lane> out;
  Map* m = Instance();
  if (!m) return out;
  std::vector<PathMap*> paths;
  m->gameObject().getComponentsInChildren(paths);
  for (PathMap* p : paths) {
    if (p->wayType != ::WayType::normal) continue;
    const PathLanes& lanes = p->GetPath();
    if (!lanes.empty()) out.push_back(lanes[0]);
  }
  return out;
}

std::vector<Lane*> Map::GetRoads(::MovementType type) {
  std::vector<Lane*> out;
  Map* m = Instance();
  if (!m) return out;
  std::vector<PathMap*> paths;
  m->gameObject().getComponentsInChildren(paths);
  for (PathMap* p : paths) {
    if (p->wayType != ::WayType::normal || p->type != type) continue;
    // Called for its side effect: listPoint stays empty until the lanes are built. The pointers
    // handed out refer to the component's own lanes, so they must not outlive it.
    p->GetPath();
    if (!p->listPoint.empty()) out.push_back(&p->listPoint[0]);
  }
  return out;
}

bool Map::CheckEndPathValid(WayID id) {
  Map* m = Instance();
  if (!m) return false;
  auto* byMove = m->wayEndPaths.tryGet(id.wayType);
  auto* list = byMove ? byMove->tryGet(id.movementType) : nullptr;
  return list && !list->empty();
}

std::optional<eng::Vec3> Map::GetEndPath(WayID id) const {
  auto* byMove = wayEndPaths.tryGet(id.wayType);
  auto* list = byMove ? byMove->tryGet(id.movementType) : nullptr;
  if (!list || id.index < 0 || id.index >= static_cast<int>(list->size())) return std::nullopt;
  return (*list)[static_cast<size_t>(id.index)];
}

std::optional<eng::Vec3> Map::GetHeroStartPointIndex(int index) {
  Map* m = Instance();
  if (!m) return std::nullopt;
  eng::Transform* t = m->heroStartPoint.get();
  // An extra start point that is not set falls back to the main one. Any index other than 0 and 1
  // asks for heroStartPoint2.
  if (index == 1 && m->heroStartPoint1) t = m->heroStartPoint1.get();
  else if (index != 0 && index != 1 && m->heroStartPoint2) t = m->heroStartPoint2.get();
  if (!t) return std::nullopt;
  return t->position();
}

std::optional<eng::Vec3> Map::GetHeroEndPoint(int index) {
  Map* m = Instance();
  eng::Transform* points = m ? m->heroPoints.get() : nullptr;
  // The index counts from 1, so 1 is the first child and 0 gives nothing.
  if (!points || index < 1 || index > points->childCount()) return std::nullopt;
  return points->child(index - 1)->position();
}

std::optional<eng::Vec3> Map::GetHeroStartPoint(int index) {
  Map* m = Instance();
  if (!m) return std::nullopt;
  return m->heroStartPoint ? GetHeroStartPointIndex(index) : GetHeroEndPoint(index);
}

eng::Vec3 Map::GetCloserPoint(eng::Vec3 pos) {
  eng::Vec3 best = pos;
  // This is also the search range: when no lane point is nearer than 999, pos itself is the
  // result. Only the points of the centre lines are compared, not the stretches between them.
  float bestDistance = 999;
  for (const Lane& lane : GetRoads()) {
    for (const eng::Vec3& q : lane) {
      float d = eng::Vec3::distance(q, pos);
      if (d < bestDistance) {
        bestDistance = d;
        best = q;
      }
    }
  }
  return Extensions::ToPos2D(best);
}

void Map::HidenBuildObjects(bool isAct) {
  // The flag goes straight to setActive: true shows the slots, false hides them.
  for (auto& o : buildObjects)
    if (o) o->setActive(isAct);
}

void Map::ShowTusBuildObjects() {
  if (!buildObjects.empty() && buildObjects.front()) buildObjects.front()->setActive(true);
}

void Map::StartEnvironment() {
  if (MapEnvironment* e = Environment.get()) e->StartEnvironment(MapType);
}

void Map::StartEnvironmentHard() {
  if (MapEnvironment* e = Environment.get()) e->StartEnvironmentHard(MapType);
}

void Map::SetUpVisual() {
  if (BackGround && mapVisual) BackGround->setSprite(mapVisual->BackGround);
}

bool Map::BakeNavMesh() {
  if (walkableArea.empty()) {
    eng::log::error("Map \"{}\" has no walkable area; no navigation mesh", gameObject().name());
    return false;
  }
  return eng::navigation().bake(walkableArea);
}

// ---------------------------------------------------------------- Map: building

void Map::awake() {
  // Registered before loading, so a lookup made while the map is being built already finds it.
  instance_ = this;
  if (!isCreator) {
    LoadLocal();
    built_ = true;
    return;
  }
  BuildFromCreatorData();
}

void Map::onDisable() {
  // Another map may have registered since; its entry has to stay.
  if (instance_ == this) instance_.reset();
}

void Map::onDestroy() {
  if (instance_ == this) instance_.reset();
}

void Map::LoadLocal() {
  for (auto& o : buildObjects)
    if (o)
      if (BuildTower* b = o->getComponent<BuildTower>()) buildTowerList.emplace_back(b);
  StartEnvironment();
  eng::Transform* paths = transform().find("Paths");
  if (!paths) return;
  eng::Transform* ends = EndPathParent.get();
  // Path i belongs to end child i. A child without a PathMap is skipped but still uses up its
  // number, so the ends need a place for it too.
  for (int i = 0; i < paths->childCount(); ++i) {
    PathMap* p = paths->child(i)->gameObject().getComponent<PathMap>();
    if (!p) continue;
    ways[p->wayType][p->type].push_back(p->GetPath());
    if (ends && i < ends->childCount()) wayEndPaths[p->wayType][p->type].push_back(ends->child(i)->position());
    else eng::log::error("Map \"{}\": path {} has no end point", gameObject().name(), i);
  }
}

void Map::BuildFromCreatorData() {
  int s = stage > 0 ? stage : GameSetup::stageSelect();
  mapCreatorData = MapCreatorData::Load(s);
  // This return and the one for a missing theme leave built_ false, which is what IsBuilt reports.
  if (!mapCreatorData) return;
  const MapCreatorData& data = *mapCreatorData;
  MapType = data.MapType;
  if (const MapVisual* v = MapVisualDatas.GetBackGroundSpawn(MapType)) {
    mapVisual = *v;
  } else {
    eng::log::error("Map of stage {}: theme {} has no visual record; the map is not built", s,
                    static_cast<int>(MapType));
    return;
  }
  StartEnvironment();
  walkableArea = data.walkable;

  // Collects the control points of the roads that were really drawn; the build slots below look
  // here for their rally point.
  std::vector<eng::Vec2> roadPoints;
  for (const auto& [key, list] : data.paths) {
    const auto k = static_cast<::MovementType>(key);
    for (const PathData& path : list) {
      CreateWayModuls builder(path.pos, data.pointDistance, data.radius, data.countLand);
      const PathLanes& lanes = builder.GetPath();
      ways[::WayType::normal][k].push_back(lanes);
      // The end is the last point of the last lane, a side lane when there are several. A path of
      // fewer than three points has empty lanes and gets a default point, which keeps both tables
      // at the same index.
      eng::Vec3 end = !lanes.empty() && !lanes.back().empty() ? lanes.back().back() : eng::Vec3{};
      wayEndPaths[::WayType::normal][k].push_back(end);

      if (!LinePath) {
        eng::log::error("Map of stage {}: no road template; roads are not drawn", s);
        // The lanes and the end point are stored by now, so lookups still find a path whose road
        // is not drawn.
        continue;
      }
      eng::SceneObject& road = eng::world().instantiate(*LinePath, &transform());
      road.transform().setLocalPosition({0, 0, 0});
      auto* drawer = road.getComponent<CreatorMap_Pathfinding>();
      if (!drawer) continue;
      drawer->MovementType = k;
      drawer->controlPoints.clear();
      for (eng::Vec2 p : path.pos) {
        drawer->controlPoints.emplace_back(p.x, p.y, -3.0f);
        roadPoints.push_back(p);
      }
      // The control points must be complete before this call, and PlaceExit must come after it,
      // since it picks its spot from the spline points.
      drawer->GenerateSpline();
      drawer->SetupLineColor(mapVisual->Line, mapVisual->Road);
      if (k != ::MovementType::air) PlaceExit(k, *drawer);
    }
  }

  for (size_t i = 0; i < data.TowerSlot.size(); ++i) {
    eng::Vec2 slot = data.TowerSlot[i];
    if (!buildTower) {
      eng::log::error("Map of stage {}: no build-slot template; slots are not built", s);
      // Every further slot would fail the same way, so one message is enough.
      break;
    }
    eng::SceneObject& o = eng::world().instantiate(*buildTower, eng::Vec3{slot.x, slot.y, 0}, &transform());
    BuildTower* b = o.getComponent<BuildTower>();
    if (!b) continue;
    if (!roadPoints.empty()) {
      // The rally point is the nearest control point, not the nearest spot on the drawn curve.
      eng::Vec2 n = ExtensionSpace::FindClosestVector(slot, roadPoints);
      if (b->PivotTarget) b->PivotTarget->setPosition({n.x, n.y, 0});
    } else {
      eng::log::error("Map of stage {}: slot {} has no road to rally on", s, i);
    }
    b->SetupBG(mapVisual->BuildTower);
    buildTowerList.emplace_back(b);
    // The tutorial hides and shows the slots of a generated map as well.
    buildObjects.emplace_back(&o);
  }

  // Hero points from the data; a point the data leaves out keeps the map's own.
  auto place = [this](eng::Handle<eng::Transform>& t, const std::optional<eng::Vec2>& p, const char* name) {
    if (!p) return;
    // An object is created only when the map has none; an existing point is just moved.
    if (!t) t = &eng::world().createObject(name, &transform()).transform();
    t->setPosition({p->x, p->y, 0});
  };
  place(heroStartPoint, data.heroStartPoint, "HeroStartPoint");
  place(heroStartPoint1, data.heroStartPoint1, "HeroStartPoint1");
  place(heroStartPoint2, data.heroStartPoint2, "HeroStartPoint2");
  if (!data.heroPoints.empty()) {
    if (!heroPoints) heroPoints = &eng::world().createObject("HeroPoints", &transform()).transform();
    for (size_t i = 0; i < data.heroPoints.size(); ++i) {
      // Existing children are reused in order and missing ones created. With three children and
      // two data points, the third keeps its position and still counts in GetHeroEndPoint.
      eng::Transform* c = static_cast<int>(i) < heroPoints->childCount()
                              ? heroPoints->child(static_cast<int>(i))
                              : &eng::world().createObject("HeroPoint", heroPoints.get()).transform();
      c->setPosition({data.heroPoints[i].x, data.heroPoints[i].y, 0});
    }
  }
  SetUpVisual();
  built_ = true;
}

void Map::PlaceExit(::MovementType k, const CreatorMap_Pathfinding& drawer) {
  if (drawer.controlPoints.empty() || drawer.splinePoints.empty()) return;
  eng::Vec3 last = drawer.controlPoints.back();
  // The last control point picks the edge: (-12, 2) leaves left and aims at (-9.6, 2), while (3,
  // -8) aims at (3, -7). The exit then goes to the spline point closest to that target, so it sits
  // on the road.
  const bool leavesLeft = last.x < -10.1f;
  eng::Vec2 target = leavesLeft ? eng::Vec2{-9.6f, last.y} : eng::Vec2{last.x, -7.0f};
  eng::Vec3 e = drawer.splinePoints.front();
  float best = eng::Vec2::distance(e.xy(), target);
  for (const eng::Vec3& p : drawer.splinePoints) {
    float d = eng::Vec2::distance(p.xy(), target);
    if (d < best) {
      best = d;
      e = p;
    }
  }
  auto flag = [this](eng::Vec3 at) {
    eng::SceneObject* f = SceneObjectExtension::Spawn(Flag, at, &transform());
    if (!f) return;
    if (auto* anim = f->getComponentInChildren<AnimatorForSkeleton>(true))
      if (anim->Skeleton) anim->Skeleton->setTimeScale(eng::random().range(0.5f, 1.2f));
  };
  // The flags stand on both sides of the road: above and below a left exit, left and right of the
  // other kind.
  if (leavesLeft) {
    SceneObjectExtension::Spawn(PointEndCenter, e, &transform());
    flag(e + eng::Vec3{0, 1, 0});
    flag(e + eng::Vec3{0, -1, 0});
  } else {
    flag(e + eng::Vec3{-1, 0, 0});
    flag(e + eng::Vec3{1, 0, 0});
  }
  pointEnds[k].push_back(e);
}
