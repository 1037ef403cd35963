/*
 * Opens the first SDL haptic device on demand and plays one short rumble per pattern. vibrate gets
 * the device from open, which probes once and remembers the outcome, failure included, until
 * shutdown clears it.
 */
#include "engine/input/Haptic.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng::haptic {
namespace {

SDL_Haptic* device = nullptr;
bool tried = false;

SDL_Haptic* open() {
  if (tried) return device;
  // Set before probing, so a failed attempt counts too and later calls return null without asking
  // SDL again.
  tried = true;
  // Only a real display has a device in hand; a headless run has none.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !driver || std::strcmp(driver, "dummy") == 0 ||
      std::strcmp(driver, "offscreen") == 0)
    return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    log::info("No vibration: {}", SDL_GetError());
    return nullptr;
  }
  if (SDL_NumHaptics() <= 0) return nullptr;
  device = SDL_HapticOpen(0);
  // A device that cannot rumble is closed and dropped, so a non-null device is ready for
  // SDL_HapticRumblePlay.
  if (device && SDL_HapticRumbleInit(device) != 0) {
    SDL_HapticClose(device);
    device = nullptr;
  }
  return device;
}

}  // namespace

bool vibrate(HapticPattern pattern) {
  SDL_Haptic* d = open();
  if (!d) return false;
  float strength = 0.5f;
  Uint32 ms = 40;
  switch (pattern) {
    case HapticPattern::Selection: strength = 0.2f; ms = 20; break;
    case HapticPattern::LightImpact: strength = 0.35f; ms = 30; break;
    case HapticPattern::MediumImpact: strength = 0.6f; ms = 40; break;
    case HapticPattern::HeavyImpact: strength = 1.0f; ms = 60; break;
    case HapticPattern::Rigid: strength = 0.8f; ms = 25; break;
    case HapticPattern::Soft: strength = 0.4f; ms = 60; break;
  }
  return SDL_HapticRumblePlay(d, strength, ms) == 0;
}

void shutdown() {
  if (device) SDL_HapticClose(device);
  device = nullptr;
  // The subsystem can be up with no device open, so it is released separately from the device.
  if (tried && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  tried = false;
}

}  // namespace eng::haptic
