/*
 * Drives an AdManager component in a small world against a recording adapter and checks which
 * requests reach the adapter, which are answered on the spot and which notices the player gets.
 * The fixture puts adapter and manager on one object, forces the reachability and collects the
 * notices through a static hook. Pacing tests call SetConfig first, because the interstitial timer
 * stands still until then, and move time on in frames of 0.1 s. The stage frontier is static game
 * data and not part of the world, so tests that depend on it set it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "data/GameDatas.h"
#include "engine/core/World.h"
#include "foundation/SavePrefs.h"
#include "services/AdManager.h"

namespace {

// The shipped English texts of the two notices.
const std::string kNotReady = "The video is not ready yet. Please try again later.";
// Notices are compared as whole strings, so a change of wording in the game has to be made here
// too.
const std::string kNoInternet = "No internet connection. Please try again.";

// An adapter that records the requests it gets.
struct FakeNetwork : AdMediation {
  int rewards = 0, rewardEvents = 0, interstitials = 0, banners = 0, bannerHides = 0, appOpens = 0, resets = 0;
  int initializes = 0;
  // The manager's switches as they stand inside Initialize. SetConfig runs straight through, so
  // the order of its steps can only be seen from within this call.
  bool adsOnAtInitialize = false, interstitialsOnAtInitialize = false;
  std::vector<std::string> places;
  std::function<void()> lastInterstitialDone;
  void Initialize() override {
    ++initializes;
    // The manager is reached through Instance() and used without a null check, so it must be
    // registered before SetConfig starts the adapter.
    AdManager* m = AdManager::Instance();
    adsOnAtInitialize = m->ShouldShowAds;
    interstitialsOnAtInitialize = m->InterstitialEnabled;
  }
  void ShowReward(std::function<void(bool)> success) override {
    ++rewards;
    // After counting, the base class still handles the request, so the callback gets whatever the
    // plain adapter does with it.
    AdMediation::ShowReward(std::move(success));
  }
  // Drops the completion after counting. A completion that runs in a test was therefore run by the
  // manager itself.
  void ShowRewardEvent(std::function<void()>, std::string_view) override { ++rewardEvents; }
  void ShowInterstitial(std::string_view place, std::function<void()> done) override {
    ++interstitials;
    // The view is copied into a string because the characters behind it need not outlive the call.
    places.emplace_back(place);
    // Kept without being run: this adapter never reports by itself that an interstitial has ended.
    lastInterstitialDone = std::move(done);
  }
  void ShowAoa() override { ++appOpens; }
  void ShowBanner() override { ++banners; }
  void HideBanner() override { ++bannerHides; }
  void ResetIngameAdsShowing() override { ++resets; }
};

class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    eng::log::setConsoleEnabled(false);
    // The hook is static and captures this fixture, so it is valid only until the destructor
    // clears it.
    AdManager::pushNotice = [this](const std::string& text) { notices.push_back(text); };
    // Rewarded requests are refused with a notice when offline, so a connection is forced and the
    // real state of the machine does not matter.
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    auto& o = world.createObject("Ads");
    network = &o.addComponent<FakeNetwork>();
    ads = &o.addComponent<AdManager>();
    ads->AdController = network;
  }
  // Undoes the static settings of the constructor. Left in place, the notice hook would write into
  // a destroyed vector when a later test pushes a notice.
  ~AdManagerTest() override {
    eng::app::forceReachability(-1);
    AdManager::pushNotice = nullptr;
    eng::log::setConsoleEnabled(true);
  }
  // Remote settings with interstitials, app-open ads, rewarded ads and the
  // banner on, at the default pacing (45 s, first offset 15 s).
  void configure(int levelShow = 0) {
    // The four false values are the click switches for continue, replay after a win, retry after a
    // loss and home; the last argument is the stage threshold.
    ads->SetConfig(true, 45, 15, true, true, true, true, false, false, false, false, levelShow);
  }
  // Frames of 0.1 s of real time.
  void seconds(double s) {
    // Adding 0.5 before the cast rounds to the nearest frame count: 44.8 s gives 448.5, cut to 448
    // frames. Without it a product a hair under the whole number would lose a frame.
    for (int i = 0, n = static_cast<int>(s * 10 + 0.5); i < n; ++i) world.step(0.1);
  }
  void request() { ads->ShowInterstitialDefault("home", [] {}); }

  // Owns the object with both components; the raw pointers below are valid only as long as that
  // object lives.
  eng::World world;
  FakeNetwork* network = nullptr;
  AdManager* ads = nullptr;
  std::vector<std::string> notices;
};

TEST_F(AdManagerTest, BeforeRemoteSettingsRewardsWithAFlagGoToTheAdapter) {
  EXPECT_EQ(AdManager::Instance(), ads);
  EXPECT_TRUE(ads->IsRewardReady());
  ads->ShowReward([](bool) {}, "gem_shop_video");
  EXPECT_EQ(network->rewards, 1);
  // Rewarded completions are off until the remote settings switch them on:
  // the reward is granted at once, with the not-ready notice.
  int granted = 0;
  ads->ShowRewardEvent([&] { ++granted; }, "play_battle_x3");
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(network->rewardEvents, 0);
  // Exactly one notice in all, so neither the readiness check nor the request passed to the
  // adapter pushed one.
  EXPECT_EQ(notices, std::vector<std::string>{kNotReady});
  ads->RewardEnabled = true;
  ads->ShowRewardEvent([&] { ++granted; }, "quest_claim_ads");
  EXPECT_EQ(network->rewardEvents, 1);
}

TEST_F(AdManagerTest, OfflineRequestsShowTheNoticeAndNeverCallBack) {
  eng::app::forceReachability(static_cast<int>(eng::Reachability::NotReachable));
  int calls = 0;
  EXPECT_FALSE(ads->IsRewardReady());
  ads->ShowReward([&](bool) { ++calls; }, "gem_shop_video");
  ads->ShowRewardEvent([&] { ++calls; }, "quest_claim_ads");
  // Offline, even the flag callback stays silent instead of getting false, so a caller must not
  // wait for an answer.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(network->rewards + network->rewardEvents, 0);
  // One notice for each of the three calls: the readiness query is not silent when offline.
  EXPECT_EQ(notices, std::vector<std::string>(3, kNoInternet));
}

TEST_F(AdManagerTest, AdsSwitchedOffRefuseTheFlagAndGrantTheCompletion) {
  ads->ShouldShowAds = false;
  std::vector<bool> results;
  ads->ShowReward([&](bool ok) { results.push_back(ok); }, "gem_shop_video");
  // Unlike the offline case, switched off ads do answer the flag callback, with false and before
  // ShowReward returns.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(ads->IsRewardReady());
  // ShowReward and IsRewardReady together push a single notice here.
  EXPECT_EQ(notices, std::vector<std::string>{kNotReady});
}

TEST_F(AdManagerTest, BeforeRemoteSettingsInterstitialsBannerAndAppOpenAreOffAndTheTimerStands) {
  // A frontier well above the thresholds used here, so the stage cannot be the reason for the
  // refusals below.
  GameDatas::StageCurrent(10);
  // 100 s would be past the first limit of 45 + 15 = 60 s if the timer ran.
  seconds(100);
  EXPECT_EQ(ads->deltaInterstitial, 0) << "the timer runs only once the remote settings are in";
  request();
  ads->ShowBanner();
  ads->ShowAOA();
  EXPECT_FALSE(ads->CanShowInterstitial());
  EXPECT_FALSE(ads->CanShowAOA());
  EXPECT_EQ(network->interstitials + network->banners + network->appOpens, 0);
  // The master switch starts on while the formats start off, so it is the format switches that
  // hold the requests back.
  EXPECT_TRUE(ads->ShouldShowAds);
  EXPECT_EQ(ads->InterstitialInterval, 45);
  EXPECT_EQ(ads->InterstitialShowFirstOffset, 15);
  EXPECT_EQ(ads->LevelShowAds, 0);
  EXPECT_FALSE(ads->Isset);
}

TEST_F(AdManagerTest, SetConfigStartsTheNetworkWithTheMasterSwitchSetAndTheFormatsStillOff) {
  ads->adNetwork = AdNetwork::THIRD;  // keeps the adapter in use
  // The values differ from the defaults (30, 5 and 4 against 45, 15 and 0, master switch off
  // instead of on), so each check below shows that an argument was really taken over.
  ads->SetConfig(false, 30, 5, true, true, true, true, true, false, true, false, 4);
  EXPECT_EQ(network->initializes, 1);
  // The master switch is on by default, so false here proves it was written before Initialize was
  // called.
  EXPECT_FALSE(network->adsOnAtInitialize);
  // Interstitials are switched on by this same SetConfig, so false here proves the formats follow
  // only after Initialize.
  EXPECT_FALSE(network->interstitialsOnAtInitialize);
  EXPECT_EQ(ads->AdController.get(), network);
  EXPECT_FALSE(ads->ShouldShowAds);
  EXPECT_EQ(ads->InterstitialInterval, 30);
  EXPECT_EQ(ads->InterstitialShowFirstOffset, 5);
  EXPECT_EQ(ads->LevelShowAds, 4);
  EXPECT_TRUE(ads->InterstitialEnabled && ads->AOAEnabled && ads->RewardEnabled && ads->BannerlEnabled);
  EXPECT_TRUE(ads->ShowIntersitialClickContinue);
  EXPECT_FALSE(ads->ShowIntersitialClickRePlayWin);
  EXPECT_TRUE(ads->ShowIntersitialClickReTryLose);
  EXPECT_FALSE(ads->ShowIntersitialClickHome);
  EXPECT_TRUE(ads->Isset);
}

TEST_F(AdManagerTest, NegativeRemoteIntervalsAreTakenAsZero) {
  ads->adNetwork = AdNetwork::THIRD;
  // Each value is clamped on its own: -30 and -5 both become 0.
  ads->SetConfig(true, -30, -5, true, false, false, false, false, false, false, false, 0);
  EXPECT_EQ(ads->InterstitialInterval, 0);
  EXPECT_EQ(ads->InterstitialShowFirstOffset, 0);
}

TEST_F(AdManagerTest, TheFirstInterstitialNeedsIntervalAndOffsetThenEachOneTheInterval) {
  ads->adNetwork = AdNetwork::THIRD;
  configure();
  // 59 s and 61 s keep a full second from the 60 s limit, so rounding in the summed 0.1 s frames
  // cannot decide the result.
  seconds(59);
  request();
  EXPECT_EQ(network->interstitials, 0) << "59 s is not past 45 + 15";
  EXPECT_EQ(ads->_placeInter, "home") << "the placement is kept even when refused";
  // The refused request left the timer alone, so 59 + 2 = 61 s counts from the start.
  seconds(2);
  request();
  EXPECT_EQ(network->interstitials, 1) << "61 s";
  EXPECT_EQ(network->places, std::vector<std::string>{"home"});
  // Showing one restarts the timer and uses the offset up, so the next limit is 45 + 0 s. Below,
  // 44.8 s is refused and 45.2 s passes.
  EXPECT_EQ(ads->deltaInterstitial, 0);
  EXPECT_EQ(ads->InterstitialShowFirstOffset, 0);
  EXPECT_EQ(network->resets, 1) << "the next return from the background shows no app-open ad";
  seconds(44.8);
  request();
  EXPECT_EQ(network->interstitials, 1) << "the next one needs more than 45 s";
  seconds(0.4);
  request();
  EXPECT_EQ(network->interstitials, 2);
}

TEST_F(AdManagerTest, TheTimerRunsOnRealTimeWhileABattleIsPaused) {
  ads->adNetwork = AdNetwork::THIRD;
  configure();
  world.setTimeScale(0);
  seconds(61);
  // 610 frames of 0.1 s are summed in floating point, hence the tolerance.
  EXPECT_NEAR(ads->deltaInterstitial, 61, 0.01);
  request();
  EXPECT_EQ(network->interstitials, 1);
}

TEST_F(AdManagerTest, AfterARewardedAdTheNextInterstitialMayCome15SecondsLater) {
  ads->adNetwork = AdNetwork::THIRD;
  configure();
  seconds(61);
  request();  // uses the first offset up
  ASSERT_EQ(network->interstitials, 1);
  ads->ResetIntersitialAffterReward();
  // 30 leaves 15 s of the 45 s interval: 14 s later the timer is at 44 and refuses, 2 s after that
  // it is at 46 and lets the request through. With the first offset still in place the limit would
  // be 60.
  EXPECT_EQ(ads->deltaInterstitial, 30);
  seconds(14);
  request();
  EXPECT_EQ(network->interstitials, 1) << "14 s after the rewarded ad";
  seconds(2);
  request();
  EXPECT_EQ(network->interstitials, 2) << "16 s after the rewarded ad";
}

TEST_F(AdManagerTest, ARefusedInterstitialDropsItsCompletionAndSwitchedOffOnesKeepNoPlacement) {
  ads->adNetwork = AdNetwork::THIRD;
  ads->SetConfig(true, 45, 15, false, true, true, true, false, false, false, false, 0);
  // Long past the 60 s limit, so only the interstitial switch, the first false above, can refuse
  // the request.
  seconds(100);
  ads->ShowInterstitialDefault("off", [] { FAIL() << "a refused request calls nothing back"; });
  EXPECT_EQ(network->interstitials, 0);
  // A request refused by the pacing keeps its placement; one refused by the switch does not.
  EXPECT_TRUE(ads->_placeInter.empty());
}

TEST_F(AdManagerTest, TheBannerComesFromTheSecondUnlockedStageAndGoesWithAllAds) {
  ads->adNetwork = AdNetwork::THIRD;
  configure();
  // The stage threshold is 0 here, so the refusal at stage 1 is a rule of the banner itself. The
  // frontier can only be raised through this setter, so the lower stage has to come first.
  GameDatas::StageCurrent(1);
  ads->ShowBanner();
  EXPECT_EQ(network->banners, 0) << "below the second unlocked stage";
  GameDatas::StageCurrent(2);
  ads->ShowBanner();
  EXPECT_EQ(network->banners, 1);
  ads->DisableAllAds();
  EXPECT_FALSE(ads->ShouldShowAds);
  EXPECT_EQ(network->bannerHides, 1);
  ads->ShowBanner();
  ads->ShowAOA();
  EXPECT_EQ(network->banners, 1);
  EXPECT_EQ(network->appOpens, 0);
}

TEST_F(AdManagerTest, TheStageThresholdHoldsForAppOpenAdsAndCanShowInterstitialOnly) {
  ads->adNetwork = AdNetwork::THIRD;
  configure(3);
  // Past the 45 s interval but short of the 60 s a first paced request needs: CanShowInterstitial
  // leaves the first offset out.
  seconds(50);
  GameDatas::StageCurrent(2);
  EXPECT_FALSE(ads->CanShowAOA());
  EXPECT_FALSE(ads->CanShowInterstitial());
  // The threshold is inclusive: stage 3 is enough for a threshold of 3.
  GameDatas::StageCurrent(3);
  EXPECT_TRUE(ads->CanShowAOA());
  EXPECT_TRUE(ads->CanShowInterstitial()) << "50 s is past the 45 s interval";
  SavePrefs::SetInt("StageCurrent", 1);  // the frontier as it stands (the setter only raises it)
  ASSERT_EQ(GameDatas::StageCurrent(), 1);
  // 50 + 11 = 61 s, past the 60 s of the first request, so only the stage could still refuse it.
  seconds(11);
  request();
  EXPECT_EQ(network->interstitials, 1) << "the paced request ignores the stage threshold";
}

TEST_F(AdManagerTest, TheDelayedInterstitialWaitsRealTimeSoItComesWhileFrozen) {
  ads->adNetwork = AdNetwork::THIRD;
  configure();
  seconds(61);
  // Sets the timer back to 0 and leaves "home" as the kept placement, which the delayed request
  // below reuses.
  request();
  ASSERT_EQ(network->interstitials, 1);
  world.setTimeScale(0);
  ads->ShowADNotificationDelay([] {});
  EXPECT_EQ(network->interstitials, 1);
  // Two frames are enough although the timer was just restarted, so the delayed interstitial does
  // not wait for the 45 s interval.
  seconds(0.2);
  EXPECT_EQ(network->interstitials, 2);
  EXPECT_EQ(network->places.back(), "home");
}

TEST_F(AdManagerTest, SetConfigPicksTheAdapterOfItsNetwork) {
  // An adapter that is in the world but assigned to no slot: SetConfig must not pick it up by
  // itself.
  auto& other = world.createObject("Other").addComponent<FakeNetwork>();
  ads->adNetwork = AdNetwork::SECOND;
  configure();
  EXPECT_EQ(ads->AdController.get(), nullptr) << "no second adapter is set";
  // The SECOND network left the slot empty, so the adapter has to be put back before THIRD can
  // keep it.
  ads->AdController = network;
  ads->adNetwork = AdNetwork::THIRD;
  configure();
  EXPECT_EQ(ads->AdController.get(), network);
  (void)other;
}

}  // namespace
