/*
 * Puts a parent object around the battle camera, so that scroll and zoom work on the rig while the
 * shake moves only the child. Both scroll and zoom get the same block mask and the same drag
 * condition.
 */
#include "battle_ui/camera/BattleCameraRig.h"

#include "battle_ui/Camera_FitMap.h"
#include "battle_ui/Camera_ViewStart.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Vibrate.h"
#include "battle_ui/camera/Camera_View.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/input/MapPicking.h"
#include "battle_ui/input/ObjectItem.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

eng::SceneObject& BattleCameraRig::Build(eng::World& world, eng::SceneObject& camera, eng::RectTransform* panelCanvas) {
  eng::SceneObject& rig = world.createObject("CameraRig");
  // The rig takes over the camera's position before the camera is parented and zeroed, so the view
  // does not jump.
  rig.transform().setPosition(camera.transform().position());
  camera.transform().setParent(&rig.transform());
  camera.transform().setLocalPosition({0, 0, 0});

  rig.addComponent<Camera_FitMap>();
  auto& move = rig.addComponent<Camera_Movement>();
  move.layerBlock = MapPicking::kBlock;
  auto& zoom = rig.addComponent<Camera_Zoom>();
  zoom.layerBlock = MapPicking::kBlock;
  zoom.zoomSize.min = kMinZoomShare;
  // The scroll is added before the zoom and the touch controller that it looks up when it wakes,
  // so both handles are set here by hand.
  move.camera_Zoom = &zoom;
  rig.addComponent<Camera_ViewStart>();
  rig.addComponent<Camera_View>();
  CameraDragObject& touch = CameraDragObject::Install(rig, camera.getComponent<eng::Camera>(), panelCanvas);
  move.dragObject = &touch;

  // While a HUD item's drag proxy exists the map neither scrolls nor zooms.
  auto noProxy = [] {
    // Without a HUD nothing can be dragged, so the map stays free.
    const GetObject* hud = GetObject::Instance();
    return !hud || !hud->isAction();
  };
  move.conditions.push_back(noProxy);
  zoom.conditions.push_back(noProxy);

  auto& shake = world.createObject("Camera_Vibrate").addComponent<Camera_Vibrate>();
  shake.cameraObj = &camera;
  shake.intensityDefault = kShakeIntensity;
  shake.testTime = kTestShakeSeconds;
  return rig;
}
