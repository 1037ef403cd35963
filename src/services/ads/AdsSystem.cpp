/*
 * Builds the ads object in code: one canvas object receives the adapters, their controllers and
 * the facade, which are then joined through handles. The work runs from the settings to the
 * network, from there to the controllers that copy its unit ids, then to the mobile adapter that
 * points at them, and last to AdManager, which is told which adapter to use. The object is then
 * kept across scene changes and the quest lists get their reward check.
 */
#include "services/ads/AdsSystem.h"

#include "data/QuestData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "services/AdManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/MobileAdsMediation.h"
#include "services/ads/SecondMediation.h"
#include "services/ads/TestAdOverlay.h"

namespace ads {

void CreateInstance() {
  eng::World& world = eng::world();
  // An existing manager ends the call before anything is built or the quest hook is set, so a
  // repeated call changes nothing.
  if (world.findObjectOfType<AdManager>(true)) return;
  const ServiceSettings& services = ServiceSettings::Instance();
  std::string choice = services.adNetwork;
  // The settings are const, so the correction is made on a copy: a name such as "other" is logged,
  // becomes "local" and takes the local branch below.
  if (choice != "local" && choice != "none") {
    eng::log::error("{}: \"adNetwork\" \"{}\" is not \"local\" or \"none\"; the local network is used",
                    ServiceSettings::kAssetName, choice);
    choice = "local";
  }

  eng::Canvas& canvas = eng::createCanvas(kObjectName, TestAdOverlay::kSortingOrder);
  eng::SceneObject& o = canvas.gameObject();

  // The second adapter is always there, as a scene would carry it.
  auto& secondBanner = o.addComponent<SecondBanner>();
  auto& secondOpen = o.addComponent<SecondOpen>();
  auto& secondInter = o.addComponent<SecondInterstitial>();
  auto& secondReward = o.addComponent<SecondReward>();
  auto& second = o.addComponent<SecondMediation>();
  second.bannerController = secondBanner;
  second.openController = secondOpen;
  second.interstitialController = secondInter;
  second.rewardController = secondReward;

  // Stays null for "none"; the wiring of the facade at the end depends on it.
  MobileAdsMediation* mobile = nullptr;
  if (choice == "local") {
    auto& net = o.addComponent<LocalAdNetwork>();
    // Has to come before the controllers are set up: they copy their unit ids and switches from
    // net.settings, and a later change there does not reach those copies.
    net.settings = LocalAdSettings::Current();
    auto& overlay = o.addComponent<TestAdOverlay>();
    overlay.Build();
    net.overlay = overlay;

    auto& open = o.addComponent<AppOpenAdController>();
    open._adUnitIdAndroid = net.settings.appOpenUnitId;
    auto& banner = o.addComponent<BannerViewController>();
    banner._adUnitIdAndroid = net.settings.bannerUnitId;
    banner.adaptive_banner = net.settings.adaptiveBanner;
    auto& inter = o.addComponent<InterstitialAdController>();
    inter._adUnitIdAndroid = net.settings.interstitialUnitId;
    auto& rewarded = o.addComponent<RewardedAdController>();
    rewarded._adUnitIdAndroid = net.settings.rewardedUnitIds;

    mobile = &o.addComponent<MobileAdsMediation>();
    mobile->appOpenAds = open;
    mobile->bannerAds = banner;
    mobile->interAds = inter;
    mobile->rewardedAds = rewarded;
    mobile->consentDebug = net.settings.consentDebug;
  }

  AdManager& manager = o.addComponent<AdManager>();
  manager.secondMediation = second;
  if (mobile) {
    manager.mobileAdsMediation = *mobile;
    manager.adNetwork = AdNetwork::MOBILE_ADS;
    // The same adapter as mobileAdsMediation, held through its base type.
    manager.AdController = eng::Handle<AdMediation>(mobile);
  } else {
    // No network: the facade forwards to nothing.
    manager.adNetwork = AdNetwork::THIRD;
    eng::log::info("Ads: no ad network (\"adNetwork\": \"none\")");
  }
  world.dontDestroyOnLoad(o);
  // Quest lists ask whether an ad could pay a second claim without telling
  // the player anything; the claim button itself asks the facade aloud.
  QuestData::hooks().rewardReady = [] {
    // Looked up on each call instead of captured, so the hook answers false when there is no
    // manager.
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsRewardReadyQuiet();
  };
}

}  // namespace ads
