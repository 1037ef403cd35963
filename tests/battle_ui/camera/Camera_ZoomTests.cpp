#include "battle_ui/camera/Camera_Zoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CameraRigFixture.h"
#include "battle_ui/Camera_ViewStart.h"

namespace {

using camera_test::Rig;
using eng::Vec2;
using eng::Vec3;

TEST(Camera_ZoomMath, PinchTargetAndRate) {
  // Fingers twice as far apart ask for half the size; zoomScale tempers it.
  EXPECT_FLOAT_EQ(MapCameraZoom::PinchTarget(4, 1, 2, 1), 2);
  EXPECT_FLOAT_EQ(MapCameraZoom::PinchTarget(4, 1, 2, 0.5f), 3);
  EXPECT_FLOAT_EQ(MapCameraZoom::PinchTarget(4, 2, 1, 1), 8);
  // 5 per real second, twice that zooming out, never past the target.
  EXPECT_FLOAT_EQ(MapCameraZoom::ZoomRate(4, 3, 0.0625f), 0.3125f);
  EXPECT_FLOAT_EQ(MapCameraZoom::ZoomRate(4, 5, 0.0625f), 0.625f);
  EXPECT_FLOAT_EQ(MapCameraZoom::ZoomRate(4, 5, 0.5f), 1);
}

// The limits come from the whole view when the zoom starts: the smallest is
// the given share of it.
TEST_F(Rig, LimitsAreTheStartSizeAndItsShare) {
  EXPECT_FLOAT_EQ(zoom->zoomSize.max, kSize);
  EXPECT_FLOAT_EQ(zoom->zoomSize.min, kSize * 0.5f);
  zoom->SetMaxSize(8);
  EXPECT_FLOAT_EQ(zoom->zoomSize.min, 4) << "the share is kept, not the last minimum";
}

// One finger never zooms. Two fingers moving apart shrink the size at 5 per
// real second towards the gesture's target, down to the smallest view and
// no further; pinching back from that limit zooms out at once, twice as
// fast; the game's pause changes nothing. (The spread is measured in the
// world as the camera stands, so the size answers the square root of the
// fingers' spread.)
TEST_F(Rig, TwoFingersZoomBetweenTheLimits) {
  world.setTimeScale(0);
  frame([] { eng::input().injectTouch(0, eng::TouchPhase::Began, {900, 500}); });
  for (float x : {1000.0f, 1200.0f, 400.0f}) frame([x] { eng::input().injectTouch(0, eng::TouchPhase::Moved, {x, 500}); });
  EXPECT_EQ(camera->orthographicSize, kSize) << "one finger";
  frame([] { eng::input().injectTouch(0, eng::TouchPhase::Ended, {400, 500}); });
  frame();

  const Vec2 a{860, 540};
  fingersDown(a, {1060, 540});  // 2 units apart: the gesture's anchor
  EXPECT_EQ(camera->orthographicSize, kSize);
  // One frame 3 units apart: the target is the start size times 2 / 3, and a
  // sixteenth of a second covers 5 / 16 of the way there.
  fingersTo(a, {1160, 540});
  const float target = kSize * 2 / 3;
  EXPECT_NEAR(camera->orthographicSize, kSize + (target - kSize) * 0.3125f, 1e-4f);

  const float smallest = zoom->zoomSize.min;
  for (float x = 1160; x < 1900; x += 8) {
    fingersTo(a, {x, 540});
    ASSERT_GE(camera->orthographicSize, smallest);
    ASSERT_TRUE(viewInside());
  }
  for (int i = 0; i < 40; ++i) fingersTo(a, {1900, 540});
  EXPECT_NEAR(camera->orthographicSize, smallest, 1e-3f);

  // A little closer: at once larger again, at the zoom-out rate.
  const float atLimit = camera->orthographicSize;
  fingersTo(a, {1850, 540});
  EXPECT_GT(camera->orthographicSize, atLimit + 0.02f);
  for (float x = 1850; x > 870; x -= 8) fingersTo(a, {x, 540});
  for (int i = 0; i < 40; ++i) fingersTo(a, {870, 540});  // nearly closed
  EXPECT_NEAR(camera->orthographicSize, kSize, 1e-3f);
  EXPECT_LE(camera->orthographicSize, kSize);
  fingersUp(a, {870, 540});
}

// A zoom-out next to the map's right edge moves the rig left so that the
// view stays inside the map (the first finger stands still: no pan).
TEST_F(Rig, ZoomingOutAtTheEdgePushesTheViewBackInside) {
  camera->orthographicSize = 3;
  rig->transform().setPosition(move->GetPosInMap({100, 0, 0}));
  const float right = 20;
  ASSERT_NEAR(rigAt().x + 3 * 16.0f / 9, right, 1e-4f);
  fingersDown({900, 540}, {1300, 540});
  for (int i = 0; i < 40; ++i) {
    fingersTo({900, 540}, {1300.0f - 2 * static_cast<float>(i), 540});
    ASSERT_TRUE(viewInside()) << "frame " << i;
  }
  EXPECT_GT(camera->orthographicSize, 3.3f);
  EXPECT_NEAR(rigAt().x + camera->orthographicSize * 16 / 9, right, 1e-3f);
  fingersUp({900, 540}, {1222, 540});
}

// The wheel zooms around the point under the cursor, one notch a factor of
// 0.85, within the same limits; not over the HUD; while the tutorial has
// scrolling paused the map still zooms.
TEST_F(Rig, TheWheelZoomsAroundTheCursor) {
  move->isPause = true;
  const Vec2 cursor{1400, 700};
  const Vec3 under = camera->screenToWorldPoint({cursor.x, cursor.y, 0});
  frame([&] {
    eng::input().injectMouseMove(cursor);
    eng::input().injectScroll({0, 1});
  });
  frames(60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, kSize * 0.85f);
  const Vec3 still = camera->screenToWorldPoint({cursor.x, cursor.y, 0});
  EXPECT_NEAR(still.x, under.x, 1e-3f);
  EXPECT_NEAR(still.y, under.y, 1e-3f);
  EXPECT_TRUE(viewInside());

  frame([&] { eng::input().injectScroll({0, 20}); });
  frames(60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->zoomSize.min);
  frame([&] { eng::input().injectScroll({0, -30}); });
  frames(60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->zoomSize.max);
  EXPECT_TRUE(viewInside());

  // Conditions veto the wheel as they veto a pinch.
  zoom->conditions.push_back([] { return false; });
  frame([&] { eng::input().injectScroll({0, 1}); });
  frames(10);
  EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->zoomSize.max);
}

// A unit under the finger blocks the zoom.
TEST_F(Rig, NoZoomWhileAUnitIsUnderTheFinger) {
  makeUnit("Hero", camera->screenToWorldPoint({960, 540, 0}));
  fingersDown({960, 540}, {1160, 540});
  for (int i = 0; i < 10; ++i) fingersTo({960, 540}, {1600, 540});
  EXPECT_EQ(camera->orthographicSize, kSize);
  fingersUp({960, 540}, {1600, 540});
}

// The player can always zoom back out to the whole view, whichever of the
// intro and the zoom starts first: started after the intro has shrunk the
// camera, the zoom still takes the unshrunk size as its largest view.
class IntroAndZoom : public ::testing::TestWithParam<bool> {};

TEST_P(IntroAndZoom, TheLargestViewIsTheUnshrunkSize) {
  const bool introFirst = GetParam();
  eng::World world;
  eng::log::setConsoleEnabled(false);
  world.service<eng::Renderer>().open(world, true, 1920, 1080);
  world.service<eng::Renderer>().setDrawing(false);
  auto step = [&world] {
    eng::input().beginFrame();
    world.step(0.05);
  };
  auto& rig = world.createObject("CameraRig");
  auto& cam = world.createObject("Main Camera", &rig.transform()).addComponent<eng::Camera>();
  auto& move = rig.addComponent<Camera_Movement>();
  move.bounds = {-20, -10, 40, 20};
  move.OnLoadDone();
  auto addZoom = [&rig]() -> Camera_Zoom& {
    auto& z = rig.addComponent<Camera_Zoom>();
    z.zoomSize.min = 0.5f;
    z.OnLoadDone();
    return z;
  };
  Camera_Zoom* zoom = nullptr;
  Camera_ViewStart* intro = nullptr;
  if (introFirst) {
    intro = &rig.addComponent<Camera_ViewStart>();
    step();
    zoom = &addZoom();
  } else {
    zoom = &addZoom();
    step();
    intro = &rig.addComponent<Camera_ViewStart>();
  }
  step();
  EXPECT_FLOAT_EQ(cam.orthographicSize, 5.4f * Camera_ViewStart::kStartShare) << "the intro shrank the camera";
  EXPECT_FLOAT_EQ(zoom->zoomSize.max, 5.4f);
  for (int i = 0; i < 200 && !intro->complete; ++i) step();
  ASSERT_TRUE(intro->complete);
  EXPECT_FLOAT_EQ(zoom->zoomSize.max, 5.4f);
  EXPECT_FLOAT_EQ(zoom->zoomSize.min, 2.7f);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 5.4f);

  // In close, then the wheel all the way out: back to the whole view.
  eng::input().beginFrame();
  eng::input().injectScroll({0, 10});
  world.step(0.05);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_FLOAT_EQ(cam.orthographicSize, 2.7f);
  eng::input().beginFrame();
  eng::input().injectScroll({0, -10});
  world.step(0.05);
  for (int i = 0; i < 60; ++i) step();
  EXPECT_FLOAT_EQ(cam.orthographicSize, 5.4f);
  eng::log::setConsoleEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, IntroAndZoom, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "IntroFirst" : "ZoomFirst"; });

}  // namespace
