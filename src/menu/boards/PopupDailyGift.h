#pragma once
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The daily gift calendar: one gift a day for thirty days.
class PopupDailyGift : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupDailyGift";

  void LoadData() override;
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;
  // A day of the calendar can be claimed now.
  bool HasReward() const;
  // A day can be claimed now (the menu button's red dot).
  static bool HasNotice();

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
