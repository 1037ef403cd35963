#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Camera;
}
class Camera_Movement;
class Camera_Zoom;

// The battle camera's opening move, on the camera rig: the view opens
// slightly zoomed in, holds a second and eases out to the whole-map view,
// all on game time (the map's fit, made when the map arrives meanwhile,
// keeps the intro's share of the view). Until it ends the player can
// neither scroll nor zoom and `complete` is false; the wave loop and the
// tutorial wait for it. At its end CompleteCamStart runs once, and with the
// talent keys full the talent board opens (after 3.8 s on stage 3, at once
// from stage 4).
class Camera_ViewStart : public eng::Component {
 public:
  static constexpr float kStartShare = 0.85f;   // of the whole-map size
  static constexpr float kHoldSeconds = 1.0f;   // game seconds at the start size
  static constexpr float kEaseDivisor = 3.0f;   // the size grows by size / 3 per game second
  static constexpr float kTalentDelayStage3 = 3.8f;

  static Camera_ViewStart* Instance() { return instance_.get(); }

  eng::Event<> CompleteCamStart;
  bool complete = true;  // no intro is running
  eng::Handle<eng::Camera> cameraView;
  eng::Handle<Camera_Zoom> camera_Zoom;
  eng::Handle<Camera_Movement> camera_Movement;

  // The size the intro eases back to: the whole-map view.
  float NormalSize() const;

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  eng::Routine Intro();
  void SwitchPlayerControl(bool on);
  float normalSize_ = 0;  // the size the running intro started from
  static inline eng::Handle<Camera_ViewStart> instance_;
};
