/*
 * Moves a content rectangle against a viewport by drag, wheel or normalized position. Bounds are
 * compared in the viewport's local space, and calculateOffset() gives the correction that closes a
 * gap at an edge. During a drag lateUpdate() samples the content's velocity, and after release it
 * plays that velocity out or springs the content back. Listeners are told through notifyIfMoved(),
 * which compares normalized positions.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace eng {

namespace {

float& axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float axisOf(Vec2 v, int a) { return a == 0 ? v.x : v.y; }

// Damps an overshoot so that it approaches but does not reach viewSize: 100 past the edge of a 100
// wide view gives about 35.5, with the sign kept.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring. velocity is read and written back, so the caller must
// carry it between frames. e approximates exp(-x) and stays between 0 and 1 for long frames.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // A step that passes the target is pinned to it, and the velocity becomes zero.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return rectTransformOf(gameObject());
}

Rect ScrollRect::contentBounds() const {
  RectTransform* c = content.get();
  if (!c) return {};
  Vec2 corners[4];
  c->worldCorners(corners);
  const Transform& vt = viewRect().transform();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 w : corners) {
    Vec2 l = vt.inverseTransformPoint({w.x, w.y, 0}).xy();
    x0 = std::min(x0, l.x);
    y0 = std::min(y0, l.y);
    x1 = std::max(x1, l.x);
    y1 = std::max(y1, l.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Returns what to add after a move by delta so that no gap shows. With a view of 0..100 and
// content of 0..300, a delta of 20 opens a gap on the left and gives -20.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect view = viewRect().rect();
  Rect b = contentBounds();
  // Content smaller than the view: its size counts as the view's, anchored
  // by the content's pivot, so it rests at its start edge.
  Vec2 piv = content->pivot();
  auto fit = [](float& lo, float& size, float viewSize, float pivot) {
    // Content 40 high in a view of 100 with pivot 1 is extended by 60 downwards, so its top edge
    // stays the reference.
    if (size < viewSize) {
      float extra = viewSize - size;
      lo -= extra * pivot;
      size = viewSize;
    }
  };
  fit(b.x, b.width, view.width, piv.x);
  fit(b.y, b.height, view.height, piv.y);
  if (horizontal) {
    float lo = b.x + delta.x, hi = lo + b.width;
    if (lo > view.x) offset.x = view.x - lo;
    else if (hi < view.x + view.width) offset.x = view.x + view.width - hi;
  }
  if (vertical) {
    float lo = b.y + delta.y, hi = lo + b.height;
    if (hi < view.y + view.height) offset.y = view.y + view.height - hi;
    else if (lo > view.y) offset.y = view.y - lo;
  }
  return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition().x;
  if (!vertical) p.y = c->anchoredPosition().y;
  if (!(p == c->anchoredPosition())) c->setAnchoredPosition(p);
  if (movementType == MovementType::Clamped) {
    // Measured after the position is written, since calculateOffset() reads the content's current
    // corners.
    Vec2 off = calculateOffset({});
    if (!(off == Vec2{})) c->setAnchoredPosition(c->anchoredPosition() + off);
  }
  notifyIfMoved();
}

// 0 shows the left or bottom end, 1 the right or top. Content of 300 in a view of 100, with 50
// hidden on the left, gives 50 / 200 = 0.25. Content that fits has nothing to divide by and reads
// as 0 or 1.
Vec2 ScrollRect::normalizedPosition() {
  Rect view = viewRect().rect();
  Rect b = contentBounds();
  Vec2 out;
  auto one = [](float viewMin, float contentMin, float contentSize, float viewSize) {
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
  };
  out.x = one(view.x, b.x, b.width, view.width);
  out.y = one(view.y, b.y, b.height, view.height);
  return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setNormalizedAxis(p.x, 0);
  setNormalizedAxis(p.y, 1);
}

void ScrollRect::setNormalizedAxis(float v, int a) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(v)) return;
  Rect view = viewRect().rect();
  Rect b = contentBounds();
  float hidden = a == 0 ? b.width - view.width : b.height - view.height;
  float viewMin = a == 0 ? view.x : view.y, contentMin = a == 0 ? b.x : b.y;
  // The inverse of normalizedPosition(): 0.25 with 200 hidden puts the content's minimum 50 below
  // the view's.
  float wantMin = viewMin - v * hidden;
  Vec2 pos = c->anchoredPosition();
  float move = wantMin - contentMin;
  if (std::fabs(move) < 0.01f) return;
  axis(pos, a) += move;
  // Written directly, so it also moves an axis that is locked for dragging, and no clamping is
  // applied here.
  c->setAnchoredPosition(pos);
  velocity_ = a == 0 ? Vec2{0, velocity_.y} : Vec2{velocity_.x, 0};
  notifyIfMoved();
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  // Pressing on gliding content stops it, even if the point cannot be mapped below.
  velocity_ = {};
  if (!viewRect().screenPointToLocalPoint(e.position, pointerStartLocal_)) return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled()) return;
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 local;
  if (!viewRect().screenPointToLocalPoint(e.position, local)) return;
  // The content moves in its parent's units; the viewport usually is that parent.
  Vec2 pos = contentStartPosition_ + (local - pointerStartLocal_);
  // pos is worked out from the start of the drag, while calculateOffset() expects a move from the
  // present position, hence the difference.
  Vec2 offset = calculateOffset(pos - c->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    Rect view = viewRect().rect();
    // pos is already back at the edge here, so this lets a damped part of the overshoot show
    // again.
    if (offset.x != 0) pos.x -= rubberDelta(offset.x, view.width);
    if (offset.y != 0) pos.y -= rubberDelta(offset.y, view.height);
  }
  setContentAnchoredPosition(pos);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c || !isActiveAndEnabled() || dragging_) return;
  Vec2 d = e.scrollDelta;
  // A list that scrolls one way also takes the other wheel axis when that one is stronger.
  if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d = {-d.y, 0};
  if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d = {0, -d.x};
  velocity_ = {};
  Vec2 pos = c->anchoredPosition() - d * scrollSensitivity;
  // The wheel stops at the edge even for elastic movement.
  if (movementType != MovementType::Unrestricted) pos += calculateOffset(pos - c->anchoredPosition());
  setContentAnchoredPosition(pos);
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
  // Keeps the first frame after enabling from reading a velocity out of an old position.
  hasPrev_ = false;
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = time().unscaledDeltaTime;
  Vec2 offset = calculateOffset({});
  if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if ((a == 0 && !horizontal) || (a == 1 && !vertical)) {
        axis(velocity_, a) = 0;
        continue;
      }
      if (movementType == MovementType::Elastic && axisOf(offset, a) != 0) {
        float v = axisOf(velocity_, a);
        // The target is the present position plus the offset, which is the edge itself.
        axis(pos, a) = smoothDamp(axisOf(pos, a), axisOf(pos, a) + axisOf(offset, a), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
        axis(velocity_, a) = v;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, whatever the frame rate: 0.25
        // leaves half after 0.5 s. Speeds below 1 are cut to zero so that the glide ends.
        axis(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(axisOf(velocity_, a)) < 1) axis(velocity_, a) = 0;
        axis(pos, a) += axisOf(velocity_, a) * dt;
      } else {
        axis(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition());
    setContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0 && hasPrev_) {
    Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Smooths the sampled velocity: a frame of 0.02 s takes over 20% of the new value. Holding
    // still before release therefore drains it.
    velocity_ = Vec2::lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  prevPosition_ = c->anchoredPosition();
  hasPrev_ = true;
  notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
  if (onValueChanged.empty()) return;
  Vec2 n = normalizedPosition();
  if (n == lastNormalized_) return;
  // Stored before the call, so a listener that moves the content again is compared with the new
  // value.
  lastNormalized_ = n;
  onValueChanged.invoke(n);
}

}  // namespace eng
