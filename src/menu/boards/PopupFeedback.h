#pragma once
#include <string>

#include "foundation/Popup.h"

namespace eng {
class World;
}

// The feedback popup: the player picks what the mail is about (a bug, an
// idea, something else) and the mail app opens with a prepared support mail.
class PopupFeedback : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupFeedback";

  void LoadData() override;
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;
  // Bound to the topic buttons, each with its topic: opens the support mail.
  void SendMail(const std::string& topic);

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
