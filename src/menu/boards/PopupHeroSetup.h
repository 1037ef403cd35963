#pragma once
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}

// The hero board: the player's heroes, their levels, skills and gear.
class PopupHeroSetup : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupHeroSetup";

  void LoadData() override;
  // Shows tab page `tabIndex` (counted from 1) and marks its button; every
  // other page is hidden.
  void SelectTab(int tabIndex);
  // The equipment tab's button: opens tab 3 from stage 19, else says at which
  // stage it opens.
  void SelectTabEquipment();
  // Red dot: some unlocked hero has upgrade points to spend on a skill that
  // is not yet at its top.
  bool NoticeActivate() override { return HasNotice(); }
  static bool HasNotice();
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
