/*
 * Builds the concrete tweens that the base class starts on enable or on Active. The looping and
 * single forms differ in their loop settings and in whether the start value is set first.
 */
#include "foundation/components/TweenEditor.h"

#include "engine/tween/Tweens.h"

void TweenRotate360Editor::OnTweenSingle() {
  ValueTween = {0, 0};
  tween = eng::tween::localRotate(transform(), {ValueTween.x, ValueTween.y, 0}, duration, eng::RotateMode::FastBeyond360)
              .setEase(ease);
}

void TweenRotate360Editor::OnTweenLoop() {
  ValueTween = {0, 0};
  // A loop count of -1 repeats until the kept handle is killed.
  tween = eng::tween::localRotate(transform(), {ValueTween.x, ValueTween.y, 0}, duration, eng::RotateMode::FastBeyond360)
              .setLoops(-1, LoopType)
              .setEase(ease);
}

void TweenAntroPosEditor::StopTween() {
  if (eng::RectTransform* r = rectTransform.get()) eng::tween::killOf(*r);
}

void TweenAntroPosEditor::OnTweenSingle() {
  // Running tweens go first, or they would keep moving the element away from the start position
  // set below.
  StopTween();
  eng::RectTransform* r = rectTransform.get();
  if (!r) return;
  r->setAnchoredPosition(PosDefaut);
  // No handle is kept for this tween, which is why StopTween kills by rectangle.
  auto& tw = PosX ? eng::tween::anchorMoveX(*r, ValueTween.x, duration) : eng::tween::anchorMoveY(*r, ValueTween.y, duration);
  tw.setEase(ease).setDelay(TimeDelay).setUnscaled(unScaleTime);
}

void TweenSizeEditor::OnTweenSingle() {
  // Ends the previous play before the scale is reset, so two tweens do not write it at once.
  tween.kill();
  transform().setLocalScale(SizeDefaut);
  tween = eng::tween::scale(transform(), eng::Vec3{ValueTween.x, ValueTween.y, 0}, duration)
              .setEase(ease)
              .setDelay(TimeDelay)
              .setUnscaled(unScaleTime);
}

void TweenSizeEditor::OnTweenLoop() {
  tween = eng::tween::scale(transform(), eng::Vec3{ValueTween.x, ValueTween.y, 0}, duration)
              .setLoops(LoopCount, LoopType)
              .setEase(ease)
              .setDelay(TimeDelay)
              .setUnscaled(unScaleTime);
}
