/*
 * Builds a line of points around the object's position and hands out random picks from it; a
 * request that finds the list empty fills it first.
 */
#include "battle/authoring/PivotForPath.h"

#include <algorithm>

#include "engine/core/World.h"

void PivotForPath::MakeCache() {
  eng::Vec3 p = transform().position();
  eng::Vec3 axis = IsHorizon ? eng::Vec3{0, 1, 0} : eng::Vec3{1, 0, 0};
  for (int i = 1; i < numberPoints; ++i) {
    float d = static_cast<float>(i) * spaceGap;
    cachePoints.push_back(p + axis * d);
    cachePoints.push_back(p - axis * d);
  }
  // Added even when numberPoints is 0, so the list has entries to draw from after this call.
  cachePoints.push_back(p);
  cachePoints.push_back(p);
}

eng::Vec3 PivotForPath::GetPoint(int& index) {
  if (cachePoints.empty()) MakeCache();
  index = eng::random().range(0, static_cast<int>(cachePoints.size()));
  return cachePoints[static_cast<size_t>(index)];
}

eng::Vec3 PivotForPath::GetPoint(int indexParent, int range, int& index) {
  if (cachePoints.empty()) MakeCache();
  int n = static_cast<int>(cachePoints.size());
  int lo = std::max(indexParent - range, 0);
  // With numberPoints 3 the list has 6 entries: parent 4 and range 2 draw from positions 2 to 5,
  // while parent 9 is pulled back to 5.
  if (lo >= n) lo = n - 1;
  int hi = std::min(indexParent + range, n);
  index = eng::random().range(lo, hi);  // equal bounds give lo
  return cachePoints[static_cast<size_t>(index)];
}
