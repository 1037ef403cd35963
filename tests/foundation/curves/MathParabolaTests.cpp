#include "foundation/curves/MathParabola.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Vec3;

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(MathParabola, ArcPeaksMidwayAndBendsBackPastTheEnd) {
  const Vec3 a{0, 0, 0}, b{10, 2, 0};
  expectNear(MathParabola::Parabola(a, b, 3, 0.5f), {5, 1 + 3, 0});
  expectNear(MathParabola::Parabola(a, b, 3, 0), a);
  expectNear(MathParabola::Parabola(a, b, 3, 1), b);
  // Past the end the line stays at `end` while the arc goes negative.
  expectNear(MathParabola::Parabola(a, b, 3, 1.2f), {10, 2 + 4 * 3 * 1.2f * -0.2f, 0});
  expectNear(MathParabola::Parabola(a, b, 3, -0.5f), {0, 4 * 3 * -0.5f * 1.5f, 0});
  const eng::Vec2 p = MathParabola::Parabola(eng::Vec2{0, 0}, eng::Vec2{4, 0}, 2, 0.25f);
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 1.5f, 1e-5f);
  expectNear(MathParabola::Line(a, b, 2), b);
}

TEST(MathParabola, CurveAndCosBendAlongZ) {
  const Vec3 a{0, 0, 0}, b{4, 0, 0};
  expectNear(MathParabola::Curve(a, b, 2, 0.5f, true), {2, 0, 2});
  expectNear(MathParabola::Curve(a, b, 2, 0.5f, false), {2, 0, -2});
  expectNear(MathParabola::Cos(a, b, 2, 1, 0, 0), {0, 0, 2});
  expectNear(MathParabola::Cos(a, b, 2, 1, 0.5f, 0), {2, 0, -2});
  expectNear(MathParabola::Cos(a, b, 2, 2, 0.5f, 3.14159265f / 2), {2, 0, 2 * std::cos(3.14159265f)});
}

}  // namespace
