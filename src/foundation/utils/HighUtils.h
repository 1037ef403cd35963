#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics2D.h"

// A box volume for ground-range tests: its world bounds and the centre set on
// the box (whose height the closest point takes).
struct BoxVolume {
  eng::Vec3 boundsMin;
  eng::Vec3 boundsMax;
  eng::Vec3 center;
};

// Delayed actions, layers, range tests, random index samples and navigation paths.
class HighUtils {
 public:
  // Waits `wait` seconds (real ones with `ignoreTimeScale`, else game ones), then runs `action`.
  static eng::Routine CoAction(std::function<void()> action, float wait, bool ignoreTimeScale);
  // Starts CoAction on `go` when it is active and enabled; an empty id (and
  // the action never runs) otherwise.
  static eng::RoutineId DoAction(eng::Component* go, std::function<void()> action, float wait,
                                 bool ignoreTimeScale = false);
  static const std::string& GetActiveSceneName();
  static bool CheckLayerMask(eng::LayerMask mask, int layer);
  // The layer of `t`'s object, and with `recursive` of every descendant.
  static void SetLayer(eng::Transform& t, int layer, bool recursive);
  // Ground distance (x and z; the height y ignored) beyond `range`.
  static bool IsOutOfRange(eng::Vec3 originalPos, eng::Vec3 checkPos, float range);
  // Ground distance from the box's closest point beyond `range`; `closestPoint`
  // becomes that point at the height of the box's centre.
  static bool IsOutOfRange(const BoxVolume& box, eng::Vec3 pos, float range, eng::Vec3& closestPoint);
  // Distance within `range`, the height ignored with `ignoreHigh`.
  static bool IsInSideOfRange(eng::Vec3 originalPos, eng::Vec3 checkPos, float range, bool ignoreHigh);
  // min(maxIndex, n) distinct numbers of 0 .. maxIndex - 1 in draw order.
  static std::vector<int> GetRandomListIndex(int maxIndex, int n);
  // Clears `path`, then fills it with a path over the areas of `passableMask`.
  static bool GetPath(eng::NavMeshPath& path, eng::Vec3 fromPos, eng::Vec3 toPos, eng::AreaMask passableMask);
  // -1 for an invalid path or one without corners, else its length.
  static float GetPathLength(const eng::NavMeshPath& path);
};
