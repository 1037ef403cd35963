/*
 * Checks the random helpers: weighted picks, draws without replacement, ranged numbers and percent
 * chances. PickWeighted is the part without chance, as the draw is passed in, so its edges are
 * tested with exact numbers. The other functions draw from a shared generator, which the tests
 * seed for repeatable runs, or from one the caller passes. Bad weights are logged and refused,
 * whereas reversed bounds throw.
 */
#include "foundation/utils/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/LogCapture.h"

namespace {

// The draw is scaled by the sum, and the first index whose running total is greater wins. For {1,
// 1, 2} and 0.25 the target is 4 * 0.25 = 1: the total 1 is not greater, 2 is, so index 1. The
// strict test also keeps a leading zero weight from winning at draw 0. With no weight at all the
// answer is -1.
TEST(RandomHelper, WeightedWalkPicksTheIndexWhoseRunningTotalPassesTheDraw) {
  struct Case {
    std::vector<float> weights;
    float r;
    int expected;
  };
  const Case cases[] = {
      {{1, 1, 2}, 0.0f, 0},    {{1, 1, 2}, 0.24f, 0},  {{1, 1, 2}, 0.25f, 1},  // strictly less: 1 == 1 moves on
      {{1, 1, 2}, 0.49f, 1},   {{1, 1, 2}, 0.5f, 2},   {{1, 1, 2}, 0.99f, 2},
      {{0, 1, 0}, 0.0f, 1},    {{0, 1, 0}, 0.7f, 1},   {{3, 0, 1}, 0.74f, 0},
      {{3, 0, 1}, 0.75f, 2},   {{}, 0.5f, -1},         {{0, 0, 0}, 0.5f, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RandomHelper::PickWeighted(c.weights, c.r), c.expected) << "r " << c.r << ", first weight "
                                                                      << (c.weights.empty() ? -1 : c.weights[0]);
  }
}

TEST(RandomHelper, TopEndOfTheDrawNeverFallsOffTheList) {
  // A draw of 1 (a double just below 1 narrowed to float) reaches sum * r ==
  // total at the end: the last weighted entry is the pick, never -1.
  EXPECT_EQ(RandomHelper::PickWeighted({1, 2, 0}, 1.0f), 1);
  // Ten weights of 0.1 summed in float, walked with a draw just below 1.
  std::vector<float> tenths(10, 0.1f);
  // Float sums of 0.1 are rounded, so the target may meet or pass the final total. The fallback to
  // the last weighted entry covers that.
  EXPECT_EQ(RandomHelper::PickWeighted(tenths, 0.99999994f), 9);
  EXPECT_EQ(RandomHelper::PickWeighted(tenths, 1.0f), 9);
}

TEST(RandomHelper, NegativeOrNonFiniteWeightsAreRefused) {
  testing_support::LogCapture log;
  EXPECT_EQ(RandomHelper::PickWeighted({1, -0.5f, 2}, 0.1f), -1);
  EXPECT_EQ(RandomHelper::GetRandomIndexInList({1, std::nanf(""), 2}), -1);
  EXPECT_EQ(RandomHelper::GetRandomKeyFromList(std::vector<std::pair<std::string, float>>{{"a", 1}, {"b", -1}}), "");
  ASSERT_EQ(log.errors.size(), 3u);
  // The message names the position of the bad weight, here the -0.5 at index 1.
  EXPECT_NE(log.errors[0].find("index 1"), std::string::npos) << log.errors[0];
}

TEST(RandomHelper, DrawsWithoutReplacementConsumeTheCallersList) {
  RandomHelper::Seed(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<float> chances{1, 2, 3};
    // Five are asked for but three exist, so three come back. The list shrinks with each draw, yet
    // the results are positions in the original list, which is why they form the set 0, 1, 2.
    const std::vector<int> got = RandomHelper::GetRandomIndexsInList(chances, 5);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(std::set<int>(got.begin(), got.end()), (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(chances.empty());
  }
  // Zero weights are never drawn and stay in the list.
  std::vector<float> chances{0, 5, 0, 1};
  const std::vector<int> got = RandomHelper::GetRandomIndexsInList(chances, 4);
  EXPECT_EQ(std::set<int>(got.begin(), got.end()), (std::set<int>{1, 3}));
  // Only the drawn entries 5 and 1 are removed. A caller that still needs its weights has to pass
  // a copy.
  EXPECT_EQ(chances, (std::vector<float>{0, 0}));
}

TEST(RandomHelper, WeightedPicksFollowTheWeights) {
  RandomHelper::Seed(11);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i) ++counts[RandomHelper::GetRandomIndexInList({1, 0, 3})];
  EXPECT_EQ(counts[1], 0);
  // Index 2 holds 3 of the total weight 4, so 0.75 is expected. Over 4000 draws the usual spread
  // is about 0.007, so 0.03 leaves wide room.
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);

  Dictionary<std::string, float> rates;
  rates.add("gem", 0);
  rates.add("gold", 2);
  rates.add("key", 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomHelper::GetRandomKeyFromList(rates), "gold");
  EXPECT_EQ(RandomHelper::GetRandomKeyFromList(Dictionary<std::string, float>{}), "");
}

TEST(RandomHelper, RangedDrawsAndChances) {
  RandomHelper::Seed(3);
  // The upper bound is left out of the range, except that equal bounds give that one value. Only
  // reversed bounds are an error.
  EXPECT_EQ(RandomHelper::Next(4, 4), 4);
  EXPECT_THROW(RandomHelper::Next(5, 4), std::out_of_range);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int v = RandomHelper::Next(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 2);
    seen.insert(v);
    const double d = RandomHelper::NextDouble(2.0, 3.0);
    ASSERT_GE(d, 2.0);
    ASSERT_LT(d, 3.0);
  }
  // The range -2 up to but not including 2 holds four numbers, and 200 draws are plenty to meet
  // them all.
  EXPECT_EQ(seen.size(), 4u);
  RandomHelper::Generator own(1);
  const double a = RandomHelper::NextDouble(0, 10, &own);
  RandomHelper::Generator again(1);
  // Two generators with the same seed give the same number, whatever the shared generator has
  // drawn before.
  EXPECT_EQ(RandomHelper::NextDouble(0, 10, &again), a);

  // Both ends are certain: 0 or less fails and 100 or more succeeds, so values outside 0 to 100
  // need no clamping by the caller.
  for (float p : {0.0f, -5.0f}) EXPECT_FALSE(RandomHelper::CheckRandomChancePercent(p)) << p;
  for (float p : {100.0f, 250.0f}) EXPECT_TRUE(RandomHelper::CheckRandomChancePercent(p)) << p;
}

TEST(RandomHelper, TheLockIsFreedAfterAThrowAndDrawsFromThreadsStayInRange) {
  // The throw comes first on purpose: a lock still held after it would leave the threads below
  // waiting for ever.
  EXPECT_THROW(RandomHelper::Next(1, 0), std::out_of_range);
  std::vector<std::thread> threads;
  std::atomic<int> bad{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&bad] {
      for (int i = 0; i < 2000; ++i) {
        const int v = RandomHelper::Next(0, 10);
        if (v < 0 || v >= 10) ++bad;
      }
    });
  // All threads must be joined before the count is read, and also because destroying a running
  // std::thread ends the program.
  for (auto& t : threads) t.join();
  EXPECT_EQ(bad.load(), 0);
}

}  // namespace
