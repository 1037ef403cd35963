#pragma once
#include "engine/core/Object.h"
#include "foundation/Popup.h"
#include "menu/widgets/INotice.h"

namespace eng {
class World;
}
class TowerInventory;

// The tower board: the towers to unlock, the four-slot battle deck and the
// towers' abilities.
class PopupTower : public Popup, public INotice {
 public:
  static constexpr const char* kTemplateName = "PopupTower";
  static constexpr const char* kCellTemplate = "TowerBoardCell";

  eng::Handle<TowerInventory> towerInventory;

  // The list built afresh, its first tower selected; a placing left waiting
  // when the board last hid is given up.
  void LoadData() override;
  // Red dot: some tower's next ability can be paid with the badges held.
  bool NoticeActivate() override { return HasNotice(); }
  static bool HasNotice();
  // Points the menu's hint at the board's button once it has gone.
  void OnHideComplete() override;

  // Adds the board's templates (the board, its list cell and the towers'
  // previews "Preview_<id>" / "PreviewGray_<id>") to `world` and lists the
  // board for the popup manager.
  static void Register(eng::World& world);
};
