/*
 * Builds a fixed board with a picture, a short text and an OK button that is bound straight to the
 * base class's HidePopup(). Nothing changes between showings, so LoadData() is empty; once the
 * board has gone, the menu's hint is pointed at the stick-man button.
 */
#include "menu/boards/PopupStickman.h"

#include "engine/ui/Graphic.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  PopupStickman& popup = board_shell::frame<PopupStickman>(o, {"menu_stickman", "stickman", menu_colors::stickman});
  eng::Transform& panel = popup_layout::panelOf(o);
  eng::SceneObject& picture = eng::createUiObject("Picture", &panel);
  eng::RectTransform& rt = eng::rectTransformOf(picture);
  rt.setSizeDelta({600, 330});
  rt.setAnchoredPosition({0, 60});
  picture.addComponent<eng::Image>().setSprite("menu_stickman_scene");
  board_shell::bodyText(panel, "Description", "menu_stickman_desc", {0, -165}, {860, 90}, 38);
  // The cast gives add() a receiver of the base type, matching the member function of Popup.
  board_shell::keyButton(panel, "ButtonOk", "popup_button_green", "menu_ok", {0, -270}, {260, 88})
      .onClick.add(static_cast<Popup*>(&popup), &Popup::HidePopup);
}

}  // namespace

void PopupStickman::LoadData() {}

// The base class finishes its own hiding first, then the hint is shown.
void PopupStickman::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Stickman);
}

void PopupStickman::Register(eng::World& world) {
  board_shell::registerBoard<PopupStickman>(world, kTemplateName, &build);
}
