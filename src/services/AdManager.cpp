/*
 * Decides whether an ad request may go out and hands the permitted ones to the adapter in
 * AdController. SetConfig picks that adapter, starts it and fills in the switches; only then does
 * update count real time towards the next interstitial. ShowInterstitialDefault compares that
 * timer with the interval and restarts it, while the Reset methods move it for other events.
 * Rewarded requests check the connection first, and each has its own fallback when no ad can be
 * served.
 */
#include "services/AdManager.h"

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"
#include "services/ads/MobileAdsMediation.h"
#include "services/ads/SecondMediation.h"

namespace {
bool offline() { return eng::app::internetReachability() == eng::Reachability::NotReachable; }

float notNegative(float value, const char* what) {
  // A NaN fails this comparison too, so it also ends up as 0 and cannot block the pacing tests.
  if (value >= 0) return value;
  eng::log::warning("AdManager: the remote {} {} is below 0; 0 is used", what, value);
  return 0;
}
}  // namespace

void AdManager::Notice(std::string_view key) {
  std::string text = FormatText(language::LanguageManager::GetText(key), "30");
  if (pushNotice)
    pushNotice(text);
  else
    eng::log::warning("Notice: {}", text);
}

// The timer stands still, without being reset, while ads or interstitials are switched off and
// until SetConfig has run.
void AdManager::update() {
  // Real time: the pacing goes on while a battle is paused.
  if (ShouldShowAds && InterstitialEnabled && Isset) deltaInterstitial += eng::time().unscaledDeltaTime;
}

bool AdManager::IsRewardReady() {
  if (offline()) {
    Notice("notice_noInternet");
    return false;
  }
  // True means online with the master switch on; the adapter is not asked whether it has an ad
  // loaded.
  return ShouldShowAds;
}

bool AdManager::IsRewardReadyQuiet() const { return !offline() && ShouldShowAds; }

void AdManager::ShowReward(std::function<void(bool)> success, std::string_view place) {
  (void)place;
  // Offline the callback is dropped uncalled, so a caller must not wait for it to leave a pending
  // state.
  if (offline()) {
    Notice("notice_noInternet");
    return;
  }
  if (ShouldShowAds) {
    if (AdMediation* ads = AdController.get()) {
      // The callback is moved only on this path, which returns at once; the refusal below can
      // therefore still call it.
      ads->ShowReward(std::move(success));
      return;
    }
    eng::log::error("AdManager: no ad network is set up; the reward is refused.");
  }
  if (success) success(false);
  Notice("notice_adsNotReady");
}

// Unlike ShowReward, a request that is online but cannot reach an ad ends in the player's favour:
// the completion runs when ads or rewards are switched off, and also when no adapter is set.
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

void AdManager::ShowInterstitialDefault(std::string_view place, std::function<void()> success) {
  if (!ShouldShowAds || !InterstitialEnabled) return;
  // Stored before the pacing test, so a request refused as too early still sets the place that
  // NotificationDelay uses.
  _placeInter = std::string(place);
  // With an interval of 45 and an offset of 15, the first request passes once the timer is above
  // 60; the offset then drops to 0, and later ones need more than 45. Exactly 60 or 45 is still
  // refused.
  if (!(deltaInterstitial > InterstitialInterval + InterstitialShowFirstOffset)) return;
  InterstitialShowFirstOffset = 0;
  if (AdMediation* ads = AdController.get()) ads->ShowInterstitial(place, std::move(success));
  // The timer restarts whether or not the network had an ad to show.
  deltaInterstitial = 0;
  if (AdMediation* ads = AdController.get()) ads->ResetIngameAdsShowing();
}

void AdManager::ShowBanner() {
  if (!ShouldShowAds || !BannerlEnabled || GameDatas::StageCurrent() <= 1) return;
  if (AdMediation* ads = AdController.get()) ads->ShowBanner();
}

// Checks no switch, which lets DisableAllAds clear ShouldShowAds first and still get the banner
// removed.
void AdManager::HideBanner() {
  if (AdMediation* ads = AdController.get()) ads->HideBanner();
}

void AdManager::DisableAllAds() {
  ShouldShowAds = false;
  HideBanner();
}

void AdManager::ShowAOA() {
  if (!ShouldShowAds || !AOAEnabled) return;
  if (AdMediation* ads = AdController.get()) ads->ShowAoa();
}

// The stage gate LevelShowAds is tested here and not in ShowInterstitialDefault, so a caller that
// wants it must ask first. A true answer does not promise an ad: the request itself also adds the
// first offset.
bool AdManager::CanShowInterstitial() const {
  return ShouldShowAds && InterstitialEnabled && deltaInterstitial > InterstitialInterval &&
         GameDatas::StageCurrent() >= LevelShowAds;
}

bool AdManager::CanShowAOA() const {
  return ShouldShowAds && AOAEnabled && GameDatas::StageCurrent() >= LevelShowAds;
}

void AdManager::ResetIntersitialTime() {
  deltaInterstitial = 0;
  ResetIngameAdsShowing();
}

void AdManager::ResetIngameAdsShowing() {
  if (AdMediation* ads = AdController.get()) ads->ResetIngameAdsShowing();
}

void AdManager::ResetIntersitialAffterReward() {
  // With an interval of 45 the timer is set to 30 and passes 45 after just over 15 s. An interval
  // below 15 gives a negative start and the same wait. A first offset not yet used up comes on
  // top.
  deltaInterstitial = InterstitialInterval - 15;
  ResetIngameAdsShowing();
}

void AdManager::CloseAdNotification() {
  if (eng::SceneObject* o = adNotification.get()) o->setActive(false);
}

// When the object is inactive the completion is dropped without being called.
void AdManager::ShowADNotificationDelay(std::function<void()> success) {
  if (!gameObject().activeInHierarchy()) {
    eng::log::warning("AdManager: the ads object is inactive; the delayed interstitial is dropped");
    return;
  }
  startRoutine(NotificationDelay(std::move(success)));
}

eng::Routine AdManager::NotificationDelay(std::function<void()> success) {
  co_await eng::waitRealSeconds(0.1);
  // Goes straight to the adapter: the pacing is not tested and deltaInterstitial is left alone.
  // The place is read after the wait, so a request made meanwhile decides it.
  if (AdMediation* ads = AdController.get()) ads->ShowInterstitial(_placeInter, std::move(success));
}

// A later SetConfig replaces this interval but leaves the flag set.
void AdManager::SetInterstitialPlayByTimer(float duration) {
  showIntersitialByTimer = true;
  InterstitialInterval = duration;
}

void AdManager::SetInterstitialPlay() { showIntersitialByTimer = true; }

void AdManager::LogAdRevenue(double adValue, std::string_view loadedAdapterResponseInfo) {
  (void)adValue;
  (void)loadedAdapterResponseInfo;
}

void AdManager::SetConfig(bool m_shouldShowAds, float m_interstitial_interval, float m_firstInterstitialOffset,
                          bool interEnable, bool aoaEnabled, bool rewardEnabled, bool bannerlEnabled,
                          bool clickContinue, bool clickRePlayWin, bool clickReTryLose, bool clickClickHome,
                          int levelShow) {
  // If the chosen adapter's handle is empty, AdController becomes empty as well, and the requests
  // take their branches for a missing adapter.
  switch (adNetwork) {
    case AdNetwork::MOBILE_ADS:
      AdController = eng::Handle<AdMediation>(mobileAdsMediation.get());
      break;
    case AdNetwork::SECOND:
      AdController = eng::Handle<AdMediation>(secondMediation.get());
      break;
    case AdNetwork::THIRD:
      break;  // keeps the adapter in use
  }
  ShouldShowAds = m_shouldShowAds;
  LevelShowAds = levelShow;
  InterstitialInterval = notNegative(m_interstitial_interval, "interstitial interval");
  InterstitialShowFirstOffset = notNegative(m_firstInterstitialOffset, "first interstitial offset");
  // The adapter's start-up reads ShouldShowAds.
  if (AdMediation* ads = AdController.get()) ads->Initialize();
  // These switches are set after Initialize, so an adapter that read them during its start-up
  // would see the values from before this call.
  InterstitialEnabled = interEnable;
  AOAEnabled = aoaEnabled;
  RewardEnabled = rewardEnabled;
  BannerlEnabled = bannerlEnabled;
  ShowIntersitialClickContinue = clickContinue;
  ShowIntersitialClickRePlayWin = clickRePlayWin;
  ShowIntersitialClickReTryLose = clickReTryLose;
  ShowIntersitialClickHome = clickClickHome;
  // Set last; from here on update may advance the interstitial timer.
  Isset = true;
}
