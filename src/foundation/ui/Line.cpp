#include "foundation/ui/Line.h"

#include <cmath>

namespace {

// Degrees about z that turn the up axis onto `dir` (counter-clockwise
// positive); 0 for a zero direction.
float upTo(eng::Vec2 dir) {
  if (dir.x == 0 && dir.y == 0) return 0;
  return std::atan2(-dir.x, dir.y) * 57.29578f;
}

void placeEnd(eng::SceneObject* end, eng::Vec3 at, float d) {
  if (!end) return;
  end->transform().setPosition(at);
  if (d > 0) end->transform().setLocalScale({1, 1 / d, 1});
}

}  // namespace

void Line::Connect(std::function<eng::Vec3()> fromFn, std::function<eng::Vec3()> toFn,
                   std::function<bool()> conditionFn, std::function<void()> onDisconnectedFn) {
  from = std::move(fromFn);
  to = std::move(toFn);
  condition = std::move(conditionFn);
  onDisconnected = std::move(onDisconnectedFn);
  z = transform().position().z;
  active = true;
  ConnectAction();
}

void Line::ConnectAction() {
  if (!active) return;
  if (condition && !condition()) {
    std::function<void()> call = std::move(onDisconnected);
    onDisconnected = nullptr;
    if (call) call();
    gameObject().setActive(false);
    return;
  }
  if (!from || !to) return;
  eng::Vec3 a = from(), b = to();
  eng::Vec2 delta = b.xy() - a.xy();
  float d = delta.magnitude();
  eng::Transform& t = transform();
  t.setEulerAngles({0, 0, d <= 0.00001f ? 0.0f : upTo(delta / d)});
  t.setPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, z});
  t.setLocalScale({1, d - 2 * distanceNode, 1});
  placeEnd(startPointObj.get(), a, d);
  placeEnd(endPointObj.get(), b, d);
}
