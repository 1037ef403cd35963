#pragma once
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The stick-man popup: a picture and a few words about the stick-man game
// mode, shown on arrival in the menu from stage 4 on.
class PopupStickman : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupStickman";

  void LoadData() override;
  void OnHideComplete() override;

  static void Register(eng::World& world);
};
