#pragma once
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// Screen shakes: the camera under the rig jitters by a random offset in
// [-intensity, intensity] on x and y every frame for the shake's time (real
// time), then goes back to its place. Several shakes may run at once; the
// last to run in a frame wins and the first to end puts the camera back.
class Camera_Vibrate : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> cameraObj;  // what jitters, in its parent's space
  float intensityDefault = 0.05f;
  float testTime = 0.3f;  // the development shake (space key)

  static Camera_Vibrate* Instance() { return instance_.get(); }
  // A shake of `time` seconds at intensityDefault; nothing without a Camera_Vibrate.
  static void Vibrate(float time);
  static void Vibrate(float time, float intensity);
  void Action(float time, float intensity);

  void awake() override;
  void onDestroy() override;
#ifdef VARDEL_DEV
  void update() override;
#endif

 private:
  eng::Routine IEAction(float time, float intensity);
  // Shakes are decoration: they must not move the battle's own rolls.
  eng::Random random_{0x5a4b3c2d1e0f9788ULL};
  static inline eng::Handle<Camera_Vibrate> instance_;
};

// A shake bound to an effect or an animated object: when the object is
// switched on it shakes the camera after `timeDelay` game seconds; animation
// events and scene callbacks call the others.
class Vibrator : public eng::Component {
 public:
  bool isPlayInAwake = true;
  float timeDelay = 0;
  float timeVibrate = 0.1f;
  float sentensity = 0.1f;

  void Vibrate();
  void Vibrate(float time);
  void VibrateSentensity(float intensity);
  void SetTime(float time) { timeVibrate = time; }

  void onEnable() override;
};
