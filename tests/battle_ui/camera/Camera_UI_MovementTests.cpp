/*
 * Runs a map camera through press, drag, hold, release and pinch in a headless 1920x1080 world,
 * with no controller objects beside it. The fixture builds the rig, and the single test feeds it
 * input frame by frame, so each step starts from the position, zoom and held fingers the previous
 * one left. Limits and logged lines are checked along the way.
 */
#include "battle_ui/camera/Camera_UI_Movement.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle_ui/input/ObjectItem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// A map camera of its own: no scene-ready signal, no touch controller, no
// HUD drag controller. It scrolls and zooms from its first frames.
class SecondCamera : public ::testing::Test {
 protected:
  SecondCamera() {
    world.service<eng::Renderer>().open(world, true, 1920, 1080);
    world.service<eng::Renderer>().setDrawing(false);
    rig = &world.createObject("MapCamera");
    camera = &world.createObject("Camera", &rig->transform()).addComponent<eng::Camera>();
    move = &rig->addComponent<Camera_UI_Movement>();
    // With a view of 19.2 by 10.8 units, this area leaves the rig x from -5.4 to 5.4 and y from
    // -2.6 to 2.6.
    move->Arean = {-15, -8, 30, 16};
    zoom = &rig->addComponent<Camera_UI_Zoom>();
    // A fraction at this point; once the zoom has started it holds a size, 5.4 * 0.6 = 3.24.
    zoom->zoomSize.min = 0.6f;
  }
  // Input goes in after beginFrame and before the step, so the step sees it as this frame's.
  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(0.05);
  }
  Vec3 rigAt() const { return rig->transform().position(); }

  // Declared before the world, so it is capturing while the world is built and until after it is
  // destroyed.
  testing_support::LogCapture log;
  eng::World world;
  eng::SceneObject* rig = nullptr;
  eng::Camera* camera = nullptr;
  Camera_UI_Movement* move = nullptr;
  Camera_UI_Zoom* zoom = nullptr;
};

TEST_F(SecondCamera, ScrollsAndZoomsFromTheFirstFrameWithoutSliding) {
  // An instance left in this shared slot would void the no-slide check below, so the test stops
  // here.
  ASSERT_EQ(GetObject::Instance(), nullptr);
  frame([] { eng::input().injectMouseButton(eng::MouseButton::Left, true, {960, 540}); });
  frame([] { eng::input().injectMouseMove({1060, 540}); });
  frame([] { eng::input().injectMouseMove({1260, 540}); });
  // The first 100 pixels only pass the drag threshold; the next 200 move the rig 2 units the other
  // way.
  EXPECT_NEAR(rigAt().x, -2, 1e-4f);
  // Held at the screen's edge: no HUD drag controller, no slide.
  frame([] { eng::input().injectMouseMove({1915, 540}); });
  // The last 655 pixels ask for x = -8.55, past the area's limit of -5.4.
  const float x = rigAt().x;
  frame();
  frame();
  EXPECT_EQ(rigAt().x, x);
  frame([] { eng::input().injectMouseButton(eng::MouseButton::Left, false, {1915, 540}); });
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_GE(rigAt().x, -15 + 9.6f - 1e-4f) << "the glide keeps inside the area";

  // The zoom took its limits when it started, with the development line.
  EXPECT_FLOAT_EQ(zoom->zoomSize.max, 5.4f);
  EXPECT_FLOAT_EQ(zoom->zoomSize.min, 5.4f * 0.6f);
  bool logged = false;
  for (const auto& [level, line] : log.lines) logged = logged || line == "setup Zoom Value";
  EXPECT_TRUE(logged);
  frame([] {
    eng::input().injectTouch(0, eng::TouchPhase::Began, {800, 540});
    eng::input().injectTouch(1, eng::TouchPhase::Began, {1000, 540});
  });
  // The right finger spreads the gap from 200 to 590 pixels in small steps.
  for (float px = 1000; px < 1400; px += 10)
    frame([px] {
      eng::input().injectTouch(0, eng::TouchPhase::Moved, {800, 540});
      eng::input().injectTouch(1, eng::TouchPhase::Moved, {px, 540});
    });
  EXPECT_LT(camera->orthographicSize, 5.0f);
  const eng::Rect v = camera->viewRect();
  EXPECT_GE(v.x, -15 - 1e-3f);
  EXPECT_LE(v.x + v.width, 15 + 1e-3f);

  // Only its conditions veto it.
  const float size = camera->orthographicSize;
  zoom->conditions.push_back([] { return false; });
  // Both fingers are still down, so this continues the same pinch.
  frame([] {
    eng::input().injectTouch(0, eng::TouchPhase::Moved, {800, 540});
    eng::input().injectTouch(1, eng::TouchPhase::Moved, {1900, 540});
  });
  EXPECT_EQ(camera->orthographicSize, size);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
