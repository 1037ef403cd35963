#include "menu/boards/PopupShop.h"

#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupShop>(o, {"menu_shop", "shop", menu_colors::shop});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupShop::LoadData() {
  const int* tab = DataAs<int>();
  curentTab = tab ? *tab : 2;
}

void PopupShop::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(curentTab == 4 ? UiMenuReferenceButtton::Item : UiMenuReferenceButtton::Shop);
}

bool PopupShop::HasNotice() { return false; }

void PopupShop::Register(eng::World& world) { board_shell::registerBoard<PopupShop>(world, kTemplateName, &build); }
