#include "foundation/ExtensionSpace.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "foundation/FoundationServices.h"

namespace {
ExtensionSpace::CameraLookup& cameraLookup() {
  static ExtensionSpace::CameraLookup lookup;
  return lookup;
}
}  // namespace

float ExtensionSpace::Angle2D(eng::Vec3 vectorA, eng::Vec3 vectorB) {
  eng::Vec2 d{vectorA.x - vectorB.x, vectorA.y - vectorB.y};
  float length = d.magnitude();
  if (length > 1e-5f) return static_cast<float>(std::atan2(d.y / length, d.x / length)) * 57.29578f;
  return 0;
}

void ExtensionSpace::RotateTowards(eng::Transform& rotateTransform, const eng::Transform& vectorA,
                                   const eng::Transform& vectorB, bool flip) {
  float angle = Angle2D(vectorA.position(), vectorB.position());
  if (flip) angle += 180.0f;
  rotateTransform.setEulerAngles({0, 0, angle});
}

void ExtensionSpace::RotateDirection2D(eng::Transform& obj, eng::Vec2 Direction) {
  obj.setEulerAngles({0, 0, static_cast<float>(std::atan2(Direction.y, Direction.x)) * eng::kRad2Deg});
}

void ExtensionSpace::Rescale(eng::Transform& obj, eng::Vec3 newScale) {
  eng::Transform* parent = obj.parent();
  if (!parent) return;
  int index = obj.siblingIndex();
  obj.setParent(nullptr, true);
  obj.setLocalScale(newScale);
  obj.setParent(parent, true);
  obj.setSiblingIndex(index);
}

eng::Vec3 ExtensionSpace::RandomDirectionInPivot(eng::Vec3 pivot) {
  eng::Random& random = foundationRandom();
  float x = static_cast<float>(random.range(-1, 1));
  float y = static_cast<float>(random.range(-1, 1));
  float z = static_cast<float>(random.range(-1, 1));
  return (pivot + eng::Vec3{x, y, z}) - pivot;
}

eng::Vec3 ExtensionSpace::GetPivotDirectionIfMaxRange(eng::Vec2 target, eng::Vec2 B, float distance) {
  float length = (target - B).magnitude();
  if (length == 0) {
    eng::log::warning("A and B are the same point. Returning A as C.");
    return {target.x, target.y, 0};
  }
  float t = eng::clamp01(distance / length);
  eng::Vec2 c = target + (B - target) * t;
  return {c.x, c.y, 0};
}

eng::Vec2 ExtensionSpace::FindEllipsePoint(eng::Vec2 A, eng::Vec2 B, float a, float b) {
  float dx = B.x - A.x;
  float dy = B.y - A.y;
  float q = dx * dx / (a * a) + dy * dy / (b * b);
  if (q == 0) return A;
  float t = std::sqrt(1.0f / q);
  if (t > 1.0f) return B;
  // A zero semi-axis makes q infinite (t 0: A) or NaN; NaN keeps B where it is.
  if (std::isnan(t)) return B;
  return A + (B - A) * t;
}

eng::Vec3 ExtensionSpace::PointInNav(eng::Vec3 pivot, uint32_t Arena) {
  if (auto p = eng::navigation().nearestPoint({pivot.x, pivot.y}, 100.0f, Arena)) return {p->x, p->y, pivot.z};
  return pivot;
}

eng::Vec2 ExtensionSpace::WorldToRectPoint2D(eng::Vec3 worldPoint, const eng::Transform* Canvas) {
  eng::Camera* camera = GetCamera("main");
  if (!camera || !Canvas) {
    eng::log::warning("MainCamera or CanvasRect is null.");
    return {0, 0};
  }
  eng::Vec3 screen = camera->worldToScreenPoint(worldPoint);
  if (auto local = eng::screenPointToLocalPointInRectangle(*Canvas, {screen.x, screen.y}, nullptr)) return *local;
  return {0, 0};
}

eng::Vec2 ExtensionSpace::FindClosestVector(eng::Vec2 vectorA, const std::vector<eng::Vec2>& vectorList) {
  if (vectorList.empty()) throw std::invalid_argument("Danh sách vector không được rỗng.");
  eng::Vec2 best = vectorList.front();
  float bestDistance = eng::Vec2::distance(vectorA, best);
  for (size_t i = 1; i < vectorList.size(); ++i) {
    float d = eng::Vec2::distance(vectorA, vectorList[i]);
    if (d < bestDistance) {
      bestDistance = d;
      best = vectorList[i];
    }
  }
  return best;
}

void ExtensionSpace::SetCameraLookup(CameraLookup lookup) { cameraLookup() = std::move(lookup); }

eng::Camera* ExtensionSpace::GetCamera(std::string_view id) {
  auto& lookup = cameraLookup();
  return lookup ? lookup(id) : nullptr;
}
