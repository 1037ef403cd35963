#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

// The press look of a menu button: it shrinks while held and grows back when
// let go. Dragging off a held button lets it grow back; dragging onto it
// again while still held shrinks it again. The tweens run on real time.
class PointerAnimation : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler,
                         public eng::IPointerEnterHandler,
                         public eng::IPointerExitHandler {
 public:
  float normalScale = 1;
  float duration = 0.1f;  // seconds
  eng::Ease easeType = eng::Ease::OutQuad;
  float pressedScale = 0.9f;
  bool isPressed = false;

  void onPointerDown(eng::PointerEventData& e) override;
  void onPointerUp(eng::PointerEventData& e) override;
  void onPointerEnter(eng::PointerEventData& e) override;
  void onPointerExit(eng::PointerEventData& e) override;
  void onDestroy() override;

 private:
  void ScaleTo(float scale);
  eng::TweenHandle tween_;
};
