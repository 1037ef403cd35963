#pragma once
#include "menu/activation/StageColourButtons.h"
#include "menu/lobby/OnlineManager.h"

// The menu's way into the two-team lobby. The two-team battle is played (and
// its stars stored) as its stage, so the button is in full colour once that
// stage is open, grey and dimmed before.
class ButtonLobby : public StageColourButton {
 public:
  static constexpr int kOpenStage = OnlineManager::kBattleStage;
  bool activate() const override;
  // Whether the lobby may be entered now.
  static bool IsOpen();
};
