#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// Runs the map cameras' frame work once every component's update and the
// frame's routines have run (the touch controller has sorted the press) and
// before any lateUpdate, so that what is placed through the camera (the
// tower panel at its slot, the HUD's pickup targets) sees where the camera
// ends the frame, whatever order the cameras were switched on in. One per
// world; cameras join when they wake and are dropped when they go.
class MapCameraFrames {
 public:
  using Work = void (*)(eng::Component&);

  MapCameraFrames();
  // `work` runs on `camera` each frame while it is active and enabled.
  static void Join(eng::Component& camera, Work work);

 private:
  void Run();
  struct Entry {
    eng::Handle<eng::Component> camera;
    Work work;
  };
  std::vector<Entry> entries_;
};
