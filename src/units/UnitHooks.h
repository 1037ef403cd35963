#pragma once
#include <functional>

// What the units need of the battle interface built on them. Each entry is
// filled by the layer that installs itself; an entry left unset is skipped.
struct UnitHooks {
  // The HUD's warning that a walker has fewer than 7 points of its road left.
  static inline std::function<void(bool isWarning)> updateFxWaring;
  // The battle camera shakes for this many seconds (a heavy hit).
  static inline std::function<void(float seconds)> cameraVibrate;
  // The tower panel rewrites the sell value of its slot (a tower finished its set-up).
  static inline std::function<void()> updateSellUI;

  static void Clear() {
    updateFxWaring = {};
    cameraVibrate = {};
    updateSellUI = {};
  }
};
