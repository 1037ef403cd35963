// A battle camera rig in a headless world of 1920x1080 pixels: the camera
// a child of the rig at size 5.4 (100 pixels per world unit, a view of 19.2
// by 10.8 units around the rig), the scroll and the zoom on the rig over a
// map rectangle of 40 by 20 units centred at the origin, ready, with the
// map's touch controller; frames stepped by the test with the input
// injected between frames as the game loop does.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/input/MapPicking.h"
#include "battle_ui/input/ObjectItem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PoolManager.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"

namespace camera_test {

using eng::Vec2;
using eng::Vec3;

class Rig : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.0625;  // exact in binary
  static constexpr float kSize = 5.4f;
  static constexpr float kHalfWidth = 9.6f;

  explicit Rig(bool withTouchController = true) {
    eng::log::setConsoleEnabled(false);
    auto& renderer = world.service<eng::Renderer>();
    renderer.open(world, true, 1920, 1080);
    renderer.setDrawing(false);
    world.service<eng::UiSystem>().setScreenSize({1920, 1080});
    PoolManager::CreateInstance();
    rig = &world.createObject("CameraRig");
    cameraObj = &world.createObject("Main Camera", &rig->transform());
    camera = &cameraObj->addComponent<eng::Camera>();
    move = &rig->addComponent<Camera_Movement>();
    zoom = &rig->addComponent<Camera_Zoom>();
    move->camera_Zoom = zoom;
    move->bounds = {-20, -10, 40, 20};
    move->layerBlock = MapPicking::kBlock;
    zoom->layerBlock = MapPicking::kBlock;
    zoom->zoomSize.min = 0.5f;
    if (withTouchController) {
      control = &CameraDragObject::Install(*rig, camera, nullptr);
      move->dragObject = control;
      control->OnLoadDone();
    }
    move->OnLoadDone();
    zoom->OnLoadDone();
    world.step(kDt);
  }
  ~Rig() override { eng::log::setConsoleEnabled(true); }

  Vec3 rigAt() const { return rig->transform().position(); }
  Vec2 screenOf(Vec3 w) const {
    const Vec3 s = camera->worldToScreenPoint(w);
    return {s.x, s.y};
  }

  void frame(const std::function<void()>& inject = {}, double dt = kDt) {
    eng::input().beginFrame();
    if (inject) inject();
    world.step(dt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // The mouse, at screen points.
  void press(Vec2 s) {
    frame([&] { eng::input().injectMouseButton(eng::MouseButton::Left, true, s); });
  }
  void moveTo(Vec2 s) {
    frame([&] { eng::input().injectMouseMove(s); });
  }
  void release(Vec2 s) {
    frame([&] { eng::input().injectMouseButton(eng::MouseButton::Left, false, s); });
  }
  // Press at `from`, then the pointer through each of `steps` (one frame
  // each), without letting go.
  void drag(Vec2 from, const std::vector<Vec2>& steps) {
    press(from);
    for (Vec2 s : steps) moveTo(s);
  }

  // Two fingers, at screen points.
  void fingersDown(Vec2 a, Vec2 b) {
    frame([&] {
      eng::input().injectTouch(0, eng::TouchPhase::Began, a);
      eng::input().injectTouch(1, eng::TouchPhase::Began, b);
    });
  }
  void fingersTo(Vec2 a, Vec2 b) {
    frame([&] {
      eng::input().injectTouch(0, eng::TouchPhase::Moved, a);
      eng::input().injectTouch(1, eng::TouchPhase::Moved, b);
    });
  }
  void fingersUp(Vec2 a, Vec2 b) {
    frame([&] {
      eng::input().injectTouch(0, eng::TouchPhase::Ended, a);
      eng::input().injectTouch(1, eng::TouchPhase::Ended, b);
    });
    frame();
  }

  // A unit the touch controller can pick and order.
  BaseObject& makeUnit(const std::string& tag, Vec3 at) {
    auto& o = world.createObject(tag);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& unit = o.addComponent<BaseObject>();
    unit.InputTest = true;
    auto& m = o.addComponent<MoveObject>();
    unit.Movement = &m;
    m.BaseObject = &unit;
    MapPicking::MakePickable(o);
    return unit;
  }

  // The view lies inside the map rectangle.
  ::testing::AssertionResult viewInside() const {
    const eng::Rect v = camera->viewRect();
    const eng::Rect b = move->bounds;
    const float e = 1e-3f;
    if (v.x >= b.x - e && v.y >= b.y - e && v.x + v.width <= b.x + b.width + e && v.y + v.height <= b.y + b.height + e)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "view (" << v.x << ", " << v.y << ", " << v.width << " x " << v.height
                                         << ") leaves the map";
  }

  eng::World world;
  eng::SceneObject* rig = nullptr;
  eng::SceneObject* cameraObj = nullptr;
  eng::Camera* camera = nullptr;
  Camera_Movement* move = nullptr;
  Camera_Zoom* zoom = nullptr;
  CameraDragObject* control = nullptr;
};

}  // namespace camera_test
