#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Camera;
}

// The size limits of a zoom. Before the zoom starts `min` is a share of the
// largest view; from then on both are camera sizes.
struct ZoomSize {
  float max = 0;
  float min = 0.5f;
};

// Two fingers zoom a camera rig's child camera between the smallest and the
// largest view; on a desktop the mouse wheel does too, around the point
// under the cursor. Spreading the fingers apart shrinks the size (zooms in).
// The size eases towards the gesture's target at 5 per real second, zooming
// out twice as fast, and after each step the rig is clamped back into its map
// for the new size, so a zoom-out near an edge pushes the view inside.
// Every entry of `conditions` must hold. Runs with the scroll's frame work
// (MapCameraFrames), after it.
class MapCameraZoom : public eng::Component {
 public:
  static constexpr float kZoomRate = 5.0f;      // per real second
  static constexpr float kWheelStep = 0.85f;    // size factor per wheel notch towards the screen
  static constexpr float kWheelLanding = 1e-4f; // a wheel zoom this close has arrived

  float zoomScale = 1;
  ZoomSize zoomSize;
  eng::Handle<eng::Camera> cameraView;
  std::vector<std::function<bool()>> conditions;
  float startSize = 0;  // the size when the current touch count began
  float dPush = 0;      // the finger spread that stands for startSize
  int touchCount = -1;  // touches seen last frame

  // The largest view becomes `size` and the smallest the share of it that
  // `zoomSize.min` held before the limits were first fixed.
  void SetMaxSize(float size);
  bool LimitsFixed() const { return limitsFixed_; }

  // One frame of the pinch (and wheel).
  void ZoomCamera();
  // Whether every entry of `conditions` holds.
  bool ConditionsHold() const;
  // The size a pinch asks for: startSize scaled by how far the fingers have
  // spread since, through zoomScale; not clamped.
  static float PinchTarget(float startSize, float dPush, float spread, float zoomScale);
  // The share of the way to the target one frame of `realDelta` covers.
  static float ZoomRate(float current, float target, float realDelta);

  void awake() override;
  void start() override;

 protected:
  // The size that stands for the whole view when the zoom starts.
  virtual float StartMaxSize() const;
  virtual bool Running() const { return true; }
  virtual bool Blocked() const { return false; }
  // Where the rig must stand for a view of `size`.
  virtual eng::Vec3 ClampRig(eng::Vec3 rig, float size) const = 0;

 private:
  void Apply(float size);
  void Wheel(float size);
  bool limitsFixed_ = false;
  float minShare_ = 0.5f;
  float wheelTarget_ = 0;  // 0: no wheel zoom running
};
