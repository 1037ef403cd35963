#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Popup.h"
#include "foundation/PopupManager.h"

// A board of the menu's named board stack: told when it becomes the visible
// board and when it stops being visible.
class IBoard {
 public:
  virtual ~IBoard() = default;
  virtual void OnBegin() = 0;
  virtual void OnClose() = 0;
};

// The menu's stack of named boards. When it wakes, every direct child object
// with a component that is an IBoard is registered under the child's name
// (a second child of the same name is reported and left out). Opening a board
// puts it on top and hides the one below; closing it shows the one below
// again. Boards are scene objects that are only activated and deactivated.
class Board_UIs : public eng::Component {
 public:
  static Board_UIs* Instance() { return instance; }

  void awake() override;
  void onDestroy() override;

  // Puts the named board on top and returns its object; nullptr, with the
  // "comingSoon" notice, for a name that is not registered.
  eng::SceneObject* OpenAndReturnBoard(std::string_view name);
  void OpenBoard(std::string_view name) { OpenAndReturnBoard(name); }
  // Takes the named board off the stack; the board below, if any, is shown
  // again. Nothing for a board that is not open.
  void CloseBoard(std::string_view name);
  eng::SceneObject* GetBoard(std::string_view name) const;
  bool IsBoardOpening() const { return !boardsActive.empty(); }
  bool IsBoardOpening(const eng::SceneObject* board) const;
  bool IsBoardOpening(std::string_view name) const;

  // Registers the board children; called when the component wakes.
  void RegisterBoards();

  // Board name to board object.
  std::unordered_map<std::string, eng::Handle<eng::SceneObject>> dicBoards;
  // The open boards, the one on top last.
  std::vector<eng::Handle<eng::SceneObject>> boardsActive;

 private:
  static IBoard* BoardOf(eng::SceneObject& o);
  static inline Board_UIs* instance = nullptr;
};

// A board of the stack that stands for a menu popup: opening it shows the
// popup, and the popup's going leaves the stack again. Lets code that opens
// boards by name reach the popups (the loadout opens "PopupHeroSetup").
class PopupLinkBoard : public eng::Component, public IBoard {
 public:
  // Shows the popup and returns it (nullptr when it cannot be shown).
  std::function<Popup*()> show;

  template <class P>
  static PopupLinkBoard& Make(eng::Transform& boards, const char* name) {
    eng::SceneObject& o = eng::createUiObject(name, &boards);
    o.setActive(false);
    PopupLinkBoard& link = o.addComponent<PopupLinkBoard>();
    link.show = [] {
      PopupManager* popups = PopupManager::Instance();
      return popups ? static_cast<Popup*>(popups->ShowImmediately<P>()) : nullptr;
    };
    return link;
  }

  // The popup shown last.
  Popup* popup() const { return popup_.get(); }

  void OnBegin() override;
  void OnClose() override {}
  void onDestroy() override;

 private:
  void OnPopupHidden();
  eng::Handle<Popup> popup_;
};
