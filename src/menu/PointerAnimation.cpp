#include "menu/PointerAnimation.h"

#include "engine/tween/Tweens.h"

void PointerAnimation::onPointerDown(eng::PointerEventData&) {
  isPressed = true;
  ScaleTo(pressedScale);
}

void PointerAnimation::onPointerUp(eng::PointerEventData&) {
  isPressed = false;
  ScaleTo(normalScale);
}

void PointerAnimation::onPointerEnter(eng::PointerEventData&) {
  if (isPressed) ScaleTo(pressedScale);
}

void PointerAnimation::onPointerExit(eng::PointerEventData&) {
  if (isPressed) ScaleTo(normalScale);
}

void PointerAnimation::onDestroy() { tween_.kill(); }

void PointerAnimation::ScaleTo(float scale) {
  // A new tween takes over from the one running, from where it has got to.
  tween_.kill();
  tween_ = eng::tween::scale(transform(), scale, duration).setEase(easeType).setUnscaled();
}
