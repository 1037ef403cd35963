/*
 * Keeps a frame on its target and forwards clicks to a callback.
 */
#include "tutorial/boards/ClickHighlightTutorial.h"

#include "data/GameSettings.h"
#include "engine/ui/RectTransform.h"

void ClickHighlightTutorial::SetSize(float xSize) {
  if (eng::RectTransform* r = thisRect.get()) r->setSizeDelta({xSize, xSize * GameSettings::RatioY});
}

void ClickHighlightTutorial::Click() {
  if (OnClicked) OnClicked();
}

void ClickHighlightTutorial::update() {
  eng::RectTransform* self = thisRect.get();
  const eng::RectTransform* target = targetRect.get();
  // Copies the anchored position only, so both rects need matching anchors and parent space to
  // coincide.
  if (self && target) self->setAnchoredPosition(target->anchoredPosition());
}
