#include "foundation/curves/Bezier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "foundation/debug/EditorDraw.h"
#include "support/LogCapture.h"

namespace {

using eng::Vec3;

void expectPoints(const std::vector<Vec3>& got, const std::vector<Vec3>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << "point " << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-5f) << "point " << i;
  }
}

TEST(Bezier, SamplesTheCurveBeforeTOfOne) {
  // A quadratic: its z is the last control point's.
  expectPoints(Bezier::GetBezier({{0, 0, 0}, {1, 2, 0}, {2, 0, 5}}, 0.5f), {{0, 0, 5}, {1, 1, 5}});
  // A straight line in quarters: the end point itself is never sampled.
  expectPoints(Bezier::GetBezier({{0, 0, 0}, {4, 0, 0}}, 0.25f), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // A cubic at t = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8.
  const auto cubic = Bezier::GetBezier({{0, 0, 1}, {0, 4, 1}, {4, 4, 1}, {4, 0, 2}}, 0.5f);
  expectPoints(cubic, {{0, 0, 2}, {2, 3, 2}});
}

TEST(Bezier, StepCountsFollowTheFloatStep) {
  const std::vector<Vec3> line{{0, 0, 0}, {1, 1, 0}};
  EXPECT_EQ(Bezier::GetBezier(line, 0.01f).size(), 101u);
  EXPECT_EQ(Bezier::GetBezier(line, 0.1f).size(), 10u);
  EXPECT_EQ(Bezier::GetBezier(line, 0.25f).size(), 4u);
  EXPECT_LT(Bezier::GetBezier(line, 0.01f).back().x, 1.0f);
}

TEST(Bezier, TooFewPointsOrABadStepGiveNoCurve) {
  EXPECT_TRUE(Bezier::GetBezier({}, 0.1f).empty());
  EXPECT_TRUE(Bezier::GetBezier({{1, 1, 1}}, 0.1f).empty());
  testing_support::LogCapture log;
  for (float step : {0.0f, -0.1f, std::nanf("")}) {
    EXPECT_TRUE(Bezier::GetBezier({{0, 0, 0}, {1, 0, 0}}, step).empty()) << step;
  }
  EXPECT_EQ(log.errors.size(), 3u);
}

TEST(Bezier, CombinationAndFactorial) {
  EXPECT_FLOAT_EQ(Bezier::Combination(4, 2), 6);
  EXPECT_FLOAT_EQ(Bezier::Combination(5, 0), 1);
  EXPECT_FLOAT_EQ(Bezier::Factorial(0), 1);
  EXPECT_FLOAT_EQ(Bezier::Factorial(-3), 1);
  EXPECT_FLOAT_EQ(Bezier::Factorial(5), 120);
}

struct Recorder : EditorDraw {
  std::vector<std::string> calls;
  void line(Vec3 a, Vec3 b, eng::Color c, float) override {
    calls.push_back("line " + std::to_string(int(a.x)) + "-" + std::to_string(int(b.x)) + (c.g == 1 ? " w" : " r"));
  }
  void solidSphere(Vec3 p, float r, eng::Color c) override {
    calls.push_back("sphere " + std::to_string(int(p.x)) + " " + std::to_string(r).substr(0, 3) +
                    (c.g == 1 ? " anchor" : " handle"));
  }
};

TEST(BezierGizmos, DrawsAnchorLinesPointsAndTheCurve) {
  eng::World world;
  auto& o = world.createObject("curve");
  auto& b = o.addComponent<BezierBehavior>();
  auto& g = o.addComponent<BezierGizmos>();
  EXPECT_EQ(g.bezier(), &b);
  b.listPoint = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  g.c_line = {1, 0, 0, 1};      // red: reads "r"
  g.c_pointHold = {0, 0, 1, 1};  // green 0: reads "handle"
  g.c_point = {1, 1, 1, 1};
  Recorder rec;
  g.DrawGizmosSelected(rec);
  // Handle lines touch an anchor (0 and 3): 0-1, 2-3, 3-4, not 1-2.
  const std::vector<std::string> head{"line 0-1 r",        "line 2-3 r",        "line 3-4 r",
                                      "sphere 0 0.2 anchor", "sphere 1 0.2 handle", "sphere 2 0.2 handle",
                                      "sphere 3 0.2 anchor", "sphere 4 0.2 handle"};
  ASSERT_GE(rec.calls.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(rec.calls.begin(), rec.calls.begin() + head.size()), head);
  // Then the curve's polyline: 101 points, 100 lines in the anchor colour.
  EXPECT_EQ(rec.calls.size(), head.size() + 100);
  EXPECT_EQ(rec.calls.back().back(), 'w');
}

}  // namespace
