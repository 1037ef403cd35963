#pragma once
#include "battle_ui/camera/MapCameraZoom.h"
#include "engine/physics/Physics2D.h"

class Camera_Movement;

// The battle camera's zoom, on the camera rig. Its largest view is the
// whole-map view, also when the camera intro has shrunk the camera before
// the zoom starts, so the player can always zoom back out to the whole map;
// the map fit sets it again when the window changes size. Nothing zooms
// before the scene is ready or while a unit is under the finger.
class Camera_Zoom : public MapCameraZoom {
 public:
  eng::LayerMask layerBlock = 0;  // set by the scene: the HUD's layers
  bool _isReady = false;
  eng::Handle<Camera_Movement> camera_Move;

  static Camera_Zoom* Instance() { return instance_.get(); }
  // The camera back to the largest view.
  static void SetFullSize();
  static void Active(bool on);
  void OnLoadDone() { _isReady = true; }

  void awake() override;
  void onDestroy() override;

 protected:
  float StartMaxSize() const override;
  bool Running() const override { return _isReady; }
  bool Blocked() const override;
  eng::Vec3 ClampRig(eng::Vec3 rig, float size) const override;

 private:
  static inline eng::Handle<Camera_Zoom> instance_;
};
