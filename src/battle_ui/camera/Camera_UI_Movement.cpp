/*
 * The zoom looks up the scroll on its own object and clamps through it; without one, the rig
 * position passes unchanged.
 */
#include "battle_ui/camera/Camera_UI_Movement.h"

#include "engine/core/Log.h"

void Camera_UI_Zoom::awake() {
  MapCameraZoom::awake();
  camera_Move = getComponent<Camera_UI_Movement>();
}

void Camera_UI_Zoom::start() {
  eng::log::info("setup Zoom Value");
  MapCameraZoom::start();
}

eng::Vec3 Camera_UI_Zoom::ClampRig(eng::Vec3 rig, float size) const {
  const Camera_UI_Movement* move = camera_Move.get();
  return move ? move->GetPosInMap(rig, size) : rig;
}
