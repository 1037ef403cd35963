/*
 * Moves up to two markers around a ring of corner points, each in its own routine started on
 * enable. A marker heads straight for its aimed corner and, once there, takes the next, wrapping
 * after the last.
 */
#include "menu/widgets/BorderHightlight.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
constexpr float kOnCorner = 1e-10f;  // squared distance at which a marker sits on its corner

eng::Vec3 moveTowards(eng::Vec3 from, eng::Vec3 to, float step) {
  eng::Vec3 d = to - from;
  float len = d.magnitude();
  // With 3 units left and a step of 5 the marker lands exactly on the corner instead of passing
  // it.
  if (len <= step || len == 0) return to;
  return from + d / len * step;
}
}  // namespace

void BorderHightlight::onEnable() {
  for (const Target& t : {target1, target2})
    if (t.target) startRoutine(Run(t));
}

eng::Routine BorderHightlight::Run(Target t) {
  eng::Transform* corners = points.get();
  if (!corners || corners->childCount() == 0) {
    eng::log::warning("BorderHightlight \"{}\": no corner points", gameObject().name());
    co_return;
  }
  const int count = corners->childCount();
  int aim = t.startIndex;
  if (aim < 0 || aim >= count) {
    eng::log::warning("BorderHightlight \"{}\": start corner {} of {}; starting at 0", gameObject().name(), aim, count);
    aim = 0;
  }
  if (eng::Transform* m = t.target.get()) m->setLocalPosition(corners->child(aim)->localPosition());
  for (;;) {
    eng::Transform* m = t.target.get();
    // Read again after each wait, because the marker or the corners may have gone or changed in
    // number meanwhile.
    corners = points.get();
    if (!m || !corners || corners->childCount() == 0) co_return;
    const int n = corners->childCount();
    if (aim >= n) aim = 0;
    eng::Vec3 at = m->localPosition();
    eng::Vec3 goal = corners->child(aim)->localPosition();
    if ((goal - at).sqrMagnitude() < kOnCorner) {
      aim = (aim + 1) % n;
      goal = corners->child(aim)->localPosition();
    }
    // At speed 2 and a frame of 0.02 seconds the marker moves 4 local units.
    m->setLocalPosition(moveTowards(at, goal, speed * 100 * eng::time().deltaTime));
    co_await eng::nextFrame();
  }
}
