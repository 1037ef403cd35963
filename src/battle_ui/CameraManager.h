#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

// The battle scene's cameras by name ("main" is the battle camera). Found in
// the scene on first use; when it wakes it becomes the place where the
// foundation's geometry helpers look cameras up.
class CameraManager : public eng::Component {
 public:
  std::unordered_map<std::string, eng::Handle<eng::Camera>> dic;
  std::string id;  // its own entry, dropped when it goes

  // The registry of the scene, or nullptr when the scene has none.
  static CameraManager* Instance();
  // The camera registered under `id`; nullptr for no registry, no entry, or a
  // camera that is gone.
  static eng::Camera* GetCamera(std::string_view id);

  void awake() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<CameraManager> instance_;
};
