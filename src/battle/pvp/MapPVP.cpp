/*
 * Builds the two-team map from its JSON asset and keeps the paths and build slots of both teams,
 * with the player's set placed in the base map's own fields. The registered template runs
 * buildMapPVP, which validates the layout, creates ground, roads, walkable bands and slots, and
 * adds the MapPVP component last. Loading gathers the scene's paths and slots into one set per
 * team, and SetMainBuildObject then decides which set is the player's and which the enemy's.
 * Whatever is built before the component exists travels to it in a Parts value.
 */
#include "battle/pvp/MapPVP.h"

#include <cmath>
#include <optional>
#include <string>

#include "battle/CreatorMap_Pathfinding.h"
#include "battle/pvp/BuildTowerPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/EnumReflection.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ExtensionSpace.h"

// Null both when no map is live and when the live one is of another kind, since a dynamic_cast of
// null gives null.
MapPVP* MapPVP::InstancePVP() { return dynamic_cast<MapPVP*>(Map::Instance()); }

namespace {

// The slots of a team into its slot list, in list order.
void collectSlots(const std::vector<eng::Handle<eng::SceneObject>>& objects,
                  std::vector<eng::Handle<BuildTower>>& into) {
  // Dead handles and objects without a BuildTower are skipped, so a position in the slot list can
  // differ from the position in `objects`. The list is appended to, not cleared first.
  for (const auto& o : objects)
    if (eng::SceneObject* obj = o.get())
      if (BuildTower* b = obj->getComponent<BuildTower>()) into.emplace_back(b);
}

// The paths under `parent`, in child order, into the team's tables; the end
// lists are made but stay empty (no castle-hit effect on this map).
void collectPaths(eng::Transform* parent, Map::WayTable& ways, Map::EndTable& ends) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    PathMap* p = parent->child(i)->gameObject().getComponent<PathMap>();
    if (!p) continue;
    // Paths are grouped by way type and movement type, so a path index counts only paths of the
    // same kind: with children road, air, road, the second road has index 1, not 2.
    ways[p->wayType][p->type].push_back(p->GetPath());
    ends[p->wayType][p->type];
  }
}

}  // namespace

void MapPVP::LoadLocal() {
  collectSlots(buildObjects, buildTowerListTeam0);
  StartEnvironment();
  collectPaths(PathsTeam0.get(), ways0, wayEndPaths0);
  LoadTeam1();
  // Must come after both teams are collected: it copies the finished lists, and a path or slot
  // added to a team's set later would not show up in the copies.
  SetMainBuildObject();
}

void MapPVP::LoadTeam1() {
  collectSlots(buildObjectsTeam1, buildTowerListTeam1);
  collectPaths(PathsTeam1.get(), ways1, wayEndPaths1);
}

// Copies the per-team sets and leaves them untouched, so running it again after PlayerTeam changes
// swaps the two sides cleanly. Without a registry the player is team 0, and any non-zero
// PlayerTeam counts as team 1. For PlayerTeam 1, ways becomes ways1 and waysEnemy becomes ways0,
// the table on which the wave director places the other side's enemies.
void MapPVP::SetMainBuildObject() {
  PlayerPvP* registry = PlayerPvP::Instance();
  const bool team1 = registry && registry->PlayerTeam != 0;
  buildTowerList = team1 ? buildTowerListTeam1 : buildTowerListTeam0;
  ways = team1 ? ways1 : ways0;
  wayEndPaths = team1 ? wayEndPaths1 : wayEndPaths0;
  pointEnds = team1 ? pointEnds1 : pointEnds0;
  buildTowerListEnemy = team1 ? buildTowerListTeam0 : buildTowerListTeam1;
  waysEnemy = team1 ? ways0 : ways1;
}

// ---------------------------------------------------------------- the template

namespace {

constexpr int kBackgroundOrder = -32000;
constexpr int kHalfOrder = -31900;     // the teams' tinted halves, on the ground
constexpr int kDividerOrder = -31800;  // the line between them, under the roads
constexpr int kArrowOrder = -29500;    // over the slot, under every unit
constexpr float kRoadHalfWidth = 1.1f;  // the walkable band around a road's centre
constexpr float kHeroSpotHalf = 1.5f;   // the walkable square around a hero start
// Limit for both axes in both directions; a point beyond it makes readPoint fail, and with it the
// whole layout.
constexpr float kMaxCoordinate = 100;
constexpr float kGroundWidth = 32;  // the halves' washes reach past the paths' ends
constexpr float kHalfHeight = 9;  // past the top and bottom of the view

// One path as the asset lists it; readLayout accepts it only with three points or more.
struct PathLayout {
  MovementType type = MovementType::road;
  std::vector<eng::Vec2> points;
};
// One team's half. The order of `slots` is kept from the asset and gives the slots their numbers
// in buildSlots.
struct TeamLayout {
  std::vector<PathLayout> paths;
  std::vector<eng::Vec2> slots;
  eng::Vec2 heroStart;
};
// The defaults below are the values used when the asset leaves a key out. A layout returned by
// readLayout has exactly two teams.
struct MapLayout {
  MapType mapType = MapType::Grass;
  float pointDistance = 0.5f, radius = 0.5f;
  int countLand = 3;
  std::vector<TeamLayout> teams;
};

// Accepts an array of exactly two numbers: [3, -4] passes, while [3], [3, "4"] and [3, 101] do
// not. The finite check is needed beside the range check, because a comparison with NaN is false
// and would let it through.
std::optional<eng::Vec2> readPoint(const Json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
  float x = j[0].get<float>(), y = j[1].get<float>();
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate)
    return std::nullopt;
  return eng::Vec2{x, y};
}

// All or nothing: leaving out just the bad point would change a path's shape or shift the numbers
// of the slots after it. An empty array is valid and gives an empty list.
std::optional<std::vector<eng::Vec2>> readPoints(const Json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<eng::Vec2> out;
  for (const Json& p : j) {
    auto v = readPoint(p);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

// A missing key gives the fallback, a number above 0 and up to `max` gives itself, and anything
// else gives nothing, so the caller can tell an omitted setting from a bad one.
std::optional<float> readPositive(const Json& j, const char* key, float fallback, float max) {
  if (!j.contains(key)) return fallback;
  const Json& v = j[key];
  if (!v.is_number()) return std::nullopt;
  float f = v.get<float>();
  if (!std::isfinite(f) || f <= 0 || f > max) return std::nullopt;
  return f;
}

// The two teams' layout; empty (logged) when the asset is missing or any part
// of it is malformed: a half-read map would give the teams unequal halves.
std::optional<MapLayout> readLayout() {
  const char* name = MapPVP::kAssetName;
  std::optional<Json> j = eng::assets().loadJson(name);
  if (!j || !j->is_object()) {
    eng::log::error("Two-team map \"{}\" is missing or unreadable; the map has no paths", name);
    return std::nullopt;
  }
  // Logs and returns an empty result in one step, so each check can leave readLayout with `return
  // fail(...)`.
  auto fail = [name](const std::string& what) {
    eng::log::error("Two-team map \"{}\": {}; the map has no paths", name, what);
    return std::nullopt;
  };
  MapLayout layout;
  // Leaving the key out keeps the default theme, but a value that is no string or no known name
  // fails the layout.
  if (j->contains("MapType")) {
    auto t = (*j)["MapType"].is_string() ? enum_detail::tryParse<MapType>((*j)["MapType"].get<std::string>())
                                         : std::nullopt;
    if (!t) return fail("unknown MapType");
    layout.mapType = *t;
  }
  auto pd = readPositive(*j, "pointDistance", layout.pointDistance, 10);
  auto r = readPositive(*j, "radius", layout.radius, 10);
  auto lanes = readPositive(*j, "countLand", static_cast<float>(layout.countLand), 15);
  // countLand is read as a float and must be whole: 3 passes, while 3.5 is refused here instead of
  // being cut to 3 by the cast below.
  if (!pd || !r || !lanes || *lanes != std::floor(*lanes)) return fail("bad pointDistance, radius or countLand");
  layout.pointDistance = *pd;
  layout.radius = *r;
  layout.countLand = static_cast<int>(*lanes);
  const Json* teams = j->contains("teams") ? &(*j)["teams"] : nullptr;
  if (!teams || !teams->is_array() || teams->size() != 2) return fail("\"teams\" must list two teams");
  for (size_t t = 0; t < 2; ++t) {
    const Json& tj = (*teams)[t];
    TeamLayout team;
    if (!tj.is_object() || !tj.contains("paths") || !tj["paths"].is_array())
      return fail("team " + std::to_string(t) + " has no paths");
    for (const Json& pj : tj["paths"]) {
      PathLayout path;
      auto type = pj.is_object() && pj.contains("type") && pj["type"].is_string()
                      ? enum_detail::tryParse<MovementType>(pj["type"].get<std::string>())
                      : std::nullopt;
      auto points = pj.is_object() && pj.contains("points") ? readPoints(pj["points"]) : std::nullopt;
      // A lane needs three centre points at least.
      if (!type || !points || points->size() < 3)
        return fail("team " + std::to_string(t) + " has a malformed path");
      path.type = *type;
      path.points = std::move(*points);
      team.paths.push_back(std::move(path));
    }
    auto slots = tj.contains("slots") ? readPoints(tj["slots"]) : std::nullopt;
    auto hero = tj.contains("heroStart") ? readPoint(tj["heroStart"]) : std::nullopt;
    if (!slots || !hero) return fail("team " + std::to_string(t) + " has malformed slots or hero start");
    team.slots = std::move(*slots);
    team.heroStart = *hero;
    layout.teams.push_back(std::move(team));
  }
  // Every pack walks the same path and lane on both sides.
  for (MovementType type : {MovementType::road, MovementType::air}) {
    // Compared per movement type and not in total, because lanes are looked up by type. Two roads
    // and one air path against one road and two air paths are three each, yet a pack on road path
    // 1 would find no lane on the second side.
    auto count = [type](const TeamLayout& team) {
      int n = 0;
      for (const PathLayout& p : team.paths) n += p.type == type;
      return n;
    };
    if (count(layout.teams[0]) != count(layout.teams[1]))
      return fail("the teams have different numbers of " + ExtensionMethods::ToStringCached(type) + " paths");
  }
  return layout;
}

eng::SceneObject& child(eng::SceneObject& parent, const std::string& name, eng::Vec3 at = {}) {
  auto& o = eng::world().createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  return o;
}

// Marks the sprite static; a caller whose picture must not be, such as the slot arrow, switches
// that off on the returned renderer.
eng::SpriteRenderer& sprite(eng::SceneObject& o, const char* name, int order) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite(name);
  sr.setSortingOrder(order);
  sr.setStatic(true);
  return sr;
}

// A quad of the walkable band around one road segment.
void addBand(eng::WalkableArea& area, eng::Vec2 a, eng::Vec2 b) {
  eng::Vec2 d{b.x - a.x, b.y - a.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Two points at the same place have no direction, and the division below would be by zero.
  if (len < 0.0001f) return;
  // Stretched along the road a little, so that consecutive bands overlap at
  // the bends.
  eng::Vec2 u{d.x / len * kRoadHalfWidth, d.y / len * kRoadHalfWidth};
  // n is u turned by 90 degrees, and both are kRoadHalfWidth long. From a (0, 0) to b (4, 0), u is
  // (1.1, 0) and n is (0, 1.1), so the quad covers x from -1.1 to 5.1 and y from -1.1 to 1.1.
  eng::Vec2 n{-u.y, u.x};
  area.outer.push_back({{a.x - u.x + n.x, a.y - u.y + n.y},
                        {a.x - u.x - n.x, a.y - u.y - n.y},
                        {b.x + u.x - n.x, b.y + u.y - n.y},
                        {b.x + u.x + n.x, b.y + u.y + n.y}});
}

// The corners run counter-clockwise, as the quads of addBand do; `h` is half the side.
void addSquare(eng::WalkableArea& area, eng::Vec2 c, float h) {
  area.outer.push_back({{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}});
}

// What the builder makes before the map component is added (the map wakes
// as it is added and collects its paths and slots then).
struct Parts {
  const eng::Template* LinePath = nullptr;
  const eng::Template* buildTower = nullptr;
  const MapVisual* visual = nullptr;
  eng::Handle<eng::SpriteRenderer> BackGround;
  eng::Handle<MapEnvironment> Environment;
  eng::WalkableArea walkableArea;
  std::vector<eng::Handle<eng::SceneObject>> buildObjects, buildObjectsTeam1;
};

// The picture of the map's two halves: the theme's ground, a tint per team
// and the line between them.
void buildGround(eng::SceneObject& o, Parts& map, const MapVisual* visual) {
  auto& bgObj = child(o, "BackGround", {0, 0, 10});
  map.BackGround = &sprite(bgObj, visual ? visual->BackGround.c_str() : "", kBackgroundOrder);
  // The wash and wall pictures are small bands stretched across the map.
  auto stretched = [&](const char* name, const char* picture, float y, int order, eng::Vec2 scale) {
    auto& obj = child(o, name, {0, y, 9});
    obj.transform().setLocalScale({scale.x, scale.y, 1});
    sprite(obj, picture, order);
  };
  // The halves are placed at y -4.5 and 4.5, so that two pictures kHalfHeight high meet at y 0,
  // where the divider lies.
  stretched("HalfTeam0", "pvp_half_team0", -kHalfHeight / 2, kHalfOrder, {kGroundWidth / 0.32f, kHalfHeight / 0.64f});
  stretched("HalfTeam1", "pvp_half_team1", kHalfHeight / 2, kHalfOrder, {kGroundWidth / 0.32f, kHalfHeight / 0.64f});
  stretched("Divider", "pvp_divider", 0, kDividerOrder, {kGroundWidth / 0.32f, 1.5f});
}

void buildEnvironment(eng::SceneObject& o, Parts& map) {
  auto& envObj = child(o, "Environment");
  auto& env = envObj.addComponent<MapEnvironment>();
  // Each of the listed themes gets an entry with its own empty objects, whatever theme the layout
  // chose, so Config has an entry for any of them.
  for (MapType type : {MapType::Grass, MapType::Desert, MapType::DeathArea, MapType::Winter}) {
    const std::string& name = ExtensionMethods::ToStringCached(type);
    DataEnvironment d;
    d.VFX_Realtime.emplace_back(&child(envObj, name + "_Realtime"));
    d.VFX_HardWave.emplace_back(&child(envObj, name + "_HardWave"));
    env.Config.set(type, d);
  }
  map.Environment = &env;
}

// One team's paths (their objects and drawn roads) and walkable bands;
// returns the centre points of its roads (where its slots rally).
std::vector<eng::Vec2> buildPaths(eng::SceneObject& o, Parts& map, const MapLayout& layout, int team,
                                  eng::SceneObject& parent, const MapVisual* visual) {
  std::vector<eng::Vec2> roadPoints;
  const TeamLayout& t = layout.teams[static_cast<size_t>(team)];
  for (size_t i = 0; i < t.paths.size(); ++i) {
    const PathLayout& ps = t.paths[i];
    auto& pathObj = child(parent, "Path" + std::to_string(i));
    auto& path = pathObj.addComponent<PathMap>();
    path.type = ps.type;
    path.wayType = WayType::normal;
    path.pointDistance = layout.pointDistance;
    path.radius = layout.radius;
    path.countLand = layout.countLand;
    for (eng::Vec2 p : ps.points) child(pathObj, "Point", {p.x, p.y, 0});
    // By now the air path has its PathMap and points, so it is still collected as a path. It adds
    // no road points, so a team with air paths only returns an empty list and buildSlots leaves
    // the rally pivots where the template has them.
    if (ps.type == MovementType::air) continue;  // flyers need no road nor ground
    // The ground follows the road as drawn (its curve), else its centre line.
    std::vector<eng::Vec2> line = ps.points;
    CreatorMap_Pathfinding* drawer = nullptr;
    if (map.LinePath) {
      eng::SceneObject& road = eng::world().instantiate(*map.LinePath, &o.transform());
      road.transform().setLocalPosition({0, 0, 0});
      drawer = road.getComponent<CreatorMap_Pathfinding>();
    }
    if (drawer) {
      drawer->MovementType = ps.type;
      for (eng::Vec2 p : ps.points) drawer->controlPoints.emplace_back(p.x, p.y, -3.0f);
      // The control points and movement type have to be in place first; the curve is read back
      // from splinePoints below.
      drawer->GenerateSpline();
      if (visual) drawer->SetupLineColor(visual->Line, visual->Road);
      // Fewer than two curve points would make no segment and so no walkable ground; the straight
      // centre line then stays in use.
      if (drawer->splinePoints.size() >= 2) {
        line.clear();
        for (const eng::Vec3& p : drawer->splinePoints) line.push_back(p.xy());
      }
    } else {
      // Only the picture is lost: the bands and rally points still come from the centre line.
      eng::log::error("Two-team map: no road template; team {}'s road is not drawn", team);
    }
    // Each pair of neighbouring points makes one band, so a line of 5 points gives 4.
    for (size_t k = 0; k + 1 < line.size(); ++k) addBand(map.walkableArea, line[k], line[k + 1]);
    roadPoints.insert(roadPoints.end(), line.begin(), line.end());
  }
  // A hero start may lie away from the roads, so it gets a walkable square of its own, 3 units
  // wide.
  addSquare(map.walkableArea, t.heroStart, kHeroSpotHalf);
  return roadPoints;
}

// One team's slots: child i of the team's slot parent, each with its team
// record, both pictures and the arrow over the player's own.
void buildSlots(Parts& map, const MapLayout& layout, int team, eng::SceneObject& parent,
                const std::vector<eng::Vec2>& roadPoints) {
  const TeamLayout& t = layout.teams[static_cast<size_t>(team)];
  auto& list = team == 0 ? map.buildObjects : map.buildObjectsTeam1;
  for (size_t i = 0; i < t.slots.size(); ++i) {
    eng::Vec2 at = t.slots[i];
    eng::SceneObject& o = eng::world().instantiate(*map.buildTower, eng::Vec3{at.x, at.y, 0}, &parent.transform());
    // The slot's index comes first and the team's digit last: slot 12 of team 1 is
    // "TowerBuild121". The registry's botSlot splits ids of this form at the last digit to find
    // the matching slot on the other side, so the order and the one-digit team must stay.
    o.setName("TowerBuild" + std::to_string(i) + std::to_string(team));
    BuildTower* b = o.getComponent<BuildTower>();
    if (!b) continue;
    // The slot's rally pivot is moved to a road point picked for the slot's place; with no road
    // there is nothing to pick from.
    if (!roadPoints.empty() && b->PivotTarget) {
      eng::Vec2 n = ExtensionSpace::FindClosestVector(at, roadPoints);
      b->PivotTarget->setPosition({n.x, n.y, 0});
    }
    auto& arrowObj = child(o, "Arrow", {0, 0.95f, 0});
    sprite(arrowObj, "pvp_slot_arrow", kArrowOrder).setStatic(false);
    auto& pvp = o.addComponent<BuildTowerPVP>();
    pvp.TeamPVP = team;
    pvp.build = b;
    pvp.Arrow = &arrowObj;
    pvp.Sprite = b->BackGround;
    pvp.Visuals = {BuildTowerPVP::kOwnSlotSprite, BuildTowerPVP::kOtherSlotSprite};
    list.emplace_back(&o);
  }
}

// An unusable layout does not stop the build: the object still gets its ground, environment, empty
// team parents and MapPVP component, so the scene has a two-team map, only without paths and
// slots.
void buildMapPVP(eng::SceneObject& o) {
  eng::Templates& templates = eng::world().templates();
  std::optional<MapLayout> layout = readLayout();
  Parts parts;
  parts.LinePath = templates.find("LinePath");
  parts.buildTower = templates.find("BuildTowerSlot");
  ::MapVisualDatas visuals = MapVisualDatas::Load();
  const ::MapType mapType = layout ? layout->mapType : MapType::Grass;
  const MapVisual* visual = visuals.GetBackGroundSpawn(mapType);
  if (!visual) eng::log::error("Two-team map: theme {} has no visual record", static_cast<int>(mapType));

  buildGround(o, parts, visual);
  buildEnvironment(o, parts);
  auto& paths0 = child(o, "PathsTeam0");
  auto& paths1 = child(o, "PathsTeam1");
  auto& slots0 = child(o, "SlotsTeam0");
  auto& slots1 = child(o, "SlotsTeam1");
  auto& heroStart0 = child(o, "HeroStartPoint");
  auto& heroStart1 = child(o, "HeroStartTeam1");
  auto& heroPoints = child(o, "HeroPoints");
  if (layout) {
    // Roads come before slots, because each team's slots take their rally places from the points
    // returned here.
    std::vector<eng::Vec2> road0 = buildPaths(o, parts, *layout, 0, paths0, visual);
    std::vector<eng::Vec2> road1 = buildPaths(o, parts, *layout, 1, paths1, visual);
    if (parts.buildTower) {
      buildSlots(parts, *layout, 0, slots0, road0);
      buildSlots(parts, *layout, 1, slots1, road1);
    } else {
      eng::log::error("Two-team map: no build-slot template; slots are not built");
    }
    heroStart0.transform().setLocalPosition({layout->teams[0].heroStart.x, layout->teams[0].heroStart.y, 0});
    heroStart1.transform().setLocalPosition({layout->teams[1].heroStart.x, layout->teams[1].heroStart.y, 0});
  }

  // Added last: it collects what stands above when it wakes.
  auto& map = o.addComponent<MapPVP>();
  map.isCreator = false;
  map.MapType = mapType;
  // Copied before `visuals` is moved from on the next line, since `visual` was obtained from that
  // object.
  if (visual) map.mapVisual = *visual;
  map.MapVisualDatas = std::move(visuals);
  map.LinePath = parts.LinePath;
  map.buildTower = parts.buildTower;
  map.BackGround = parts.BackGround;
  map.Environment = parts.Environment;
  map.walkableArea = std::move(parts.walkableArea);
  map.buildObjects = std::move(parts.buildObjects);
  map.buildObjectsTeam1 = std::move(parts.buildObjectsTeam1);
  map.PathsTeam0 = &paths0.transform();
  map.PathsTeam1 = &paths1.transform();
  map.heroStartPoint = &heroStart0.transform();
  map.HeroStartTeam1 = &heroStart1.transform();
  map.heroPoints = &heroPoints.transform();
}

}  // namespace

void RegisterMapPVPTemplate(eng::Templates& templates) {
  if (templates.find(MapPVP::kTemplateName)) return;
  // The builder looks up the "LinePath" and "BuildTowerSlot" templates when it runs, so both must
  // be registered by then; otherwise the roads are not drawn or the slots are not built.
  templates.add(eng::Template(MapPVP::kTemplateName, buildMapPVP));
}
