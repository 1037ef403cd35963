#pragma once
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The shop. Its data is the tab to open (an int: 1 gems, 2 crystals, 4
// items); anything else opens tab 2.
class PopupShop : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupShop";

  int curentTab = 2;

  void LoadData() override;
  // Points the menu's hint at the items button after the items tab, else at
  // the shop button.
  void OnHideComplete() override;
  // Something in the shop is free to take now (the menu button's red dot).
  static bool HasNotice();

  static void Register(eng::World& world);
};
