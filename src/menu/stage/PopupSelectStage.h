#pragma once
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The popup that prepares one stage for battle. Its data is the stage
// number (an int); anything else shows stage 1.
class PopupSelectStage : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupSelectStage";

  int _stage = 1;

  void LoadData() override;

  // Adds the popup's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
