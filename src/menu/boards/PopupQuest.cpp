#include "menu/boards/PopupQuest.h"

#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupQuest>(o, {"menu_quest", "quest", menu_colors::quest});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupQuest::LoadData() {}

void PopupQuest::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::DailyQuest);
}

void PopupQuest::Register(eng::World& world) { board_shell::registerBoard<PopupQuest>(world, kTemplateName, &build); }
