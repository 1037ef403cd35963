#pragma once
#include <functional>
#include <string>

// What an end board is handed when a stage-1 battle ends: "win" or "lose",
// and what to run when the player leaves the board.
struct EndBattleAction {
  std::string Description;
  std::function<void()> Callback;
};
