#pragma once
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"

namespace eng {
class SceneObject;
}

// Touch-phase and UI hit tests shared by the map controller, the cameras and
// the screens that close on an outside tap. One finger plays the map: the
// primary pointer is the first touch while any finger is down, else the
// mouse. The input layer reports a finger once (never also as the mouse), so
// a touch gives one press, not two.
class PhaseInput {
 public:
  // With touches: a current touch is in `phase`. Without: the left mouse
  // button in that phase (went down, is held, went up this frame).
  static bool IsTouch(eng::TouchPhase phase);
  static bool IsTouchDown() { return IsTouch(eng::TouchPhase::Began); }
  static bool IsTouchUp() { return IsTouch(eng::TouchPhase::Ended); }
  // A UI element of `mask`'s layers lies under a touch (or the mouse).
  static bool IsPointerOverSceneObject(eng::LayerMask mask);
  // A UI element under a touch (or the mouse) is `target` or below it.
  static bool IsPointerOverSceneObject(const eng::SceneObject& target);
  // Any UI element lies under a touch (or the mouse).
  static bool IsPointerOverSceneObject();
  // The topmost UI element at `target`'s own screen position is `target` or
  // below it.
  static bool IsTop(const eng::SceneObject& target);

  // ---- the primary pointer
  struct Pointer {
    bool down = false;  // went down this frame
    bool held = false;  // down now (also in the frame it went down)
    bool up = false;    // went up (or was cancelled) this frame
    eng::Vec2 position; // screen pixels, bottom-left origin
  };
  static Pointer Primary();
};
