#pragma once
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}

// The tower board: the towers to unlock and their abilities.
class PopupTower : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupTower";

  void LoadData() override;
  // Red dot: some tower's next ability can be paid with the badges held.
  bool NoticeActivate() override { return HasNotice(); }
  static bool HasNotice();
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's template to `world` and lists it for the popup manager.
  static void Register(eng::World& world);
};
