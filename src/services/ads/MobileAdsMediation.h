#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/EventData.h"
#include "services/AdManager.h"
#include "services/ads/LocalAdNetwork.h"

namespace ads {

// The names of the short notices the controllers post on the string-keyed
// bus (nothing in the game listens to them).
namespace Constant {
inline constexpr const char* AOA_LOADED = "AOA_LOADED";
inline constexpr const char* AOA_CLOSED = "AOA_CLOSED";
inline constexpr const char* AOA_OPEN = "AOA_OPEN";
inline constexpr const char* AOA_CLICK = "AOA_CLICK";
inline constexpr const char* INTER_LOADED = "INTER_LOADED";
inline constexpr const char* INTER_CLOSED = "INTER_CLOSED";
inline constexpr const char* INTER_OPEN = "INTER_OPEN";
inline constexpr const char* BANNER_LOADED = "BANNER_LOADED";
inline constexpr const char* REWARD_LOADED = "REWARD_LOADED";
inline constexpr const char* REWARD_CLOSED = "REWARD_CLOSED";
inline constexpr const char* REWARD_OPEN = "REWARD_OPEN";
}  // namespace Constant

// Each controller loads one ad of its format from the local network, shows
// it on request and loads the next after each show. Unit ids are scene
// values, filled from the ads settings when the ads object is made.

class AppOpenAdController : public eng::Component {
 public:
  std::string _adUnitId;
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIOS;  // not used
  std::chrono::hours TIMEOUT{4};
  double _expireTime = 0;  // real seconds: load time + TIMEOUT; written, not read
  LocalAdPtr _appOpenAd;
  bool ingameAdsShowing = false;  // an in-game ad was just shown

  void LoadAd();
  // From the third unlocked stage, when the facade allows app-open ads.
  void ShowAd();
  void DestroyAd();
  void LogResponseInfo();
  // The app went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

 private:
  void RegisterEventHandlers(LocalAd& ad);
  int loads_ = 0;
};

class BannerViewController : public eng::Component {
 public:
  std::string _adUnitId;
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIOS;  // not used
  LocalBannerPtr _bannerView;
  bool adaptive_banner = true;
  std::string lastUUID;  // not used

  void start() override;
  void ShowAd();
  // Hides and destroys the banner: the next ShowAd makes and loads a new one.
  void HideAd();
  void CreateBannerView();
  void LoadAd();
  void DestroyAd();
  void LogResponseInfo();
  static std::string GetNewUUID();
  void OnFullScreenAdShow(const EventData& data);
  void OnFullScreenClosed(const EventData& data);

 private:
  void ListenToAdEvents();
};

class InterstitialAdController : public eng::Component {
 public:
  std::string _adUnitId;
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIOS;  // not used
  LocalAdPtr _interstitialAd;
  std::function<void()> ActionComplete;
  std::string _place;

  void LoadAd();
  // Without a ready ad: loads one, and `action` is not run.
  void ShowAd(std::string_view place, std::function<void()> action);
  void DestroyAd();
  void LogResponseInfo();

 private:
  void RegisterEventHandlers(LocalAd& ad);
  int loads_ = 0;
};

class RewardedAdController : public eng::Component {
 public:
  std::string _adUnitId;
  std::vector<std::string> _adUnitIdAndroid;  // tried first to last; at least one
  std::string _adUnitIdIOS;                   // not used
  LocalAdPtr _rewardedAd;
  float reloadAtemp = 10;  // game seconds before a retry after a load error
  int adUnitId = 0;        // index into _adUnitIdAndroid
  std::string _place;
  std::function<void()> RewardedComplete;

  void LoadAd();
  // Flag mode: success(true) once the ad has been watched to the end. No
  // ready ad, or an ad that fails to show, pays nothing: the player is told
  // and success is not called.
  void ShowAd(std::function<void(bool)> success);
  // Completion mode: success runs when the ad closes, watched or not.
  // Without a ready ad the player is told and success is not run.
  void ShowRewardEvent(std::function<void()> success, std::string_view place);
  void DestroyAd();
  void LogResponseInfo();

 private:
  void RegisterEventHandlers(LocalAd& ad);
  void NoticeNotReady() const;
  std::function<void(bool)> flagSuccess_;
  int loads_ = 0;
  bool lastErrorOffline_ = false;
};

// The adapter over the local ad network: asks for the player's consent,
// starts the network once and owns the four controllers.
class MobileAdsMediation : public AdMediation {
 public:
  static inline bool _isInitialized = false;
  static inline bool enableGdpr = true;
  eng::Handle<AppOpenAdController> appOpenAds;
  eng::Handle<BannerViewController> bannerAds;
  eng::Handle<InterstitialAdController> interAds;
  eng::Handle<RewardedAdController> rewardedAds;
  // Development builds: forget the stored consent answer before asking.
  bool consentDebug = false;

  void Initialize() override;
  void ShowInterstitial(std::string_view place, std::function<void()> success) override;
  void ShowAoa() override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowReward(std::function<void(bool)> success) override;
  void ShowRewardEvent(std::function<void()> success, std::string_view place) override;
  void ResetIngameAdsShowing() override;

  void InitSdk();
  void ManualInitSdk() { InitSdk(); }
  void onDestroy() override;

 private:
  void OnInitialized(const std::vector<LocalAdNetwork::AdapterStatus>& statuses);
};

// Tells the app-open controllers that the app went to the background or
// came back; the platform layer calls it.
void OnApplicationPause(bool paused);

}  // namespace ads
