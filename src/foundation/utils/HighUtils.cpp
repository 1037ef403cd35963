/*
 * Small helpers for gameplay code: delayed calls run as routines, layer changes down a transform
 * tree, range tests, index samples and path searches. The range tests compare squared distances,
 * which spares a square root. They share no state of their own; the random draws and the path
 * search go through global services.
 */
#include "foundation/utils/HighUtils.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#ifdef VARDEL_DEV
#include "foundation/debug/EditorDraw.h"
#endif

// The callback is taken by value so that it lives in the routine's frame through the wait. An
// empty callback is allowed: the wait still runs and nothing follows it.
eng::Routine HighUtils::CoAction(std::function<void()> action, float wait, bool ignoreTimeScale) {
  if (ignoreTimeScale) co_await eng::waitRealSeconds(wait);
  else co_await eng::waitSeconds(wait);
  if (action) action();
}

// The routine belongs to `go`, which is checked here at the start; the callback itself does not
// look at `go` again.
eng::RoutineId HighUtils::DoAction(eng::Component* go, std::function<void()> action, float wait, bool ignoreTimeScale) {
  if (!go || go->isDestroying() || !go->isActiveAndEnabled()) return {};
  return go->startRoutine(CoAction(std::move(action), wait, ignoreTimeScale));
}

const std::string& HighUtils::GetActiveSceneName() { return eng::world().scenes().activeScene().name; }

bool HighUtils::CheckLayerMask(eng::LayerMask mask, int layer) { return eng::maskHolds(mask, layer); }

void HighUtils::SetLayer(eng::Transform& t, int layer, bool recursive) {
  t.gameObject().setLayer(layer);
  if (!recursive) return;
  for (eng::Transform* child : t.children()) SetLayer(*child, layer, true);
}

// A point exactly at `range` is not out. With offsets 3 and 4 and a range of 5, 25 > 25 is false.
bool HighUtils::IsOutOfRange(eng::Vec3 originalPos, eng::Vec3 checkPos, float range) {
  const float dx = checkPos.x - originalPos.x, dz = checkPos.z - originalPos.z;
  return dx * dx + dz * dz > range * range;
}

bool HighUtils::IsOutOfRange(const BoxVolume& box, eng::Vec3 pos, float range, eng::Vec3& closestPoint) {
  // Clamping gives the nearest point of the box, so a position over the box has distance 0. Each
  // boundsMin value must not exceed its boundsMax, as std::clamp requires.
  const eng::Vec3 c{std::clamp(pos.x, box.boundsMin.x, box.boundsMax.x), std::clamp(pos.y, box.boundsMin.y, box.boundsMax.y),
                    std::clamp(pos.z, box.boundsMin.z, box.boundsMax.z)};
  closestPoint = {c.x, box.center.y, c.z};
  const float dx = pos.x - c.x, dz = pos.z - c.z;
  const bool out = dx * dx + dz * dz > range * range;
#ifdef VARDEL_DEV
  if (EditorDraw* draw = EditorDraw::current())
    draw->line(closestPoint, {pos.x, closestPoint.y, pos.z}, out ? eng::Color::black() : eng::Color::white(), 2.0f);
#endif
  return out;
}

// The border counts as inside, so with `ignoreHigh` this is the exact opposite of the point
// version of IsOutOfRange.
bool HighUtils::IsInSideOfRange(eng::Vec3 originalPos, eng::Vec3 checkPos, float range, bool ignoreHigh) {
  const float dx = checkPos.x - originalPos.x, dz = checkPos.z - originalPos.z;
  const float dy = ignoreHigh ? 0.0f : checkPos.y - originalPos.y;
  return dx * dx + dy * dy + dz * dz <= range * range;
}

std::vector<int> HighUtils::GetRandomListIndex(int maxIndex, int n) {
  std::vector<int> list;
  // A negative argument gives an empty list, and asking for more than maxIndex gives all the
  // numbers, shuffled.
  const int want = std::max(0, std::min(maxIndex, n));
  list.reserve(static_cast<size_t>(want));
  while (static_cast<int>(list.size()) < want) {
    // With maxIndex 5 and 0 and 2 already taken, r = 1 is raised to 2 at i = 0 and to 3 at i = 2.
    // The result is 3, the second of the free numbers 1, 3 and 4.
    int r = foundationRandom().range(0, maxIndex - static_cast<int>(list.size()));
    // r becomes the r-th number not taken yet, counted from 0.
    for (int i = 0; i <= r; ++i)
      if (std::find(list.begin(), list.end(), i) != list.end()) ++r;
    list.push_back(r);
  }
  return list;
}

bool HighUtils::GetPath(eng::NavMeshPath& path, eng::Vec3 fromPos, eng::Vec3 toPos, eng::AreaMask passableMask) {
  path.clear();
  return eng::navigation().calculatePath(fromPos.xy(), toPos.xy(), passableMask, path);
}

float HighUtils::GetPathLength(const eng::NavMeshPath& path) {
  return path.length();
}
