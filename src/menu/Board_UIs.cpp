/*
 * Runs the menu's boards as a stack: names lead to child objects, and opening or closing a board
 * activates one object, deactivates another and tells both through IBoard. The stack holds
 * handles, and expired ones are purged before the top is read. PopupLinkBoard ties a popup into
 * this: its OnBegin shows the popup, and the popup's hide event closes the board by name.
 */
#include "menu/Board_UIs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/popups/NotificationManager.h"

void Board_UIs::awake() {
  instance = this;
  RegisterBoards();
}

void Board_UIs::onDestroy() {
  // Another instance may have taken over the pointer by now, and it must keep it.
  if (instance == this) instance = nullptr;
}

IBoard* Board_UIs::BoardOf(eng::SceneObject& o) {
  for (const auto& c : o.components())
    if (IBoard* board = dynamic_cast<IBoard*>(c.get())) return board;
  return nullptr;
}

void Board_UIs::RegisterBoards() {
  for (eng::Transform* child : transform().children()) {
    eng::SceneObject& o = child->gameObject();
    if (!BoardOf(o)) continue;
    // Two boards of one name cannot both be reached by it: the first stays.
    if (!dicBoards.try_emplace(o.name(), o).second)
      eng::log::error("Board_UIs: a second board named \"" + o.name() + "\" is left out");
  }
}

eng::SceneObject* Board_UIs::OpenAndReturnBoard(std::string_view name) {
  eng::SceneObject* board = GetBoard(name);
  if (!board) {
    eng::log::info(std::string(name) + " is not exits.");
    NotificationManager::PushNotice(language::LanguageManager::GetText("comingSoon"));
    return nullptr;
  }
  board->setActive(true);
  if (IBoard* b = BoardOf(*board)) b->OnBegin();
  // The board leaves its old place before the top is read; otherwise reopening the top board would
  // hide it again. With A below B, opening A leaves B, hides B and then puts A on top. Dropping
  // expired handles here also lets back() be dereferenced.
  std::erase_if(boardsActive, [&](const eng::Handle<eng::SceneObject>& h) { return h.get() == board || !h; });
  if (!boardsActive.empty()) {
    eng::SceneObject& top = *boardsActive.back();
    top.setActive(false);
    if (IBoard* b = BoardOf(top)) b->OnClose();
  }
  boardsActive.emplace_back(*board);
  return board;
}

void Board_UIs::CloseBoard(std::string_view name) {
  eng::SceneObject* board = GetBoard(name);
  // Without this check, closing a board that is not open would send OnBegin again to the one on
  // top.
  if (!board || !IsBoardOpening(board)) return;
  board->setActive(false);
  if (IBoard* b = BoardOf(*board)) b->OnClose();
  // This must come before back() is read, so that the board found there is the one to uncover and
  // not the one just closed.
  std::erase_if(boardsActive, [&](const eng::Handle<eng::SceneObject>& h) { return h.get() == board || !h; });
  if (!boardsActive.empty()) {
    eng::SceneObject& top = *boardsActive.back();
    top.setActive(true);
    if (IBoard* b = BoardOf(top)) b->OnBegin();
  }
}

eng::SceneObject* Board_UIs::GetBoard(std::string_view name) const {
  auto it = dicBoards.find(std::string(name));
  return it == dicBoards.end() ? nullptr : it->second.get();
}

bool Board_UIs::IsBoardOpening(const eng::SceneObject* board) const {
  // The null check matters because an expired handle yields null and would otherwise match a null
  // `board`.
  return board && std::any_of(boardsActive.begin(), boardsActive.end(),
                              [&](const eng::Handle<eng::SceneObject>& h) { return h.get() == board; });
}

bool Board_UIs::IsBoardOpening(std::string_view name) const {
  const eng::SceneObject* board = GetBoard(name);
  return board && IsBoardOpening(board);
}

void PopupLinkBoard::OnBegin() {
  // A popup from an earlier opening may still be alive; if it stayed subscribed, its hiding would
  // close this board later.
  if (Popup* old = popup_.get()) old->OnHideCompleteAction.remove(this, &PopupLinkBoard::OnPopupHidden);
  popup_ = show ? show() : nullptr;
  if (Popup* p = popup_.get()) p->OnHideCompleteAction.add(this, &PopupLinkBoard::OnPopupHidden);
}

void PopupLinkBoard::onDestroy() {
  // The popup can outlive this board, and its event must not call a destroyed component.
  if (Popup* p = popup_.get()) p->OnHideCompleteAction.remove(this, &PopupLinkBoard::OnPopupHidden);
}

// Unsubscribes first, so a popup shown again by other code does not close the board. The object's
// name must still be the one it was registered under, since CloseBoard looks it up by that name.
void PopupLinkBoard::OnPopupHidden() {
  if (Popup* p = popup_.get()) p->OnHideCompleteAction.remove(this, &PopupLinkBoard::OnPopupHidden);
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject().name());
}
