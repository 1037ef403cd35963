/*
 * Turns finger spread or wheel notches into a target size, eases the camera towards it and shifts
 * the rig to fit. Each frame ZoomCamera() measures the spread, re-anchors if the number of fingers
 * changed, applies the vetoes and then takes either the pinch or the wheel path. Nothing zooms
 * until SetMaxSize() has given a positive largest size; start() calls it unless the limits were
 * fixed earlier.
 */
#include "battle_ui/camera/MapCameraZoom.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/camera/MapCameraFrames.h"
#include "battle_ui/input/PhaseInput.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void MapCameraZoom::awake() {
  if (!cameraView) cameraView = getComponentInChildren<eng::Camera>();
  MapCameraFrames::Join(*this, [](eng::Component& c) {
    auto& zoom = static_cast<MapCameraZoom&>(c);
    if (zoom.Running()) zoom.ZoomCamera();
  });
}

void MapCameraZoom::start() {
  if (!limitsFixed_) SetMaxSize(StartMaxSize());
}

float MapCameraZoom::StartMaxSize() const {
  const eng::Camera* cam = cameraView.get();
  return cam ? cam->orthographicSize : 0.0f;
}

void MapCameraZoom::SetMaxSize(float size) {
  if (!limitsFixed_) {
    // The share is read only once, because `min` holds a size afterwards. A share of 0.5 gives 4
    // for a size of 8 and 5 for a later size of 10; reading `min` again would give 40.
    minShare_ = zoomSize.min;
    limitsFixed_ = true;
  }
  zoomSize.max = size;
  zoomSize.min = minShare_ * size;
}

float MapCameraZoom::PinchTarget(float startSize, float dPush, float spread, float zoomScale) {
  // With a start size of 6 and the spread going from 2 to 3, a scale of 1 asks for 4 and a scale
  // of 0.5 for 5. The spread must not be zero, which the caller checks.
  return startSize + zoomScale * (startSize * dPush / spread - startSize);
}

float MapCameraZoom::ZoomRate(float current, float target, float realDelta) {
  float rate = kZoomRate * realDelta;
  if (target > current) rate *= 2;  // zooming out goes twice as fast
  // A frame of 0.02 s covers 0.1 of the way in or 0.2 out. The cap at 1 keeps a long frame from
  // overshooting.
  return std::clamp(rate, 0.0f, 1.0f);
}

void MapCameraZoom::ZoomCamera() {
  eng::Camera* cam = cameraView.get();
  if (!cam) return;
  const eng::Input& in = eng::input();
  const int touches = in.touchCount();
  float spread = 0;
  if (touches > 0) {
    const eng::Vec2 s = PhaseInput::Primary().position;
    const eng::Vec2 centre = cam->screenToWorldPoint({s.x, s.y, 0}).xy();
    for (const eng::Touch& t : in.touches())
      spread += eng::Vec2::distance(centre, cam->screenToWorldPoint({t.position.x, t.position.y, 0}).xy());
    wheelTarget_ = 0;  // fingers take over from the wheel
  }
  // A change of fingers re-anchors the gesture even while a veto holds, so a
  // pinch that begins after a vetoed one starts from the size it finds.
  if (touches != touchCount) {
    touchCount = touches;
    startSize = cam->orthographicSize;
    dPush = spread;
  }
  const float wheel = touches == 0 ? in.mouseScrollDelta().y : 0.0f;
  if (spread == 0 && wheel == 0 && wheelTarget_ == 0) return;
  if (zoomSize.max <= 0 || !ConditionsHold() || Blocked()) {
    wheelTarget_ = 0;
    return;
  }
  if (spread != 0) {
    if (startSize <= 0 || zoomScale == 0) return;
    float target = PinchTarget(startSize, dPush, spread, zoomScale);
    // With start size 6, `dPush` 2, spread 4, scale 1 and a minimum of 4, the target 3 is raised
    // to 4 and `dPush` becomes 2.67. Closing to a spread of 3.9 then asks for 4.1 at once.
    target = std::max(std::min(target, zoomSize.max), zoomSize.min);
    // Re-anchored on the clamped size: pinching back from a limit responds at once.
    dPush = spread * (startSize + (target - startSize) / zoomScale) / startSize;
    Apply(target);
    return;
  }
  Wheel(cam->orthographicSize);
}

bool MapCameraZoom::ConditionsHold() const {
  for (const auto& c : conditions)
    if (c && !c()) return false;
  return true;
}

void MapCameraZoom::Apply(float target) {
  eng::Camera* cam = cameraView.get();
  const float current = cam->orthographicSize;
  const float newSize = current + (target - current) * ZoomRate(current, target, eng::world().time().unscaledDeltaTime);
  transform().setPosition(ClampRig(transform().position(), newSize));
  cam->orthographicSize = newSize;
}

void MapCameraZoom::Wheel(float size) {
  eng::Camera* cam = cameraView.get();
  const float wheel = eng::input().mouseScrollDelta().y;
  if (wheel != 0) {
    // Further notches build on the pending target, not on the size reached so far: two quick ones
    // from 10 aim at 7.225.
    const float from = wheelTarget_ > 0 ? wheelTarget_ : size;
    wheelTarget_ = std::clamp(from * std::pow(kWheelStep, wheel), zoomSize.min, zoomSize.max);
  }
  if (wheelTarget_ <= 0) return;
  // The world point under the cursor stays under it.
  const eng::Vec2 s = eng::input().mousePosition();
  const eng::Vec3 before = cam->screenToWorldPoint({s.x, s.y, 0});
  float newSize = size + (wheelTarget_ - size) * ZoomRate(size, wheelTarget_, eng::world().time().unscaledDeltaTime);
  if (std::fabs(wheelTarget_ - newSize) < kWheelLanding) {
    newSize = wheelTarget_;
    wheelTarget_ = 0;
  }
  // The size has to change between the two cursor measurements, as their difference is the shift
  // the rig needs.
  cam->orthographicSize = newSize;
  const eng::Vec3 after = cam->screenToWorldPoint({s.x, s.y, 0});
  const eng::Vec3 rig = transform().position();
  transform().setPosition(ClampRig({rig.x + before.x - after.x, rig.y + before.y - after.y, rig.z}, newSize));
}
