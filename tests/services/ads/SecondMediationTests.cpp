// The second adapter shows nothing and keeps its callbacks; the consent
// component asks by itself and, in development builds, can forget the
// stored answer first.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AdManager.h"
#include "services/Consent.h"
#include "services/ads/ConsentNotifications.h"
#include "services/ads/SecondMediation.h"

namespace {

TEST(SecondMediation, ShowsNothingKeepsTheCallbacksAndDrivesTheAppOpenFlag) {
  // The console is turned off for the whole test and back on in its last line, because the switch
  // is global and other tests in the same run share it.
  eng::log::setConsoleEnabled(false);
  eng::World world;
  auto& o = world.createObject("Second");
  auto& open = o.addComponent<ads::SecondOpen>();
  auto& reward = o.addComponent<ads::SecondReward>();
  auto& second = o.addComponent<ads::SecondMediation>();
  second.openController = open;
  second.rewardController = reward;
  auto& manager = o.addComponent<AdManager>();
  manager.adNetwork = AdNetwork::SECOND;
  manager.secondMediation = second;
  // The network and the adapter are set before SetConfig runs, and the check after it expects
  // AdController to be that same adapter.
  manager.SetConfig(true, 45, 15, true, true, true, true, false, false, false, false, 0);
  EXPECT_EQ(manager.AdController.get(), &second);

  int calls = 0;
  manager.ShowReward([&](bool) { ++calls; }, "gem_shop_video");
  EXPECT_TRUE(second.rewardSuccess) << "kept";
  EXPECT_EQ(calls, 0) << "and never called";
  manager.ShowRewardEvent([&] { ++calls; }, "quest_claim_ads");
  EXPECT_EQ(calls, 0);

  // This handler is set only now, after both reward calls, and the function from GetRewardEvent
  // still reaches it. The count goes from 0 to exactly 1, so the callbacks handed over earlier do
  // not run along with it.
  reward.RewardedComplete = [&] { ++calls; };
  std::function<void()> kept = second.GetRewardEvent();
  ASSERT_TRUE(kept);
  kept();
  EXPECT_EQ(calls, 1);

  manager.ResetIngameAdsShowing();
  EXPECT_TRUE(open.ingameAdsShowing);
  manager.ShowAOA();
  EXPECT_FALSE(open.ingameAdsShowing);
  reward.RewardedAdUnitIdAndroid = "second-reward";
  reward.InitializeRewardedAds();
  EXPECT_EQ(reward.RewardedAdUnitId, "second-reward");
  eng::log::setConsoleEnabled(true);
}

TEST(ConsentNotifications, TheDebugSwitchForgetsTheAnswerInDevelopmentBuildsOnly) {
  eng::log::setConsoleEnabled(false);
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "plain");
    eng::World world;
    // Stored again in each round, so the answer the component finds does not depend on what the
    // round before left behind.
    consent::Store(consent::Answer::Accepted);
    auto& c = world.createObject("Consent").addComponent<ads::ConsentNotifications>();
    // Both fields are set before the first step, since that step starts the component and the
    // switch has to be in place by then.
    c.debug = debug;
    c.testID = "test-device";
    world.step(0.1);  // starts it
#ifdef VARDEL_DEV
    const consent::Answer expected = debug ? consent::Answer::Unknown : consent::Answer::Accepted;
#else
    const consent::Answer expected = consent::Answer::Accepted;
#endif
    EXPECT_EQ(consent::Stored(), expected);
  }
  eng::log::setConsoleEnabled(true);
}

}  // namespace
