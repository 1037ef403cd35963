#include "services/AdManager.h"

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"

namespace {
bool offline() { return eng::app::internetReachability() == eng::Reachability::NotReachable; }
}  // namespace

AdManager* AdManager::Instance() {
  if (AdManager* m = instance_.get()) return m;
  AdManager* found = eng::world().findObjectOfType<AdManager>();
  if (!found) {
    eng::log::warning("[SingletonComponent] Returning null instance for component of type {}.", "AdManager");
    return nullptr;
  }
  instance_ = found;
  return found;
}

void AdManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void AdManager::Notice(std::string_view key) {
  std::string text = FormatText(language::LanguageManager::GetText(key), "30");
  if (pushNotice)
    pushNotice(text);
  else
    eng::log::warning("Notice: {}", text);
}

bool AdManager::IsRewardReady() {
  if (offline()) {
    Notice("notice_noInternet");
    return false;
  }
  return ShouldShowAds;
}

void AdManager::ShowReward(std::function<void(bool)> success, std::string_view place) {
  (void)place;
  if (offline()) {
    Notice("notice_noInternet");
    return;
  }
  if (ShouldShowAds) {
    if (AdMediation* ads = AdController.get()) {
      ads->ShowReward(std::move(success));
      return;
    }
    eng::log::error("AdManager: no ad network is set up; the reward is refused.");
  }
  if (success) success(false);
  Notice("notice_adsNotReady");
}

void AdManager::ShowRewardEvent(std::function<void()> success, std::string_view place) {
  if (offline()) {
    Notice("notice_noInternet");
    return;
  }
  if (ShouldShowAds && RewardEnabled) {
    if (AdMediation* ads = AdController.get()) {
      ads->ShowRewardEvent(std::move(success), place);
      return;
    }
    eng::log::error("AdManager: no ad network is set up; the reward is granted without an ad.");
  }
  if (success) success();
  Notice("notice_adsNotReady");
}
