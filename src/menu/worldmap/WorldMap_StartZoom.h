#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

struct AudioPackClip;

// When the menu is ready the camera starts zoomed in and eases back out, and
// the menu music plays, with a pause of 8 to 15 s after each run of the
// track. The map's canvas does not pass through the camera, so `view` (the
// map) is scaled with the zoom to show it.
class WorldMap_StartZoom : public eng::Component {
 public:
  static constexpr float kStartZoom = 0.7f;
  static constexpr float kZoomSpeed = 3.0f;  // orthographic size per second
  static constexpr const char* kMusic = "music_menu";

  eng::Handle<eng::Camera> cameraView;
  eng::Handle<eng::ParticleSystem> clould;
  eng::Handle<eng::Transform> view;
  std::string soundTracks = kMusic;  // the music's pack key

  static WorldMap_StartZoom* Instance() { return instance; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void PlayManualMusicBackground();
  // The zoom has eased back to the camera's own size.
  bool ZoomDone() const { return zoomed_ && !zooming_; }

 private:
  void OnLoadDone();
  eng::Routine Zoom();
  eng::Routine Music();
  void FollowZoom(float size, float target);
  static inline WorldMap_StartZoom* instance = nullptr;
  bool listening_ = false;
  bool zoomed_ = false, zooming_ = false;
};
