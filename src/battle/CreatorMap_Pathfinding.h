#pragma once
#include <vector>

#include "battle/MapVisual.h"
#include "data/ContentIDs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"

// Draws a generated path as a road: a smooth curve through its control
// points, once as the fill and once as the edge line under it.
class CreatorMap_Pathfinding : public eng::Component {
 public:
  ::MovementType MovementType = ::MovementType::road;
  std::vector<eng::Vec3> controlPoints;
  int32_t resolution = 10;
  eng::Handle<eng::LineRenderer> lineRenderer;    // fill
  eng::Handle<eng::LineRenderer> lineRendererGb;  // edge
  float RatioBack = 0.1f;
  float RatioHorizontalMove = 0.3f;
  int32_t MaxSamePathLane = 0;
  int32_t rangeJump = 3;
  std::vector<eng::Vec3> splinePoints;

  // Samples the curve into `splinePoints` (z 1) and hands them to both lines.
  void GenerateSpline();
  // The uniform Catmull-Rom point at t of the segment p1..p2; z is 1.
  static eng::Vec3 CalculateCatmullRom(float t, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3);
  void SetupLineColor(Color32 line, Color32 road);
};
