#include "menu/boards/PopupDailyGift.h"

#include "data/GameDatas.h"
#include "foundation/DateTime.h"
#include "menu/UiMenuManager.h"
#include "menu/boards/BoardShell.h"

namespace {

void build(eng::SceneObject& o) {
  board_shell::frame<PopupDailyGift>(o, {"menu_daily_gift", "daily", menu_colors::daily});
  board_shell::bodyText(popup_layout::panelOf(o), "Description", "menu_board_later", {0, -20}, {820, 300});
}

}  // namespace

void PopupDailyGift::LoadData() {}

// Days are claimed one at a time, in order: the next one is claimable once
// its saved time has come.
bool PopupDailyGift::HasReward() const { return GameDatas::timeClaimDailyGift() <= DateTime::now(); }

bool PopupDailyGift::HasNotice() { return GameDatas::timeClaimDailyGift() <= DateTime::now(); }

void PopupDailyGift::OnHideComplete() {
  Popup::OnHideComplete();
  UiMenuManager::ShowHint(UiMenuReferenceButtton::DailyGift);
}

void PopupDailyGift::Register(eng::World& world) { board_shell::registerBoard<PopupDailyGift>(world, kTemplateName, &build); }
