#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/Popup.h"

// A yes/no question: four texts and the two actions, either may be absent.
struct ConfirmAction {
  std::string Description;
  std::string Title;
  std::string CallbackText;
  std::string CancelText;
  std::function<void()> Callback;
  std::function<void()> Cancel;
};

// Asks a question and runs the chosen action only once the dialog has
// finished hiding, so an action that opens another popup finds this one
// gone. Closed by other means (every popup hidden at a reload), it runs
// neither.
class PopupConfirm : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupConfirm";

  eng::Handle<eng::Text> describeText;
  eng::Handle<eng::Text> TitleText;
  eng::Handle<eng::Text> callbackText;
  eng::Handle<eng::Text> cancelText;

  // Data() must be a ConfirmAction.
  void LoadData() override;
  void Show(const std::string& des, const std::string& Title, const std::string& CallbackText,
            const std::string& CancelText, std::function<void()> callback, std::function<void()> cancel);
  // Bound to the confirm and cancel buttons.
  void OnOk();
  void OnCancel();
  void OnHideComplete() override;

  const ConfirmAction& Shown() const { return confirmAction; }

 private:
  std::function<void()> _callback;
  std::function<void()> _cancel;
  ConfirmAction confirmAction;
  bool _isOk = false;
};
