#pragma once
#include <any>
#include <functional>

// What the HUD needs of the boards that stand above or beside it (the pause
// board, the talent choice board). The board's layer fills its entry when it
// installs itself; an entry left unset is skipped.
struct HudHooks {
  // The pause board; an enemy record as data opens it on that enemy.
  static inline std::function<void(std::any data)> showPauseBoard;
  // The talent choice board, opened when the soul meter fills.
  static inline std::function<void()> showTalentBoard;

  static void Clear() {
    showPauseBoard = {};
    showTalentBoard = {};
  }
};
