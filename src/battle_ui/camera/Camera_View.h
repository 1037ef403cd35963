#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Camera;
}

// Scripted flights of the battle camera to a point with a change of size,
// for the tutorial and the opening scene. A flight starts at its own
// distance per second times its speed and goes 5 % faster each frame; size
// and position arrive together, at the point clamped into the map for the
// final size. Real time. While a flight runs the player cannot scroll.
class Camera_View : public eng::Component {
 public:
  static constexpr float kSpeedUp = 1.05f;  // per frame

  float rootSize = 0;  // the normal size of the view (the whole-map view once the map is fitted)
  eng::Handle<eng::Camera> cameraView;
  bool activate = false;  // a flight runs

  static Camera_View* Instance() { return instance_.get(); }
  // A flight to `position` ending at rootSize x zoomSize; stops any other.
  static eng::RoutineId ViewIn(eng::Vec3 position, float speed, float zoomSize);
  // The same, ending at rootSize.
  static eng::RoutineId ViewOut(eng::Vec3 position, float speed);

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  eng::RoutineId Fly(eng::Vec3 position, float sizeTarget, float speed);
  eng::Routine IEViewTo(eng::Vec3 position, float sizeTarget, float speed);
  eng::RoutineId flight_;
  static inline eng::Handle<Camera_View> instance_;
};
