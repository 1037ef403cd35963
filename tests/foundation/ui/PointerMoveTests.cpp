/*
 * Checks an object that flies to a point at a set speed. SetPoint starts a move and takes its
 * first step, each world step takes another, and arrival runs the callback given to SetPoint. The
 * tests turn speeds into frame counts, so their numbers depend on 0.1 units a frame.
 */
#include "foundation/ui/PointerMove.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace {

class PointerMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
    pointer = &world.createObject("Hand").addComponent<PointerMove>();
    pointer->speed = 6;  // 0.1 a frame at 60 frames a second
    world.step();        // a frame behind us: SetPoint's first step has a frame time
  }
  eng::Vec3 at() const { return pointer->transform().position(); }

  eng::World world;
  PointerMove* pointer = nullptr;
};

TEST_F(PointerMoveTest, FliesToThePointReportingItsWayAndCallsBackOnce) {
  std::vector<float> fractions;
  std::vector<eng::Vec2> nexts;
  int arrived = 0;
  pointer->progress.add([&](float f) { fractions.push_back(f); });
  pointer->OnMoveNext.add([&](eng::Vec2 p) { nexts.push_back(p); });
  pointer->SetPoint({1, 0, 0}, [&] { ++arrived; });
  world.stepFrames(4);
  // Five steps of 0.1 have been taken: one inside SetPoint and four by the frames.
  EXPECT_NEAR(at().x, 0.5f, 0.02f);  // one step at SetPoint, then one a frame
  EXPECT_GT(pointer->currentSpeed(), 0);
  world.stepFrames(20);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(pointer->currentSpeed(), 0);
  // Arrival does not snap onto the target, so the test asks only for more than 0.9 of the way.
  EXPECT_GT(at().x, 0.9f);
  ASSERT_FALSE(fractions.empty());
  EXPECT_NEAR(fractions[0], 0.1f, 0.01f);
  for (size_t i = 1; i < fractions.size(); ++i) EXPECT_GT(fractions[i], fractions[i - 1]);
  // Both events fire once per step, so entry i of one list belongs to entry i of the other.
  ASSERT_EQ(nexts.size(), fractions.size());
  EXPECT_NEAR(nexts[0].x, 0.1f, 0.01f);
}

TEST_F(PointerMoveTest, ANewPointCancelsTheMoveUnderWayWithoutItsCallback) {
  int first = 0, second = 0;
  pointer->SetPoint({5, 0, 0}, [&] { ++first; });
  world.stepFrames(3);
  pointer->SetPoint({0, -1, 0}, [&] { ++second; });
  // The second flight is little more than 1 unit long, about 11 steps, so 120 frames leave ample
  // time for a cancelled callback to show itself.
  world.stepFrames(120);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(at().y, -1, 0.1f);

  pointer->SetPoint({5, 5, 0}, [&] { ++first; });
  pointer->Stop();
  eng::Vec3 stopped = at();
  // At 0.1 a frame, 30 frames would carry a pointer that had not stopped about 3 units on.
  world.stepFrames(30);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(at().x, stopped.x);
}

TEST_F(PointerMoveTest, AlreadyThereCallsBackAtOnceWithoutMoving) {
  pointer->transform().setPosition({2, 2, 0});
  int arrived = 0;
  // The target is about 0.07 away (0.05 on both axes), which counts as arrived. The callback runs
  // inside SetPoint, before any frame, and the position is left as it was.
  pointer->SetPoint({2.05f, 2.05f, 0}, [&] { ++arrived; });
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(at().x, 2);
}

TEST_F(PointerMoveTest, SpeedFollowsTheMultiplierAndTheChosenClock) {
  float multiply = 0;
  // The multiplier is a function read during the flight, so changing the variable alters the speed
  // without a new SetPoint.
  pointer->speedMultiply = [&] { return multiply; };
  pointer->SetPoint({3, 0, 0});
  world.stepFrames(10);
  EXPECT_EQ(at().x, 0);  // speed 0: waits in place
  multiply = 2;
  world.stepFrames(5);
  // Speed 6 times 2 gives 0.2 a frame, so five frames cover 1.0.
  EXPECT_NEAR(at().x, 1.0f, 0.05f);

  // Paused game: a game-time pointer stays, a real-time one goes on.
  world.setTimeScale(0);
  float x = at().x;
  world.stepFrames(5);
  EXPECT_EQ(at().x, x);
  // The clock can be changed in mid-flight. Five more frames add 1.0 and reach about 2, still
  // short of the target at 3, so arrival does not cut the distance.
  pointer->unTimeScale = true;
  world.stepFrames(5);
  EXPECT_NEAR(at().x, x + 1.0f, 0.05f);
}

}  // namespace
