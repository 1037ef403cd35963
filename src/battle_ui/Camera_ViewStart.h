#pragma once
#include "engine/core/SceneObject.h"

// The battle camera's opening move; `complete` once it has ended. The wave
// loop waits for it.
class Camera_ViewStart : public eng::Component {
 public:
  static Camera_ViewStart* Instance() { return instance_.get(); }

  float introSeconds = 0;  // game seconds
  bool complete = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<Camera_ViewStart> instance_;
};
