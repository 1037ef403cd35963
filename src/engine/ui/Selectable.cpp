/*
 * Turns pointer events into state changes of buttons, toggles and sliders and tells their
 * listeners. Clicks, presses and drags are dropped unless isInteractable() holds at that moment;
 * the setters work regardless. Slider changes funnel through set(), which clamps, stores, moves
 * the anchors and then notifies, so a listener finds value and visuals in step.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace eng {

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(transform());
}

void Button::onPointerClick(PointerEventData&) {
  if (!isInteractable()) return;
  onClick.invoke();
}

// ---------------------------------------------------------------- toggle

void Toggle::refreshGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  refreshGraphic();
}

// Setting the state it already has raises no event, so a listener may repeat the same value
// without looping.
void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
  if (!isInteractable()) return;
  setIsOn(!isOn_);
}

// ---------------------------------------------------------------- slider

float Slider::clampValue(float v) const {
  // NaN would slip through both comparisons below, so non-finite input becomes min_ first. The
  // bounds are then ordered, as setRange() accepts min above max.
  if (!std::isfinite(v)) v = min_;
  float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = v < lo ? lo : (v > hi ? hi : v);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
  set(value_, true);
}

void Slider::setWholeNumbers(bool w) {
  whole_ = w;
  set(value_, true);
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  bool changed = v != value_;
  value_ = v;
  // Needed even for an unchanged value, since a new range moves it: 5 sits at 0.5 in 0..10 but at
  // 0.25 in 0..20.
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
  if (std::fabs(max_ - min_) < 1e-9f) return 0;
  return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * clamp01(n)); }

void Slider::updateVisuals() {
  float n = normalizedValue();
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  auto axisSet = [vertical](Vec2 v, float x) { return vertical ? Vec2{v.x, x} : Vec2{x, v.y}; };
  if (RectTransform* f = fillRect.get()) {
    Vec2 amin = f->anchorMin(), amax = f->anchorMax();
    // With n = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed; the other axis keeps its
    // anchors.
    if (reverse) f->setAnchors(axisSet(amin, 1 - n), axisSet(amax, 1));
    else f->setAnchors(axisSet(amin, 0), axisSet(amax, n));
  }
  if (RectTransform* h = handleRect.get()) {
    float p = reverse ? 1 - n : n;
    h->setAnchors(axisSet(h->anchorMin(), p), axisSet(h->anchorMax(), p));
  }
}

void Slider::setFromPointer(Vec2 screen) {
  // Measured along the parent of the handle (the sliding area), else the slider itself.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = h->parentRect();
  if (!area) area = &rectTransformOf(gameObject());
  Vec2 local;
  if (!area->screenPointToLocalPoint(screen, local)) return;
  Rect r = area->rect();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float len = vertical ? r.height : r.width;
  if (len <= 0) return;
  // With r.x = -100 and a width of 200, local x = -50 gives 0.25, or 0.75 right to left. Points
  // past the ends are clamped by setNormalizedValue().
  float n = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(PointerEventData& e) {
  if (isInteractable()) setFromPointer(e.position);
}

}  // namespace eng
