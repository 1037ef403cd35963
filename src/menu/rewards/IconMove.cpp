#include "menu/rewards/IconMove.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/curves/Bezier.h"

void IconMove::SetIcon(std::string_view sprite) {
  icon_ = sprite;
  if (eng::Image* image = iconImage.get()) image->setSprite(sprite);
}

void IconMove::Move(eng::Vec2 positionMediate, eng::Transform* end, float speed) {
  if (flight_) stopRoutine(flight_);
  flight_ = {};
  const eng::Vec3 from = transform().position();
  const eng::Vec3 mid{positionMediate.x, positionMediate.y, 0};
  const eng::Vec3 to = end ? end->position() : mid;
  // On a frame with no real time the step would be 0: the curve then takes
  // the finest step instead of never ending.
  const float step = Bezier::SafeStep(speed * eng::world().time().unscaledDeltaTime);
  curve_ = Bezier::GetBezier({from, mid, to}, step);
  flight_ = startRoutine(Flight(end, to, speed));
}

eng::Routine IconMove::Flight(eng::Handle<eng::Transform> end, eng::Vec3 lastEnd, float speed) {
  // Along the curve, one point a frame, fading in from half.
  const float n = static_cast<float>(curve_.size());
  for (size_t i = 0; i < curve_.size(); ++i) {
    place(curve_[i]);
    setAlpha(std::min(1.0f, kStartAlpha + static_cast<float>(i) / n));
    co_await eng::nextFrame();
  }
  setAlpha(1);
  // Then home in on the counter wherever it is now.
  setTrail(true);
  const float arriveAt = kArriveDistance * unitSize;
  for (;;) {
    if (eng::Transform* e = end.get()) lastEnd = e->position();
    eng::Vec3 at = transform().position();
    if (eng::Vec2::distance(at.xy(), lastEnd.xy()) < arriveAt) break;
    const float k = std::clamp(speed * kHomingRate * eng::world().time().unscaledDeltaTime, 0.0f, 1.0f);
    place(eng::Vec3::lerp(at, lastEnd, k));
    co_await eng::nextFrame();
  }
  arrive();
}

void IconMove::arrive() {
  flight_ = {};
  setTrail(false);
  // Taken out first: the callback may start a pop that reuses this icon.
  std::function<void()> done = std::exchange(onEnd, nullptr);
  if (done) done();
  SceneObjectExtension::Despawn(&gameObject());
}

void IconMove::place(eng::Vec3 world) {
  eng::RectTransform* rt = gameObject().getComponent<eng::RectTransform>();
  if (!rt) {
    transform().setPosition(world);
    return;
  }
  // A UI element is placed through its anchored position, so the layout
  // keeps it where the flight put it.
  eng::Transform* parent = transform().parent();
  const eng::Vec2 local = parent ? parent->inverseTransformPoint(world).xy() : world.xy();
  const eng::Vec2 laid = transform().localPosition().xy() - rt->anchoredPosition();
  rt->setAnchoredPosition(local - laid);
}

void IconMove::setAlpha(float alpha) {
  if (eng::Image* image = iconImage.get()) image->color = {1, 1, 1, alpha};
}

void IconMove::setTrail(bool on) {
  if (eng::SceneObject* t = trail.get()) t->setActive(on);
}

void IconMove::OnSpawn() {
  if (flight_) stopRoutine(flight_);
  flight_ = {};
}

void IconMove::OnDespawn() { setTrail(false); }
