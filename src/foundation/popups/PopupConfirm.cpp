/*
 * Shows the question passed as popup data, records which button was pressed and runs the matching
 * action after hiding. LoadData stores texts and actions through Show, OnOk and OnCancel only set
 * _isOk and start hiding, and OnHideComplete runs the action.
 */
#include "foundation/popups/PopupConfirm.h"

#include "engine/core/Log.h"

namespace {
void write(const eng::Handle<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->setText(text);
}
}  // namespace

void PopupConfirm::LoadData() {
  if (const ConfirmAction* action = DataAs<ConfirmAction>()) {
    // This copy is what Shown() returns; the actions that run are the ones Show stores separately.
    confirmAction = *action;
    Show(action->Description, action->Title, action->CallbackText, action->CancelText, action->Callback,
         action->Cancel);
  } else {
    eng::log::error("PopupConfirm: shown without a ConfirmAction; its buttons only close it");
    confirmAction = {};
    Show("", "", "", "", nullptr, nullptr);
  }
  // Keeps an earlier showing's answer from carrying over.
  _isOk = false;
}

void PopupConfirm::Show(const std::string& des, const std::string& Title, const std::string& CallbackText,
                        const std::string& CancelText, std::function<void()> callback,
                        std::function<void()> cancel) {
  gameObject().setActive(true);
  write(describeText, des);
  write(TitleText, Title);
  write(callbackText, CallbackText);
  write(cancelText, CancelText);
  _callback = std::move(callback);
  _cancel = std::move(cancel);
}

void PopupConfirm::OnOk() {
  _isOk = true;
  HidePopup();
}

void PopupConfirm::OnCancel() {
  _isOk = false;
  HidePopup();
}

void PopupConfirm::OnHideComplete() {
  Popup::OnHideComplete();
  // Taken out first: the action may show this dialog again with new actions.
  std::function<void()> action = std::move(_isOk ? _callback : _cancel);
  // A moved-from std::function has an unspecified value, so both are emptied explicitly. This must
  // happen before the call, or it would wipe actions set by a new Show.
  _callback = nullptr;
  _cancel = nullptr;
  if (action) action();
}
