/*
 * Checks eng::Random's bounds for integer and float ranges, its repeatability from a seed, and the
 * form of its guids.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, IntegerRangeExcludesUpperBoundAndEqualBoundsGiveTheBound) {
  eng::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  // The possible values are 3, 4, 5 and 6. With 2000 draws, missing one of them is practically
  // impossible.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(-4, -4), -4);
}

TEST(Random, FloatRangeIsInclusiveAndSeedRepeats) {
  eng::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    float v = a.range(0.0f, 0.2f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 0.2f);
    ASSERT_EQ(v, b.range(0.0f, 0.2f));
  }
  EXPECT_EQ(a.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, GuidIsVersionFour) {
  eng::Random r(1);
  std::string g = r.guid();
  ASSERT_EQ(g.size(), 36u);
  // Position 14 holds the version digit and position 19 the variant, whose top bits 10 allow 8, 9,
  // a or b.
  EXPECT_EQ(g[14], '4');
  EXPECT_TRUE(g[19] == '8' || g[19] == '9' || g[19] == 'a' || g[19] == 'b');
  EXPECT_NE(g, r.guid());
}
