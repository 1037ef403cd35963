#pragma once
#include "battle_ui/camera/MapCameraScroll.h"

class CameraDragObject;
class Camera_Zoom;

// The battle camera's scroll, on the camera rig with the zoom, the intro,
// the flights and the map's touch controller. Nothing scrolls before the
// scene is ready or while the tutorial pauses it; a press that the touch
// controller gave to a unit or to a HUD item's claim never scrolls.
class Camera_Movement : public MapCameraScroll {
 public:
  eng::LayerMask layerBlock = 0;  // set by the scene: the HUD's layers
  eng::Rect bounds;               // the map rectangle the view keeps inside
  bool _isReady = false;
  bool isPause = false;  // the tutorial stops scrolling
  eng::Handle<Camera_Zoom> camera_Zoom;
  eng::Handle<CameraDragObject> dragObject;

  static Camera_Movement* Instance() { return instance_.get(); }
  // Whether the scroll exists and is enabled; setting it switches the scroll
  // and the zoom on its object.
  static bool Active();
  static void Active(bool on);
  // The rig to x = 0, y = 0 (its z kept).
  static void SetCenter();

  eng::Rect MapArea() const override { return bounds; }
  void OnLoadDone() { _isReady = true; }

  void awake() override;
  void onDestroy() override;

 protected:
  bool Running() const override { return _isReady && !isPause; }
  bool PointerFree() const override;
  eng::LayerMask BlockMask() const override { return layerBlock; }

 private:
  static inline eng::Handle<Camera_Movement> instance_;
};
