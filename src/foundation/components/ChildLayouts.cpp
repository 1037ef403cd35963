/*
 * Spreads an object's children at equal angles, in child order, whenever a layout method is
 * called; children added or removed later need another call.
 */
#include "foundation/components/ChildLayouts.h"

#include <algorithm>
#include <cmath>

void CircleLayout::SetPosition() {
  const int n = transform().childCount();
  if (n == 0) return;
  const eng::Vec3 c = transform().position();
  for (int i = 0; i < n; ++i) {
    const float a = (360.0f / static_cast<float>(n) * static_cast<float>(i) + StartAngle) * eng::kDeg2Rad;
    // The minus before the cosine starts the circle at the left: with four children and StartAngle
    // 0 they go left, top, right, bottom.
    transform().child(i)->setPosition({c.x - radius * std::cos(a), c.y + radius * std::sin(a), c.z});
  }
}

void EllipseLayout::UpdateLayout() {
  const int count = transform().childCount();
  const int n = std::max(count, 1);
  for (int i = 0; i < count; ++i) {
    const float a = (360.0f / static_cast<float>(n) * static_cast<float>(i) + startAngle) * eng::kDeg2Rad;
    eng::Transform* child = transform().child(i);
    // Here the cosine is positive, so four children go right, top, left, bottom.
    child->setLocalPosition({radiusX * std::cos(a), 0.65f * radiusX * std::sin(a), 0});
    child->gameObject().setActive(true);
  }
}
