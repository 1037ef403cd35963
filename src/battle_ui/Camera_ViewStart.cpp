#include "battle_ui/Camera_ViewStart.h"

#include "battle/WaveHooks.h"

void Camera_ViewStart::awake() {
  instance_ = this;
  WaveHooks::cameraIntroComplete = [] {
    Camera_ViewStart* intro = Instance();
    return !intro || intro->complete;
  };
}

void Camera_ViewStart::start() {
  if (introSeconds <= 0)
    complete = true;
  else
    invoke([this] { complete = true; }, introSeconds);
}

void Camera_ViewStart::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}
