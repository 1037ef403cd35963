/*
 * Counts game time and swaps the line's sprite name whenever a picture's time is up, at most once
 * per update.
 */
#include "units/visuals/LineRendererAnimation.h"

#include "engine/core/World.h"

void LineRendererAnimation::awake() {
  if (!lineRenderer) lineRenderer = getComponent<eng::LineRenderer>();
}

void LineRendererAnimation::update() {
  fpsCounter += eng::time().deltaTime;
  if (fpsCounter < fps) return;
  fpsCounter = 0;
  // A flipbook without pictures has nothing to step through.
  if (textures.empty()) return;
  // Wraps after the last picture: with four, 2 goes to 3 and 3 to 0.
  animationStep = animationStep + 1 >= static_cast<int>(textures.size()) || animationStep < 0 ? 0 : animationStep + 1;
  if (eng::LineRenderer* line = lineRenderer.get()) line->spriteName = textures[static_cast<size_t>(animationStep)];
}
