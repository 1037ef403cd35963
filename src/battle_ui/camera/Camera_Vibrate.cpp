/*
 * Runs camera shakes as routines on one registered instance, reached through the static calls or
 * the hook that unit code can call. Vibrator only supplies times and strengths.
 */
#include "battle_ui/camera/Camera_Vibrate.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "units/UnitHooks.h"

void Camera_Vibrate::awake() {
  instance_ = this;
  // Set and cleared together with the instance, so the hook does not outlast it.
  UnitHooks::cameraVibrate = [](float seconds) { Vibrate(seconds); };
}

void Camera_Vibrate::onDestroy() {
  // The handle may already read empty while this one goes.
  if (const Camera_Vibrate* current = instance_.get(); current && current != this) return;
  instance_.reset();
  UnitHooks::cameraVibrate = nullptr;
}

void Camera_Vibrate::Vibrate(float time) {
  if (Camera_Vibrate* v = Instance()) v->Action(time, v->intensityDefault);
}

void Camera_Vibrate::Vibrate(float time, float intensity) {
  if (Camera_Vibrate* v = Instance()) v->Action(time, intensity);
}

void Camera_Vibrate::Action(float time, float intensity) { startRoutine(IEAction(time, intensity)); }

eng::Routine Camera_Vibrate::IEAction(float time, float intensity) {
  float t = 0;
  // A time of zero or less skips the loop and only recentres the camera.
  while (t < time) {
    if (eng::SceneObject* o = cameraObj.get())
      o->transform().setLocalPosition({random_.range(-intensity, intensity), random_.range(-intensity, intensity), 0});
    // Unscaled time lets a shake run out even while the game is frozen at time scale 0.
    t += eng::world().time().unscaledDeltaTime;
    co_await eng::nextFrame();
  }
  if (eng::SceneObject* o = cameraObj.get()) o->transform().setLocalPosition({0, 0, 0});
}

#ifdef VARDEL_DEV
void Camera_Vibrate::update() {
  if (eng::input().getKeyDown(SDLK_SPACE)) Vibrate(testTime);
}
#endif

void Vibrator::onEnable() {
  // Runs at every enable, not just the first.
  if (isPlayInAwake) invoke([this] { Vibrate(); }, timeDelay);
}

void Vibrator::Vibrate() { Camera_Vibrate::Vibrate(timeVibrate, sentensity); }
void Vibrator::Vibrate(float time) { Camera_Vibrate::Vibrate(time, sentensity); }
void Vibrator::VibrateSentensity(float intensity) { Camera_Vibrate::Vibrate(timeVibrate, intensity); }
