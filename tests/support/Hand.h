#pragma once
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace test_support {

// A player's hand for the whole-game tests, on the mouse or on the screen:
// every frame the input of that frame, then the world steps.
struct Hand {
  eng::World& world;
  bool touch = false;                // fingers instead of the mouse
  int framesAfterTap = 2;            // frames let run after each tap
  double dt = 0.05;
  std::function<void()> everyFrame;  // what the test keeps true meanwhile

  void frame(const std::function<void()>& inject = {}) {
    eng::input().beginFrame();
    if (inject) inject();
    if (everyFrame) everyFrame();
    world.step(dt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void press(eng::Vec2 p) {
    frame([&] {
      if (touch) {
        eng::input().injectTouch(0, eng::TouchPhase::Began, p);
      } else {
        eng::input().injectMouseMove(p);
        eng::input().injectMouseButton(eng::MouseButton::Left, true, p);
      }
    });
  }
  void moveTo(eng::Vec2 p) {
    frame([&] {
      if (touch) eng::input().injectTouch(0, eng::TouchPhase::Moved, p);
      else eng::input().injectMouseMove(p);
    });
  }
  void release(eng::Vec2 p) {
    frame([&] {
      if (touch) eng::input().injectTouch(0, eng::TouchPhase::Ended, p);
      else eng::input().injectMouseButton(eng::MouseButton::Left, false, p);
    });
  }
  // A quick press and release at a screen point (bottom-left origin).
  void tap(eng::Vec2 p) {
    press(p);
    release(p);
    frames(framesAfterTap);
  }
  // At the centre of a UI object.
  void tap(const eng::RectTransform& r) { tap(centre(r)); }
  void tap(eng::SceneObject& o) { tap(eng::rectTransformOf(o)); }
  // At the screen point of a world point, through the main camera.
  void tapWorld(eng::Vec3 w) {
    const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(w);
    tap(eng::Vec2{s.x, s.y});
  }
  // From `from` over a few points to `to`, let go there.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    press(from);
    for (int k = 1; k <= 4; ++k) moveTo(from + (to - from) * (static_cast<float>(k) / 4));
    release(to);
    frames(framesAfterTap);
  }

  static eng::Vec2 centre(const eng::RectTransform& r) {
    const eng::Rect box = r.worldRect();
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
};

}  // namespace test_support
