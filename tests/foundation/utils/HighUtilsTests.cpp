/*
 * Checks a set of helpers for distances, random index samples, delayed actions, layers and
 * navigation paths. They are static calls. The delayed actions are the ones that need frames:
 * DoAction ties a wait to a component, and the tests step the world until its clock has run far
 * enough.
 */
#include "foundation/utils/HighUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/World.h"

namespace {

TEST(HighUtils, RangeTestsOnTheGroundAndInSpace) {
  struct Case {
    eng::Vec3 a, b;
    float range;
    bool ignoreHigh;
    bool out, inside;
  };
  const Case cases[] = {
      {{0, 0, 0}, {3, 100, 4}, 5, true, false, true},     // ground distance 5: not out
      {{0, 0, 0}, {3, 100, 4}, 4.9f, true, true, false},
      {{0, 0, 0}, {0, 3, 0}, 1, true, false, true},       // height ignored
      {{0, 0, 0}, {0, 3, 0}, 1, false, false, false},     // height counted
      {{1, 1, 1}, {1, 1, 3}, 2, false, false, true},
  };
  for (const Case& c : cases) {
    // This form takes no height flag and measures on x and z alone. For (3, 100, 4) the distance
    // is 5, and a distance equal to the range counts as inside in both functions.
    EXPECT_EQ(HighUtils::IsOutOfRange(c.a, c.b, c.range), c.out) << c.b.x << "," << c.b.y << "," << c.b.z << " r" << c.range;
    EXPECT_EQ(HighUtils::IsInSideOfRange(c.a, c.b, c.range, c.ignoreHigh), c.inside)
        << c.b.x << "," << c.b.y << "," << c.b.z << " r" << c.range;
  }
  const BoxVolume box{{-1, -1, -1}, {1, 1, 1}, {0, 0.5f, 0}};
  eng::Vec3 closest;
  // The closest point has x and z clamped to the box, but its y comes from the third vector, 0.5,
  // and not from the 9 of the point. The distance is 4 - 1 = 3, which equals the range and so is
  // not out.
  EXPECT_FALSE(HighUtils::IsOutOfRange(box, {4, 9, 0}, 3, closest));
  EXPECT_EQ(closest, (eng::Vec3{1, 0.5f, 0}));
  // Off the corner the gaps are 3 and 3, about 4.24 together, so this is out. The closest point is
  // filled in for this answer too.
  EXPECT_TRUE(HighUtils::IsOutOfRange(box, {4, 0, 4}, 3, closest));
  EXPECT_EQ(closest, (eng::Vec3{1, 0.5f, 1}));
}

TEST(HighUtils, RandomIndexSamplesAreDistinctAndBounded) {
  eng::World world;
  for (int round = 0; round < 30; ++round) {
    auto all = HighUtils::GetRandomListIndex(5, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
    // The first argument is the size of the list and the second the number wanted. Ten out of
    // three gives just the three distinct indexes 0 to 2.
    auto three = HighUtils::GetRandomListIndex(3, 10);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    EXPECT_LE(*std::max_element(three.begin(), three.end()), 2);
  }
  EXPECT_TRUE(HighUtils::GetRandomListIndex(0, 4).empty());
  // Every number of 0..9 turns up first in some draw.
  std::set<int> firsts;
  // With even odds, one number is missing from the first place in all 300 draws with a chance of
  // 0.9 to the power 300, so a failure here points to a biased draw.
  for (int i = 0; i < 300; ++i) firsts.insert(HighUtils::GetRandomListIndex(10, 2)[0]);
  EXPECT_EQ(firsts.size(), 10u);
}

TEST(HighUtils, DelayedActionsFollowTheirClock) {
  eng::World world;
  // At 10 frames a second, 25 frames are 2.5 s, just past the 2 s waits.
  world.time().targetFrameRate = 10;
  auto& c = world.createObject("runner").addComponent<eng::Component>();
  int scaled = 0, real = 0;
  EXPECT_TRUE(HighUtils::DoAction(&c, [&] { ++scaled; }, 2, false));
  EXPECT_TRUE(HighUtils::DoAction(&c, [&] { ++real; }, 2, true));
  world.setTimeScale(0);  // paused: only the real-time wait moves on
  world.stepFrames(25);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
  world.setTimeScale(1);
  world.stepFrames(25);
  EXPECT_EQ(scaled, 1);
  EXPECT_TRUE(HighUtils::DoAction(&c, nullptr, 0, false));  // no action: just ends

  c.setEnabled(false);
  // A disabled or null runner is refused with false. The action is dropped, not kept for later,
  // which the unchanged count shows after three more frames.
  EXPECT_FALSE(HighUtils::DoAction(&c, [&] { ++scaled; }, 0, false));
  EXPECT_FALSE(HighUtils::DoAction(nullptr, [&] { ++scaled; }, 0, false));
  world.stepFrames(3);
  EXPECT_EQ(scaled, 1);
}

TEST(HighUtils, LayersAndTheActiveScene) {
  eng::World world;
  world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
  world.scenes().loadScene(1);
  world.step();
  EXPECT_EQ(HighUtils::GetActiveSceneName(), "Menu");
  auto& root = world.createObject("root");
  auto& child = world.createObject("child", &root.transform());
  auto& grandchild = world.createObject("grandchild", &child.transform());
  HighUtils::SetLayer(root.transform(), 5, false);
  EXPECT_EQ(root.layer(), 5);
  EXPECT_EQ(child.layer(), 0);
  // 37 modulo 32 is 5. With the last argument true the layer reaches the grandchild, while the
  // call above changed only the root.
  HighUtils::SetLayer(root.transform(), 37, true);  // modulo 32
  EXPECT_EQ(grandchild.layer(), 5);
  EXPECT_TRUE(HighUtils::CheckLayerMask(eng::layerBit(5) | eng::layerBit(8), 8));
  EXPECT_FALSE(HighUtils::CheckLayerMask(eng::layerBit(5), 6));
  // The layer is wrapped here too: 35 modulo 32 is 3, the bit that is set.
  EXPECT_TRUE(HighUtils::CheckLayerMask(eng::layerBit(3), 35));
}

TEST(HighUtils, NavigationPathsAndTheirLength) {
  eng::World world;
  eng::WalkableArea area;
  area.outer.push_back({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  area.areas.push_back(0);
  ASSERT_TRUE(eng::navigation().bake(area));
  eng::NavMeshPath path;
  // A leftover corner far away: if GetPath added to the old corners, the length would come out far
  // above 5.
  path.corners = {{99, 99}};
  ASSERT_TRUE(HighUtils::GetPath(path, {1, 1, 0}, {4, 5, 0}, eng::kAllAreas));
  // From (1, 1) to (4, 5) is a straight walk of 3 and 4, so the length is 5.
  EXPECT_NEAR(HighUtils::GetPathLength(path), 5, 1e-3f);
  EXPECT_FALSE(HighUtils::GetPath(path, {1, 1, 0}, {50, 50, 0}, eng::kAllAreas));
  // After a failed search the path has no usable length, and -1 says so; 0 could be mistaken for a
  // path that is already at its goal.
  EXPECT_EQ(HighUtils::GetPathLength(path), -1);
}

}  // namespace
