// The daily calendar in the menu scene, played by clicks on a hand-moved
// local clock: the first run, claims across midnight, the day-30 wrap, a
// week away, the wait that opens the next day on screen, a clock set back,
// the scroll to the day to claim, days with nothing to give, and the content
// file's fallbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "menu/boards/PopupDailyGift.h"
#include "menu/gifts/DailyGiftItem.h"
#include "menu/gifts/GiftContent.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/widgets/ScrollRectFixed.h"

namespace {

bool shown(const eng::Handle<eng::SceneObject>& h) { return h && h->activeInHierarchy(); }

// Two saved values drive these tests: the day next in line and the time from which it may be
// claimed. Tests set them, or move the clock, before open(), so that the opening board lays itself
// out from them. run() plays the board forward without moving the local clock, which is why a
// countdown can still read exactly one hour after open() has run two seconds.
class DailyGiftTest : public MenuShellTest {
 protected:
  PopupDailyGift& open() {
    PopupDailyGift* board = manager().ShowImmediately<PopupDailyGift>();
    EXPECT_NE(board, nullptr);
    run(2);  // the glide to the day to claim
    return *board;
  }
  void close(PopupDailyGift& board) {
    board.HidePopup();
    run(0.5);
  }
  // Days count from 1 and items from 0, so day 30 is items[29]; d must lie within 1 to 30.
  static DailyGiftItem& day(PopupDailyGift& board, int d) { return *board.items[static_cast<size_t>(d - 1)]; }
  // The days that can be claimed and the days marked claimed.
  static std::vector<int> claimable(PopupDailyGift& board) {
    // Days come out in the order of the items, and a day counts only if its button is active along
    // with all its parents.
    std::vector<int> out;
    for (auto& h : board.items)
      if (shown(h->buttonClaim)) out.push_back(h->day());
    return out;
  }
  static std::vector<int> claimed(PopupDailyGift& board) {
    std::vector<int> out;
    for (auto& h : board.items)
      if (shown(h->claimedObj)) out.push_back(h->day());
    return out;
  }
  // Goes through the visible button, unlike the tests that call Claim() on a day directly to try
  // one whose button is hidden.
  void claim(PopupDailyGift& board, int d) {
    click(*day(board, d).buttonClaim->getComponent<eng::Button>());
    run(0.1);
  }
  // Moves the local clock to hh:mm of the current day or a later one.
  void setLocalTime(int days, int hour, int minute) {
    const DateTime now = DateTime::now();
    // Counts from the midnight that began the current day, then shifts the clock by the difference
    // in whole seconds. At 23:00, setLocalTime(1, 0, 5) aims at 86400 + 300 seconds past that
    // midnight, a move of 3900 seconds.
    const DateTime at = now.date().addDays(days).addSeconds(hour * 3600 + minute * 60);
    clock.advance(std::chrono::seconds((at.ticks() - now.ticks()) / DateTime::kTicksPerSecond));
  }
};

TEST_F(DailyGiftTest, FirstRunOffersDayOneAloneEnlarged) {
  bootMenu();
  EXPECT_TRUE(PopupDailyGift::HasNotice());
  PopupDailyGift& board = open();
  // Fatal, because day() below indexes the list without a bounds check.
  ASSERT_EQ(board.items.size(), 30u);
  EXPECT_TRUE(board.HasReward());
  EXPECT_TRUE(board.NoticeActivate());
  EXPECT_EQ(claimable(board), std::vector<int>{1});
  EXPECT_TRUE(claimed(board).empty());
  for (auto& h : board.items) {
    const bool first = h->day() == 1;
    EXPECT_FLOAT_EQ(h->transform().localScale().x, first ? 1.2f : 1.0f) << h->day();
    EXPECT_EQ(shown(h->effectClaimObj), first) << h->day();
    EXPECT_EQ(h->dayText->text(), "Day " + std::to_string(h->day()));
  }
  // The authored gifts: day 1 gives 22 gems, day 30 the big one.
  EXPECT_EQ(textOf(day(board, 1), "Gift/Count"), "x22");
  EXPECT_EQ(textOf(day(board, 30), "Gift/Count"), "x300");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(DailyGiftTest, AClaimOpensTheNextDayAtTheNextLocalMidnight) {
  bootMenu();
  // One hour before midnight, so the countdown checked after the claim must read 01:00:00.
  setLocalTime(0, 23, 0);
  PopupDailyGift& board = open();
  const int gems = GameDatas::Gem();
  const DateTime midnight = DateTime::now().date().addDays(1);
  claim(board, 1);
  EXPECT_EQ(GameDatas::Gem(), gems + 22);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
  EXPECT_EQ(GameDatas::timeClaimDailyGift(), midnight);
  EXPECT_TRUE(claimable(board).empty());
  EXPECT_EQ(claimed(board), std::vector<int>{1});
  EXPECT_EQ(day(board, 2).timeText->text(), "01:00:00") << "the day to come shows the time left";
  EXPECT_FALSE(PopupDailyGift::HasNotice());
  // A second press, and a press on a day not yet open, give nothing.
  day(board, 1).Claim();
  // Day 1 is already behind the saved day and day 2 is still an hour early, so both the gems and
  // the saved day must stay as the first claim left them.
  day(board, 2).Claim();
  EXPECT_EQ(GameDatas::Gem(), gems + 22);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);

  // Five past midnight: day 2, then day 3 at the following midnight.
  close(board);
  setLocalTime(1, 0, 5);
  EXPECT_TRUE(PopupDailyGift::HasNotice());
  PopupDailyGift& next = open();
  EXPECT_EQ(claimable(next), std::vector<int>{2});
  claim(next, 2);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 3);
  // Claimed at 00:05, day 2 puts day 3 at the end of this same local day, 23 hours 55 minutes on,
  // not 24 hours after the claim.
  EXPECT_EQ(GameDatas::timeClaimDailyGift(), DateTime::now().date().addDays(1));
  EXPECT_EQ(claimed(next), (std::vector<int>{1, 2}));
}

TEST_F(DailyGiftTest, TheNextDayOpensOnScreenWhenItsTimeComes) {
  bootMenu();
  GameDatas::dayClaimDailyGift(4);
  // Still closed after open() has run its two seconds, because the local clock has not moved. Only
  // advanceClock(2) brings it to the saved time, and the run after it lets the open board notice.
  GameDatas::timeClaimDailyGift(DateTime::now().addSeconds(2));
  PopupDailyGift& board = open();
  EXPECT_TRUE(claimable(board).empty());
  advanceClock(2);
  run(2.2);
  EXPECT_EQ(claimable(board), std::vector<int>{4});
  EXPECT_FLOAT_EQ(day(board, 4).transform().localScale().x, 1.2f);
  EXPECT_EQ(day(board, 4).timeText->text(), "");
}

TEST_F(DailyGiftTest, DayThirtyStartsTheCalendarAgainAtTheNextMidnight) {
  bootMenu();
  GameDatas::dayClaimDailyGift(30);
  GameDatas::timeClaimDailyGift(DateTime::now());
  PopupDailyGift& board = open();
  // Days 1 to 29 lie before the saved day and show as claimed, while day 30 is still to be taken.
  EXPECT_EQ(claimed(board).size(), 29u);
  const int gems = GameDatas::Gem();
  claim(board, 30);
  EXPECT_EQ(GameDatas::Gem(), gems + 300);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 1);
  EXPECT_EQ(GameDatas::timeClaimDailyGift(), DateTime::now().date().addDays(1));
  EXPECT_TRUE(claimed(board).empty()) << "every mark cleared";
  EXPECT_TRUE(claimable(board).empty());
  close(board);
  // Lands on the saved time itself, so this also checks that a day opens at its exact time and not
  // just after it.
  setLocalTime(1, 0, 0);
  EXPECT_EQ(claimable(open()), std::vector<int>{1});
}

TEST_F(DailyGiftTest, AWeekAwayLeavesExactlyOneDayToClaim) {
  bootMenu();
  claim(open(), 1);
  close(*live<PopupDailyGift>());
  // The saved time was the midnight after the first claim, so several more midnights have passed
  // by now. The saved day is still 2, and that is the one offered.
  advanceClock(7 * 86400);
  PopupDailyGift& board = open();
  EXPECT_EQ(claimable(board), std::vector<int>{2});
  claim(board, 2);
  EXPECT_TRUE(claimable(board).empty()) << "missed days are not owed";
}

TEST_F(DailyGiftTest, AClockSetBackWaitsOnlyUntilTheNextMidnight) {
  bootMenu();
  claim(open(), 1);
  close(*live<PopupDailyGift>());
  // The saved midnight now lies between 72 and 96 hours ahead. Opening the board pulls it back to
  // the next midnight of the changed clock, without any claim, and day 2 keeps its turn.
  clock.advance(std::chrono::hours(-72));
  PopupDailyGift& board = open();
  EXPECT_EQ(GameDatas::timeClaimDailyGift(), DateTime::now().date().addDays(1));
  EXPECT_TRUE(claimable(board).empty());
  close(board);
  setLocalTime(1, 0, 0);
  EXPECT_EQ(claimable(open()), std::vector<int>{2});
}

TEST_F(DailyGiftTest, TheCalendarScrollsToTheDayToClaim) {
  // The target is the index from 0 divided by the last index, so 29 of 30 gives 29 / 29 = 1.
  // Counts of 1 and 0 leave no last index to divide by and must give 0.
  EXPECT_FLOAT_EQ(PopupDailyGift::ScrollTarget(0, 30), 0.0f);
  EXPECT_FLOAT_EQ(PopupDailyGift::ScrollTarget(29, 30), 1.0f);
  EXPECT_FLOAT_EQ(PopupDailyGift::ScrollTarget(0, 1), 0.0f) << "one day: nowhere to scroll, no division by zero";
  EXPECT_FLOAT_EQ(PopupDailyGift::ScrollTarget(0, 0), 0.0f);
  bootMenu();
  GameDatas::dayClaimDailyGift(15);
  PopupDailyGift& board = open();
  run(2);
  // Day 15 has index 14, so the view should rest at 14 / 29, about 0.483.
  EXPECT_NEAR(board.scrollRect->normalizedPosition().x, 14.0f / 29, 0.01f);
  // Day 15's card lies inside the view.
  const eng::Rect view = eng::rectTransformOf(board.scrollRect->gameObject()).worldRect();
  const eng::Rect card = eng::rectTransformOf(day(board, 15).gameObject()).worldRect();
  EXPECT_GE(card.x, view.x);
  EXPECT_LE(card.x + card.width, view.x + view.width);
}

TEST_F(DailyGiftTest, ADayWithNothingToGiveKeepsItsPlace) {
  bootMenu();
  PopupDailyGift& board = open();
  // Emptied after the board is laid out, so the claim button is already showing and can be
  // clicked.
  day(board, 1).giftPack = {};
  problems.clear();
  claim(board, 1);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 1);
  EXPECT_EQ(claimable(board), std::vector<int>{1}) << "still claimable once it has a gift";
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(DailyGiftTest, ADamagedSavedDayStartsTheCalendarAgain) {
  // 0 and 31 sit just outside the valid days 1 to 30, and -4 covers negatives.
  for (int saved : {0, 31, -4}) {
    bootMenu();
    GameDatas::dayClaimDailyGift(saved);
    // Asked before the board opens, while the bad value is still saved; it is the opening that
    // resets it to 1.
    EXPECT_FALSE(PopupDailyGift::HasNotice()) << saved;
    // Drops anything reported up to here, so the count of one below belongs to the opening alone.
    problems.clear();
    PopupDailyGift& board = open();
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 1) << saved;
    EXPECT_EQ(claimable(board), std::vector<int>{1}) << saved;
    EXPECT_EQ(problems.size(), 1u) << saved;
    freshStore();
  }
}

TEST(CalendarContent, BadFilesAndDaysFallBackToASmallGemGiftInPlace) {
  auto days = [](const std::string& entries) {
    return std::optional<Json>(Json::parse(R"({"days": [)" + entries + "]}"));
  };
  const std::string crystal = R"({"giftPacks": [{"gift": {"kind": "CrystalGift"}, "count": 5}]})";
  std::string thirty = crystal;
  // Starts from one entry and appends 29, which makes thirty.
  for (int i = 1; i < 30; ++i) thirty += "," + crystal;
  struct Case {
    const char* what;
    std::optional<Json> json;
    std::vector<int> fallbacks;  // days (from 1) that got the stand-in
  } cases[] = {
      {"missing", std::nullopt, {}},
      {"not an object", Json::array(), {}},
      {"two days", days(crystal + "," + crystal), {}},
      {"day 2 unreadable, day 3 gives 0", days(crystal + R"(,{"giftPacks": [{"gift": {"kind": "Gold"}, "count": 5}]},
                                             {"giftPacks": [{"gift": {"kind": "CrystalGift"}, "count": 0}]},)" +
                                             thirty),
       {2, 3}},
      {"thirty one", days(thirty + "," + crystal), {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    // The listener holds a reference to this round's errors, so it is unsubscribed before that
    // vector goes out of scope.
    const int token = eng::log::subscribe([&](eng::LogLevel level, const std::string& m) {
      if (level >= eng::LogLevel::Error) errors.push_back(m);
    });
    const std::vector<GiftPack> packs = gift_content::CalendarFromJson(c.json, "DailyGifts");
    eng::log::unsubscribe(token);
    // The result has thirty days whatever the length of the list: the two-day case is filled up,
    // and the cases with 33 and 31 entries are cut.
    ASSERT_EQ(packs.size(), 30u) << c.what;
    const std::string what = c.what;
    for (int d = 1; d <= 30; ++d) {
      // Without a list every day falls back; a short list falls back past its end.
      bool fallback = std::find(c.fallbacks.begin(), c.fallbacks.end(), d) != c.fallbacks.end();
      if (what == "missing" || what == "not an object" || (what == "two days" && d > 2)) fallback = true;
      const auto gift = packs[static_cast<size_t>(d - 1)].GetGift();
      ASSERT_TRUE(gift) << c.what << " day " << d;
      EXPECT_EQ(gift->count, fallback ? 10 : 5) << c.what << " day " << d;
    }
    // The 31-entry case must log an error too, although none of its thirty days falls back.
    EXPECT_FALSE(errors.empty()) << c.what << ": logged";
  }
}

}  // namespace
