/*
 * Ties the shared map scroll to the battle: awake registers the instance that the static calls act
 * on and waits for the loader's signal, and PointerFree leaves presses to the touch controller.
 */
#include "battle_ui/camera/Camera_Movement.h"

#include "battle_ui/camera/Camera_Zoom.h"
#include "battle_ui/input/CameraDragObject.h"
#include "foundation/LoadingManager.h"

void Camera_Movement::awake() {
  MapCameraScroll::awake();
  instance_ = this;
  camera_Zoom = getComponent<Camera_Zoom>();
  dragObject = getComponent<CameraDragObject>();
  // Joined for the component's whole life: the camera intro switches the
  // scroll off while it plays, and the scene may become ready meanwhile.
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.add(this, &Camera_Movement::OnLoadDone);
}

void Camera_Movement::onDestroy() {
  if (LoadingManager* loader = LoadingManager::Instance())
    loader->ActionLoadDone.remove(this, &Camera_Movement::OnLoadDone);
  // Clears only its own registration, so a late destroy does not drop a newer instance.
  if (instance_.get() == this) instance_.reset();
}

// Looks the controller up again if the handle is empty; without one, the pointer counts as free.
bool Camera_Movement::PointerFree() const {
  const CameraDragObject* drag = dragObject ? dragObject.get() : getComponent<CameraDragObject>();
  return !drag || (drag->InputObject == TypeInputObject::None && !drag->PressTaken());
}

bool Camera_Movement::Active() {
  const Camera_Movement* m = Instance();
  return m && m->enabled();
}

// Does nothing without an instance; a missing zoom is skipped.
void Camera_Movement::Active(bool on) {
  Camera_Movement* m = Instance();
  if (!m) return;
  m->setEnabled(on);
  if (Camera_Zoom* zoom = m->getComponent<Camera_Zoom>()) zoom->setEnabled(on);
}

void Camera_Movement::SetCenter() {
  if (Camera_Movement* m = Instance()) {
    const eng::Vec3 p = m->transform().position();
    m->transform().setPosition({0, 0, p.z});
  }
}
