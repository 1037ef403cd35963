#include "menu/boards/PopupAdsReward.h"

#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupAdsReward>(o, {"menu_ads_reward", "ads", menu_colors::ads});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupAdsReward::LoadData() {}

void PopupAdsReward::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::RewardAds);
}

void PopupAdsReward::Register(eng::World& world) { board_shell::registerBoard<PopupAdsReward>(world, kTemplateName, &build); }
