// The ads object as the game makes it (facade, mobile ads adapter, its four
// controllers, the local network and its test-ad overlay), driven through
// the facade with every network outcome scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/EventData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/SavePrefs.h"
#include "services/AdManager.h"
#include "services/Consent.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/MobileAdsMediation.h"
#include "services/ads/SecondMediation.h"
#include "services/ads/TestAdOverlay.h"

namespace {

using ads::AdFormat;
using ads::AdOutcome;

// The exact texts shown to the player. Tests compare whole notices, so a changed wording in the
// service has to be changed here as well.
const std::string kNotReady = "The video is not ready yet. Please try again later.";
const std::string kNoInternet = "No internet connection. Please try again.";
// The names of the posted events that the fixture listens to; each one that arrives is added to a
// list in order.
const std::vector<std::string> kNoticeNames{"AOA_LOADED", "INTER_LOADED", "INTER_OPEN", "INTER_CLOSED",
                                            "REWARD_LOADED", "REWARD_OPEN", "REWARD_CLOSED"};

// The delays here set the waits used in the tests: a load answers after 1 s, an ad can be closed
// after 5 s, and an ad scripted to close early does so after 1 s. Three rewarded ids are needed to
// watch the change from one to the next.
constexpr const char* kSettings = R"({"adNetwork": "local", "adsSettings": {
  "appOpenUnitId": "open-1", "bannerUnitId": "banner-1", "interstitialUnitId": "inter-1",
  "rewardedUnitIds": ["reward-1", "reward-2", "reward-3"],
  "loadDelaySeconds": 1, "countdownSeconds": 5, "closedEarlySeconds": 1}})";

// Holds the ads object with its network, and records the player's notices and the posted events. A
// test scripts an outcome for a format, calls configure() to start the network and the first
// loads, and then acts through the manager.
class AdsObjectTest : public ::testing::Test {
 protected:
  // Listeners and hooks are set first and the world is built last. They belong to the fixture and
  // stay when a test builds a second world.
  AdsObjectTest() {
    eng::log::setConsoleEnabled(false);
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    AdManager::pushNotice = [this](const std::string& text) { notices.push_back(text); };
    // Each key joins the fixture's address with the hash of the event name, so one fixture can
    // hold several listeners and the destructor can form the same keys again to remove them.
    for (const std::string& name : kNoticeNames)
      EventDispatcher::AddListener<EventData>(name, eng::CallbackKey::tag(this, std::hash<std::string>{}(name)),
                                              [this, name](const EventData&) { posted.push_back(name); });
    build(kSettings);
  }
  // A fresh world with the ads object made by the start hook under these
  // service settings; the player has refused personalised ads.
  void build(const char* settings) {
    // The old world has to be gone before the next is made. Assignment alone would construct the
    // new one while the old one still existed.
    world.reset();
    world = std::make_unique<eng::World>();
    // Must come before the ads object is made, which picks its network and unit ids from these
    // settings.
    ServiceSettings::SetInstance(ServiceSettings::FromJson(nlohmann::ordered_json::parse(settings), "test"));
    consent::Store(consent::Answer::Refused);
    // High enough that the stage limit for app-open ads does not stand in the way; the test of
    // that limit lowers it itself.
    GameDatas::StageCurrent(5);
    ads::CreateInstance();
    manager = AdManager::Instance();
    net = ads::LocalAdNetwork::Instance();
    // The manager can hold no mobile ads adapter, as with the network "none", and then this is
    // null; so is the network pointer. Tests with such settings must not use either.
    mobile = manager ? manager->mobileAdsMediation.get() : nullptr;
    // Whatever was recorded before or during the building is dropped, so tests count only what
    // they cause.
    posted.clear();
    notices.clear();
  }
  // The world goes first, while the listeners, settings and hooks that its objects may still use
  // are in place. The hooks that point into this fixture are then removed before its members go.
  ~AdsObjectTest() override {
    world.reset();
    for (const std::string& name : kNoticeNames)
      EventDispatcher::RemoveListener<EventData>(name, eng::CallbackKey::tag(this, std::hash<std::string>{}(name)));
    ServiceSettings::SetInstance(nullptr);
    AdManager::pushNotice = nullptr;
    eng::app::forceReachability(-1);
    eng::log::setConsoleEnabled(true);
  }

  // The remote settings with every format on at the default pacing; then the
  // first loads come in.
  void configure() {
    manager->SetConfig(true, 45, 15, true, true, true, true, false, false, false, false, 0);
    // The load delay is 1 s, so the first requests have been answered, with an ad or with a
    // failure, when this returns. Outcomes for those loads must be scripted before the call.
    seconds(1.5);
  }
  void seconds(double s) {
    for (int i = 0, n = static_cast<int>(std::lround(s * 10)); i < n; ++i) world->step(0.1);
  }
  // Copies the requests of one format in the order they were made, so a test can compare their
  // number, unit ids and times.
  std::vector<ads::LocalAdNetwork::Request> requestsOf(AdFormat format) const {
    std::vector<ads::LocalAdNetwork::Request> out;
    for (const auto& r : net->requests())
      if (r.format == format) out.push_back(r);
    return out;
  }
  int count(const std::string& name) const { return static_cast<int>(std::count(posted.begin(), posted.end(), name)); }
  ads::TestAdOverlay& overlay() const { return *net->overlay.get(); }
  ads::AppOpenAdController& appOpen() const { return *mobile->appOpenAds.get(); }

  // Held by pointer, unlike a plain member, so that build() can replace it in the middle of a
  // test. The three pointers below lead into the current world and are set again by each build().
  std::unique_ptr<eng::World> world;
  AdManager* manager = nullptr;
  ads::LocalAdNetwork* net = nullptr;
  ads::MobileAdsMediation* mobile = nullptr;
  std::vector<std::string> notices;
  std::vector<std::string> posted;
};

TEST_F(AdsObjectTest, TheLocalSettingsMakeTheMobileAdsAdapterOverTheLocalNetwork) {
  ASSERT_TRUE(manager && net && mobile);
  EXPECT_EQ(manager->adNetwork, AdNetwork::MOBILE_ADS);
  EXPECT_EQ(manager->AdController.get(), mobile);
  EXPECT_TRUE(manager->secondMediation.get());
  EXPECT_EQ(appOpen()._adUnitIdAndroid, "open-1");
  EXPECT_EQ(mobile->rewardedAds->_adUnitIdAndroid, (std::vector<std::string>{"reward-1", "reward-2", "reward-3"}));
  EXPECT_FALSE(net->started()) << "the network starts with the remote settings";
  // A second start hook run makes no second ads object.
  ads::CreateInstance();
  EXPECT_EQ(world->findObjectsOfType<AdManager>(true).size(), 1u);
}

TEST_F(AdsObjectTest, TheNetworkStartsWhateverTheConsentAnswerAndIsToldIt) {
  configure();
  EXPECT_TRUE(net->started());
  EXPECT_EQ(net->consentAnswer(), consent::Answer::Refused);
  EXPECT_TRUE(ads::MobileAdsMediation::_isInitialized);
  // Ads on: interstitial, app-open and rewarded ads are loaded; the banner waits to be shown.
  EXPECT_EQ(requestsOf(AdFormat::Interstitial).size(), 1u);
  EXPECT_EQ(requestsOf(AdFormat::AppOpen).size(), 1u);
  EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 1u);
  EXPECT_EQ(requestsOf(AdFormat::Banner).size(), 0u);
  // Three events in all, to go with the one request of each format above.
  EXPECT_EQ(count("INTER_LOADED") + count("AOA_LOADED") + count("REWARD_LOADED"), 3);
  // A second SetConfig asks again but does not restart the network.
  manager->SetConfig(true, 45, 15, true, true, true, true, false, false, false, false, 0);
  seconds(1.5);
  // The ad from the first call is still waiting, so it is kept and not requested a second time.
  EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 1u);
}

TEST_F(AdsObjectTest, WithAdsOffOnlyTheRewardedAdIsLoaded) {
  // The first argument turns ads off as a whole. The switches for interstitial and app-open ads
  // are still on, so this shows that the general one wins over them.
  manager->SetConfig(false, 45, 15, true, true, true, true, false, false, false, false, 0);
  seconds(1.5);
  EXPECT_EQ(requestsOf(AdFormat::Interstitial).size() + requestsOf(AdFormat::AppOpen).size(), 0u);
  EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 1u);
}

TEST_F(AdsObjectTest, BeforeTheRemoteSettingsAFlagRewardGoesToTheAdapterWhichHasNoAdYet) {
  bool called = false;
  // SetConfig has not been called, so no ad has been requested. The callback must not run at all,
  // not even with false; the player gets a notice.
  manager->ShowReward([&](bool) { called = true; }, "gem_shop_video");
  EXPECT_FALSE(called) << "no ad was watched: nothing is paid";
  EXPECT_EQ(notices, std::vector<std::string>{kNotReady});
}

TEST_F(AdsObjectTest, ThreeFailingRewardedIdsAreTriedInTurnThenTheLastEveryTenSeconds) {
  // Set before configure(), so the very first load fails too and the sequence starts at the first
  // id.
  net->SetOutcome(AdFormat::Rewarded, AdOutcome::NoFill);
  configure();
  // Requests fall at about 0, 11, 22, 33 and 44 s, so the 51.5 s that have passed by now hold the
  // five that are compared below.
  seconds(50);
  const auto tries = requestsOf(AdFormat::Rewarded);
  ASSERT_GE(tries.size(), 5u);
  const std::vector<std::string> ids{"reward-1", "reward-2", "reward-3", "reward-3", "reward-3"};
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(tries[i].unitId, ids[i]) << "try " << i;
  // Each retry comes 10 s of game time after the failure, which comes a
  // load delay (1 s) after its request.
  for (size_t i = 1; i < tries.size(); ++i)
    EXPECT_NEAR(tries[i].realTime - tries[i - 1].realTime, 11, 0.25) << "try " << i;
  // This is an index into the list of ids; 2 is the third and last one, where it stops rising.
  EXPECT_EQ(mobile->rewardedAds->adUnitId, 2);
  // Once one loads the index stays on the last id.
  net->SetOutcome(AdFormat::Rewarded, AdOutcome::Filled);
  // The tries are 11 s apart, so 12 s are sure to contain the next request. It is made at about 55
  // s, answered at 56 s, and the wait ends at 63.5 s.
  seconds(12);
  EXPECT_EQ(count("REWARD_LOADED"), 1);
  EXPECT_EQ(mobile->rewardedAds->adUnitId, 2);
  EXPECT_EQ(mobile->rewardedAds->_adUnitId, "reward-3");
}

TEST_F(AdsObjectTest, TheRewardedRetryWaitsOnGameTime) {
  net->SetOutcome(AdFormat::Rewarded, AdOutcome::NoFill);
  configure();
  // The first load has already failed by now, after 1 s, so the wait for the retry is what gets
  // frozen.
  world->setTimeScale(0);
  seconds(30);
  EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 1u);
  world->setTimeScale(1);
  // About half a second of the 10 s wait had passed before the freeze, so the retry is due after
  // some 9.5 s. A third request cannot come yet, because the second must first fail and then wait
  // in turn.
  seconds(10.5);
  EXPECT_EQ(requestsOf(AdFormat::Rewarded).size(), 2u);
}

TEST_F(AdsObjectTest, ACompletionAdClosedEarlyPaysOnceAndAFollowingFlagAdClosedEarlyPaysNothing) {
  net->SetOutcome(AdFormat::Rewarded, AdOutcome::ClosedEarly);
  configure();
  int completions = 0;
  manager->ShowRewardEvent([&] { ++completions; }, "play_battle_x3");
  ASSERT_TRUE(net->showing());
  EXPECT_TRUE(overlay().isOpen());
  EXPECT_EQ(count("REWARD_OPEN"), 1);
  // Past the early close at 1 s but well before the countdown's end at 5 s, so the ad was not
  // watched to the end.
  seconds(1.2);
  EXPECT_FALSE(net->showing());
  EXPECT_EQ(completions, 1) << "the completion runs when the ad closes, watched or not";
  EXPECT_EQ(count("REWARD_CLOSED"), 1);
  EXPECT_EQ(mobile->rewardedAds->_place, "play_battle_x3");
  seconds(2);  // the next ad loads (it will close early)
  std::vector<bool> flags;
  manager->ShowReward([&](bool ok) { flags.push_back(ok); }, "gem_shop_video");
  ASSERT_TRUE(net->showing());
  seconds(2);
  // The callback of the first ad must have been dropped when it ran; if it were kept, this second
  // close would run it again.
  EXPECT_EQ(completions, 1) << "a flag-mode close runs no completion";
  EXPECT_TRUE(flags.empty()) << "closed early: no reward";
  EXPECT_EQ(count("REWARD_CLOSED"), 2);
  // Closing early is the player's choice and not a failure, so no message is shown.
  EXPECT_TRUE(notices.empty());
}

TEST_F(AdsObjectTest, AFlagAdWatchedToTheEndPaysOnceAfterTheCountdown) {
  configure();
  std::vector<bool> flags;
  manager->ShowReward([&](bool ok) { flags.push_back(ok); }, "gem_shop_video");
  ASSERT_TRUE(net->showing());
  // The countdown is 5 s: at 4.5 s nothing may be paid, and at 5.5 s the ad has closed by itself
  // and paid.
  seconds(4.5);
  EXPECT_TRUE(flags.empty()) << "still counting down";
  EXPECT_GT(net->countdownLeft(), 0);
  seconds(1);
  EXPECT_EQ(flags, std::vector<bool>{true});
  EXPECT_FALSE(overlay().isOpen());
  // The extra time would bring out a second payment from a later event.
  seconds(10);
  EXPECT_EQ(flags.size(), 1u);
}

// A real failure never pays in flag mode and never runs a completion, and
// the player hears what happened.
TEST_F(AdsObjectTest, RealFailuresPayNothingAndTellThePlayerWhatHappened) {
  // An outcome with the notice it must give and the number of close events for each show. Only an
  // ad that was loaded and then failed to show posts one.
  struct Case {
    AdOutcome outcome;
    std::string notice;
    int closedNotices;
  };
  for (const Case& c : {Case{AdOutcome::NoFill, kNotReady, 0}, Case{AdOutcome::Offline, kNoInternet, 0},
                        Case{AdOutcome::FailedToShow, kNotReady, 1}}) {
    SCOPED_TRACE(std::string(ads::OutcomeName(c.outcome)));
    // Each outcome gets a fresh world, so that a loaded ad or a notice from the previous round
    // cannot count in this one. The outcome has to be set after it, because the network is a new
    // object.
    build(kSettings);
    net->SetOutcome(AdFormat::Rewarded, c.outcome);
    configure();
    posted.clear();
    int paid = 0;
    manager->ShowReward([&](bool) { ++paid; }, "gem_shop_video");
    seconds(1.5);  // a failed show reloads
    manager->ShowRewardEvent([&] { ++paid; }, "quest_claim_ads");
    // Longer than a whole countdown, so an ad that did open by mistake would have had time to
    // close and pay.
    seconds(7);
    EXPECT_EQ(paid, 0);
    // One notice for each of the two calls, the flag form and the completion form.
    EXPECT_EQ(notices, std::vector<std::string>(2, c.notice));
    EXPECT_EQ(count("REWARD_CLOSED"), 2 * c.closedNotices);
    EXPECT_FALSE(net->showing());
  }
}

TEST_F(AdsObjectTest, RewardedAdsSwitchedOffRemotelyGrantAtOnceWithTheNotice) {
  // The sixth argument, the rewarded switch, is off while ads in general are on.
  manager->SetConfig(true, 45, 15, true, true, false, true, false, false, false, false, 0);
  seconds(1.5);
  int granted = 0;
  manager->ShowRewardEvent([&] { ++granted; }, "quest_claim_ads");
  // No frame has passed since the call, so the grant is made inside it. This differs from a
  // missing ad, where the completion does not run.
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(net->showing());
  EXPECT_EQ(notices, std::vector<std::string>{kNotReady});
}

TEST_F(AdsObjectTest, AnInterstitialShowsTheTestAdAndRunsItsCompletionWhenClosed) {
  configure();
  // Passes the interval of 45 s and the first offset of 15 s together, so pacing does not hold
  // back the first interstitial.
  seconds(60);
  int done = 0;
  manager->ShowInterstitialDefault("home", [&] { ++done; });
  ASSERT_TRUE(net->showing());
  EXPECT_EQ(net->showing()->format(), AdFormat::Interstitial);
  EXPECT_EQ(count("INTER_OPEN"), 1);
  world->setTimeScale(0);  // the countdown runs on real time
  // The countdown takes 5 s and the ad then closes by itself.
  seconds(5.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(count("INTER_CLOSED"), 1);
  seconds(1.2);
  // Game time is still frozen here, so the load delay of 1 s counts in real time too, unlike the
  // wait before a rewarded retry. The first of the two events came from configure().
  EXPECT_EQ(count("INTER_LOADED"), 2) << "the next one is loaded after the close";
}

TEST_F(AdsObjectTest, AnInterstitialWithoutAnAdLoadsOneAndDropsItsCompletion) {
  net->SetOutcome(AdFormat::Interstitial, AdOutcome::NoFill);
  configure();
  seconds(60);
  manager->ShowInterstitialDefault("home", [] { FAIL() << "no ad, no completion"; });
  EXPECT_FALSE(net->showing());
  // One request comes from configure() and one from the show call. None was made in the 60 s
  // between, so a failed interstitial load is not repeated by itself.
  EXPECT_EQ(requestsOf(AdFormat::Interstitial).size(), 2u) << "a show request without an ad loads one";
  // Gives the second load time to be answered; a completion that had been kept would fail the test
  // now.
  seconds(2);
}

TEST_F(AdsObjectTest, AfterARewardedAdTheNextInterstitialNeedsFifteenSeconds) {
  configure();
  seconds(60);
  manager->ShowInterstitialDefault("home", [] {});
  seconds(6);  // closed after its countdown
  ASSERT_FALSE(net->showing());
  seconds(2);
  manager->ShowRewardEvent([] {}, "quest_claim_ads");
  ASSERT_TRUE(net->showing());
  seconds(5.2);
  ASSERT_FALSE(net->showing());
  // Closing a rewarded ad sets the pacing counter to 30, which leaves 15 of the 45 s. After 14 s
  // it stands at about 44 and the request is refused; after 2 s more it is at about 46 and the ad
  // shows. The tolerance covers the time between the close and this check.
  ASSERT_NEAR(manager->deltaInterstitial, 30, 0.35);
  seconds(14);
  manager->ShowInterstitialDefault("home", [] {});
  EXPECT_FALSE(net->showing()) << "14 s after the rewarded ad";
  seconds(2);
  manager->ShowInterstitialDefault("home", [] {});
  EXPECT_TRUE(net->showing()) << "16 s after the rewarded ad";
}

TEST_F(AdsObjectTest, NoAppOpenAdRightAfterAnInterstitialButOnTheNextReturn) {
  configure();
  seconds(60);
  manager->ShowInterstitialDefault("home", [] {});
  seconds(6);
  ASSERT_FALSE(net->showing());
  // A pause followed by a resume stands for leaving the app and coming back. An in-game ad causes
  // the same pair, so the first return after one is skipped.
  ads::OnApplicationPause(true);
  ads::OnApplicationPause(false);
  EXPECT_FALSE(net->showing()) << "back from the in-game ad";
  // The skipped return has used up the mark, which is why the second one may show an ad.
  EXPECT_FALSE(appOpen().ingameAdsShowing);
  ads::OnApplicationPause(true);
  ads::OnApplicationPause(false);
  ASSERT_TRUE(net->showing());
  EXPECT_EQ(net->showing()->format(), AdFormat::AppOpen);
  // The ad runs through its 5 s countdown here and closes by itself; the next wait covers the load
  // of its replacement.
  seconds(5.2);
  seconds(1.2);
  // The first of the two loads came from configure().
  EXPECT_EQ(count("AOA_LOADED"), 2) << "reloaded after its close";
}

TEST_F(AdsObjectTest, NoAppOpenAdBelowTheThirdUnlockedStage) {
  configure();
  SavePrefs::SetInt("StageCurrent", 2);  // the frontier as it stands (the setter only raises it)
  ads::OnApplicationPause(false);
  EXPECT_FALSE(net->showing());
  // Raises the stage from 2 to 3, the lowest at which an app-open ad may show. Nothing else
  // changes between the two returns, so the stage alone decides.
  GameDatas::StageCurrent(3);
  ads::OnApplicationPause(false);
  EXPECT_TRUE(net->showing());
}

TEST_F(AdsObjectTest, HidingTheBannerDestroysItAndShowingItAgainMakesAndLoadsANewOne) {
  configure();
  manager->ShowBanner();
  EXPECT_EQ(net->bannersCreated(), 1);
  // Kept so that the state of this view can still be read after the controller has let go of it.
  ads::LocalBannerView* first = net->banner();
  ASSERT_TRUE(first);
  EXPECT_FALSE(overlay().bannerStrip->activeSelf()) << "shown once loaded";
  // The banner is requested only when it is shown, so its load delay of 1 s starts with
  // ShowBanner().
  seconds(1.2);
  EXPECT_TRUE(first->visible());
  EXPECT_TRUE(overlay().bannerStrip->activeSelf());
  ASSERT_EQ(first->lastExtras().size(), 2u);
  EXPECT_EQ(first->lastExtras()[0], (std::pair<std::string, std::string>{"collapsible", "bottom"}));
  EXPECT_EQ(first->lastExtras()[1].first, "collapsible_request_id");
  // The request id is not known beforehand, so only the length of its text is checked.
  EXPECT_EQ(first->lastExtras()[1].second.size(), 36u);
  manager->HideBanner();
  EXPECT_TRUE(first->destroyed());
  EXPECT_FALSE(overlay().bannerStrip->activeSelf());
  // The controller must drop its view as well; an old one left here would be shown again in place
  // of a new one.
  EXPECT_FALSE(mobile->bannerAds->_bannerView);
  manager->ShowBanner();
  EXPECT_EQ(net->bannersCreated(), 2);
  // A new view needs its own load: one request for each of the two banners.
  EXPECT_EQ(requestsOf(AdFormat::Banner).size(), 2u);
  seconds(1.2);
  EXPECT_TRUE(overlay().bannerStrip->activeSelf());
  // Showing it while it is there only shows it.
  manager->ShowBanner();
  EXPECT_EQ(net->bannersCreated(), 2);
}

TEST_F(AdsObjectTest, TheTestAdKeepsItsCloseButtonOffUntilTheCountdownEnds) {
  // Without this the test ad closes by itself when the countdown ends, and the wait for the player
  // could not be seen.
  net->autoCloseOverride = false;  // the player closes it
  configure();
  manager->ShowRewardEvent([] {}, "play_battle_x3");
  ASSERT_TRUE(net->showing());
  seconds(0.2);
  EXPECT_FALSE(overlay().closeButton->interactable);
  // A close request during the countdown is ignored, so the rule holds in the network as well as
  // on the button.
  net->CloseShowing();
  EXPECT_TRUE(net->showing()) << "not before the countdown";
  // With the 0.2 s above this makes 5.2 s, just past the countdown.
  seconds(5);
  EXPECT_TRUE(net->showing()) << "it waits for the player";
  EXPECT_TRUE(overlay().closeButton->interactable);
  EXPECT_EQ(overlay().countdownText->text(), "Reward earned! You can close the ad now");
  net->CloseShowing();
  EXPECT_FALSE(net->showing());
}

TEST_F(AdsObjectTest, WithNoNetworkTheFacadeHasNoAdapter) {
  // These settings need no unit ids. The manager is still made, but without an adapter or a local
  // network.
  build(R"({"adNetwork": "none"})");
  AdManager* m = manager;
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->AdController.get());
  EXPECT_FALSE(net);
  m->SetConfig(true, 45, 15, true, true, true, true, false, false, false, false, 0);
  // Past the interval and first offset, so the interstitial call below gets through the pacing and
  // meets the absent adapter. The banner and app-open calls must also return without one.
  seconds(70);
  m->ShowInterstitialDefault("home", [] {});
  m->ShowBanner();
  m->ShowAOA();
  std::vector<bool> flags;
  m->ShowReward([&](bool ok) { flags.push_back(ok); }, "gem_shop_video");
  // With no adapter the callback is run at once with false. This differs from an adapter that has
  // no ad yet, where it is not run.
  EXPECT_EQ(flags, std::vector<bool>{false});
}

TEST(LocalAdSettings, BadValuesAreLoggedAndKeepTheirDefaults) {
  eng::log::setConsoleEnabled(false);
  std::vector<std::string> errors;
  // The callback writes to a local list by reference, so it must be unsubscribed before that list
  // goes out of scope. The console is off meanwhile, but subscribers still get the messages.
  auto token = eng::log::subscribe([&](eng::LogLevel level, const std::string& m) {
    if (level >= eng::LogLevel::Error) errors.push_back(m);
  });
  // Two entries are good, the load delay and the rewarded outcome, and they must be kept although
  // their neighbours are refused. Each value is judged by itself.
  const auto s = ads::LocalAdSettings::FromJson(nlohmann::ordered_json::parse(R"({
    "rewardedUnitIds": [], "interstitialUnitId": 3, "countdownSeconds": -2, "loadDelaySeconds": 0.25,
    "outcomes": {"rewarded": "noFill", "banner": "sometimes", "video": "filled"}, "adaptiveBanner": "yes"})"),
                                                "test");
  eng::log::unsubscribe(token);
  eng::log::setConsoleEnabled(true);
  EXPECT_EQ(s.rewardedUnitIds, std::vector<std::string>{"local-rewarded"});
  EXPECT_EQ(s.interstitialUnitId, "local-interstitial");
  EXPECT_EQ(s.countdownSeconds, 5);
  // 0.25 is exact in binary, so a plain comparison is enough.
  EXPECT_EQ(s.loadDelaySeconds, 0.25f);
  EXPECT_EQ(s.outcomes[static_cast<int>(AdFormat::Rewarded)], AdOutcome::NoFill);
  EXPECT_EQ(s.outcomes[static_cast<int>(AdFormat::Banner)], AdOutcome::Filled);
  EXPECT_TRUE(s.adaptiveBanner);
  // One error for each of the six bad entries: the empty id list, the number used as an id, the
  // negative countdown, the unknown outcome, the unknown format "video", and the text where a true
  // or false belongs.
  EXPECT_EQ(errors.size(), 6u);
}

TEST(LocalAdSettings, ThePackagedSettingsHoldEveryUnitIdAndFillEveryFormat) {
  // Drops any settings an earlier test has left, so that the packaged ones are read.
  ServiceSettings::SetInstance(nullptr);
  eng::World world;
  const auto s = ads::LocalAdSettings::Current();
  EXPECT_FALSE(s.appOpenUnitId.empty());
  EXPECT_FALSE(s.bannerUnitId.empty());
  EXPECT_FALSE(s.interstitialUnitId.empty());
  EXPECT_FALSE(s.rewardedUnitIds.empty());
  EXPECT_FALSE(s.consentDebug);
  // The packaged settings must not script a failure for any format; otherwise ads would be missing
  // in a normal run on the local network.
  for (AdOutcome o : s.outcomes) EXPECT_EQ(o, AdOutcome::Filled);
  // Clears the instance again, so that the tests that follow start without the settings used here.
  ServiceSettings::SetInstance(nullptr);
}

}  // namespace
