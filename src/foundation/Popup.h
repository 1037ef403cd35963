#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EnumReflection.h"

// How a popup comes in and goes out.
#define POPUP_SHOW_MODE_MEMBERS(X) \
  X(None, 0) X(ScaleUp, 1) X(FlyRight, 2) X(FlyLeft, 3) X(BlackOut, 4) X(FlyBot, 5) X(FlyTop, 6)
VARDEL_ENUM(PopupShowMode, int32_t, POPUP_SHOW_MODE_MEMBERS)
#undef POPUP_SHOW_MODE_MEMBERS

// Base of every board and dialog. A popup is shown with the entry animation
// of its ShowMode, fills itself from its Data in LoadData (while the entry
// animation runs), becomes interactable when the animation ends, and leaves
// with the matching exit animation, after which its object is inactive.
// Every animation runs on real time, so popups work while the game is paused.
//
// Popups live on templates: the template's root object carries the popup
// component and a CanvasGroup, and sets _popupPanel to the rectangle that
// the scale and fly animations move.
class Popup : public eng::Component {
 public:
  // ---- set by the popup's template
  eng::Handle<eng::RectTransform> _popupPanel;
  PopupShowMode ShowMode = PopupShowMode::ScaleUp;
  eng::Ease EaseShow = eng::Ease::Linear;
  eng::Ease EaseHide = eng::Ease::Linear;
  float ANIM_TIME = 0.2f;  // seconds

  // Raised when showing or hiding starts and when it has ended.
  eng::Event<> OnShowCompleteAction;
  eng::Event<> OnHideCompleteAction;
  eng::Event<> OnShowStartAction;
  eng::Event<> OnHideStartAction;

  // The data given to the latest InitPopup (empty when none was).
  const std::any& Data() const { return _data; }
  // The data as a D, or nullptr when it holds something else.
  template <class D> const D* DataAs() const { return std::any_cast<D>(&_data); }

  // Takes the popup's canvas group and keeps `data`.
  virtual void InitPopup(std::any data);
  // To the front, active, fading in; the entry animation starts and
  // LoadData runs at once.
  virtual void ShowPopup();
  // The entry animation has ended: the show-complete callbacks run, then the
  // popup takes input.
  virtual void OnShowComplete();
  // No more input; the exit animation starts.
  virtual void HidePopup();
  // Hides the popup and, once its exit animation has ended, destroys the
  // manager's instance of popup type T (the next show makes a fresh one).
  template <class T> void HideDestroyPopup();
  // The exit animation has ended: the object is deactivated, then the
  // hide-complete callbacks run.
  virtual void OnHideComplete();
  // Fills the popup from Data().
  virtual void LoadData() = 0;

  // The canvas group's alpha from 0 to 1 (ShowBG) or 1 to 0 (HideBG) in
  // ANIM_TIME of real time.
  void ShowBG();
  void HideBG();

  // An entry or exit animation is running.
  bool IsShowing() const { return _showSequence.isActive(); }
  bool IsHiding() const { return _hideSequence.isActive(); }

 protected:
  eng::Handle<eng::CanvasGroup> _popupCanvasGroup;
  eng::TweenHandle _showSequence;
  eng::TweenHandle _hideSequence;
  std::any _data;

 private:
  friend class PopupManager;
  // Stops the running animations where they are, without their callbacks.
  void KillAnimations();
  // Deactivates at once, without animation or callbacks; a destroy asked for
  // by HideDestroyPopup happens now.
  void HideAtOnce();
  void FinishHide();
  void DestroyAfterHide(std::type_index type);
  // The rectangle the animations move: the panel, else the popup's own.
  eng::RectTransform* Panel();
  void AddEntryTween(eng::Sequence& seq);
  void AddExitTween(eng::Sequence& seq);

  eng::TweenHandle bgFade_;
  std::optional<std::type_index> destroyOnHidden_;
  bool warnedNoPanel_ = false;
};

template <class T>
void Popup::HideDestroyPopup() {
  HidePopup();
  DestroyAfterHide(std::type_index(typeid(T)));
}

// An older popup of the name-keyed switcher (PopupController): told to set
// itself up once, when the switcher starts.
class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual void InitPopup() = 0;
};
