/*
 * Runs a sprite change or a plain highlight as a coroutine that raises the image's brightness to a
 * peak and lowers it again. SetSprite and Highlight both stop the running routines before starting
 * Flash, so two flashes do not write the brightness together. The handle flash_ is what Flashing()
 * reports.
 */
#include "menu/widgets/ImageSmooth.h"

#include <algorithm>

#include "engine/core/World.h"

namespace {
// From rest to peak is 4 units at 30 a second, about 0.13 s each way.
constexpr float kPeak = 5, kRest = 1, kRate = 30;  // brightness, brightness a second
}

eng::Image* ImageSmooth::image() {
  if (eng::Image* i = image_.get()) return i;
  image_ = getComponent<eng::Image>();
  return image_.get();
}

void ImageSmooth::SetSprite(const std::string& sprite) {
  stopAllRoutines();
  // A stopped routine never reaches its own last line, so the handle is cleared here.
  flash_ = {};
  if (!gameObject().activeInHierarchy()) {
    spriteTarget.reset();
    if (eng::Image* i = image()) i->setSprite(sprite);
    return;
  }
  spriteTarget = sprite;
  flash_ = startRoutine(Flash(true));
}

void ImageSmooth::Highlight() {
  if (!gameObject().activeInHierarchy()) return;
  stopAllRoutines();
  flash_ = startRoutine(Flash(false));
}

void ImageSmooth::SetGray(bool gray) {
  eng::Image* i = image();
  if (!i) return;
  i->setFloat(eng::Image::kEffectAmount, gray ? 1.0f : 0.0f);
  i->color = gray ? eng::Color{0.8f, 0.8f, 0.8f, 1} : eng::Color::white();
}

eng::Routine ImageSmooth::Flash(bool swap) {
  eng::Image* i = image();
  if (!i) co_return;
  // Starting from the current brightness keeps an interrupted flash from jumping: from 3 the climb
  // takes 2/30 s.
  float strength = i->getFloat(eng::Image::kBrightnessAmount);
  while (strength < kPeak) {
    co_await eng::nextFrame();
    // The image may go while the routine sleeps, so it is looked up again after each wait.
    if (!(i = image())) co_return;
    strength = std::min(kPeak, strength + kRate * eng::time().deltaTime);
    i->setFloat(eng::Image::kBrightnessAmount, strength);
  }
  if (swap && spriteTarget) i->setSprite(*spriteTarget);
  spriteTarget.reset();
  while (strength > kRest) {
    co_await eng::nextFrame();
    if (!(i = image())) co_return;
    strength = std::max(kRest, strength - kRate * eng::time().deltaTime);
    i->setFloat(eng::Image::kBrightnessAmount, strength);
  }
  flash_ = {};
}
