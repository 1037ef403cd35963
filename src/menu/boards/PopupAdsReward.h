#pragma once
#include "foundation/Popup.h"

namespace eng {
class World;
}

// The ad reward ladder: a gift for each video watched.
class PopupAdsReward : public Popup {
 public:
  static constexpr const char* kTemplateName = "PopupAdsReward";

  void LoadData() override;
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
