#include "menu/boards/PopupTower.h"

#include "data/ResourcesData.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupTower>(o, {"menu_tower", "tower", menu_colors::tower});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupTower::LoadData() {}

bool PopupTower::HasNotice() {
  for (const auto& tower : ResourcesData::GetTowerDatabases())
    if (tower && tower->canUpgradeSkill()) return true;
  return false;
}

void PopupTower::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Tower);
}

void PopupTower::Register(eng::World& world) { board_shell::registerBoard<PopupTower>(world, kTemplateName, &build); }
