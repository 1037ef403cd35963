#pragma once
#include "battle_ui/camera/MapCameraScroll.h"
#include "battle_ui/camera/MapCameraZoom.h"

// Scroll and zoom for a camera that shows a map but is not the battle
// camera rig: placed on a camera object with its child camera, they run
// from the first frame, need no scene-ready signal and no touch controller,
// and keep no static instance. Otherwise they scroll, glide, slide and zoom
// as the battle camera does.
class Camera_UI_Movement : public MapCameraScroll {
 public:
  eng::LayerMask layerBlockRay = 0;
  eng::Rect Arean;  // the map rectangle the view keeps inside

  eng::Rect MapArea() const override { return Arean; }

 protected:
  eng::LayerMask BlockMask() const override { return layerBlockRay; }
};

// The zoom of that camera. It keeps the rig inside the map through the
// Camera_UI_Movement on the same object and has no blocked-pointer test:
// only its conditions veto it.
class Camera_UI_Zoom : public MapCameraZoom {
 public:
  eng::Handle<Camera_UI_Movement> camera_Move;

  void awake() override;
  void start() override;

 protected:
  eng::Vec3 ClampRig(eng::Vec3 rig, float size) const override;
};
