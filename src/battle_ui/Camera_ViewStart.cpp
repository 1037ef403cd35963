/*
 * Plays the battle camera's opening move as one routine that holds, eases and then tells its
 * listeners. Creation publishes two hooks, through which other code asks whether the move is over
 * or asks to be told when it ends. While the routine runs, the rig's zoom and movement components
 * are switched off, so nothing the player does competes with it for the camera.
 */
#include "battle_ui/Camera_ViewStart.h"

#include <cmath>
#include <functional>
#include <utility>

#include "battle/GameMotionItem.h"
#include "battle/IntroMap3.h"
#include "battle/WaveHooks.h"
#include "battle_ui/Camera_FitMap.h"
#include "battle_ui/camera/Camera_Movement.h"
#include "battle_ui/camera/Camera_Zoom.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void Camera_ViewStart::awake() {
  instance_ = this;
  cameraView = getComponentInChildren<eng::Camera>();
  camera_Zoom = getComponent<Camera_Zoom>();
  camera_Movement = getComponent<Camera_Movement>();
  WaveHooks::cameraIntroComplete = [] {
    Camera_ViewStart* intro = Instance();
    // With no intro in the world the answer is yes, so a battle without one is not held up.
    return !intro || intro->complete;
  };
  eng::Handle<Camera_ViewStart> self(this);
  CameraIntroHooks::addCompleteCamStart = [self](eng::Component& owner, std::function<void()> handler) {
    if (Camera_ViewStart* intro = self.get())
      intro->CompleteCamStart.add(eng::CallbackKey::tag(&owner), std::move(handler), &owner);
  };
}

void Camera_ViewStart::start() { startRoutine(Intro()); }

void Camera_ViewStart::onDestroy() {
  // The handle may already read empty while this one goes.
  if (const Camera_ViewStart* current = instance_.get(); current && current != this) return;
  // Reached only when no other instance has taken over; a newer one has put its own hooks in
  // place, and clearing them would cut it off.
  instance_.reset();
  WaveHooks::cameraIntroComplete = nullptr;
  CameraIntroHooks::addCompleteCamStart = nullptr;
}

float Camera_ViewStart::NormalSize() const {
  // A fitted map wins over the size stored by the intro, and the camera's present size is the last
  // resort.
  if (const Camera_FitMap* fit = getComponent<Camera_FitMap>(); fit && fit->Fitted()) return fit->FullSize();
  if (normalSize_ > 0) return normalSize_;
  const eng::Camera* cam = cameraView.get();
  return cam ? cam->orthographicSize : 0.0f;
}

void Camera_ViewStart::SwitchPlayerControl(bool on) {
  if (Camera_Zoom* zoom = camera_Zoom.get()) zoom->setEnabled(on);
  if (Camera_Movement* move = camera_Movement.get()) move->setEnabled(on);
}

eng::Routine Camera_ViewStart::Intro() {
  complete = false;
  SwitchPlayerControl(false);
  eng::Camera* cam = cameraView.get();
  if (cam) {
    // Stored before the shrink, or the fallback target would be the reduced size. A size of 10
    // opens at 8.5.
    normalSize_ = cam->orthographicSize;
    cam->orthographicSize = normalSize_ * kStartShare;
    co_await eng::waitSeconds(kHoldSeconds);
    // The target is read each frame: the map's fit, once the map is there,
    // keeps the share of the whole view and moves the target with it.
    for (float target = NormalSize(); cam->orthographicSize != target; target = NormalSize()) {
      const float step = cam->orthographicSize / kEaseDivisor * eng::world().time().deltaTime;
      const float left = target - cam->orthographicSize;
      // The last step lands exactly on the target, which the loop's exact float comparison needs
      // to end. From 8.5 the size grows by about 2.83 per second; the sign handles a target that
      // has become smaller.
      cam->orthographicSize = std::abs(left) <= step ? target : cam->orthographicSize + (left > 0 ? step : -step);
      if (cam->orthographicSize != target) co_await eng::nextFrame();
    }
  }
  SwitchPlayerControl(true);
  // Set before the listeners run, so they find the controls back on and the intro complete.
  complete = true;
  CompleteCamStart.invoke();

  const GameMotionItem* keys = GameMotionItem::Instance();
  const int stage = GameSetup::stageSelect();
  if (!keys || !keys->KeyFull || stage < 3) co_return;
  if (stage == 3) co_await eng::waitSeconds(kTalentDelayStage3);
  if (HudHooks::showTalentBoard) HudHooks::showTalentBoard();
}
