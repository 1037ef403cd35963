/*
 * Fits the general pinch and wheel zoom to the battle scene by answering its hooks: how large the
 * widest view is, when zooming runs, what blocks it and where the rig may stand. The clamp is
 * handed to the scroll component on the same rig, so scrolling and zooming keep to one map
 * rectangle.
 */
#include "battle_ui/camera/Camera_Zoom.h"

#include "battle_ui/Camera_FitMap.h"
#include "battle_ui/Camera_ViewStart.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/MapCameraScroll.h"
#include "battle_ui/input/CameraDragObject.h"
#include "engine/render/Camera.h"
#include "foundation/LoadingManager.h"

void Camera_Zoom::awake() {
  MapCameraZoom::awake();
  instance_ = this;
  camera_Move = getComponent<Camera_Movement>();
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.add(this, &Camera_Zoom::OnLoadDone);
}

void Camera_Zoom::onDestroy() {
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.remove(this, &Camera_Zoom::OnLoadDone);
  if (instance_.get() == this) instance_.reset();
}

// The whole-map view, whatever the camera shows when the zoom starts: the
// map's fit once it is made, else the size the running intro eases back to.
float Camera_Zoom::StartMaxSize() const {
  if (const Camera_FitMap* fit = getComponent<Camera_FitMap>(); fit && fit->Fitted()) return fit->FullSize();
  if (const Camera_ViewStart* intro = getComponent<Camera_ViewStart>(); intro && !intro->complete)
    return intro->NormalSize();
  return MapCameraZoom::StartMaxSize();
}

bool Camera_Zoom::Blocked() const {
  if (MapCameraScroll::PointerOverBlock(layerBlock)) return true;
  const CameraDragObject* drag = CameraDragObject::Instance();
  // A held unit stops pinch and wheel alike, and the base class then also drops a wheel zoom that
  // was still easing.
  return drag && drag->curTargetObj;
}

eng::Vec3 Camera_Zoom::ClampRig(eng::Vec3 rig, float size) const {
  // Looks the component up afresh while the handle is empty, for instance before awake() has
  // filled it. Without one the rig passes through unclamped.
  const Camera_Movement* move = camera_Move ? camera_Move.get() : getComponent<Camera_Movement>();
  return move ? move->GetPosInMap(rig, size) : rig;
}

void Camera_Zoom::SetFullSize() {
  Camera_Zoom* z = Instance();
  if (!z) return;
  if (eng::Camera* cam = z->cameraView.get()) cam->orthographicSize = z->zoomSize.max;
}

void Camera_Zoom::Active(bool on) {
  if (Camera_Zoom* z = Instance()) z->setEnabled(on);
}
