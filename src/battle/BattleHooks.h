#pragma once
#include <any>
#include <functional>

// What the battle state needs of the layers built on it: the end boards and
// the tutorial. Each layer fills its entries when it installs itself; an
// entry left unset is skipped, with an error in the log.
struct BattleHooks {
  // Shows the defeat board with its data (an EndBattleAction on stage 1,
  // nothing otherwise).
  static inline std::function<void(std::any data)> showDefeatBoard;
  // Shows the victory board with its data.
  static inline std::function<void(std::any data)> showVictoryBoard;
  // Ends the stage-1 tutorial: destroys the tutorial manager's object when
  // one is alive.
  static inline std::function<void()> endTutorial;
};
