/*
 * Turns game events into popups through static calls. The ready-made questions gather their
 * translated texts and go through PushConfirm, which packs them into a ConfirmAction for the popup
 * manager. Confirming a shortage dialog leads to OpenShop, which forwards to the installed
 * openShop function.
 */
#include "foundation/popups/NotificationManager.h"

#include "engine/core/Log.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"
#include "foundation/TextFormat.h"
#include "foundation/TextIcon.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupNotice.h"

using language::LanguageManager;

namespace {

// Returns null without a manager, after logging the text so the message is not lost; callers must
// test the result.
PopupManager* manager(const std::string& what) {
  PopupManager* m = PopupManager::Instance();
  if (!m) eng::log::error("NotificationManager: no popup manager to show \"{}\"", what);
  return m;
}

// Shared by the gem and crystal dialogs. No cancel action is passed, so declining only closes. The
// lambda looks up openShop when it runs, so a shop installed while the dialog is open is still
// used.
void shortage(const char* key, const std::string& icon, int tab) {
  NotificationManager::PushConfirm(FormatText(LanguageManager::GetText(key), icon), LanguageManager::GetText("notice"),
                                   LanguageManager::GetText("confirm"), LanguageManager::GetText("continue"),
                                   [tab] { NotificationManager::OpenShop(tab); });
}

}  // namespace

void NotificationManager::PushNotice(const std::string& text) {
  if (PopupManager* m = manager(text)) m->ShowImmediately<PopupNotice>(text);
}

void NotificationManager::PushConfirm(const std::string& text, const std::string& Title,
                                      const std::string& CallbackText, const std::string& CancelText,
                                      std::function<void()> callback, std::function<void()> cancel) {
  PopupManager* m = manager(text);
  if (!m) return;
  // PopupConfirm::LoadData asks for exactly this type; other data would show an empty dialog.
  ConfirmAction action;
  action.Description = text;
  action.Title = Title;
  action.CallbackText = CallbackText;
  action.CancelText = CancelText;
  // Either action may be empty, since the popup tests it before the call.
  action.Callback = std::move(callback);
  action.Cancel = std::move(cancel);
  m->ShowImmediately<PopupConfirm>(std::move(action));
}

void NotificationManager::PushNoticeNotEnoughGem() { shortage("notice_notEnoughGem", TextIcon::gem, kShopTabGems); }

void NotificationManager::PushNoticeNotEnoughCrystal() {
  shortage("notice_notEnoughCrystal", TextIcon::crystal, kShopTabCrystals);
}

void NotificationManager::PushConfirmWatchAds(std::function<void()> callback) {
  PushConfirm(LanguageManager::GetText("notice_confirmWatchAds"), LanguageManager::GetText("notice"),
              LanguageManager::GetText("confirm"), LanguageManager::GetText("continue"), std::move(callback));
}

void NotificationManager::OpenShop(int tab) {
  // Calling an unset std::function would throw, hence the test.
  if (openShop) {
    openShop(tab);
    return;
  }
  eng::log::warning("NotificationManager: no shop is installed to open on tab {}", tab);
}
