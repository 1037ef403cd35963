/*
 * Holds the builders behind the battle map's templates and registers them by name. Building
 * "MapCreator" runs BuildGeneratedMap, which sets up the background, theme holders and hero
 * points, then hands the Map component pointers to those and to the road, flag, exit and slot
 * templates it looks up in the registry. Those lookups happen while a map is being built, so
 * RegisterMapTemplates has to run first. "Map3" is the same map with an animated crack added. The
 * sorting orders at the top are shared by all these pieces and decide what covers what on the
 * ground.
 */
#include "battle/MapTemplates.h"

#include "battle/BuildTower.h"
#include "battle/CreatorMap_Pathfinding.h"
#include "battle/IntroMap3.h"
#include "battle/Map.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionMethods.h"

namespace {

// Flat ground art sits behind everything that stands on the map (whose
// orders follow their height, -7000..7000).
constexpr int kBackgroundOrder = -32000;
// The edge lies one order below the fill, so the fill covers its middle and leaves a border. Slots
// at -30000 come above both.
constexpr int kRoadEdgeOrder = -31000;
constexpr int kRoadFillOrder = -30999;
constexpr int kSlotOrder = -30000;
constexpr int kCrackOrder = -31500;  // in the ground, under the road

// The edge shows by half the difference of the widths on each side: (1.8 - 1.5) / 2 = 0.15 units.
constexpr float kRoadWidth = 1.5f;
constexpr float kRoadEdgeWidth = 1.8f;

void buildRoad(eng::SceneObject& o) {
  auto& drawer = o.addComponent<CreatorMap_Pathfinding>();
  auto& edgeObj = eng::world().createObject("Edge", &o.transform());
  auto& edge = edgeObj.addComponent<eng::LineRenderer>();
  edge.setWidth(kRoadEdgeWidth);
  edge.setSortingOrder(kRoadEdgeOrder);
  edge.setStatic(true);  // the ground, roads and slots are drawn once and kept
  auto& fillObj = eng::world().createObject("Fill", &o.transform());
  auto& fill = fillObj.addComponent<eng::LineRenderer>();
  fill.setWidth(kRoadWidth);
  fill.setSortingOrder(kRoadFillOrder);
  fill.setStatic(true);
  // The two lines carry no points or colours yet; the drawer receives both so that it can treat
  // them as one road. Edge goes to lineRendererGb and fill to lineRenderer, and swapping them
  // would put the wide line on top.
  drawer.lineRendererGb = &edge;
  drawer.lineRenderer = &fill;
}

void buildFlag(eng::SceneObject& o) {
  auto& skeleton = o.addComponent<eng::SkeletonAnimation>("map_flag");
  auto& anim = o.addComponent<AnimatorForSkeleton>();
  // The skeleton is linked and the idle name entered in KeyAnims before CallAnime asks for that
  // animation.
  anim.Skeleton = &skeleton;
  anim.KeyAnims.set(AnimatorForSkeleton::AnimIdleName, true);
  anim.CallAnime(AnimatorForSkeleton::AnimIdleName);
  auto& order = o.addComponent<SpriteOrderWithYAxis>();
  o.addComponent<eng::SortingGroup>();
  // The group is fetched after it has been added, since order works through this link.
  order.group = o.getComponent<eng::SortingGroup>();
}

void buildExitMarker(eng::SceneObject& o) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite("exit_marker");
  sr.setSortingOrder(kSlotOrder);
  sr.setStatic(true);
}

void buildSlot(eng::SceneObject& o) {
  auto& slot = o.addComponent<BuildTower>();
  auto& bgObj = eng::world().createObject("BackGround", &o.transform());
  auto& bg = bgObj.addComponent<eng::SpriteRenderer>();
  // No sprite is set here, because the picture depends on the map's theme (MapVisual::BuildTower).
  // BuildTower keeps a pointer to this renderer for that.
  bg.setSortingOrder(kSlotOrder);
  bg.setStatic(true);
  slot.BackGround = &bg;
  // The three pivots are created here without a position of their own; BuildTower gets their
  // transforms.
  slot.PivotSpawn = &eng::world().createObject("PivotSpawn", &o.transform()).transform();
  slot.PivotTarget = &eng::world().createObject("PivotTarget", &o.transform()).transform();
  slot.PivotSpawnArmy = &eng::world().createObject("PivotSpawnArmy", &o.transform()).transform();
}

void buildCastleHit(eng::SceneObject& o) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite("particle_spark");
  sr.color = eng::Color{1, 0.3f, 0.2f, 1};
}

}  // namespace

void BuildGeneratedMap(eng::SceneObject& o) {
  eng::Templates& t = eng::world().templates();
  auto& bgObj = eng::world().createObject("BackGround", &o.transform());
  bgObj.transform().setLocalPosition({0, 0, 10});
  auto& bg = bgObj.addComponent<eng::SpriteRenderer>();
  bg.setSortingOrder(kBackgroundOrder);
  bg.setStatic(true);
  // One holder per theme for its ambient effects, normal and last-wave.
  auto& envObj = eng::world().createObject("Environment", &o.transform());
  auto& env = envObj.addComponent<MapEnvironment>();
  // The themes are listed by hand. A new MapType has to be added here too, or MapEnvironment finds
  // no entry for it and switches every effect off.
  for (MapType type : {MapType::Grass, MapType::Desert, MapType::DeathArea, MapType::Winter}) {
    const std::string& name = ExtensionMethods::ToStringCached(type);
    DataEnvironment d;
    // The holders are created empty, named by theme and suffix, and are not switched on or off
    // here. MapEnvironment does that through the handles in Config.
    d.VFX_Realtime.emplace_back(&eng::world().createObject(name + "_Realtime", &envObj.transform()));
    d.VFX_HardWave.emplace_back(&eng::world().createObject(name + "_HardWave", &envObj.transform()));
    env.Config.set(type, d);
  }
  auto& heroStart = eng::world().createObject("HeroStartPoint", &o.transform());
  auto& heroPoints = eng::world().createObject("HeroPoints", &o.transform());
  auto& map = o.addComponent<Map>();
  // Set before the function returns, together with the links below, so the component is complete
  // once the template is built.
  map.isCreator = true;
  map.BackGround = &bg;
  map.Environment = &env;
  map.heroStartPoint = &heroStart.transform();
  map.heroPoints = &heroPoints.transform();
  map.MapVisualDatas = MapVisualDatas::Load();
  // A name that is not registered leaves a null pointer here, and the map keeps what it found: a
  // template added later does not reach a map already built.
  map.LinePath = t.find("LinePath");
  map.Flag = t.find("Flag");
  map.PointEndCenter = t.find("PointEndCenter");
  map.buildTower = t.find("BuildTowerSlot");
}

namespace {

// The ground that cracks open on the stage-3 map once the camera intro has
// settled: a jagged rift with two branches, closed until "Open" grows it
// from its middle.
std::shared_ptr<const eng::AnimatorController> crackController() {
  // Built on the first call and shared by every later map. It is const, so no map can change it
  // for the others.
  static std::shared_ptr<const eng::AnimatorController> controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimState closed;
    closed.name = "Closed";
    // The curves find their target by name, so "Crack" must match the child that addCrack creates.
    // An Active value of 0 hides it, 1 shows it.
    closed.clip.curves.push_back({"Crack", eng::AnimProperty::Active, {{0, 0}}, {}});
    eng::AnimState open;
    open.name = "Open";
    open.clip.length = 0.6f;
    open.clip.curves.push_back({"Crack", eng::AnimProperty::Active, {{0, 1}}, {}});
    // Keys are time and value pairs. The width starts at 5%, overshoots to 108% at 0.35 s and
    // settles at 100% at 0.6 s, which is also the clip's length. ScaleY follows the same times, so
    // both settle together.
    open.clip.curves.push_back({"Crack", eng::AnimProperty::ScaleX, {{0, 0.05f}, {0.35f, 1.08f}, {0.6f, 1}}, {}});
    open.clip.curves.push_back({"Crack", eng::AnimProperty::ScaleY, {{0, 0.2f}, {0.35f, 1.15f}, {0.6f, 1}}, {}});
    c->states = {closed, open};
    c->transitions.push_back({"Closed", "Open", IntroMap3::kOpenTrigger});
    return c;
  }();
  return controller;
}

void addCrack(eng::SceneObject& map, eng::Vec3 at) {
  eng::World& world = eng::world();
  auto& intro = world.createObject("IntroMap3", &map.transform());
  intro.transform().setLocalPosition(at);
  auto& crack = world.createObject("Crack", &intro.transform());
  auto line = [&](const char* name, std::vector<eng::Vec3> points, float width) {
    auto& o = world.createObject(name, &crack.transform());
    auto& l = o.addComponent<eng::LineRenderer>();
    // Local points follow the scale of "Crack", and that is what lets the Open clip grow the
    // lines. In world space they would ignore it. The lines are also not marked static, as they
    // change while the clip runs.
    l.useWorldSpace = false;
    l.setPositions(std::move(points));
    l.startWidth = width;
    // A line of width 0.32 ends at 0.08.
    l.endWidth = width * 0.25f;
    l.setColor({0.16f, 0.1f, 0.07f, 0.95f});
    l.setSortingOrder(kCrackOrder);
  };
  // Drawn from the middle outwards, so each part tapers at its tip.
  line("Left", {{0, 0, 0}, {-0.55f, 0.22f, 0}, {-1.05f, 0.05f, 0}, {-1.6f, 0.34f, 0}, {-2.2f, 0.18f, 0}}, 0.32f);
  line("Right", {{0, 0, 0}, {0.5f, -0.25f, 0}, {1.1f, -0.08f, 0}, {1.7f, -0.4f, 0}, {2.3f, -0.3f, 0}}, 0.32f);
  // Each branch starts on the third point of its main line: (-1.05, 0.05) on Left and (1.1, -0.08)
  // on Right. Moving one of those points means moving the branch's start as well, or a gap opens.
  line("Branch", {{-1.05f, 0.05f, 0}, {-0.9f, -0.45f, 0}, {-1.2f, -0.95f, 0}}, 0.16f);
  line("Branch2", {{1.1f, -0.08f, 0}, {1.35f, 0.4f, 0}, {1.2f, 0.8f, 0}}, 0.14f);
  // The animator sits on the parent and not on "Crack", because the Closed state switches "Crack"
  // off.
  auto& animator = intro.addComponent<eng::Animator>();
  animator.setController(crackController());
  intro.addComponent<IntroMap3>().animator = &animator;
}

// The stage-3 map: the generated map with its opening crack.
void buildMap3(eng::SceneObject& o) {
  BuildGeneratedMap(o);
  // The offset is relative to the map. The left tip, at (-2.2, 0.18) in the crack, comes to (-0.4,
  // -3.22) on the map.
  addCrack(o, {1.8f, -3.4f, 0});
}

}  // namespace

std::vector<const eng::Template*> StageMaps(const eng::Templates& templates) {
  const eng::Template* generated = templates.find("MapCreator");
  // The tutorial layer registers the first two stages' maps with their casts.
  const eng::Template* first = templates.find("Map1");
  const eng::Template* second = templates.find("Map2");
  // Index 0 is stage 1. The first two entries fall back to the generated map, while the third has
  // no fallback and is null until "Map3" is registered, so call this after registration.
  return {first ? first : generated, second ? second : generated, templates.find("Map3")};
}

void RegisterMapTemplates(eng::Templates& templates) {
  // This one name stands for the whole set: when it is present, none of the templates below is
  // added.
  if (templates.find("MapCreator")) return;
  templates.add(eng::Template("LinePath", buildRoad));
  templates.add(eng::Template("Flag", buildFlag));
  templates.add(eng::Template("PointEndCenter", buildExitMarker));
  templates.add(eng::Template("BuildTowerSlot", buildSlot));
  templates.add(eng::Template("MainHPTakeDmg", buildCastleHit));
  templates.add(eng::Template("MapCreator", BuildGeneratedMap));
  templates.add(eng::Template("Map3", buildMap3));
}
