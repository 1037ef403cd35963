#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AdManager.h"

namespace {

// The shipped English texts of the two notices.
const std::string kNotReady = "The video is not ready yet. Please try again later.";
const std::string kNoInternet = "No internet connection. Please try again.";

// An adapter that records the requests it gets.
struct FakeNetwork : AdMediation {
  int rewards = 0, rewardEvents = 0;
  void ShowReward(std::function<void(bool)> success) override {
    ++rewards;
    AdMediation::ShowReward(std::move(success));
  }
  void ShowRewardEvent(std::function<void()>, std::string_view) override { ++rewardEvents; }
};

class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    eng::log::setConsoleEnabled(false);
    AdManager::pushNotice = [this](const std::string& text) { notices.push_back(text); };
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    auto& o = world.createObject("Ads");
    network = &o.addComponent<FakeNetwork>();
    ads = &o.addComponent<AdManager>();
    ads->AdController = network;
  }
  ~AdManagerTest() override {
    eng::app::forceReachability(-1);
    AdManager::pushNotice = nullptr;
    eng::log::setConsoleEnabled(true);
  }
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
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(network->rewards + network->rewardEvents, 0);
  EXPECT_EQ(notices, std::vector<std::string>(3, kNoInternet));
}

TEST_F(AdManagerTest, AdsSwitchedOffRefuseTheFlagAndGrantTheCompletion) {
  ads->ShouldShowAds = false;
  std::vector<bool> results;
  ads->ShowReward([&](bool ok) { results.push_back(ok); }, "gem_shop_video");
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(ads->IsRewardReady());
  EXPECT_EQ(notices, std::vector<std::string>{kNotReady});
}

}  // namespace
