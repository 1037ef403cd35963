/*
 * Checks the small interface parts around ads: a ring that counts down before a close button
 * appears, and buttons that ask for an interstitial when clicked. The first fixture builds only a
 * panel with the ring and steps game time in exact binary frames. The second makes the whole ads
 * object over the local test network, configures it and waits for the first ads to load. Tests
 * there go through the manager or a button and then read the network and its overlay. The ring on
 * a plain panel follows game time, while the one on the test ad must finish even when the game is
 * frozen.
 */
#include "services/ads/AdWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "services/AdManager.h"
#include "services/Consent.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/TestAdOverlay.h"

namespace {

// ---------------------------------------------------------------- countdown ring

// A panel holding a ring with its label and a close button, off until the
// test has set the delay.
class CircleDelayTest : public ::testing::Test {
 protected:
  // The panel is switched off before the countdown component is added, so the countdown cannot
  // begin before its references and delay are set. The label is a child of the ring, so it
  // disappears together with it.
  CircleDelayTest() {
    panel = &world.createObject("AdPanel");
    panel->setActive(false);
    eng::SceneObject& ring = world.createObject("Ring", &panel->transform());
    circle = &ring.addComponent<eng::Image>();
    label = &world.createObject("Seconds", &ring.transform()).addComponent<eng::Text>();
    close = &world.createObject("Close", &panel->transform());
    delay = &panel->addComponent<CircleDelay>();
    delay->circleImg = *circle;
    delay->timeText = *label;
    delay->closeObject = *close;
  }
  void open(int seconds) {
    // The delay must be set before the panel is switched on, because showing it starts the
    // countdown with the value found then.
    delay->timeDelay = seconds;
    panel->setActive(true);
  }
  // Game time in frames of 1/16 s (exact in binary, under the frame clamp).
  void run(double seconds) {
    // For example, 0.75 s becomes 12 frames. Rounding keeps a product just below a whole number
    // from losing a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 16)); i < n; ++i) world.step(0.0625);
  }
  // Reads the ring's own switch, so the answer does not depend on whether the panel around it is
  // shown.
  bool ringShown() const { return circle->gameObject().activeSelf(); }

  eng::World world;
  eng::SceneObject* panel = nullptr;
  eng::SceneObject* close = nullptr;
  eng::Image* circle = nullptr;
  eng::Text* label = nullptr;
  CircleDelay* delay = nullptr;
};

TEST_F(CircleDelayTest, FourSecondsCountDownOnTheLabelWhileTheRingFillsThenTheCloseButtonComes) {
  open(4);
  std::vector<std::string> labels{label->text()};
  EXPECT_FALSE(close->activeSelf());
  EXPECT_TRUE(ringShown());
  EXPECT_FLOAT_EQ(circle->fillAmount(), 0);
  for (int s = 1; s <= 4; ++s) {
    // Looks a quarter of a second before each full second, where the label must not have changed
    // yet, and then again on the second itself.
    run(0.75);
    EXPECT_EQ(label->text(), labels.back()) << "still " << labels.back() << " before second " << s;
    EXPECT_FALSE(close->activeSelf()) << "at " << s - 0.25 << " s";
    if (s == 2) {
      EXPECT_NEAR(circle->fillAmount(), 0.4375f, 0.02f);  // linear: 1.75 of 4 s
    }
    run(0.25);
    labels.push_back(label->text());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  EXPECT_TRUE(close->activeSelf());
  EXPECT_FALSE(ringShown());
  EXPECT_EQ(delay->currentTime, 0);
}

TEST_F(CircleDelayTest, NoDelayShowsTheCloseButtonAtOnce) {
  // No frame is stepped here, so a delay of zero has to be finished while the panel is being
  // shown.
  open(0);
  EXPECT_TRUE(close->activeSelf());
  EXPECT_FALSE(ringShown());
  EXPECT_EQ(label->text(), "0");
}

TEST_F(CircleDelayTest, HidingAndShowingThePanelStartsTheCountdownAfresh) {
  open(4);
  run(3);
  EXPECT_EQ(label->text(), "1");
  panel->setActive(false);
  run(5);  // nothing counts while it is away
  panel->setActive(true);
  EXPECT_EQ(label->text(), "4");
  EXPECT_FALSE(close->activeSelf());
  EXPECT_TRUE(ringShown());
  EXPECT_FLOAT_EQ(circle->fillAmount(), 0);
  run(3.75);
  EXPECT_FALSE(close->activeSelf());
  run(0.25);
  EXPECT_TRUE(close->activeSelf());

  // Once ended, a new showing hides the button and the ring comes back.
  panel->setActive(false);
  panel->setActive(true);
  EXPECT_FALSE(close->activeSelf());
  EXPECT_TRUE(ringShown());
}

TEST_F(CircleDelayTest, TheRingCountsGameTime) {
  open(4);
  world.setTimeScale(0);
  run(10);
  EXPECT_EQ(label->text(), "4");
  world.setTimeScale(2);
  // Two seconds at double speed are four seconds of game time, the whole delay.
  run(2);
  EXPECT_TRUE(close->activeSelf());
}

// ---------------------------------------------------------------- the ads object

constexpr const char* kSettings = R"({"adNetwork": "local", "adsSettings": {
  "appOpenUnitId": "open-1", "bannerUnitId": "banner-1", "interstitialUnitId": "inter-1",
  "rewardedUnitIds": ["reward-1"], "loadDelaySeconds": 0.5, "countdownSeconds": 3}})";

// The ads object as the game makes it, every format on at a pacing of 45 s
// with a first offset of 15 s, the first ads loaded.
class AdsWidgetsTest : public ::testing::Test {
 protected:
  // The service settings must be in place before the ads object is made, since its network and
  // unit ids come from them. Reachability is forced so that the outcome does not depend on the
  // machine's own connection.
  AdsWidgetsTest() {
    eng::log::setConsoleEnabled(false);
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    AdManager::pushNotice = [](const std::string&) {};
    ServiceSettings::SetInstance(ServiceSettings::FromJson(nlohmann::ordered_json::parse(kSettings), "test"));
    consent::Store(consent::Answer::Refused);
    GameDatas::StageCurrent(5);
    ads::CreateInstance();
    manager = AdManager::Instance();
    net = ads::LocalAdNetwork::Instance();
    net->autoCloseOverride = false;  // the player closes the test ad
    manager->SetConfig(true, 45, 15, true, true, true, false, false, false, false, false, 0);
    // Longer than the load delay of 0.5 s, so the requests made by SetConfig have been answered
    // when a test begins.
    seconds(1);
  }
  // Puts back what outlives the world: the settings, the notice hook, the forced reachability and
  // the console log.
  ~AdsWidgetsTest() override {
    ServiceSettings::SetInstance(nullptr);
    AdManager::pushNotice = nullptr;
    eng::app::forceReachability(-1);
    eng::log::setConsoleEnabled(true);
  }
  // Frames of 0.1 s, real and game time alike at time scale 1.
  void seconds(double s) {
    for (int i = 0, n = static_cast<int>(std::lround(s * 10)); i < n; ++i) world.step(0.1);
  }
  eng::Button& button(const char* name, std::string place) {
    eng::Button& b = world.createObject(name).addComponent<eng::Button>();
    InterAdsQuickSetup::AddTo(b, std::move(place));
    return b;
  }
  ads::TestAdOverlay& overlay() const { return *net->overlay.get(); }
  // Asks for visibility through all parents, so a button that is on inside a closed overlay does
  // not count as shown.
  bool closeShown() const { return overlay().closeButton->gameObject().activeInHierarchy(); }

  eng::World world;
  AdManager* manager = nullptr;
  ads::LocalAdNetwork* net = nullptr;
};

TEST_F(AdsWidgetsTest, AQuickSetupButtonAsksForAPacedInterstitialAtItsPlacement) {
  struct Case {
    const char* object;
    const char* place;
    const char* reported;
  };
  seconds(60);  // past interval + first offset
  for (const Case& c : {Case{"PopupVictoryHome", "", "PopupVictoryHome"}, Case{"ButtonHome", "home_defeat", "home_defeat"}}) {
    SCOPED_TRACE(c.object);
    eng::Button& b = button(c.object, c.place);
    // With no placement given, the button reports its object's name.
    EXPECT_EQ(b.gameObject().getComponent<InterAdsQuickSetup>()->placement(), c.reported);
    b.onClick.invoke();
    // The placement is recorded even when pacing then holds the ad back, as in the second round.
    EXPECT_EQ(manager->_placeInter, c.reported);
    seconds(0.2);
    EXPECT_EQ(net->showing() != nullptr, std::string(c.place).empty()) << "only the first is paced in";
    if (net->showing()) {
      // A test ad ignores a request to close until its countdown of 3 s is over.
      seconds(3);
      net->CloseShowing();
    }
  }
  EXPECT_FALSE(net->showing());
}

TEST_F(AdsWidgetsTest, TheTestAdHoldsItsCloseButtonBehindTheRingAndAFrozenGameStillGetsIt) {
  // The second round freezes game time. The overlay's countdown has to go on all the same, or the
  // player could not leave the ad.
  for (const float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    world.setTimeScale(scale);
    manager->ShowReward([](bool) {}, "gem_shop_video");
    ASSERT_TRUE(net->showing());
    seconds(0.1);
    EXPECT_FALSE(closeShown());
    EXPECT_EQ(overlay().closeDelay->timeText->text(), "3");
    // Together with the 0.1 s above this makes 2.8 s, just short of the 3 s countdown; the next
    // step passes it at 3.1 s.
    seconds(2.7);
    EXPECT_FALSE(closeShown()) << "not before the countdown's end";
    seconds(0.3);
    EXPECT_TRUE(closeShown());
    EXPECT_TRUE(overlay().closeButton->interactable);
    EXPECT_FALSE(overlay().closeDelay->circleImg->gameObject().activeSelf());
    net->CloseShowing();
    EXPECT_FALSE(net->showing());
    seconds(1);  // the next ad loads
  }
}

}  // namespace
