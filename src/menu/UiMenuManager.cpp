/*
 * Turns taps on the main menu into popups, notices or the lobby scene, and sends out a pointer
 * that shows where a button is. The popup handlers go through the local `show`, which hands the
 * request to the popup manager. The manager that wakes first becomes the shared one: it lends its
 * shop handler to the shortage dialogs and takes it back when destroyed. Static hint calls use
 * that shared pointer and do nothing while it is null.
 */
#include "menu/UiMenuManager.h"

#include <any>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/TextFormat.h"
#include "foundation/popups/NotificationManager.h"
#include "menu/HintBoard.h"
#include "menu/PopupSettingsMenu.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/boards/PopupQuest.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupShop.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupTower.h"
#include "menu/lobby/ButtonLobby.h"
#include "menu/stage/PopupSelectStage.h"

using language::LanguageManager;

namespace {

// An empty `data` means the popup is opened without an argument. With no popup manager the call
// does nothing.
template <class P>
void show(std::any data = {}) {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<P>(std::move(data));
}

// The stage that opens online play.
constexpr const char* kOnlineStage = "30";

}  // namespace

void UiMenuManager::awake() {
  // A second manager leaves the first one's pointer and shop hook as they are.
  if (instance) return;
  instance = this;
  // The shortage dialogs' "go to the shop" opens the menu's shop.
  NotificationManager::openShop = [](int tab) {
    // The manager is looked up at call time, so the hook keeps no pointer of its own that could go
    // stale.
    if (instance) instance->OnClickShowShopTab(tab);
  };
}

void UiMenuManager::onDestroy() {
  // A duplicate going away must not cut off the manager still in use.
  if (instance != this) return;
  instance = nullptr;
  NotificationManager::openShop = nullptr;
}

void UiMenuManager::OnClickShowHeroTab() { show<PopupHeroSetup>(); }
void UiMenuManager::OnClickShowShopTab(int tab) { show<PopupShop>(std::any(tab)); }
void UiMenuManager::OnClickShowTowerTab() { show<PopupTower>(); }
void UiMenuManager::OnClickShowPopupSetting() { show<PopupSettingsMenu>(); }
void UiMenuManager::OnClickShowPopupDaily() { show<PopupDailyGift>(); }
void UiMenuManager::OnClickShowPopupFeedBack() { show<PopupFeedback>(); }
void UiMenuManager::OnClickShowPopupRate() { show<PopupRate>(); }
void UiMenuManager::OnClickShowPopupAdsReward() { show<PopupAdsReward>(); }
void UiMenuManager::OnClickShowPopupStickMan() { show<PopupStickman>(); }
void UiMenuManager::OnClickShowPopupQuest() { show<PopupQuest>(); }
// std::any gives a value back only under its exact type, so the cast fixes it as int for the popup
// that reads it.
void UiMenuManager::OnClickPlayGame() { show<PopupSelectStage>(std::any(int(GameDatas::StageCurrent()))); }

void UiMenuManager::OnClickPlayOnline() {
  const bool online = eng::app::internetReachability() != eng::Reachability::NotReachable;
  const std::string text = LanguageManager::GetText(online ? "notice_unlockAtStage" : "notice_noInternet");
  NotificationManager::PushNotice(FormatText(text, std::string(kOnlineStage)));
}

void UiMenuManager::OnClickShowLobby() {
  if (!ButtonLobby::IsOpen()) {
    const std::string text = LanguageManager::GetText("notice_unlockAtStage");
    NotificationManager::PushNotice(FormatText(text, std::to_string(ButtonLobby::kOpenStage)));
    return;
  }
  if (LoadingManager* lm = LoadingManager::Instance()) lm->LoadScene(LoadingManager::kSceneLobby);
}

void UiMenuManager::ShowHintPopup(UiMenuReferenceButtton button) {
  for (const HintPopup& hint : MenuHint) {
    if (hint.UiReferencel != button) continue;
    // The first entry for the button decides: if its target is gone, later entries for the same
    // button are not tried.
    eng::Transform* target = hint.Target.get();
    if (!target) return;
    // Template and parent come from the shared manager, while the start position is this object's
    // own.
    UiMenuManager* manager = instance ? instance : this;
    const eng::Template* source = eng::world().templates().find(manager->hintBoardSource);
    eng::SceneObject* o = SceneObjectExtension::Spawn(source, transform().position(), manager->hintBoardParent.get());
    if (HintBoard* board = o ? o->getComponent<HintBoard>() : nullptr) board->Hint(*target);
    return;
  }
}

void UiMenuManager::ShowHint(UiMenuReferenceButtton button) {
  if (instance) instance->ShowHintPopup(button);
}
