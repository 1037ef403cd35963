#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/EndBattleAction.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The end boards of a battle and what they share.
class EndBoards {
 public:
  // Makes the board templates of `world`, lists them with the popup manager
  // and lets the battle state show them. Called once per world, before the
  // battle scene loads.
  static void Install(eng::World& world);
  // The difficulty's name, a blank, "Stage n" and a final blank.
  static std::string StageLine();
  // Leaves a board for the menu: the menu becomes the current scene and the
  // loader runs the transition itself, so the board may hide at once.
  static void LoadMenu();
};

// Closes a lost battle: stops the game time, shows the stage and a tip that
// changes with every defeat.
class PopupDefeat : public Popup {
 public:
  eng::Handle<eng::Text> stageText;
  eng::Handle<eng::Text> tipText;
  // Run when the player leaves the board; kept from an earlier showing when
  // this one came without a record.
  std::function<void()> _callback;
  std::vector<eng::Handle<eng::SceneObject>> _gifts;
  int tipIndex = 1;
  std::optional<EndBattleAction> confirmAction;

  void LoadData() override;
  void OnShowComplete() override;
  void Setup();
  void ClearGift();
};

// Closes a won battle with its stars.
class PopupVictory : public Popup {
 public:
  eng::Handle<eng::Text> stageText;
  int star = 0;
  std::function<void()> _callback;
  std::vector<eng::Handle<eng::SceneObject>> _gifts;
  std::optional<EndBattleAction> confirmAction;

  void LoadData() override;
  void OnShowComplete() override;
};
