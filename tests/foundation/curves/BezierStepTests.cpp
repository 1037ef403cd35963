#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/curves/Bezier.h"

namespace {

TEST(BezierStep, AStepFromAFrameWithNoTimeIsRaisedToTheFinestStep) {
  struct Case {
    float asked;
    float used;
  };
  const Case cases[] = {{0.0f, Bezier::kMinStep},  {-0.5f, Bezier::kMinStep}, {std::nanf(""), Bezier::kMinStep},
                        {0.004f, Bezier::kMinStep}, {0.025f, 0.025f},          {1.5f, 1.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Bezier::SafeStep(c.asked), c.used) << "asked " << c.asked;
}

TEST(BezierStep, TheRaisedStepStillSamplesTheWholeCurve) {
  const std::vector<eng::Vec3> line{{0, 0, 0}, {2, 0, 0}, {4, 0, 1}};
  const auto curve = Bezier::GetBezier(line, Bezier::SafeStep(0));
  ASSERT_EQ(curve.size(), 101u) << "the finest step: 0, 0.01, ... summed in floats";
  EXPECT_FLOAT_EQ(curve.front().x, 0);
  EXPECT_NEAR(curve.back().x, 4, 0.05f);
  EXPECT_FLOAT_EQ(curve.back().z, 1);
}

}  // namespace
