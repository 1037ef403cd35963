/*
 * Answers pointer questions from the current frame's input, letting the left mouse button stand in
 * when no finger is down. The UI tests share anyPointer, which tries each touch, or the mouse
 * alone, until one hits. IsTouch looks at all touches, while Primary follows just the first one.
 * Nothing is carried over between frames except a reusable hit buffer.
 */
#include "battle_ui/input/PhaseInput.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace {

// The screen points of the pointers a UI test looks under: every touch, or
// the mouse when no finger is down.
template <class Fn>
bool anyPointer(Fn&& hits) {
  const eng::Input& in = eng::input();
  if (in.touchCount() == 0) return hits(in.mousePosition());
  for (const eng::Touch& t : in.touches())
    if (hits(t.position)) return true;
  return false;
}

// One buffer serves every call to save allocations, so its contents hold only until the next
// raycast into it.
std::vector<eng::RaycastResult>& scratch() {
  static std::vector<eng::RaycastResult> hits;
  return hits;
}

}  // namespace

bool PhaseInput::IsTouch(eng::TouchPhase phase) {
  const eng::Input& in = eng::input();
  if (in.touchCount() == 0) {
    // The mouse plays a finger: the same phase of the left button, so that a
    // test for a lift is not met by a press.
    switch (phase) {
      case eng::TouchPhase::Began: return in.getMouseButtonDown(eng::MouseButton::Left);
      case eng::TouchPhase::Ended: return in.getMouseButtonUp(eng::MouseButton::Left);
      case eng::TouchPhase::Moved:
      case eng::TouchPhase::Stationary:
        // The frame of the press is left out, so Began and Moved are never both true for the
        // mouse. Moved and Stationary are not told apart here.
        return in.getMouseButton(eng::MouseButton::Left) && !in.getMouseButtonDown(eng::MouseButton::Left);
      case eng::TouchPhase::Canceled: return false;
    }
    return false;
  }
  for (const eng::Touch& t : in.touches())
    if (t.phase == phase) return true;
  return false;
}

bool PhaseInput::IsPointerOverSceneObject(eng::LayerMask mask) {
  return anyPointer([mask](eng::Vec2 p) {
    auto& hits = scratch();
    eng::ui().raycastAll(p, hits);
    for (const eng::RaycastResult& r : hits)
      if (const eng::SceneObject* o = r.object.get(); o && eng::maskHolds(mask, o->layer())) return true;
    return false;
  });
}

bool PhaseInput::IsPointerOverSceneObject(const eng::SceneObject& target) {
  return anyPointer([&target](eng::Vec2 p) { return eng::ui().hitTest(p, target); });
}

bool PhaseInput::IsPointerOverSceneObject() {
  return anyPointer([](eng::Vec2 p) { return eng::ui().raycast(p).isValid(); });
}

bool PhaseInput::IsTop(const eng::SceneObject& target) {
  const eng::Vec3 w = target.transform().position();
  // The target's world x and y are used directly as a screen point, so this suits UI elements
  // whose world units are screen pixels.
  eng::RaycastResult top = eng::ui().raycast({w.x, w.y});
  const eng::SceneObject* o = top.object.get();
  return o && o->transform().isChildOf(&target.transform());
}

PhaseInput::Pointer PhaseInput::Primary() {
  const eng::Input& in = eng::input();
  Pointer p;
  if (in.touchCount() > 0) {
    const eng::Touch& t = in.getTouch(0);
    p.position = t.position;
    p.down = t.phase == eng::TouchPhase::Began;
    // A cancelled touch counts as a release here, whereas IsTouchUp matches Ended alone.
    p.up = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
    p.held = !p.up;
    return p;
  }
  p.position = in.mousePosition();
  p.down = in.getMouseButtonDown(eng::MouseButton::Left);
  p.up = in.getMouseButtonUp(eng::MouseButton::Left);
  // A click that starts and ends within one frame still reports held, together with down and up.
  // For a touch, held and up exclude each other.
  p.held = in.getMouseButton(eng::MouseButton::Left) || p.down;
  return p;
}
