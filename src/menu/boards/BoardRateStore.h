#pragma once
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "menu/Board_UIs.h"

// The older rating board of the menu's board stack (opened by its name,
// "BoardRateStore"): a few words and a button to the game's store page.
// The store button opens the page, closes the board and remembers that the
// player went to rate the game.
class BoardRateStore : public eng::Component, public IBoard {
 public:
  static constexpr const char* kBoardName = "BoardRateStore";

  // Bound to the store button.
  void GoToStore();
  // Bound to the close button: off the stack, nothing saved.
  void Close();
  void OnBegin() override {}
  void OnClose() override {}

  // Builds the board, hidden, as a child of the board stack's object.
  static BoardRateStore& Make(eng::Transform& boards);
};
