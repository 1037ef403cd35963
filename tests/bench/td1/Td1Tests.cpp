/*
 * Runs two versions of one tower-defence simulation, plain arrays and engine objects, and checks
 * both against a table of expected totals. A sim is built for a size N and stepped by runFrames,
 * and the totals it returns go to expectChecks, which looks up the row for that N. Further tests
 * pin the map's geometry and constants, compare the two sims block by block, and watch the
 * engine's list of live enemies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "EngineSim.h"
#include "Plain.h"

namespace {

// A size without a row throws, so a mistyped N fails the test instead of being compared with
// nothing.
const td1::Checks& expected(int n) {
  for (const auto& e : td1::kExpected)
    if (e.n == n) return e.checks;
  throw std::runtime_error("no check values for N=" + std::to_string(n));
}

void expectChecks(const td1::Checks& got, int n) {
  const td1::Checks& want = expected(n);
  EXPECT_EQ(got.kills, want.kills);
  EXPECT_EQ(got.leaks, want.leaks);
  EXPECT_EQ(got.shots, want.shots);
  EXPECT_EQ(got.hits, want.hits);
  EXPECT_EQ(got.hpSum, want.hpSum);
  // The other totals must match exactly; sSum may differ by up to 0.01.
  EXPECT_NEAR(got.sSum, want.sSum, 0.01);
}

// Works on either sim through step() and checks() alone. It never resets the sim, so repeated
// calls carry on from the last frame.
template <class Sim>
td1::Checks runFrames(Sim& sim, int frames = td1::kFrames) {
  for (int f = 0; f < frames; ++f) sim.step();
  return sim.checks();
}

TEST(Td1Map, LaneLengthsAndTowerPositions) {
  const td1::Map& m = td1::map();
  EXPECT_NEAR(m.lanes[1].length, 48.615671, 5e-7);
  EXPECT_NEAR(m.lanes[4].length, 47.884781, 5e-7);
  for (const auto& lane : m.lanes) {
    EXPECT_GT(lane.length, 47.8);
    EXPECT_LT(lane.length, 48.7);
  }
  EXPECT_FLOAT_EQ(m.towerX[0], 0.5f);
  EXPECT_NEAR(m.towerY[0], 1.996456, 5e-7);
  EXPECT_FLOAT_EQ(m.towerX[1], 1.5f);
  EXPECT_NEAR(m.towerY[1], 11.492217, 5e-6);
  EXPECT_EQ(td1::kRangeY, 2.5499999999999998);
  // This is the float 0.01f widened to double; the plain double 0.01 would not compare equal.
  EXPECT_EQ(td1::kDt, 0.00999999977648258209228515625);
}

// The plain arrays are the reference: every row of the table.
class Td1Plain : public ::testing::TestWithParam<int> {};

TEST_P(Td1Plain, HoldsTheCheckValues) {
  td1::PlainSim sim(GetParam());
  expectChecks(runFrames(sim), GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllSizes, Td1Plain, ::testing::Values(100, 500, 2000));

TEST(Td1Engine, HoldsTheCheckValuesAtN100) {
  td1::EngineSim sim(100);
  expectChecks(runFrames(sim), 100);
  // 1839 shots, but the pool only ever made the projectiles in flight at once.
  EXPECT_LE(sim.projectileObjects(), 40);
}

// The two versions agree frame by frame, not only at the end: compared every
// 50 frames through the busy first stretch at N = 100.
TEST(Td1Engine, FollowsThePlainArraysFrameByFrame) {
  td1::PlainSim plain(100);
  td1::EngineSim engine(100);
  for (int block = 0; block < 40; ++block) {
    // Forty blocks of 50 cover the first 2000 frames, and a mismatch names the last frame of its
    // block.
    const td1::Checks p = runFrames(plain, 50), e = runFrames(engine, 50);
    const int frame = (block + 1) * 50;
    ASSERT_EQ(e.shots, p.shots) << "after frame " << frame;
    ASSERT_EQ(e.hits, p.hits) << "after frame " << frame;
    ASSERT_EQ(e.kills, p.kills) << "after frame " << frame;
    ASSERT_EQ(e.leaks, p.leaks) << "after frame " << frame;
    ASSERT_EQ(e.hpSum, p.hpSum) << "after frame " << frame;
    ASSERT_DOUBLE_EQ(e.sSum, p.sSum) << "after frame " << frame;
  }
}

TEST(Td1Engine, RegistryHoldsTheEnabledEnemies) {
  td1::EngineSim sim(20);
  auto& live = sim.level().enemies.live();
  auto has = [&](td1::Td1Enemy& e) { return std::find(live.begin(), live.end(), &e) != live.end(); };
  EXPECT_EQ(live.size(), 20u);
  td1::Td1Enemy& e = sim.enemy(7);
  e.gameObject().setActive(false);
  EXPECT_EQ(live.size(), 19u);
  EXPECT_FALSE(has(e));
  e.setEnabled(true);  // already enabled; the object is what is inactive
  EXPECT_FALSE(has(e));
  e.gameObject().setActive(true);
  EXPECT_TRUE(has(e));
  e.setEnabled(false);
  EXPECT_FALSE(has(e));
  EXPECT_EQ(live.size(), 19u);
}

}  // namespace
