#include "battle_ui/camera/Camera_View.h"

#include <gtest/gtest.h>

#include "CameraRigFixture.h"

namespace {

using camera_test::Rig;
using eng::Vec2;
using eng::Vec3;

class Flight : public Rig {
 protected:
  Flight() {
    view = &rig->addComponent<Camera_View>();
    frame();
  }
  // Frames of kDt until the flight is over; how many.
  int land() {
    int n = 0;
    while (view->activate && n < 500) {
      frame();
      ++n;
    }
    return n;
  }
  Camera_View* view = nullptr;
};

// A flight starts at its own distance per second times its speed, goes 5 %
// faster each frame, on real time (also with the game paused), and size and
// position arrive together: ViewIn(p, 0.4, 0.95) ends at p with 0.95 of the
// normal size.
TEST_F(Flight, SizeAndPositionArriveTogetherOnRealTime) {
  world.setTimeScale(0);
  EXPECT_FLOAT_EQ(view->rootSize, kSize);
  Camera_View::ViewIn({8, 3, 99}, 0.4f, 0.95f);
  EXPECT_TRUE(view->activate);
  const float distance = Vec2::distance({0, 0}, {8, 3});
  // The first step ran as the flight began, with the frame then current.
  float travelled = distance * static_cast<float>(kDt) * 0.4f;
  EXPECT_NEAR(Vec2::distance(rigAt().xy(), {0, 0}), travelled, 1e-4f);
  frame();
  travelled += distance * static_cast<float>(kDt) * 0.4f * 1.05f;
  EXPECT_NEAR(Vec2::distance(rigAt().xy(), {0, 0}), travelled, 1e-4f);
  // Halfway along, halfway between the sizes.
  while (Vec2::distance(rigAt().xy(), {0, 0}) < distance / 2) frame();
  const float along = Vec2::distance(rigAt().xy(), {8, 3}) / distance;
  EXPECT_NEAR(camera->orthographicSize, kSize * 0.95f + along * kSize * 0.05f, 1e-4f);

  // The player cannot scroll meanwhile.
  press({960, 540});
  moveTo({1260, 540});
  EXPECT_FALSE(move->holdMap);
  release({1260, 540});
  land();
  EXPECT_FLOAT_EQ(rigAt().x, 8);
  EXPECT_FLOAT_EQ(rigAt().y, 3);
  EXPECT_EQ(rigAt().z, 0) << "the rig keeps its z";
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.95f);
  EXPECT_FALSE(view->activate);
}

// A flight towards a point near the map's edge ends at the point clamped for
// the final size; a flight to where the rig stands ends at once and leaves
// the size alone; a new flight replaces the running one.
TEST_F(Flight, EndsClampedOrAtOnce) {
  Camera_View::ViewOut({100, -100, 0}, 1);
  land();
  EXPECT_FLOAT_EQ(rigAt().x, 20 - kHalfWidth);
  EXPECT_FLOAT_EQ(rigAt().y, -10 + kSize);
  EXPECT_TRUE(viewInside());

  camera->orthographicSize = 4;
  Camera_View::ViewIn(rigAt(), 1, 0.5f);
  EXPECT_FALSE(view->activate);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4);

  Camera_View::ViewOut({0, 0, 0}, 0.6f);
  frames(3);
  Camera_View::ViewIn({-5, 2, 0}, 1, 0.8f);
  land();
  EXPECT_FLOAT_EQ(rigAt().x, -5);
  EXPECT_FLOAT_EQ(rigAt().y, 2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.8f);
}

}  // namespace
