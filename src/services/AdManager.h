#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/scene/Singleton.h"

// One ad network behind the facade. The base does nothing but keep the
// rewarded callback; the network adapters override what they serve.
class AdMediation : public eng::Component {
 public:
  std::function<void(bool)> rewardSuccess;

  virtual void Initialize() {}
  virtual void ShowInterstitial(std::string_view place, std::function<void()> success) {
    (void)place;
    (void)success;
  }
  virtual void ShowAoa() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowReward(std::function<void(bool)> success) { rewardSuccess = std::move(success); }
  virtual void ShowRewardEvent(std::function<void()> success, std::string_view place) {
    (void)success;
    (void)place;
  }
  virtual std::function<void()> GetRewardEvent() { return {}; }
  // An in-game ad has just been shown: the next return from the background
  // shows no app-open ad.
  virtual void ResetIngameAdsShowing() {}
};

namespace ads {
class MobileAdsMediation;
class SecondMediation;
}  // namespace ads

// Which adapter SetConfig puts in use; THIRD keeps the current one.
enum class AdNetwork { SECOND = 0, MOBILE_ADS = 1, THIRD = 2 };

// The game's one door to advertising: rewarded ads with a success flag or a
// completion, paced interstitials, app-open ads and the banner. It talks to
// no network itself; it forwards to the adapter in AdController. The
// switches and the pacing come from the remote settings through SetConfig;
// until then only the master switch is on. Found in the scene on first use,
// never made by Instance (the ads object is made once at start-up).
class AdManager : public Singleton<AdManager> {
 public:
  eng::Handle<AdMediation> AdController;
  eng::Handle<eng::SceneObject> adNotification;  // only ever hidden here
  eng::Handle<ads::SecondMediation> secondMediation;
  eng::Handle<ads::MobileAdsMediation> mobileAdsMediation;
  AdNetwork adNetwork = AdNetwork::MOBILE_ADS;
  bool Isset = false;  // the remote settings have been applied
  bool showIntersitialByTimer = false;
  std::string _placeInter;
  bool InterstitialEnabled = false;
  bool BannerlEnabled = false;
  bool AOAEnabled = false;
  bool RewardEnabled = false;
  // Remote switches for interstitials at the end boards' buttons; kept only.
  bool ShowIntersitialClickContinue = false;
  bool ShowIntersitialClickRePlayWin = false;
  bool ShowIntersitialClickReTryLose = false;
  bool ShowIntersitialClickHome = false;
  int LevelShowAds = 0;
  float InterstitialInterval = 45;
  bool ShouldShowAds = true;
  float deltaInterstitial = 0;  // real seconds since the last interstitial request
  float InterstitialShowFirstOffset = 15;

  // Offline: the no-internet notice and false; online: ShouldShowAds.
  bool IsRewardReady();
  // The same answer without the notice, for lists that only ask.
  bool IsRewardReadyQuiet() const;
  // Offline: the notice, no callback. Online with ads: the adapter shows the
  // ad. Online without: success(false), then the not-ready notice.
  void ShowReward(std::function<void(bool)> success, std::string_view place);
  // Offline: the notice, no callback. Online with rewarded ads on: the
  // adapter shows the ad. Otherwise the reward is granted at once, then the
  // not-ready notice.
  void ShowRewardEvent(std::function<void()> success, std::string_view place);
  // Paced: the first after interval + first offset, then one per interval.
  // A refused request calls nothing back.
  void ShowInterstitialDefault(std::string_view place, std::function<void()> success);
  // From the second unlocked stage on, when the banner is switched on.
  void ShowBanner();
  void HideBanner();
  // The master switch off for the rest of the run, and the banner away.
  void DisableAllAds();
  void ShowAOA();
  bool CanShowInterstitial() const;
  bool CanShowAOA() const;
  void ResetIntersitialTime();
  void ResetIngameAdsShowing();
  // After a rewarded ad the next interstitial may come 15 s later.
  void ResetIntersitialAffterReward();
  void CloseAdNotification();
  // Shows the interstitial of the last request after 0.1 s of real time
  // (so it also comes while the game is frozen).
  void ShowADNotificationDelay(std::function<void()> success);
  void SetInterstitialPlayByTimer(float duration);
  void SetInterstitialPlay();
  // An ad's paid event; not used further.
  void LogAdRevenue(double adValue, std::string_view loadedAdapterResponseInfo);
  // The remote settings, applied in the facade's own order. Negative
  // intervals and offsets are taken as 0.
  void SetConfig(bool m_shouldShowAds, float m_interstitial_interval, float m_firstInterstitialOffset,
                 bool interEnable, bool aoaEnabled, bool rewardEnabled, bool bannerlEnabled, bool clickContinue,
                 bool clickRePlayWin, bool clickReTryLose, bool clickClickHome, int levelShow);

  // The text of a notice key, formatted with "30", pushed as a floating
  // notice (or logged when no notice popup is installed).
  static void Notice(std::string_view key);
  // Where the floating notices go (the game's notice popup sets itself here);
  // unset, the notice is written to the log.
  static inline std::function<void(const std::string&)> pushNotice;

  void update() override;

 private:
  eng::Routine NotificationDelay(std::function<void()> success);
};
