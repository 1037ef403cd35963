/*
 * Holds an ad adapter made of one mediation object and four components, one for each ad format.
 * The mediation object reaches a component through its handle and tests it first, so a call with
 * no component set changes nothing. The state that moves is ingameAdsShowing on the app-open
 * component: the app-open calls and a return from the background clear it, and the reset calls set
 * it.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "services/AdManager.h"

// The second ad adapter. Its network is not part of the game, so it shows
// nothing: only the app-open flag and the kept callbacks do anything.
namespace ads {

class SecondBanner : public eng::Component {
 public:
  std::string BannerAdUnitId, BannerAdUnitAndroid, BannerAdUnitIOS;
  float reloadAttemp = 10;
  bool isBannerDisplaying = false;
  void InitializeBannerAds() {}
  void ShowBanner() {}
  void HideBanner() {}
};

class SecondInterstitial : public eng::Component {
 public:
  int interstitialRetryAttempt = 0;
  std::string InterstitialAdUnitId, InterstitialAdUniAndroid, InterstitialAdUniIOS;
  std::function<void()> ActionComplete;
  std::string _place;
  // Makes the Android id the active one. The copy is taken here, so an id filled in later needs
  // another call.
  void InitializeInterstitialAds() { InterstitialAdUnitId = InterstitialAdUniAndroid; }
  void ShowInterstitial(std::string_view, std::function<void()>) {}
  void LoadInterstitial() {}
};

class SecondOpen : public eng::Component {
 public:
  std::string AppOpenAdUnitId, AppOpenAdUnitIddAndroid, AppOpenAdUnitIdIOS;
  float redloadAttemp = 15;
  bool ingameAdsShowing = false;
  void InitializeAppOpenAds() {}
  void ShowAdIfReady() {}
  void LoadAppOpenAds() {}
  void ShowAppOpenAds() { ingameAdsShowing = false; }
  // Despite its name this raises the flag: true is the value after a reset, and ShowAppOpenAds or
  // a resume lowers it.
  void ResetIngameAdsShowing() { ingameAdsShowing = true; }
  // The app came back from the background.
  void OnApplicationResume() { ingameAdsShowing = false; }
};

class SecondReward : public eng::Component {
 public:
  std::string RewardedAdUnitId, RewardedAdUnitIdAndroid, RewardedAdUnitIdIOS;
  std::function<void()> RewardedComplete;
  std::function<void()> _curentEventComplete;
  std::function<void(bool)> rewardAction;
  std::string _place;
  // Takes its copy of the Android id in the same way as the interstitial component.
  void InitializeRewardedAds() { RewardedAdUnitId = RewardedAdUnitIdAndroid; }
  void LoadRewardedAd() {}
  void ShowReward(std::function<void(bool)>) {}
  void ShowRewardEvent(std::function<void()>, std::string_view) {}
  // Asks the manager for the banner, not this adapter's own banner component; with no manager
  // nothing happens.
  void RestoreBanner() {
    if (AdManager* m = AdManager::Instance()) m->ShowBanner();
  }
};

class SecondMediation : public AdMediation {
 public:
  eng::Handle<SecondBanner> bannerController;
  eng::Handle<SecondOpen> openController;
  eng::Handle<SecondInterstitial> interstitialController;
  eng::Handle<SecondReward> rewardController;
  std::string sdkKey;          // read by nothing
  bool showDebugger = false;   // read by nothing

  void Initialize() override {}
  void ShowInterstitial(std::string_view, std::function<void()>) override {}
  // Has the same effect as ShowAppOpenAds on the component.
  void ShowAoa() override {
    if (SecondOpen* o = openController.get()) o->ingameAdsShowing = false;
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  // Keeps the callback and shows nothing: it is never called.
  void ShowReward(std::function<void(bool)> success) override { rewardSuccess = std::move(success); }
  void ShowRewardEvent(std::function<void()>, std::string_view) override {}
  // The result can be empty, either because no reward component is set or because its callback was
  // never filled, so test it before calling: invoking an empty std::function throws.
  std::function<void()> GetRewardEvent() override {
    SecondReward* r = rewardController.get();
    return r ? r->RewardedComplete : std::function<void()>{};
  }
  void ResetIngameAdsShowing() override {
    if (SecondOpen* o = openController.get()) o->ingameAdsShowing = true;
  }
};

}  // namespace ads
