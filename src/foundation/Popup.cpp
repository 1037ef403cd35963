/*
 * Drives a popup through showing and hiding on two tracks: a canvas group fade kept in bgFade_,
 * and a sequence that animates the popup and whose completion ends the phase. InitPopup has to run
 * before ShowPopup, because it stores the canvas group and the data that the fades and LoadData
 * use. A show or hide first kills what is still running, so the two phases do not overlap. A
 * requested destroy waits in destroyOnHidden_ until the popup is hidden and then goes to
 * PopupManager.
 */
#include "foundation/Popup.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/PopupManager.h"

namespace {

// The alpha of a canvas group, tweened through its handle (the tween dies
// with the group).
eng::Tweener<float>& fadeGroup(eng::CanvasGroup& group, float to, float duration) {
  eng::Handle<eng::CanvasGroup> h(group);
  auto& tw = eng::tweens().to<float>(
      [h]() -> float {
        eng::CanvasGroup* g = h.get();
        return g ? g->alpha : 0.0f;
      },
      [h](float a) {
        if (eng::CanvasGroup* g = h.get()) g->alpha = a;
      },
      to, duration);
  tw.setTarget(group);
  return tw;
}

}  // namespace

void Popup::InitPopup(std::any data) {
  eng::CanvasGroup* group = getComponent<eng::CanvasGroup>();
  if (!group) {
    eng::log::warning("Popup \"{}\" has no canvas group; one is added", gameObject().name());
    group = &gameObject().addComponent<eng::CanvasGroup>();
  }
  _popupCanvasGroup = group;
  _data = std::move(data);
}

eng::RectTransform* Popup::Panel() {
  if (eng::RectTransform* panel = _popupPanel.get()) return panel;
  // Panel runs on shows and hides alike; the flag keeps the warning to one per popup object.
  if (!warnedNoPanel_) {
    warnedNoPanel_ = true;
    eng::log::warning("Popup \"{}\" has no panel; its own rectangle is animated", gameObject().name());
  }
  return getComponent<eng::RectTransform>();
}

void Popup::KillAnimations() {
  _showSequence.kill();
  _hideSequence.kill();
  bgFade_.kill();
  // Resetting the handles as well as killing leaves no stale animation for IsShowing or IsHiding
  // to report.
  _showSequence.reset();
  _hideSequence.reset();
  bgFade_.reset();
}

void Popup::ShowPopup() {
  // Shown again while still showing or hiding: start over from the start
  // values, and a destroy asked for by the hide no longer applies.
  KillAnimations();
  destroyOnHidden_.reset();

  OnShowStartAction.invoke();
  transform().setAsLastSibling();
  gameObject().setActive(true);
  ShowBG();

  eng::Sequence& seq = eng::tween::sequence();
  seq.setUnscaled().setTarget(*this);
  AddEntryTween(seq);
  // The callback holds a handle, not a bare this, so a popup destroyed during the animation is
  // simply skipped.
  eng::Handle<Popup> self(this);
  seq.onComplete([self] {
    if (Popup* p = self.get()) p->OnShowComplete();
  });
  _showSequence = seq;

  // Last, so that an override that hides the popup from here finds _showSequence already set and
  // KillAnimations can stop it.
  LoadData();
}

void Popup::OnShowComplete() {
  OnShowCompleteAction.invoke();
  if (eng::CanvasGroup* g = _popupCanvasGroup.get()) g->interactable = true;
}

void Popup::HidePopup() {
  // destroyOnHidden_ is kept here, unlike in ShowPopup: hiding again during a hide that is to end
  // in a destroy still ends in that destroy.
  KillAnimations();

  OnHideStartAction.invoke();
  if (eng::CanvasGroup* g = _popupCanvasGroup.get()) g->interactable = false;
  HideBG();

  eng::Sequence& seq = eng::tween::sequence();
  seq.setUnscaled().setTarget(*this);
  AddExitTween(seq);
  eng::Handle<Popup> self(this);
  seq.onComplete([self] {
    if (Popup* p = self.get()) p->FinishHide();
  });
  _hideSequence = seq;
}

void Popup::OnHideComplete() {
  gameObject().setActive(false);
  OnHideCompleteAction.invoke();
}

void Popup::FinishHide() {
  OnHideComplete();
  // Tested after OnHideComplete on purpose: if one of its callbacks shows the popup again,
  // ShowPopup has cleared the request and the popup survives.
  if (destroyOnHidden_) {
    // The type is copied and the request cleared first, so no member is read once the manager has
    // been told to destroy this popup.
    std::type_index type = *destroyOnHidden_;
    destroyOnHidden_.reset();
    if (PopupManager* m = PopupManager::Instance()) m->InvokeCloseAndDestroyPopup(type, this);
  }
}

void Popup::DestroyAfterHide(std::type_index type) { destroyOnHidden_ = type; }

// OnHideCompleteAction is not raised, so the manager's queue does not advance from here; QueueBusy
// notices the inactive object instead.
void Popup::HideAtOnce() {
  KillAnimations();
  gameObject().setActive(false);
  if (destroyOnHidden_) {
    std::type_index type = *destroyOnHidden_;
    destroyOnHidden_.reset();
    if (PopupManager* m = PopupManager::Instance()) m->InvokeCloseAndDestroyPopup(type, this);
  }
}

void Popup::ShowBG() {
  eng::CanvasGroup* g = _popupCanvasGroup.get();
  if (!g) return;
  auto& tw = fadeGroup(*g, 1.0f, ANIM_TIME).from(0.0f);
  // This fade is not part of the sequence, so it needs its own switch to real time.
  tw.setUnscaled();
  bgFade_ = tw;
}

void Popup::HideBG() {
  eng::CanvasGroup* g = _popupCanvasGroup.get();
  if (!g) return;
  auto& tw = fadeGroup(*g, 0.0f, ANIM_TIME).from(1.0f);
  tw.setUnscaled();
  bgFade_ = tw;
}

void Popup::AddEntryTween(eng::Sequence& seq) {
  const float t = ANIM_TIME;
  if (ShowMode == PopupShowMode::BlackOut) {
    if (eng::CanvasGroup* g = _popupCanvasGroup.get()) {
      seq.join(fadeGroup(*g, 1.0f, t / 2).from(0.0f));
    } else {
      // The empty interval gives the sequence its length without a group, so completion still
      // comes after t / 2: 0.1 s for an ANIM_TIME of 0.2.
      seq.appendInterval(t / 2);
    }
    return;
  }
  eng::RectTransform* panel = Panel();
  if (!panel) {
    seq.appendInterval(ShowMode == PopupShowMode::None ? 0.0f : t);
    return;
  }
  const eng::Vec2 size = panel->size();
  switch (ShowMode) {
    case PopupShowMode::None:
      // Even with no duration the tween is needed: it brings the scale back to 1 after an exit in
      // this mode left it at 0.
      seq.join(eng::tween::scale(panel->transform(), 1.0f, 0).setEase(EaseShow).from(eng::Vec3::zero()));
      break;
    case PopupShowMode::ScaleUp:
      seq.join(eng::tween::scale(panel->transform(), 1.0f, t).setEase(EaseShow).from(eng::Vec3::zero()));
      break;
    case PopupShowMode::FlyRight:
      // Anchored position 0 is the resting place. A panel 600 wide starts at x = -600 and moves
      // right to 0; FlyLeft starts at +600.
      seq.join(eng::tween::anchorMoveX(*panel, 0.0f, t).from(-size.x));
      break;
    case PopupShowMode::FlyLeft:
      seq.join(eng::tween::anchorMoveX(*panel, 0.0f, t).from(size.x));
      break;
    case PopupShowMode::FlyBot:
      seq.join(eng::tween::anchorMoveY(*panel, 0.0f, t).from(-size.y));
      break;
    case PopupShowMode::FlyTop:
      seq.join(eng::tween::anchorMoveY(*panel, 0.0f, t).from(size.y));
      break;
    // Handled by the early return above; listed so that the switch names every mode.
    case PopupShowMode::BlackOut:
      break;
  }
}

void Popup::AddExitTween(eng::Sequence& seq) {
  const float t = ANIM_TIME;
  if (ShowMode == PopupShowMode::BlackOut) {
    // From wherever the alpha is now.
    if (eng::CanvasGroup* g = _popupCanvasGroup.get()) {
      seq.join(fadeGroup(*g, 0.0f, t / 2));
    } else {
      seq.appendInterval(t / 2);
    }
    return;
  }
  eng::RectTransform* panel = Panel();
  if (!panel) {
    seq.appendInterval(ShowMode == PopupShowMode::None ? 0.0f : t);
    return;
  }
  const eng::Vec2 size = panel->size();
  switch (ShowMode) {
    case PopupShowMode::None:
      seq.join(eng::tween::scale(panel->transform(), 0.0f, 0).setEase(EaseHide).from(eng::Vec3::one()));
      break;
    case PopupShowMode::ScaleUp:
      seq.join(eng::tween::scale(panel->transform(), 0.0f, t).setEase(EaseHide).from(eng::Vec3::one()));
      break;
    case PopupShowMode::FlyRight:
      // The exit retraces the entry: a panel 600 wide goes from 0 back to -600, the side it came
      // from.
      seq.join(eng::tween::anchorMoveX(*panel, -size.x, t).from(0.0f));
      break;
    case PopupShowMode::FlyLeft:
      seq.join(eng::tween::anchorMoveX(*panel, size.x, t).from(0.0f));
      break;
    case PopupShowMode::FlyBot:
      seq.join(eng::tween::anchorMoveY(*panel, -size.y, t).from(0.0f));
      break;
    case PopupShowMode::FlyTop:
      seq.join(eng::tween::anchorMoveY(*panel, size.y, t).from(0.0f));
      break;
    case PopupShowMode::BlackOut:
      break;
  }
}
