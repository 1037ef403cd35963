/*
 * Samples a smooth curve through a list of control points and gives the same samples to two line
 * renderers, which are coloured separately.
 */
#include "battle/CreatorMap_Pathfinding.h"

#include "engine/core/Log.h"

void CreatorMap_Pathfinding::GenerateSpline() {
  const size_t n = controlPoints.size();
  if (n < 2) {
    eng::log::warning("Cần ít nhất 2 điểm điều khiển để tạo spline!");
    return;
  }
  // A negative resolution would turn into a huge unsigned size below; as 0 it gives an empty
  // curve.
  const int res = resolution > 0 ? resolution : 0;
  splinePoints.assign((n - 1) * static_cast<size_t>(res), eng::Vec3{});
  for (size_t i = 0; i + 1 < n; ++i) {
    // The end segments have no outer neighbour, so they repeat their own end point. With 4 points
    // at resolution 10 there are 3 segments and 30 samples, t running from 0 to 0.9 in each.
    eng::Vec2 p0 = controlPoints[i == 0 ? 0 : i - 1].xy();
    eng::Vec2 p1 = controlPoints[i].xy();
    eng::Vec2 p2 = controlPoints[i + 1].xy();
    eng::Vec2 p3 = controlPoints[i + 2 < n ? i + 2 : i + 1].xy();
    for (int j = 0; j < res; ++j)
      splinePoints[i * static_cast<size_t>(res) + static_cast<size_t>(j)] =
          CalculateCatmullRom(static_cast<float>(j) / static_cast<float>(res), p0, p1, p2, p3);
  }
  if (eng::LineRenderer* l = lineRenderer.get()) l->setPositions(splinePoints);
  if (eng::LineRenderer* l = lineRendererGb.get()) l->setPositions(splinePoints);
}

eng::Vec3 CreatorMap_Pathfinding::CalculateCatmullRom(float t, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2,
                                                      eng::Vec2 p3) {
  // At t = 0 only p1 remains, and at t = 1 the terms sum to p2, so adjoining segments meet.
  const float t2 = t * t, t3 = t2 * t;
  eng::Vec2 r = (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                 (-p0 + p1 * 3.0f - p2 * 3.0f + p3) * t3) *
                0.5f;
  return {r.x, r.y, 1.0f};
}

void CreatorMap_Pathfinding::SetupLineColor(Color32 line, Color32 road) {
  if (eng::LineRenderer* l = lineRendererGb.get()) l->setColor(line.ToColor());
  if (eng::LineRenderer* l = lineRenderer.get()) l->setColor(road.ToColor());
}
