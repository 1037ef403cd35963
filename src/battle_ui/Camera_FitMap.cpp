/*
 * Fits the battle camera to the built map and refits it when the map or the window size changes.
 * Each late update compares both with the last fit; on a difference the map's content is boxed,
 * turned into a view centre and size, and the background picture is scaled to cover that view. The
 * result goes to the zoom, flight and movement components on the same rig, and the rig is placed
 * last, because a refit asks the movement component for its position.
 */
#include "battle_ui/Camera_FitMap.h"

#include <algorithm>
#include <vector>

#include "battle/Map.h"
#include "battle_ui/Camera_ViewStart.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_View.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Room the map's art takes around the points it stands on (world units).
constexpr float kWalkerPad = 0.6f;     // a unit walking a lane
constexpr float kSlotHalfWidth = 0.7f;  // a slot's plate and its tower
constexpr float kSlotBelow = 0.5f;
constexpr float kSlotAbove = 1.6f;      // a tower stands up to here
constexpr float kExitSide = 1.5f;       // the exit marker and its two flags
constexpr float kExitBelow = 1.2f;
constexpr float kExitAbove = 2.0f;
constexpr float kPointPad = 0.6f;       // a hero standing on its point
// A view 10 units high gets 0.2 units of bleed on each side.
constexpr float kPictureBleed = 0.02f;  // share of the view height

// A growing bounding box. The first add seeds it, so a map far from the origin is not stretched to
// include (0, 0); `any` tells an empty box from a real one.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  void add(float ax, float ay, float bx, float by) {
    if (!any) {
      x0 = ax, y0 = ay, x1 = bx, y1 = by;
      any = true;
      return;
    }
    x0 = std::min(x0, ax), y0 = std::min(y0, ay), x1 = std::max(x1, bx), y1 = std::max(y1, by);
  }
  void around(eng::Vec3 p, float left, float right, float below, float above) {
    add(p.x - left, p.y - below, p.x + right, p.y + above);
  }
};

}  // namespace

// The world-space union of everything that must stay visible, each point widened by its own
// padding. A slot at height 4, for example, takes the range 3.5 to 5.6. A map with none of these
// points gives a zero rect, on which FitTo leaves the camera alone.
eng::Rect Camera_FitMap::ContentBounds(const Map& map) {
  Box box;
  std::vector<eng::LineRenderer*> lines;
  map.gameObject().getComponentsInChildren(lines);
  for (const eng::LineRenderer* line : lines) {
    // The wider end counts for the whole line, which can only make the box larger than needed.
    const float half = std::max(line->startWidth, line->endWidth) * 0.5f;
    const eng::Transform& t = line->transform();
    for (eng::Vec3 p : line->positions) box.around(line->useWorldSpace ? p : t.transformPoint(p), half, half, half, half);
  }
  for (const auto& [way, byMovement] : map.ways)
    for (const auto& [movement, paths] : byMovement)
      for (const PathLanes& lanes : paths)
        for (const Lane& lane : lanes)
          for (eng::Vec3 p : lane) box.around(p, kWalkerPad, kWalkerPad, kWalkerPad, kWalkerPad);
  for (const auto& slot : map.buildTowerList)
    if (slot) box.around(slot->transform().position(), kSlotHalfWidth, kSlotHalfWidth, kSlotBelow, kSlotAbove);
  for (const auto& [movement, exits] : map.pointEnds)
    for (eng::Vec3 e : exits) box.around(e, kExitSide, kExitSide, kExitBelow, kExitAbove);
  for (const auto& [way, byMovement] : map.wayEndPaths)
    for (const auto& [movement, ends] : byMovement)
      for (eng::Vec3 e : ends) box.around(e, kPointPad, kPointPad, kPointPad, kPointPad);
  auto point = [&box](const eng::Transform* t) {
    if (t) box.around(t->position(), kPointPad, kPointPad, kPointPad, kPointPad);
  };
  point(map.heroStartPoint.get());
  point(map.heroStartPoint1.get());
  point(map.heroStartPoint2.get());
  if (const eng::Transform* points = map.heroPoints.get())
    for (int i = 0; i < points->childCount(); ++i) point(points->child(i));
  if (!box.any) return {};
  return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

// The orthographic size is half the view's height, so the width is divided by the aspect before
// the two are compared. Content 20 by 8 at aspect 2 needs max(4, 5) = 5; with a margin of 0.05 the
// free share is 0.9 and the size becomes about 5.56. The clamp keeps that share at 0.1 or more,
// and the 0.5 floor stops tiny content from zooming in without limit.
Camera_FitMap::View Camera_FitMap::Fit(eng::Rect content, float aspect, float margin) {
  const float free = 1.0f - 2.0f * std::clamp(margin, 0.0f, 0.45f);
  const float safeAspect = aspect > 1e-4f ? aspect : 1.0f;
  const float half = std::max(content.height * 0.5f, content.width * 0.5f / safeAspect);
  View v;
  v.centre = {content.x + content.width * 0.5f, content.y + content.height * 0.5f};
  v.size = std::max(half, 0.5f) / free;
  return v;
}

// The smallest uniform scale, never below 1, at which a picture pinned at its pivot reaches all
// four view edges. With the view from 0 to 10, the picture at 4, width 8 and pivot 0.5, the left
// needs 4 / 4 = 1 and the right 6 / 4 = 1.5, so 1.5 wins.
float Camera_FitMap::CoverScale(eng::Vec2 position, eng::Vec2 pivot, eng::Vec2 size, eng::Rect view) {
  float s = 1.0f;
  auto need = [&s](float reach, float extent) {
    // A pivot on the picture's own edge leaves no extent on that side, and no scale could cover
    // it.
    if (extent > 1e-6f) s = std::max(s, reach / extent);
  };
  need(position.x - view.x, size.x * pivot.x);
  need(view.x + view.width - position.x, size.x * (1.0f - pivot.x));
  need(position.y - view.y, size.y * pivot.y);
  need(view.y + view.height - position.y, size.y * (1.0f - pivot.y));
  return s;
}

void Camera_FitMap::lateUpdate() {
  eng::Camera* camera = getComponentInChildren<eng::Camera>();
  Map* map = Map::Instance();
  if (!camera || !map || !map->IsBuilt()) return;
  const int w = camera->pixelWidth(), h = camera->pixelHeight();
  // Fitting again every frame would reset the background and rig for nothing, so only a new map or
  // pixel size gets past here.
  if (fitted_.get() == map && w == width_ && h == height_) return;
  if (fitted_.get() != map) fullSize_ = 0;  // a new map opens on its whole view
  width_ = w;
  height_ = h;
  fitted_ = map;
  FitTo(*map);
}

void Camera_FitMap::FitTo(Map& map) {
  eng::Camera* camera = getComponentInChildren<eng::Camera>();
  eng::Rect content = ContentBounds(map);
  if (content.width <= 0 || content.height <= 0) return;
  const float aspect = camera->aspect();
  const View v = Fit(content, aspect, margin);
  const float viewHeight = 2 * v.size, viewWidth = viewHeight * aspect;
  const eng::Rect view{v.centre.x - viewWidth / 2, v.centre.y - viewHeight / 2, viewWidth, viewHeight};
  // Without a usable picture the camera's bounds are just the fitted view.
  bounds_ = view;

  eng::SpriteRenderer* bg = map.BackGround.get();
  const eng::Sprite* picture = bg ? bg->sprite() : nullptr;
  eng::Transform* t = bg ? &bg->transform() : nullptr;
  const eng::Vec3 parentScale = t && t->parent() ? t->parent()->lossyScale() : eng::Vec3::one();
  if (picture && parentScale.x != 0 && parentScale.y != 0) {
    // A little past the view's edges: the picture's outermost texels blend
    // with the sheet's border when drawn this large, so the view keeps off them.
    const float bleed = view.height * kPictureBleed;
    const eng::Rect cover{view.x - bleed, view.y - bleed, view.width + 2 * bleed, view.height + 2 * bleed};
    const eng::Vec2 size = picture->worldSize();
    const eng::Vec2 at = t->position().xy();
    const float s = CoverScale(at, picture->pivot, size, cover);
    // Dividing by the parent's scale makes the world scale come out as s: 1.5 under a parent of
    // 0.5 sets 3. The value replaces the old scale, so repeated fits do not add up.
    t->setLocalScale({s / std::abs(parentScale.x), s / std::abs(parentScale.y), t->localScale().z});
    const eng::Vec2 span = size * s;
    // The bounds are the scaled picture less the bleed, so they can be larger than the view and
    // leave room to scroll.
    bounds_ = {at.x - span.x * picture->pivot.x + bleed, at.y - span.y * picture->pivot.y + bleed,
               span.x - 2 * bleed, span.y - 2 * bleed};
  }
  ApplyToRig(v);
}

void Camera_FitMap::ApplyToRig(View v) {
  eng::Camera* camera = getComponentInChildren<eng::Camera>();
  const float oldFull = fullSize_;
  const eng::Vec2 oldCentre = centre_;
  // A running intro holds the view closer than the whole map by its share
  // (taken before this fit becomes the intro's target).
  float introShare = 1;
  if (const Camera_ViewStart* intro = getComponent<Camera_ViewStart>(); intro && !intro->complete)
    if (const float normal = intro->NormalSize(); normal > 0)
      introShare = std::min(camera->orthographicSize / normal, 1.0f);
  fullSize_ = v.size;
  centre_ = v.centre;
  if (Camera_Zoom* zoom = getComponent<Camera_Zoom>()) zoom->SetMaxSize(v.size);
  if (Camera_View* flights = getComponent<Camera_View>()) flights->rootSize = v.size;
  Camera_Movement* move = getComponent<Camera_Movement>();
  if (move) move->bounds = bounds_;
  const eng::Vec3 rig = transform().position();
  // lateUpdate zeroes the full size for a new map, which leads here: there is no earlier view to
  // carry over.
  if (oldFull <= 0 || !move) {
    transform().setPosition({v.centre.x, v.centre.y, rig.z});
    camera->orthographicSize = v.size * introShare;
    return;
  }
  // A new window size: the same share of the whole map, where the player
  // was looking (the whole-map view stays centred).
  const float size = camera->orthographicSize * v.size / oldFull;
  eng::Vec3 at = rig;
  if (eng::Vec2::distance(rig.xy(), oldCentre) < 1e-4f) at = {v.centre.x, v.centre.y, rig.z};
  // Zoomed to 3 of an old full size of 5, the camera gets 3.6 when the new one is 6.
  camera->orthographicSize = size;
  transform().setPosition(move->GetPosInMap(at, size));
}
