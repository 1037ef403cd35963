/*
 * Works out a UI element's rectangle from its anchors and its parent's rectangle, and writes the
 * resulting pivot position into the Transform. Sizes are pulled on demand, with rect() climbing
 * the parent chain and caching nothing, while positions are pushed down the tree by apply(). The
 * hit test takes a screen point back through the Transform and compares it with rect().
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace eng {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

// sizeDelta is added to the anchor span's share of the parent: anchors 0..1 on a 200 wide parent
// with a sizeDelta of -20 give 180, and a pivot of 0.5 puts x at -90.
Rect RectTransform::rect() const {
  Vec2 size = sizeDelta_;
  if (RectTransform* p = parentRect()) {
    Rect pr = p->rect();
    size.x += pr.width * (anchorMax_.x - anchorMin_.x);
    size.y += pr.height * (anchorMax_.y - anchorMin_.y);
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::setSize(Vec2 size) {
  Vec2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->size();
  // rect() solved for sizeDelta, so it fits the parent's present size only; a stretched element
  // still follows later changes.
  sizeDelta_ = {size.x - parentSize.x * (anchorMax_.x - anchorMin_.x),
                size.y - parentSize.y * (anchorMax_.y - anchorMin_.y)};
  apply();
}

void RectTransform::stretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
  apply();
}

void RectTransform::applyOne() {
  RectTransform* p = parentRect();
  if (!p) return;  // a root keeps the position it was given (the canvas sets its own)
  Rect pr = p->rect();
  // The anchor reference point: where the pivot sits when anchoredPosition is zero.
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  Vec3 lp = transform().localPosition();
  Vec3 np{pr.x + pr.width * ax + anchoredPosition_.x, pr.y + pr.height * ay + anchoredPosition_.y, lp.z};
  if (!(np == lp)) transform().setLocalPosition(np);
}

// Children are redone even when this element did not move, because their anchor points depend on
// its size. The walk ends at a child without a RectTransform.
void RectTransform::apply() {
  applyOne();
  for (Transform* c : transform().children())
    if (RectTransform* r = c->gameObject().getComponent<RectTransform>()) r->apply();
}

void RectTransform::worldCorners(Vec2 out[4]) const {
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.transformPoint({r.x, r.y, 0}).xy();
  out[1] = t.transformPoint({r.x, r.y + r.height, 0}).xy();
  out[2] = t.transformPoint({r.x + r.width, r.y + r.height, 0}).xy();
  out[3] = t.transformPoint({r.x + r.width, r.y, 0}).xy();
}

Rect RectTransform::worldRect() const {
  Vec2 c[4];
  worldCorners(c);
  // Rotation or a negative scale can reorder the corners, so all four are compared.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::screenPointToLocalPoint(Vec2 screen, Vec2& local) const {
  Vec3 s = transform().lossyScale();
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) {
    local = {};
    return false;
  }
  local = transform().inverseTransformPoint({screen.x, screen.y, 0}).xy();
  return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return screenPointToLocalPoint(screen, local) && rect().contains(local);
}

SceneObject& createUiObject(std::string name, Transform* parent) {
  SceneObject& o = world().createObject(std::move(name), parent);
  rectTransformOf(o);
  return o;
}

RectTransform& rectTransformOf(SceneObject& o) {
  if (RectTransform* r = o.getComponent<RectTransform>()) return *r;
  return o.addComponent<RectTransform>();
}

}  // namespace eng
