#pragma once
#include <functional>
#include <string>

// What the rest of the game calls to tell the player something: a notice, a
// confirm dialog, the dialogs for too few gems or crystals that offer the
// shop, and the question before a rewarded video. Every dialog goes through
// the popup manager; with none, the text is logged as an error.
class NotificationManager {
 public:
  static constexpr int kShopTabGems = 1;
  static constexpr int kShopTabCrystals = 2;

  static void PushNotice(const std::string& text);
  static void PushConfirm(const std::string& text, const std::string& Title, const std::string& CallbackText,
                          const std::string& CancelText, std::function<void()> callback = {},
                          std::function<void()> cancel = {});
  // "Not enough <gem>. Go to the shop?": confirm opens the gem tab, "continue" only closes.
  static void PushNoticeNotEnoughGem();
  static void PushNoticeNotEnoughCrystal();
  // Asks before a rewarded video; `callback` runs on confirm.
  static void PushConfirmWatchAds(std::function<void()> callback);
  // Opens the shop on `tab` (1 gems, 2 crystals) through openShop.
  static void OpenShop(int tab);

  // The shop lives in the menu, which installs it here; unset, OpenShop logs
  // and the dialog has simply closed.
  static inline std::function<void(int)> openShop;
};
