/*
 * Evaluates a curve as a weighted sum of its control points, one weight per point, and draws that
 * curve with its handles for authoring. GetBezier takes its weights from Combination, which builds
 * on Factorial. DrawGizmosSelected finds the point list through bezier() and feeds it to the same
 * GetBezier, so the preview matches what a caller using step 0.01 gets.
 */
#include "foundation/curves/Bezier.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/debug/EditorDraw.h"

float Bezier::Factorial(int a) {
  float f = 1;
  for (int i = 2; i <= a; ++i) f *= static_cast<float>(i);
  return f;
}

float Bezier::Combination(int a, int b) { return Factorial(a) / (Factorial(b) * Factorial(a - b)); }

// With step 0.25 the samples are t = 0, 0.25, 0.5 and 0.75.
std::vector<eng::Vec3> Bezier::GetBezier(const std::vector<eng::Vec3>& listPoint, float jump) {
  std::vector<eng::Vec3> out;
  if (listPoint.size() < 2) return out;
  // Written as a negation so that a NaN step is refused too.
  if (!(jump > 0)) {
    eng::log::error("Bezier: step {} is not above 0; no curve sampled", jump);
    return out;
  }
  const int n = static_cast<int>(listPoint.size()) - 1;
  const float z = listPoint.back().z;
  for (float t = 0; t < 1;) {
    float x = 0, y = 0;
    for (int i = 0; i <= n; ++i) {
      // At t = 0, pow(0, 0) gives 1 for i = 0 and the other terms are 0, so the first sample is
      // exactly the first control point.
      const float k = Combination(n, i) * std::pow(1 - t, static_cast<float>(n - i)) * std::pow(t, static_cast<float>(i));
      x += k * listPoint[static_cast<size_t>(i)].x;
      y += k * listPoint[static_cast<size_t>(i)].y;
    }
    out.push_back({x, y, z});
    const float next = t + jump;
    if (!(next > t)) {  // a step lost in rounding would never reach 1
      eng::log::error("Bezier: step {} no longer moves t past {}; curve cut short", jump, t);
      break;
    }
    t = next;
  }
  return out;
}

BezierBehavior* BezierGizmos::bezier() {
  if (!be_) be_ = getComponent<BezierBehavior>();
  return be_.get();
}

void BezierGizmos::DrawGizmosSelected(EditorDraw& draw) {
  BezierBehavior* b = bezier();
  if (!b) return;
  const auto& p = b->listPoint;
  if (p.size() >= 2) {
    // With 7 points this draws 0-1, 2-3, 3-4 and 5-6, and skips the handle-to-handle pairs 1-2 and
    // 4-5.
    for (size_t i = 0; i + 1 < p.size(); ++i)
      if (i % 3 == 0 || (i + 1) % 3 == 0) draw.line(p[i], p[i + 1], c_line);
  }
  for (size_t i = 0; i < p.size(); ++i) draw.solidSphere(p[i], b->sizePoint, i % 3 == 0 ? c_point : c_pointHold);
  const auto curve = Bezier::GetBezier(p, 0.01f);
  // Adding 1 to i, not taking 1 from size(), keeps an empty curve from wrapping around.
  for (size_t i = 0; i + 1 < curve.size(); ++i) draw.line(curve[i], curve[i + 1], c_point);
}
