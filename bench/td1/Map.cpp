/*
 * Computes the fixed map from formulas: three sine-shaped centre lines, three lanes along each,
 * and towers alternating between the two sides of the paths. map() builds it on the first call and
 * returns the same object from then on.
 */
#include <algorithm>
#include <cmath>

#include "Td1.h"

namespace td1 {

namespace {

double centreX(int i) { return i * 40.0 / 19.0; }
double centreY(int k, int i) { return 10.0 * k + 3.0 * std::sin(i * 0.7 + k); }

// Out of line: inlined, its large frame would be set up on every map() call.
[[gnu::noinline]] Map build() {
  Map m{};
  constexpr double offsets[3] = {-0.25, 0.0, 0.25};
  for (int k = 0; k < kPaths; ++k) {
    for (int l = 0; l < 3; ++l) {
      Lane& lane = m.lanes[3 * k + l];
      const double o = offsets[l];
      for (int i = 0; i < kPoints; ++i) {
        // The tangent comes from both neighbours; at the ends the index is clamped, so point 0
        // uses points 0 and 1.
        const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, kPoints - 1);
        double tx = centreX(i1) - centreX(i0), ty = centreY(k, i1) - centreY(k, i0);
        const double len = std::sqrt(tx * tx + ty * ty);
        tx /= len;
        ty /= len;
        lane.x[i] = static_cast<float>(centreX(i) + o * -ty);
        lane.y[i] = static_cast<float>(centreY(k, i) + o * tx);
      }
      lane.cum[0] = 0;
      for (int j = 0; j < kSegments; ++j) {
        // Lengths are measured on the rounded float vertices, so they fit the points lanePoint()
        // interpolates between.
        const double dx = static_cast<double>(lane.x[j + 1]) - lane.x[j];
        const double dy = static_cast<double>(lane.y[j + 1]) - lane.y[j];
        lane.segLength[j] = std::sqrt(dx * dx + dy * dy);
        lane.cum[j + 1] = lane.cum[j] + lane.segLength[j];
      }
      lane.length = lane.cum[kSegments];
    }
  }
  for (int j = 0; j < kTowers; ++j) {
    const double x = 0.5 + j;
    const int k = j % 3;
    const double side = j % 2 == 0 ? 1.0 : -1.0;
    // Inverts centreX() to find the fractional point index at x: tower 0 has x = 0.5, u = 0.2375
    // and ends at y of about 2.0.
    const double u = x * 19.0 / 40.0;
    m.towerX[j] = static_cast<float>(x);
    m.towerY[j] = static_cast<float>(10.0 * k + 3.0 * std::sin(0.7 * u + k) + 1.5 * side);
  }
  return m;
}

}  // namespace

const Map& map() {
  static const Map m = build();
  return m;
}

}  // namespace td1
