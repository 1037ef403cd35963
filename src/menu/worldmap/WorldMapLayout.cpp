/*
 * Builds the whole world map in code: a glow, a side-scrolling list with one page per five stages,
 * two arrows, and the components that run them. Build makes the list and calls page for each
 * world, page calls marker for each stage, and each of them wires its new objects into the handles
 * of WorldMap, StageTarget and SelectWorldItem. Markers, boss and path fill share the spots in
 * kMarkerSpots, given as fractions of the card, so they stay aligned. Progress is not painted
 * here: locks, badges and stars start hidden and the path empty until the components' own Setup
 * runs.
 */
#include "menu/worldmap/WorldMapLayout.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/hud/EnemyInfor.h"
#include "data/ResourcesData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "menu/boards/BoardShell.h"
#include "foundation/ui/ImageComponents.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "menu/widgets/ScrollRectFixed.h"
#include "menu/worldmap/BoardSelectWorldMap.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMap_StartZoom.h"

namespace WorldMapLayout {

namespace {

constexpr auto rgb = &menu_colors::hex;

// A world opens when its first stage is reached; its card asks for ten more
// stars than the one before (two of three per stage at normal).
const WorldDesc kWorlds[] = {
    {"worldmap_world_meadow", rgb(0x8fe07a), rgb(0x1b3a22), 0},
    {"worldmap_world_desert", rgb(0xf6c46a), rgb(0x4a3316), 10},
    {"worldmap_world_winter", rgb(0x9fd8ff), rgb(0x16304a), 20},
    {"worldmap_world_swamp", rgb(0x7fd6b0), rgb(0x12302a), 30},
    {"worldmap_world_volcano", rgb(0xff8a4a), rgb(0x3e140c), 40},
    {"worldmap_world_shadow", rgb(0xc49bff), rgb(0x221640), 50},
};
// There can be more worlds than themes; World() and the title key then start over from the first
// theme.
constexpr int kThemes = static_cast<int>(sizeof kWorlds / sizeof kWorlds[0]);

const eng::Color kTextLight{1, 0.97f, 0.88f, 1};
const eng::Color kTextDark{0.12f, 0.09f, 0.06f, 1};
const eng::Color kSlotTint{1, 1, 1, 1};

constexpr float kMarker = 124;
constexpr float kStar = 40;
constexpr float kCentreRadius = 480;   // screen pixels: a card this close to the middle is the centred one
constexpr float kWheelStep = 360;      // reference units per notch of the wheel

// Both anchors are the same point, so the size is the object's real size and the position is its
// offset from that point.
eng::RectTransform& place(eng::SceneObject& o, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 anchor = {0.5f, 0.5f}) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors(anchor, anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return rt;
}

// With the default anchor, positions count from the middle of the parent.
eng::SceneObject& node(const char* name, eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size,
                       eng::Vec2 anchor = {0.5f, 0.5f}) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  place(o, pos, size, anchor);
  return o;
}

// Pictures ignore taps unless `hits` is set, so one lying over a button does not swallow its taps.
eng::Image& image(const char* name, eng::Transform& parent, const char* sprite, eng::Vec2 pos, eng::Vec2 size,
                  bool hits = false) {
  eng::Image& img = node(name, parent, pos, size).addComponent<eng::Image>();
  img.setSprite(sprite);
  img.raycastTarget = hits;
  return img;
}

eng::Text& label(const char* name, eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                 eng::Color color = kTextLight) {
  eng::Text& t = node(name, parent, pos, size).addComponent<eng::Text>();
  t.setFontSize(fontSize);
  t.setAlignment(eng::TextAnchor::MiddleCenter);
  t.setWrap(false);
  t.color = color;
  t.raycastTarget = false;
  return t;
}

// A UI skeleton drawn inside its rectangle, starting on `idle` (looped).
eng::SkeletonGraphic& skeleton(const char* name, eng::Transform& parent, const char* data, eng::Vec2 pos,
                               eng::Vec2 size, const char* idle) {
  eng::SceneObject& o = node(name, parent, pos, size);
  eng::SkeletonGraphic& g = o.addComponent<eng::SkeletonGraphic>(data);
  o.addComponent<SkeletonGraphicImage>().raycastTarget = false;
  if (idle) g.setAnimation(0, idle, true);
  return g;
}

// The curve gets no path here; the caller must set one when the scaled object is a child of the
// animator's object.
eng::AnimClip scaleClip(float from, float to, float seconds) {
  eng::AnimClip clip;
  clip.length = seconds;
  eng::AnimCurve c;
  c.property = eng::AnimProperty::Scale;
  c.keys = {{0, from}, {seconds, to}};
  clip.curves.push_back(std::move(c));
  return clip;
}

// The world card grows to full size when centred and shrinks back after.
std::shared_ptr<const eng::AnimatorController> cardController() {
  static const auto controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimClip show = scaleClip(0.9f, 1.0f, 0.25f), hide = scaleClip(1.0f, 0.9f, 0.25f);
    // Must match the name of the node that page() creates under the animator's object, or the card
    // will not scale.
    show.curves[0].path = hide.curves[0].path = "Card";
    c->states = {{SelectWorldItem::kHideState, hide, 1}, {SelectWorldItem::kShowState, show, 1}};
    return std::shared_ptr<const eng::AnimatorController>(c);
  }();
  return controller;
}

// A star that fills in pops: big, then settling to its size.
std::shared_ptr<const eng::AnimatorController> starController() {
  static const auto controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimClip rest = scaleClip(1, 1, 0.1f);
    rest.loop = true;
    eng::AnimClip pop;
    pop.length = 0.3f;
    eng::AnimCurve curve;
    curve.path = "Star";
    curve.property = eng::AnimProperty::Scale;
    // Ends at scale 1, the same as the rest clip, so the star does not jump when the pop is over.
    curve.keys = {{0, 0.2f}, {0.15f, 1.45f}, {0.3f, 1}};
    pop.curves.push_back(std::move(curve));
    c->states = {{"rest", rest, 1}, {"pop", pop, 1}};
    // Stars::Play sets this trigger on the slot's animator; the pop then leads back to rest.
    c->transitions = {{"", "pop", Stars::kPopTrigger}, {"pop", "rest", ""}};
    return std::shared_ptr<const eng::AnimatorController>(c);
  }();
  return controller;
}

// Three star slots; the stars inside them are what the row shows.
Stars& starRow(eng::Transform& parent, const char* name, eng::Vec2 pos) {
  // With kStar 40 the stars sit at -42, 0 and 42, spanning 124 of the row's 128 units.
  eng::SceneObject& row = node(name, parent, pos, {kStar * 3.2f, kStar});
  Stars& stars = row.addComponent<Stars>();
  for (int i = 0; i < 3; ++i) {
    // The middle star sits a little higher, like a crown.
    eng::Vec2 at{(i - 1) * kStar * 1.05f, i == 1 ? 8.0f : 0.0f};
    eng::Image& slot = image("Slot", row.transform(), "worldmap_star_empty", at, {kStar, kStar});
    slot.color = kSlotTint;
    // The animator belongs on the slot, because Stars::Play looks for it on the star's parent. One
    // per slot also lets pops overlap: a pop lasts 0.3 s and the next star follows after 0.2 s.
    slot.gameObject().addComponent<eng::Animator>().setController(starController());
    eng::Image& star = image("Star", slot.transform(), "worldmap_star", {0, 0}, {kStar, kStar});
    // Only the inner star is listed, so hiding it leaves the empty slot visible.
    stars.starObjs.emplace_back(&star.gameObject());
  }
  stars.Setup(0);
  return stars;
}

// `index` is the marker's place on the path, from 0, and kMarkerSpots must have an entry for it.
StageTarget& marker(eng::Transform& parent, int index) {
  const eng::Vec2 spot = kMarkerSpots[static_cast<size_t>(index)];
  // Turns a fraction of the card into an offset from its middle: 0.5 gives 0, and 0.25 gives a
  // quarter of the card's width to the left.
  const eng::Vec2 pos{(spot.x - 0.5f) * kCardSize.x, (spot.y - 0.5f) * kCardSize.y};
  eng::SceneObject& o = node("Stage", parent, pos, {kMarker, kMarker});
  // The badges frame the plate; the plate takes the taps.
  eng::Image& normal = image("BadgeNormal", o.transform(), "worldmap_badge_normal", {0, 0}, {kMarker * 1.3f, kMarker * 1.3f});
  eng::Image& hell = image("BadgeHell", o.transform(), "worldmap_badge_hell", {0, 0}, {kMarker * 1.3f, kMarker * 1.3f});
  eng::Image& nightmare =
      image("BadgeNightmare", o.transform(), "worldmap_badge_nightmare", {0, 0}, {kMarker * 1.3f, kMarker * 1.3f});
  eng::Image& plate = image("Plate", o.transform(), "worldmap_marker", {0, 0}, {kMarker, kMarker}, true);
  eng::Text& number = label("Number", o.transform(), {0, 2}, {kMarker, kMarker * 0.6f}, 50);
  // Covers the number of a locked stage. It takes no taps, so they still reach the plate, and
  // StageTarget::Select turns them down.
  eng::Image& lock = image("Lock", o.transform(), "worldmap_marker_locked", {0, 0}, {kMarker, kMarker});
  eng::SkeletonGraphic& breaking = skeleton("LockAnim", o.transform(), "worldmap_lock", {0, 4}, {kMarker * 0.8f, kMarker * 0.9f}, LockSkeleton::kIdle);
  // Stays hidden until StageTarget::PlayUnlock shows it for the moment the lock breaks.
  breaking.gameObject().setActive(false);
  eng::SkeletonGraphic& current = skeleton("Current", o.transform(), "worldmap_current", {0, kMarker * 0.98f}, {84, 96}, "idle");
  current.gameObject().addComponent<StageTargetCurrent>().skeleton = &current;
  // Starts hidden, so that showing it later triggers the appear animation in
  // StageTargetCurrent::onEnable.
  current.gameObject().setActive(false);

  StageTarget& target = o.addComponent<StageTarget>();
  target.normalObj = &normal.gameObject();
  target.hellObj = &hell.gameObject();
  target.nightmareObj = &nightmare.gameObject();
  target.lockObj = &lock.gameObject();
  target.currentObj = &current.gameObject();
  target.stageTexts = &number;
  LockSkeleton& lockAnim = breaking.gameObject().addComponent<LockSkeleton>();
  lockAnim.skeleton = &breaking;
  target.LockAnim = &lockAnim;
  // Only the normal stars show under a marker; the harder difficulties show
  // in its badge.
  const char* rows[3] = {"StarsNormal", "StarsHard", "StarsVeryHard"};
  for (size_t d = 0; d < 3; ++d) {
    Stars& row = starRow(o.transform(), rows[d], {0, -kMarker * 0.62f});
    // The three rows lie on the same spot, so only one may be active. StageTarget::Setup also
    // checks this flag: an inactive row gets its stars set without animation or sound.
    row.gameObject().setActive(d == 0);
    target.stars[d] = &row;
  }
  for (eng::Image* badge : {&normal, &hell, &nightmare}) badge->gameObject().setActive(false);
  lock.gameObject().setActive(false);
  eng::Button& button = plate.gameObject().addComponent<eng::Button>();
  button.targetGraphic = &plate;
  button.onClick.add(&target, &StageTarget::Select);
  return target;
}

// One world's page: its card with the preview, the path and the markers,
// and the plaque with its title or its star goal.
SelectWorldItem& page(eng::Transform& content, int worldIndex, int worlds, std::vector<eng::Handle<WorldMap>>& maps) {
  const WorldDesc& desc = World(worldIndex);
  eng::SceneObject& o = eng::createUiObject("World" + std::to_string(worldIndex), &content);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  const float i = static_cast<float>(worldIndex - 1), n = static_cast<float>(worlds);
  // Each page takes an equal slice of the content: world 2 of 4 spans 0.25 to 0.5. The zero size
  // delta below makes it fill that slice exactly.
  rt.setAnchors({i / n, 0}, {(i + 1) / n, 1});
  rt.setSizeDelta({0, 0});

  eng::SceneObject& card = node("Card", o.transform(), {0, -20}, kCardSize);
  eng::Image& preview = card.addComponent<eng::Image>();
  preview.setSprite(desc.preview);
  ImageMaterial& material = card.addComponent<ImageMaterial>();

  // The path: its dim trail, and over it the lit trail filled up to the
  // highest unlocked stage.
  image("Trail", card.transform(), "worldmap_path_back", {0, 0}, kCardSize);
  eng::Image& fill = image("Path", card.transform(), "worldmap_path_fill", {0, 0}, kCardSize);
  // A horizontal fill over the full card lets a marker's x fraction serve directly as the fill
  // amount.
  fill.type = eng::ImageType::Filled;
  fill.fillMethod = eng::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.setFillAmount(0);

  eng::SceneObject& stages = node("Stages", card.transform(), {0, 0}, kCardSize);
  WorldMap& map = stages.addComponent<WorldMap>();
  map.ImageFillStage = &fill;
  // World 1 starts at stage 1 and world 2 at stage 6, which must agree with
  // BoardSelectWorldMap::WorldOfStage.
  map.StageStart = (worldIndex - 1) * WorldMap::kStagesPerWorld + 1;

  // The world's boss keeps the last stage.
  const eng::Vec2 bossSpot = kMarkerSpots.back();
  // Raised by 96 units so the boss stands above the last marker instead of on it.
  const eng::Vec2 bossPos{(bossSpot.x - 0.5f) * kCardSize.x, (bossSpot.y - 0.5f) * kCardSize.y + 96};
  eng::SceneObject& boss = node("Boss", stages.transform(), bossPos, {200, 180});
  BossTarget& bossTarget = boss.addComponent<BossTarget>();
  bossTarget.nextObj = &image("Waiting", boss.transform(), "worldmap_boss", {0, 0}, {200, 180}).gameObject();
  bossTarget.previosObj = &image("Beaten", boss.transform(), "worldmap_boss_beaten", {0, 0}, {200, 180}).gameObject();
  // For world 2 this is 6 + 5 - 1 = 10, the stage of its last marker.
  bossTarget.stage = map.StageStart + WorldMap::kStagesPerWorld - 1;

  // No starting animation is given because WorldMapElement::Loop starts the idle itself.
  eng::SkeletonGraphic& flag = skeleton("Banner", stages.transform(), "worldmap_element", {-kCardSize.x * 0.40f, kCardSize.y * 0.30f}, {110, 140}, nullptr);
  flag.gameObject().addComponent<WorldMapElement>().skeleton = &flag;

  for (int m = 0; m < WorldMap::kStagesPerWorld; ++m) {
    StageTarget& t = marker(stages.transform(), m);
    // WorldMap::Setup numbers the markers again by their position in stageTargets, so they must be
    // added in path order.
    t.stage = map.StageStart + m;
    map.stageTargets.emplace_back(&t);
    // Entry m belongs to marker m, so both lists grow together. A spot at x 0.3 gives a fill of
    // 0.3, and the lit trail ends at that marker's centre.
    map.stageFills.push_back(kMarkerSpots[static_cast<size_t>(m)].x);
  }
  maps.emplace_back(&map);

  // The plaque over the card's top edge: the world's title once its star
  // goal is met, the goal with its lock until then.
  const eng::Vec2 plaquePos{0, kCardSize.y / 2 - 6};
  eng::Image& state = image("State", card.transform(), "worldmap_plaque", plaquePos, {740, 112});
  eng::Text& title = label("Title", state.transform(), {0, 4}, {640, 70}, 38, kTextDark);
  LanguageText& titleText = title.gameObject().addComponent<LanguageText>();
  // World 7 takes the title key of theme 1, while the format value below still carries the real
  // number 7.
  titleText.key = "worldmap_world_" + std::to_string((worldIndex - 1) % kThemes + 1);
  titleText.formats = {std::to_string(worldIndex)};

  eng::Image& lock = image("Lock", card.transform(), "worldmap_plaque", plaquePos, {740, 112});
  eng::SkeletonGraphic& padlock = skeleton("Padlock", lock.transform(), "worldmap_lock", {-250, 0}, {80, 90}, LockSkeleton::kIdle);
  label("Goal", lock.transform(), {30, 22}, {520, 40}, 28, kTextDark).gameObject().addComponent<LanguageText>().key =
      "worldmap_star_goal";
  eng::Text& require = label("Stars", lock.transform(), {30, -18}, {520, 50}, 40, kTextDark);
  // Both plaques lie on the same spot, so the goal starts hidden and the title plaque is the one
  // showing.
  lock.gameObject().setActive(false);

  eng::Animator& anim = o.addComponent<eng::Animator>();
  anim.setController(cardController());
  SelectWorldItem& item = o.addComponent<SelectWorldItem>();
  item.Preview = &material;
  item.Lock = &lock.gameObject();
  item.State = &state.gameObject();
  item.starRequireText = &require;
  item.worldIndex = worldIndex;
  // SelectWorldItem counts the world as open once its first stage has been reached.
  item.stageRequire = map.StageStart;
  item.starRequire = desc.starRequire;
  LockSkeleton& lockAnim = padlock.gameObject().addComponent<LockSkeleton>();
  lockAnim.skeleton = &padlock;
  item.LockAnim = &lockAnim;
  item.anim = &anim;
  item.ColorBg = desc.glow;
  item.ColorCam = desc.camera;
  // The card takes taps around the markers to select the world; a marker's plate lies over it and
  // takes its own.
  preview.raycastTarget = true;
  eng::Button& select = card.addComponent<eng::Button>();
  select.targetGraphic = &preview;
  select.onClick.add(&item, &SelectWorldItem::Select);

  ScrollRectSnapItem& snapItem = o.addComponent<ScrollRectSnapItem>();
  snapItem.distance = kCentreRadius;
  return item;
}

// `anchor` picks the screen edge and `x` the distance from it, so the left arrow needs a positive
// x and the right one a negative x.
eng::Button& arrow(eng::Transform& parent, const char* name, const char* sprite, eng::Vec2 anchor, float x) {
  eng::SceneObject& o = node(name, parent, {x, -20}, {112, 112}, anchor);
  eng::Image& look = o.addComponent<eng::Image>();
  look.setSprite(sprite);
  eng::Button& b = o.addComponent<eng::Button>();
  b.targetGraphic = &look;
  return b;
}

}  // namespace

const WorldDesc& World(int worldIndex) {
  // With six themes, world 7 gets the first entry again and world 8 the second; an index below 1
  // also gets the first.
  const int i = worldIndex < 1 ? 0 : (worldIndex - 1) % kThemes;
  return kWorlds[i];
}

int WorldCount() {
  const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
  // Rounds up, so 11 stages give (11 + 4) / 5 = 3 worlds, the last one only partly backed by maps.
  // With no maps at all there is still one world.
  return std::max(1, (stages + WorldMap::kStagesPerWorld - 1) / WorldMap::kStagesPerWorld);
}

BoardSelectWorldMap* Build(eng::World& world, eng::Transform& parent) {
  eng::SceneObject& root = eng::createUiObject("WorldMap", &parent);
  eng::rectTransformOf(root).stretchToParent();

  eng::SceneObject& glowObj = eng::createUiObject("Glow", &root.transform());
  eng::rectTransformOf(glowObj).stretchToParent();
  eng::Image& glow = glowObj.addComponent<eng::Image>();
  glow.setSprite("worldmap_glow");
  glow.raycastTarget = false;
  // Start colour only; the board replaces it with the colours of the centred world.
  glow.color = World(1).glow;

  // The list: as wide as the screen, a page per world; the whole screen
  // takes drags, so a drag between two cards scrolls too.
  const int worlds = WorldCount();
  eng::SceneObject& list = eng::createUiObject("WorldList", &root.transform());
  eng::rectTransformOf(list).stretchToParent();
  // Fully transparent, but needed: without a graphic on the list, drags between the cards would
  // have nothing to land on.
  list.addComponent<eng::Image>().color = {0, 0, 0, 0};
  eng::SceneObject& content = eng::createUiObject("Content", &list.transform());
  eng::RectTransform& contentRect = eng::rectTransformOf(content);
  const float n = static_cast<float>(worlds);
  // Makes the content `worlds` screens wide around the middle: 3 worlds give anchors from -1 to 2,
  // so each page is one screen wide and world 2 starts in view.
  contentRect.setAnchors({(1 - n) / 2, 0}, {(1 + n) / 2, 1});
  contentRect.setSizeDelta({0, 0});
  ScrollRectFixed& scroll = list.addComponent<ScrollRectFixed>();
  scroll.content = &contentRect;
  scroll.vertical = false;
  scroll.scrollSensitivity = kWheelStep;
  ScrollRectSnap& snap = list.addComponent<ScrollRectSnap>();

  std::vector<eng::Handle<WorldMap>> maps;
  std::vector<eng::Handle<SelectWorldItem>> items;
  // One call adds to both lists, so items and maps hold the worlds in the same order, world 1
  // first.
  for (int w = 1; w <= worlds; ++w) items.emplace_back(&page(content.transform(), w, worlds, maps));

  // The arrows hang on the root and not on the content, so they stay in place while the pages
  // scroll.
  eng::Button& previous = arrow(root.transform(), "ButtonPrevios", "worldmap_arrow_left", {0, 0.5f}, 84);
  eng::Button& next = arrow(root.transform(), "ButtonNext", "worldmap_arrow_right", {1, 0.5f}, -84);
  previous.onClick.add(&snap, &ScrollRectSnap::Previos);
  next.onClick.add(&snap, &ScrollRectSnap::Next);
  snap.ButtonPrevios = &previous.gameObject();
  snap.ButtonNext = &next.gameObject();

  BoardSelectWorldMap& board = root.addComponent<BoardSelectWorldMap>();
  board.snap = &snap;
  // The board needs its lists before GetWorldMap is asked for the current world further down.
  board.selectWorldItems = items;
  board.StageWorlds = maps;
  board.GlowColor = &glow;
  eng::Camera* camera = world.findObjectOfType<eng::Camera>();
  board.cameraColor = camera;
  LevelSelectManager& levels = root.addComponent<LevelSelectManager>();
  levels.boardSelectWorldMap = &board;
  // When the current world has no page, for instance because the highest stage lies past the last
  // map, the last world stands in.
  if (WorldMap* current = board.GetWorldMap(board.GetCurrentWorldIndex())) levels._curentWorldMap = current;
  else if (!maps.empty()) levels._curentWorldMap = maps.back();

  WorldMap_StartZoom& zoom = root.addComponent<WorldMap_StartZoom>();
  zoom.cameraView = camera;
  zoom.view = &list.transform();
  // The board is a component of the new root object, so the caller gets a pointer to use and not
  // an object to delete.
  return &board;
}

}  // namespace WorldMapLayout
