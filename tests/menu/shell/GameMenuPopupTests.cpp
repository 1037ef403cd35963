#include "menu/GameMenuPopup.h"

#include <gtest/gtest.h>

#include "data/GameSetup.h"
#include "foundation/popups/PopupNotice.h"
#include "menu/Board_UIs.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/boards/PopupRate.h"
#include "menu/boards/PopupStickman.h"
#include "menu/boards/PopupThankYou.h"
#include "services/NotificationDevice.h"
#include "menu/shell/MenuShellFixture.h"

namespace {

using OnLoadTest = MenuShellTest;
using V = std::vector<std::string>;

// What the menu shows on arrival, bottom to top, by the frontier stage and
// whether the thank-you gift is due.
TEST_F(OnLoadTest, ArrivalShowsThankYouThenStickManThenRateOnTop) {
  struct Case {
    int stage;
    bool giftDue;
    V shown;
  } cases[] = {
      {1, true, {"PopupThankYou"}},
      {1, false, {}},
      {2, true, {"PopupThankYou", "PopupRate"}},
      {3, false, {"PopupRate"}},
      {4, false, {"PopupStickman", "PopupRate"}},
      {7, true, {"PopupThankYou", "PopupStickman", "PopupRate"}},
  };
  for (const Case& c : cases) {
    bootMenu();
    GameDatas::StageCurrent(c.stage);
    if (!c.giftDue) GameDatas::timeThankYou(DateTime::now().addSeconds(600));
    GameMenuPopup::AddAction("view_hero", std::any(1));
    onLoad().OnLoadDone();
    run(0.3);
    EXPECT_EQ(shownPopups(), c.shown) << "stage " << c.stage << (c.giftDue ? ", gift due" : "");
    if (!c.shown.empty()) {
      EXPECT_EQ(manager().CurentPopup->gameObject().name(), c.shown.back()) << "stage " << c.stage;
    }
    EXPECT_TRUE(GameMenuPopup::popActions().empty()) << "stage " << c.stage;
    freshStore();
  }
}

TEST_F(OnLoadTest, RatePopupOncePerMenuAndAgainOnEveryArrival) {
  bootMenu();
  GameDatas::StageCurrent(2);
  GameDatas::timeThankYou(DateTime::now().addSeconds(600));
  GameDatas::rateOnStore(true);  // going to the store once does not stop it
  onLoad().OnLoadDone();
  run(0.3);
  ASSERT_TRUE(isShown<PopupRate>());
  live<PopupRate>()->HidePopup();
  run(0.3);
  // The same menu announced again: no second rate popup.
  onLoad().OnLoadDone();
  run(0.3);
  EXPECT_FALSE(isShown<PopupRate>());

  // Back from a battle: a new menu asks again.
  reloadMenu();
  onLoad().OnLoadDone();
  run(0.3);
  EXPECT_TRUE(isShown<PopupRate>());
}

// While the menu stays open, the gift shows as soon as it falls due: the
// ticker looks at the clock every second of real time, paused game or not.
TEST_F(OnLoadTest, ThankYouTickerShowsTheGiftOnceItFallsDue) {
  bootMenu();
  GameDatas::timeThankYou(DateTime::now().addSeconds(90));
  onLoad().OnLoadDone();
  world->setTimeScale(0);
  run(2);
  EXPECT_FALSE(isShown<PopupThankYou>());
  advanceClock(89);
  run(2);
  EXPECT_FALSE(isShown<PopupThankYou>()) << "not yet due: the time must be passed";
  advanceClock(2);
  run(1.1);
  EXPECT_TRUE(isShown<PopupThankYou>());
}

// Arriving at the very tick the gift falls due: not due yet (it must be
// later), so the ticker waits its second and shows it then.
TEST_F(OnLoadTest, ThankYouAtItsExactTimeComesOneTickLater) {
  bootMenu();
  GameDatas::timeThankYou(DateTime::now());
  onLoad().OnLoadDone();
  EXPECT_FALSE(isShown<PopupThankYou>());
  advanceClock(1);
  run(1.1);
  EXPECT_TRUE(isShown<PopupThankYou>());
}

TEST_F(OnLoadTest, ThankYouTickerRestartsOnEachArrivalAndStopsWithTheMenu) {
  bootMenu();
  GameDatas::timeThankYou(DateTime::now().addSeconds(60));
  PopupThankYou* gift = manager().InstantiatePopup<PopupThankYou>();
  ASSERT_NE(gift, nullptr);
  int shows = 0;
  gift->OnShowStartAction.add([&] { ++shows; });
  GameMenuPopup& popup = onLoad();
  popup.OnLoadDone();
  popup.OnLoadDone();  // a second ticker replaces the first
  advanceClock(61);
  run(1.1);
  ASSERT_TRUE(isShown<PopupThankYou>());
  EXPECT_EQ(shows, 1);
  // Claimed: due again in half an hour; a ticker of a menu that has gone
  // shows nothing.
  live<PopupThankYou>()->Claim();
  live<PopupThankYou>()->HidePopup();
  run(0.3);
  popup.gameObject().setActive(false);
  advanceClock(1801);
  run(1.5);
  EXPECT_FALSE(isShown<PopupThankYou>());
}

TEST_F(OnLoadTest, ThankYouClaimPaysOnceAndCountsDownToTheNextGift) {
  bootMenu();
  // The device the game starts with, for the claim's reminder.
  NotificationDevice::deliverOverride = [](const notify::LocalNotification&) {};
  NotificationDevice::CreateInstance();
  onLoad().OnLoadDone();
  run(0.3);
  PopupThankYou* gift = live<PopupThankYou>();
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->buttonClaim->activeSelf());
  EXPECT_FALSE(gift->buttonOK->activeSelf());
  EXPECT_FALSE(gift->time->activeSelf());
  EXPECT_EQ(gift->des->text(), "Thank you for playing: <color=#FFEB04FF>TORVALE</color>");
  const int gems = GameDatas::Gem();

  click(*gift->buttonClaim->getComponent<eng::Button>());
  EXPECT_EQ(GameDatas::Gem(), gems + 200);
  EXPECT_EQ(store->getInt(PopupThankYou::kCanShowThankYouKey), 1);
  EXPECT_EQ(GameDatas::timeThankYou(), DateTime::now().addSeconds(1800));
  EXPECT_FALSE(gift->buttonClaim->activeSelf()) << "a second claim must not be possible";
  EXPECT_TRUE(gift->buttonOK->activeSelf());
  EXPECT_TRUE(gift->time->activeSelf());
  EXPECT_EQ(gift->timeText->text(), "Gift: 29':59''");
  advanceClock(2);
  run(1.05);
  EXPECT_EQ(gift->timeText->text(), "Gift: 29':58''");
  advanceClock(1798);
  run(1.05);
  EXPECT_EQ(gift->timeText->text(), "Gift: 29':58''") << "the countdown ends when the time is reached";

  // The next arrival within the half hour shows no gift.
  gift->HidePopup();
  run(0.3);
  advanceClock(-10);
  reloadMenu();
  onLoad().OnLoadDone();
  run(0.3);
  EXPECT_FALSE(isShown<PopupThankYou>());
  NotificationDevice::deliverOverride = nullptr;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ThankYouCountdown, ShowsMinutesAndSecondsLeftTruncated) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{1799.9, "Gift: 29':59''"}, {61, "Gift: 01':01''"}, {0.5, "Gift: 00':00''"},
               {3661, "Gift: 01':01''"}};  // past an hour (a clock set back): the minutes part
  for (const Case& c : cases) EXPECT_EQ(PopupThankYou::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(OnLoadTest, RatePopChecksStoreStageAndTwoHourPause) {
  struct Case {
    bool rated;
    int stage;
    int secondsSinceLast;  // since the pause's end; negative: still paused
    bool shows;
  } cases[] = {{false, 4, 1, true}, {true, 4, 1, false}, {false, 3, 1, false}, {false, 9, -1, false}};
  for (const Case& c : cases) {
    bootMenu();
    GameDatas::rateOnStore(c.rated);
    GameDatas::StageCurrent(c.stage);
    GameDatas::timePopRate(DateTime::now().addSeconds(-c.secondsSinceLast));
    onLoad().RatePop();
    EXPECT_EQ(isShown<PopupRate>(), c.shows) << "rated " << c.rated << ", stage " << c.stage;
    if (c.shows) {
      EXPECT_EQ(GameDatas::timePopRate(), DateTime::now().addSeconds(7200));
    }
    freshStore();
  }
}

TEST_F(OnLoadTest, DailyGiftPopStaysOnlyWithAClaimableDayFromStageSix) {
  struct Case {
    int stage;
    bool claimable;
    bool stays;
  } cases[] = {{6, true, true}, {5, true, false}, {9, false, false}};
  for (const Case& c : cases) {
    bootMenu();
    GameDatas::StageCurrent(c.stage);
    GameDatas::timeClaimDailyGift(c.claimable ? DateTime::now() : DateTime::now().addDays(1));
    onLoad().DailyGiftPop();
    run(0.3);
    EXPECT_EQ(isShown<PopupDailyGift>(), c.stays) << "stage " << c.stage << ", claimable " << c.claimable;
    freshStore();
  }
}

// The boards these checks open are not in the menu yet: each tells the
// player it is coming soon, and the equipment introduction still counts.
TEST_F(OnLoadTest, BoardChecksOpenTheirBoardsThroughTheStack) {
  bootMenu();
  GameDatas::StageCurrent(20);
  for (int i = 0; i < 4; ++i) {
    onLoad().IntroEquipmentPop();
    advanceClock(15 * 60 + 1);
  }
  EXPECT_EQ(GameDatas::GetCountPopBoardSale(GameMenuPopup::kBoardIntroduceEquipment), 3);
  run(0.3);
  EXPECT_TRUE(isShown<PopupNotice>());
  EXPECT_EQ(live<PopupNotice>()->describeText->text(), "Coming soon!");

  GameDatas::StageCurrent(21);
  onLoad().IntroEquipmentPop();
  EXPECT_EQ(GameDatas::GetCountPopBoardSale(GameMenuPopup::kBoardIntroduceEquipment), 3);

  // Only in their own game modes.
  live<PopupNotice>()->Close();
  run(0.3);
  GameSetup::gameMode = GameMode::normal;
  onLoad().TournamentPop();
  onLoad().ArenaPop();
  run(0.3);
  EXPECT_FALSE(isShown<PopupNotice>());
  GameSetup::gameMode = GameMode::arena;
  onLoad().ArenaPop();
  run(0.3);
  EXPECT_TRUE(isShown<PopupNotice>());
  GameSetup::gameMode = GameMode::normal;
}

}  // namespace
