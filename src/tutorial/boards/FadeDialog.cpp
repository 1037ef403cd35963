/*
 * Derives a bubble's alpha each frame from its place among its siblings.
 */
#include "tutorial/boards/FadeDialog.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

float FadeDialog::AlphaAt(int siblingIndex) {
  if (siblingIndex < 0 || siblingIndex > kLastVisibleIndex) return 0;
  // Two to the power of minus the index: 0 gives 1, 1 gives 0.5, 6 gives 1/64.
  return std::ldexp(1.0f, -siblingIndex);
}

void FadeDialog::lateUpdate() {
  const float alpha = AlphaAt(transform().siblingIndex());
  if (eng::Image* bg = Bg.get()) bg->color.a = alpha;
  if (eng::Text* t = text.get()) t->color.a = alpha;
}
