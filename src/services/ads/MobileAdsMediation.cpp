/*
 * Connects the game's ad requests to the local ad network, with one controller per format and an
 * adapter that starts the network and forwards calls to them. Start-up runs from Initialize
 * through InitSdk to OnInitialized, which requests the first full-screen ads; the banner is
 * requested when it is first shown. A full-screen controller holds at most one ad, and its event
 * handlers request the next one when that ad closes. Callbacks capture an engine handle or weak
 * pointer and check it before use, because the answer can come after the component is gone.
 * Rewards and follow-up actions wait in controller members until the ad's events run or drop them.
 */
#include "services/ads/MobileAdsMediation.h"

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/EventDispatcher.h"
#include "services/Consent.h"

namespace ads {

namespace {

void post(const char* name) { EventDispatcher::DispatchEvent<EventData>(name, EventData{}); }

double realNow() { return eng::time().unscaledTime; }

// Logs an error and returns null when no network exists, so callers have to check the result and
// give up quietly.
LocalAdNetwork* network() {
  LocalAdNetwork* net = LocalAdNetwork::Instance();
  if (!net) eng::log::error("Ads: no ad network in the scene");
  return net;
}

}  // namespace

// ---------------------------------------------------------------- app-open

void AppOpenAdController::LoadAd() {
  _adUnitId = _adUnitIdAndroid;
  // The old ad goes before the new one is requested, so until the answer arrives the controller
  // holds no ad and ShowAd reports it as not ready.
  DestroyAd();
  eng::log::info("Loading app open ad.");
  LocalAdNetwork* net = network();
  if (!net) return;
  eng::Handle<AppOpenAdController> self(this);
  // Numbers this request so that late answers can be told apart. After two quick calls numbered 1
  // and 2, the answer to 1 finds loads_ at 2 and is dropped, and only the second ad is kept.
  const int load = ++loads_;
  net->Load(AdFormat::AppOpen, _adUnitId, [self, load](LocalAdPtr ad, const std::string* error) {
    AppOpenAdController* c = self.get();
    if (!c || load != c->loads_) return;  // gone, or a newer request is on its way
    if (error) {
      eng::log::error("App open ad failed to load an ad with error : {}", *error);
      return;
    }
    if (!ad) {
      eng::log::error("Unexpected error: App open ad load event fired with  null ad and null error.");
      return;
    }
    post(Constant::AOA_LOADED);
    c->_appOpenAd = ad;
    // Uses unscaled time, in seconds. With the default TIMEOUT of 4 hours, an ad loaded at 100 s
    // gets 100 + 14400 = 14500.
    c->_expireTime = realNow() + std::chrono::duration<double>(c->TIMEOUT).count();
    c->RegisterEventHandlers(*ad);
  });
}

void AppOpenAdController::ShowAd() {
  AdManager* manager = AdManager::Instance();
  // Stage 3 is the first that passes, and a missing manager counts as a refusal. A refusal leaves
  // a loaded ad in place for a later call.
  if (GameDatas::StageCurrent() < 3 || !manager || !manager->CanShowAOA()) return;
  if (_appOpenAd && _appOpenAd->CanShowAd()) {
    eng::log::info("Showing app open ad.");
    _appOpenAd->Show();
  } else {
    eng::log::error("App open ad is not ready yet.");
  }
}

// Destroy comes before the reset because the network can hold its own shared pointer to the ad;
// dropping ours alone would not mark it destroyed.
void AppOpenAdController::DestroyAd() {
  if (!_appOpenAd) return;
  eng::log::info("Destroying app open ad.");
  _appOpenAd->Destroy();
  _appOpenAd.reset();
}

void AppOpenAdController::LogResponseInfo() {
  if (_appOpenAd) eng::log::info("{}", _appOpenAd->GetResponseInfo());
}

// Only the return to the app matters. A set ingameAdsShowing uses up one return: the first clears
// the flag and shows nothing, the next goes on to ShowAd.
void AppOpenAdController::OnApplicationPause(bool paused) {
  if (paused) return;
  if (ingameAdsShowing) {
    // Back from an in-game ad, not from the background.
    ingameAdsShowing = false;
    return;
  }
  ShowAd();
}

// The handlers are stored in the ad, which may outlive this controller, so the one that needs the
// controller goes through a handle instead of a raw pointer.
void AppOpenAdController::RegisterEventHandlers(LocalAd& ad) {
  eng::Handle<AppOpenAdController> self(this);
  ad.OnAdPaid = [](const AdValue& v) { eng::log::info("App open ad paid {} {}.", v.valueMicros, v.currencyCode); };
  ad.OnAdImpressionRecorded = [] { eng::log::info("App open ad recorded an impression."); };
  ad.OnAdClicked = [] { eng::log::info("App open ad was clicked."); };
  ad.OnAdFullScreenContentOpened = [] { eng::log::info("App open ad full screen content opened."); };
  ad.OnAdFullScreenContentClosed = [self] {
    eng::log::info("App open ad full screen content closed.");
    if (AppOpenAdController* c = self.get()) c->LoadAd();
  };
  ad.OnAdFullScreenContentFailed = [](const std::string& error) {
    eng::log::error("App open ad failed to open full screen content with error : {}", error);
  };
}

// ---------------------------------------------------------------- banner

void BannerViewController::start() { _adUnitId = _adUnitIdAndroid; }

void BannerViewController::ShowAd() {
  // Without a view, LoadAd creates one and requests an ad, and the strip appears when that ad has
  // loaded. With a view, Show only makes it visible again and no new request is made.
  if (!_bannerView) {
    LoadAd();
    return;
  }
  eng::log::info("Showing banner view.");
  _bannerView->Show();
}

void BannerViewController::HideAd() {
  if (!_bannerView) return;
  eng::log::info("Hiding banner view.");
  _bannerView->Hide();
  _bannerView->Destroy();
  _bannerView.reset();
}

void BannerViewController::CreateBannerView() {
  eng::log::info("Creating banner view.");
  // LoadAd comes here only without a view; this covers direct calls, so that a replaced banner is
  // destroyed and not merely forgotten.
  if (_bannerView) DestroyAd();
  LocalAdNetwork* net = network();
  if (!net) return;
  // Adaptive: full screen width in landscape; else the standard size. Either
  // way at the bottom of the screen.
  _bannerView = net->CreateBanner(_adUnitId, adaptive_banner);
  // Handlers have to be attached before LoadAd sends the request, or the loaded and failed events
  // could go unheard.
  ListenToAdEvents();
  eng::log::info("Banner view created.");
}

void BannerViewController::LoadAd() {
  _adUnitId = _adUnitIdAndroid;
  if (!_bannerView) CreateBannerView();
  // Still empty when CreateBannerView found no network.
  if (!_bannerView) return;
  // The request id is generated anew on each call, so two loads of the same view carry different
  // ids.
  std::vector<std::pair<std::string, std::string>> extras{{"collapsible", "bottom"},
                                                          {"collapsible_request_id", GetNewUUID()}};
  eng::log::info("Loading banner ad.");
  _bannerView->LoadAd(std::move(extras));
}

void BannerViewController::DestroyAd() {
  if (!_bannerView) return;
  eng::log::info("Destroying banner view.");
  _bannerView->Destroy();
  _bannerView.reset();
}

void BannerViewController::LogResponseInfo() {
  if (_bannerView) eng::log::info("{}", _bannerView->GetResponseInfo());
}

std::string BannerViewController::GetNewUUID() { return eng::random().guid(); }

// A full-screen ad costs the banner its view: HideAd destroys it here, and the ShowAd on closing
// therefore creates a new one and requests a new ad.
void BannerViewController::OnFullScreenAdShow(const EventData&) { HideAd(); }
void BannerViewController::OnFullScreenClosed(const EventData&) { ShowAd(); }

void BannerViewController::ListenToAdEvents() {
  LocalBannerView& b = *_bannerView;
  // These callbacks live inside the banner itself. Capturing the shared pointer would make the
  // banner own itself and never be freed, so a weak one is captured.
  std::weak_ptr<LocalBannerView> weak = _bannerView;
  b.OnBannerAdLoaded = [weak] {
    if (LocalBannerPtr v = weak.lock())
      eng::log::info("Banner view loaded an ad with response : {}", v->GetResponseInfo());
  };
  b.OnBannerAdLoadFailed = [](const std::string& error) {
    eng::log::error("Banner view failed to load an ad with error : {}", error);
  };
  b.OnAdPaid = [](const AdValue& v) { eng::log::info("Banner view paid {} {}.", v.valueMicros, v.currencyCode); };
  b.OnAdImpressionRecorded = [] { eng::log::info("Banner view recorded an impression."); };
  b.OnAdClicked = [] { eng::log::info("Banner view was clicked."); };
  b.OnAdFullScreenContentOpened = [] { eng::log::info("Banner view full screen content opened."); };
  b.OnAdFullScreenContentClosed = [] { eng::log::info("Banner view full screen content closed."); };
}

// ---------------------------------------------------------------- interstitial

void InterstitialAdController::LoadAd() {
  _adUnitId = _adUnitIdAndroid;
  DestroyAd();
  eng::log::info("Loading interstitial ad.");
  LocalAdNetwork* net = network();
  if (!net) return;
  eng::Handle<InterstitialAdController> self(this);
  const int load = ++loads_;
  // The answer is used only if the controller still exists and no newer LoadAd has raised loads_
  // in the meantime.
  net->Load(AdFormat::Interstitial, _adUnitId, [self, load](LocalAdPtr ad, const std::string* error) {
    InterstitialAdController* c = self.get();
    if (!c || load != c->loads_) return;
    // No retry is scheduled after an error; the next ShowAd finds no ad and requests one.
    if (error) {
      eng::log::error("Interstitial ad failed to load an ad with error : {}", *error);
      return;
    }
    if (!ad) {
      eng::log::error("Unexpected error: Interstitial load event fired with null ad and null error.");
      return;
    }
    eng::log::info("Interstitial ad loaded with response : {}", ad->GetResponseInfo());
    c->_interstitialAd = ad;
    post(Constant::INTER_LOADED);
    c->RegisterEventHandlers(*ad);
  });
}

void InterstitialAdController::ShowAd(std::string_view place, std::function<void()> action) {
  if (_interstitialAd && _interstitialAd->CanShowAd()) {
    // Place and action are stored before Show because the close and failure handlers read or clear
    // ActionComplete.
    _place = std::string(place);
    ActionComplete = std::move(action);
    eng::log::info("Showing interstitial ad.");
    _interstitialAd->Show();
  } else {
    // Replaces any request still on its way: loads_ goes up, so the earlier answer will be
    // ignored.
    LoadAd();
    eng::log::error("Interstitial ad is not ready yet.");
  }
}

void InterstitialAdController::DestroyAd() {
  if (!_interstitialAd) return;
  eng::log::info("Destroying interstitial ad.");
  _interstitialAd->Destroy();
  _interstitialAd.reset();
}

void InterstitialAdController::LogResponseInfo() {
  if (_interstitialAd) eng::log::info("{}", _interstitialAd->GetResponseInfo());
}

void InterstitialAdController::RegisterEventHandlers(LocalAd& ad) {
  eng::Handle<InterstitialAdController> self(this);
  ad.OnAdPaid = [](const AdValue& v) { eng::log::info("Interstitial ad paid {} {}.", v.valueMicros, v.currencyCode); };
  ad.OnAdImpressionRecorded = [] { eng::log::info("Interstitial ad recorded an impression."); };
  ad.OnAdClicked = [] {};
  ad.OnAdFullScreenContentOpened = [] {
    post(Constant::INTER_OPEN);
    eng::log::info("Interstitial ad full screen content opened.");
  };
  ad.OnAdFullScreenContentClosed = [self] {
    InterstitialAdController* c = self.get();
    if (!c) return;
    c->LoadAd();
    // The action is moved to a local and the member cleared before it runs. It may then call
    // ShowAd and store a new action without this handler wiping it afterwards. The explicit null
    // is needed because a moved-from std::function has an unspecified value.
    if (std::function<void()> done = std::move(c->ActionComplete)) {
      c->ActionComplete = nullptr;
      done();
    }
    post(Constant::INTER_CLOSED);
    eng::log::info("Interstitial ad full screen content closed.");
  };
  // An ad that could not be shown drops the action without running it and requests a replacement.
  // The manager is told even if this controller is already gone.
  ad.OnAdFullScreenContentFailed = [self](const std::string& error) {
    if (InterstitialAdController* c = self.get()) {
      c->ActionComplete = nullptr;
      c->LoadAd();
    }
    if (AdManager* m = AdManager::Instance()) m->CloseAdNotification();
    eng::log::error("Interstitial ad failed to open full screen content with error : {}", error);
  };
}

// ---------------------------------------------------------------- rewarded

void RewardedAdController::LoadAd() {
  if (_adUnitIdAndroid.empty()) {
    eng::log::error("Rewarded ad: no ad unit id is set; nothing is loaded");
    return;
  }
  // An index outside the list, negative ones included, becomes the last one: with three ids, both
  // 5 and -1 turn into 2. The empty list was ruled out above, so the result is a valid index.
  if (adUnitId < 0 || adUnitId >= static_cast<int>(_adUnitIdAndroid.size()))
    adUnitId = static_cast<int>(_adUnitIdAndroid.size()) - 1;
  _adUnitId = _adUnitIdAndroid[adUnitId];
  DestroyAd();
  eng::log::info("Loading rewarded ad.");
  LocalAdNetwork* net = network();
  if (!net) return;
  eng::Handle<RewardedAdController> self(this);
  const int load = ++loads_;
  net->Load(AdFormat::Rewarded, _adUnitId, [self, load](LocalAdPtr ad, const std::string* error) {
    RewardedAdController* c = self.get();
    if (!c || load != c->loads_) return;
    if (error) {
      eng::log::warning("Rewarded ad failed to load an ad with error : {}", *error);
      // The wording of the error decides which notice the player gets later: a text containing
      // "offline" selects the no-internet notice until a load succeeds or fails for another
      // reason.
      c->lastErrorOffline_ = error->find("offline") != std::string::npos;
      // The next id, one step per failure; the last one is tried again and
      // again, and the first never comes back.
      const int last = static_cast<int>(c->_adUnitIdAndroid.size()) - 1;
      // With three ids, repeated failures move the index 0, 1, 2 and then keep it at 2; with a
      // single id it stays at 0.
      c->adUnitId += 1;
      if (c->adUnitId >= last) c->adUnitId = last;
      // The retry waits reloadAtemp seconds, and the handle is checked again because the
      // controller can be destroyed during the wait.
      c->invoke([self] {
        if (RewardedAdController* again = self.get()) again->LoadAd();
      }, c->reloadAtemp);
      return;
    }
    if (!ad) {
      eng::log::error("Unexpected error: Rewarded load event fired with null ad and null error.");
      return;
    }
    c->lastErrorOffline_ = false;
    eng::log::info("Rewarded ad loaded with response : {}", ad->GetResponseInfo());
    c->_rewardedAd = ad;
    c->RegisterEventHandlers(*ad);
    post(Constant::REWARD_LOADED);
  });
}

void RewardedAdController::NoticeNotReady() const {
  AdManager::Notice(lastErrorOffline_ ? "notice_noInternet" : "notice_adsNotReady");
}

void RewardedAdController::ShowAd(std::function<void(bool)> success) {
  RewardedComplete = nullptr;  // a flag-mode close runs no completion
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
    NoticeNotReady();
    return;
  }
  // Stored only once the ad is known to be ready, so a refused call leaves no callback behind to
  // be paid by a later ad.
  flagSuccess_ = std::move(success);
  eng::Handle<RewardedAdController> self(this);
  _rewardedAd->Show([self] {
    RewardedAdController* c = self.get();
    if (!c) return;
    // Taking the callback out of the member makes it pay at most once per show. The reward has to
    // arrive before the closed event, since the close handler clears flagSuccess_.
    if (std::function<void(bool)> paid = std::move(c->flagSuccess_)) {
      c->flagSuccess_ = nullptr;
      paid(true);
    }
  });
}

void RewardedAdController::ShowRewardEvent(std::function<void()> success, std::string_view place) {
  _place = std::string(place);
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
    NoticeNotReady();
    return;
  }
  // The two modes exclude each other: this one clears the flag callback, just as ShowAd clears
  // RewardedComplete, so one ad cannot pay both.
  flagSuccess_ = nullptr;
  RewardedComplete = std::move(success);
  // Granted when the ad closes, whether or not it was watched to the end.
  _rewardedAd->Show();
}

void RewardedAdController::DestroyAd() {
  if (!_rewardedAd) return;
  _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void RewardedAdController::LogResponseInfo() {
  if (_rewardedAd) eng::log::info("{}", _rewardedAd->GetResponseInfo());
}

void RewardedAdController::RegisterEventHandlers(LocalAd& ad) {
  eng::Handle<RewardedAdController> self(this);
  ad.OnAdPaid = [](const AdValue&) {};
  ad.OnAdImpressionRecorded = [] {};
  ad.OnAdClicked = [] {};
  ad.OnAdFullScreenContentOpened = [] { post(Constant::REWARD_OPEN); };
  ad.OnAdFullScreenContentClosed = [self] {
    RewardedAdController* c = self.get();
    if (!c) return;
    // LoadAd would destroy the ad too, but it returns early when no unit ids are set; this call
    // drops the used ad in that case as well.
    c->DestroyAd();
    c->LoadAd();
    c->flagSuccess_ = nullptr;  // closed without the reward: nothing is paid
    post(Constant::REWARD_CLOSED);
    // Runs after the next load has been requested, and from a local copy, so a completion that
    // stores a new RewardedComplete keeps it.
    if (std::function<void()> done = std::move(c->RewardedComplete)) {
      c->RewardedComplete = nullptr;
      done();
    }
    if (AdManager* m = AdManager::Instance()) m->ResetIntersitialAffterReward();
  };
  // Both kinds of callback are dropped unpaid. REWARD_CLOSED is posted here as well as on a real
  // close, so the notice alone does not mean an ad was watched.
  ad.OnAdFullScreenContentFailed = [self](const std::string& error) {
    RewardedAdController* c = self.get();
    if (!c) return;
    c->DestroyAd();
    c->LoadAd();
    post(Constant::REWARD_CLOSED);
    c->RewardedComplete = nullptr;
    c->flagSuccess_ = nullptr;
    eng::log::error("Rewarded ad failed to open full screen content with error : {}", error);
    AdManager::Notice("notice_adsNotReady");
  };
}

// ---------------------------------------------------------------- adapter

void MobileAdsMediation::Initialize() {
  // Ad events come on the main thread: the local network raises them in its
  // frame update.
  if (enableGdpr) {
#ifdef VARDEL_DEV
    // The reset has to come before Ask, so that the question starts without a stored answer.
    if (consentDebug) {
      consent::Reset();
      eng::log::info("Ads: consent debug: the stored answer is forgotten");
    }
#endif
    eng::Handle<MobileAdsMediation> self(this);
    // The answer may come after the network has been started below; it is then passed on at that
    // moment, or dropped if the adapter or the network is gone.
    consent::Ask([self](consent::Answer answer) {
      if (!self.get()) return;
      if (LocalAdNetwork* net = LocalAdNetwork::Instance()) net->SetConsent(answer);
    });
  }
  // The network starts whatever the answer.
  InitSdk();
}

void MobileAdsMediation::InitSdk() {
  if (_isInitialized) return;
  LocalAdNetwork* net = network();
  if (!net) return;
  eng::Handle<MobileAdsMediation> self(this);
  net->Initialize([self](const std::vector<LocalAdNetwork::AdapterStatus>& statuses) {
    if (MobileAdsMediation* m = self.get()) m->OnInitialized(statuses);
  });
}

void MobileAdsMediation::OnInitialized(const std::vector<LocalAdNetwork::AdapterStatus>& statuses) {
  for (const auto& s : statuses) eng::log::info("Adapter {} is {}", s.name, s.state);
  for (const auto& s : statuses) {
    if (s.state == 0)
      eng::log::info("Adapter: {} not ready.", s.name);
    else
      eng::log::info("Adapter: {} is initialized.", s.name);
  }
  // Turns true only when the network has answered, not when it was asked to start.
  _isInitialized = true;
  AdManager* manager = AdManager::Instance();
  // ShouldShowAds holds back interstitial and app-open loads, and a missing manager has the same
  // effect. Rewarded ads are loaded either way.
  if (manager && manager->ShouldShowAds) {
    if (InterstitialAdController* c = interAds.get()) c->LoadAd();
    if (AppOpenAdController* c = appOpenAds.get()) c->LoadAd();
  }
  if (RewardedAdController* c = rewardedAds.get()) c->LoadAd();
}

// The flag is static and outlives this object. Left true, it would make the next adapter's InitSdk
// return at once, and its controllers would never get their first load from OnInitialized.
void MobileAdsMediation::onDestroy() {
  // Started once per run of the network; a new ads object starts it again.
  _isInitialized = false;
}

void MobileAdsMediation::ShowInterstitial(std::string_view place, std::function<void()> success) {
  // If the controller is gone, the success callback is discarded without being run.
  if (InterstitialAdController* c = interAds.get()) c->ShowAd(place, std::move(success));
}

void MobileAdsMediation::ShowAoa() {
  if (AppOpenAdController* c = appOpenAds.get()) c->ShowAd();
}

void MobileAdsMediation::ShowBanner() {
  if (BannerViewController* c = bannerAds.get()) c->ShowAd();
}

void MobileAdsMediation::HideBanner() {
  if (BannerViewController* c = bannerAds.get()) c->HideAd();
}

void MobileAdsMediation::ShowReward(std::function<void(bool)> success) {
  // Copied before the move on the next line; the other way round, rewardSuccess could receive an
  // emptied function.
  rewardSuccess = success;
  if (RewardedAdController* c = rewardedAds.get()) c->ShowAd(std::move(success));
}

void MobileAdsMediation::ShowRewardEvent(std::function<void()> success, std::string_view place) {
  if (RewardedAdController* c = rewardedAds.get()) c->ShowRewardEvent(std::move(success), place);
}

// Sets the flag to true, whatever the name suggests: the next return to the app then counts as
// coming back from an in-game ad and shows no app-open ad.
void MobileAdsMediation::ResetIngameAdsShowing() {
  if (AppOpenAdController* c = appOpenAds.get()) c->ingameAdsShowing = true;
}

void OnApplicationPause(bool paused) {
  // The platform layer may call this while no world exists; the change is then ignored and not
  // remembered.
  eng::World* w = eng::World::currentOrNull();
  if (!w) return;
  for (AppOpenAdController* c : w->findObjectsOfType<AppOpenAdController>()) c->OnApplicationPause(paused);
}

}  // namespace ads
