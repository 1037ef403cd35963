#include "menu/boards/PopupFeedback.h"

#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupFeedback>(o, {"menu_feedback", "feedback", menu_colors::feedback});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupFeedback::LoadData() {}

void PopupFeedback::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Feedback);
}

void PopupFeedback::Register(eng::World& world) { board_shell::registerBoard<PopupFeedback>(world, kTemplateName, &build); }
