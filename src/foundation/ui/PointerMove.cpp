#include "foundation/ui/PointerMove.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void PointerMove::SetPoint(eng::Vec3 point, std::function<void()> callback) {
  currentSpeed_ = 0;
  stopAllRoutines();
  startRoutine(Move(point, std::move(callback)));
}

void PointerMove::Stop() {
  currentSpeed_ = 0;
  stopAllRoutines();
}

eng::Routine PointerMove::Move(eng::Vec3 point, std::function<void()> callback) {
  const eng::Vec3 from = transform().position();
  const float total = eng::Vec3::distance(from, point);
  for (;;) {
    eng::Vec3 at = transform().position();
    if (eng::Vec2::distance(at.xy(), point.xy()) <= kArriveDistance) {
      currentSpeed_ = 0;
      if (callback) callback();
      co_return;
    }
    currentSpeed_ = speed * (speedMultiply ? speedMultiply() : 1.0f);
    if (currentSpeed_ != 0) {
      const eng::TimeState& t = eng::world().time();
      float step = currentSpeed_ * (unTimeScale ? t.unscaledDeltaTime : t.deltaTime);
      eng::Vec3 toPoint = point - at;
      float left = toPoint.magnitude();
      eng::Vec3 next = left <= step || left <= 0 ? point : at + toPoint * (step / left);
      OnMoveNext.invoke(next.xy());
      transform().setPosition(next);
      // total > 0 here: the start lay more than the arrival distance away.
      progress.invoke(1.0f - eng::Vec3::distance(next, point) / total);
    }
    co_await eng::nextFrame();
  }
}
