#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// A row of evenly spaced points through the object's position (along y, or
// along x when not IsHorizon), from which callers draw a random point or a
// random point near an earlier one. The list holds +1, -1, +2, -2, ... steps,
// then the pivot itself twice.
class PivotForPath : public eng::Component {
 public:
  int32_t numberPoints = 0;  // steps on each side, the pivot counted as step 0
  float spaceGap = 0;
  bool IsHorizon = true;
  float DrawSphere = 0.4f;  // editor-view marks
  eng::Vec3 HighlightColor{1, 1, 1};
  std::vector<eng::Vec3> cachePoints;

  void awake() override { MakeCache(); }
  // Appends the row's points (it does not empty the list first).
  void MakeCache();
  virtual std::vector<eng::Vec3>& GetPoints() { return cachePoints; }
  // A uniformly random point; its position in the list goes to `index`.
  virtual eng::Vec3 GetPoint(int& index);
  // A random point among list positions max(indexParent - range, 0) (kept
  // inside the list) up to indexParent + range, upper bound excluded.
  virtual eng::Vec3 GetPoint(int indexParent, int range, int& index);
};
