#include "menu/boards/PopupHeroSetup.h"

#include "data/ResourcesData.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupHeroSetup>(o, {"menu_hero", "hero", menu_colors::hero});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupHeroSetup::LoadData() {}

void PopupHeroSetup::SelectTab(int) {}

void PopupHeroSetup::SelectTabEquipment() {}

bool PopupHeroSetup::HasNotice() {
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    if (!hero || !hero->unlocked()) continue;
    if (hero->upgradePoint() > 0 && !(hero->isBasicMaxLevel() && hero->isMainSkillMaxLevel())) return true;
  }
  return false;
}

void PopupHeroSetup::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::Hero);
}

void PopupHeroSetup::Register(eng::World& world) { board_shell::registerBoard<PopupHeroSetup>(world, kTemplateName, &build); }
