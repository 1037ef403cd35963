/*
 * Checks the dates, counters, battle pass and VIP values that GameDatas keeps in the saved
 * preferences. Many tests write through a GameDatas setter and then read the raw SavePrefs entry,
 * which fixes the key names that existing saves depend on. Time comes from a manual clock, so
 * DateTime::now stands still until a test advances it. Setters that post events are checked with
 * listeners registered beforehand.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "data/DataFixture.h"
#include "data/GameDatas.h"
#include "engine/core/Clock.h"
#include "foundation/SavePrefs.h"

namespace {

using namespace std::chrono;

class GameDatasTimersTest : public DataTest {
 protected:
  GameDatasTimersTest() { setFoundationClock(&clock); }
  // The clock is a member of the fixture, so it is uninstalled here, before it is destroyed.
  ~GameDatasTimersTest() override { setFoundationClock(nullptr); }

  eng::ManualClock clock{sys_days(year(2026) / 12 / 26) + hours(3), hours(7)};
};

TEST_F(GameDatasTimersTest, DatesRoundTripAndTheZeroDateEmptiesTheEntry) {
  DateTime at = DateTime::now().addDays(2);
  GameDatas::timeThankYou(at);
  // Dates are stored as JSON text, so the raw entry is compared with the same conversion.
  EXPECT_EQ(SavePrefs::GetString("timeThankYou", ""), JsonParse::ToJson(at));
  EXPECT_EQ(GameDatas::timeThankYou(), at);

  GameDatas::SetTimeLoadItem(ItemID::stuny, at);
  EXPECT_EQ(GameDatas::GetTimeSave("TimeLoadItemstuny", false), at);
  // The key is "TimePop" followed by the board name as given, which already starts with "Board".
  GameDatas::SetTimePopBoardSale("BoardIntroduceEquipment", at);
  EXPECT_EQ(GameDatas::GetTimeSave("TimePopBoardIntroduceEquipment", false), at);

  GameDatas::timeThankYou(DateTime());
  // The fallback "absent" tells an empty entry from a missing one: clearing the date leaves the
  // entry in place with an empty text.
  EXPECT_EQ(SavePrefs::GetString("timeThankYou", "absent"), "");
  EXPECT_EQ(GameDatas::timeThankYou(), DateTime());
}

TEST_F(GameDatasTimersTest, AbsentOrDamagedDatesReadAsElapsedExceptTheDailyGiftWhichStartsNow) {
  EXPECT_EQ(GameDatas::timeThankYou(), DateTime());
  EXPECT_EQ(SavePrefs::GetString("timeThankYou", "absent"), "absent");  // nothing saved

  // The entry is a valid JSON string that holds no date, so it gets past JSON parsing and fails
  // only as a date.
  SavePrefs::SetString("TimePopRate", "\"not a date\"");
  EXPECT_EQ(GameDatas::timePopRate(), DateTime());

  DateTime first = GameDatas::timeClaimDailyGift();
  EXPECT_EQ(first, DateTime::now());
  // Five hours later the value is unchanged. If the first read had not stored it, this one would
  // return the new time.
  clock.advance(hours(5));
  EXPECT_EQ(GameDatas::timeClaimDailyGift(), first);  // stored by the first read
}

TEST_F(GameDatasTimersTest, AdsRewardTimePostsEvenWhenCleared) {
  auto& heard = listen(EventID::TimeAdsRewardChanged);
  GameDatas::timeAdsReward(DateTime());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(std::any_cast<DateTime>(heard[0]), DateTime());
}

TEST_F(GameDatasTimersTest, CountersUseTheirKeysAndDefaults) {
  EXPECT_EQ(GameDatas::indexAdsReward(), 1);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 1);
  EXPECT_EQ(GameDatas::salePetID(), PetID::none);
  EXPECT_EQ(GameDatas::saleHeroID(), HeroID::none);
  EXPECT_EQ(GameDatas::boardSalePopEnd(), "");

  auto& ladder = listen(EventID::IndexAdsRewardChanged);
  GameDatas::indexAdsReward(4);
  EXPECT_EQ(SavePrefs::GetInt("IndexAdsReward", 0), 4);
  ASSERT_EQ(ladder.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(ladder[0]), 4);

  // The tournament's name is appended to the key, so each type has its own counter.
  GameDatas::SetCountPlayTournament(TournamentType::legend, 3);
  EXPECT_EQ(SavePrefs::GetInt("CountPlayTournamentlegend", 0), 3);
  GameDatas::SetCountPopBoardSale("BoardStarter", 2);
  EXPECT_EQ(SavePrefs::GetInt("CountPopBoardStarter", 0), 2);
  GameDatas::rateOnStore(true);
  EXPECT_EQ(SavePrefs::GetInt("RateOnStore", 0), 1);
}

TEST_F(GameDatasTimersTest, BattlePassPointsClimbLevelsAndKeepTheRemainder) {
  EXPECT_EQ(GameDatas::GetBattlePassPointForLevel(1), 75);
  EXPECT_EQ(GameDatas::GetBattlePassPointForLevel(2), 100);
  struct Case {
    // A level is passed only when the points exceed its need, so 75 stays on level 1 with a full
    // bar and 76 moves to level 2 with 1 left. For 200 points, 75 and then 100 are taken off,
    // which leaves 25 on level 3.
    int points, level, remainder;
  } cases[] = {{75, 1, 75}, {76, 2, 1}, {175, 2, 100}, {200, 3, 25}, {0, 1, 0}};
  for (const Case& c : cases) {
    // Setting points climbs from the current level, so the level goes back to 1 before each case.
    GameDatas::battlePassLevel(1);
    GameDatas::battlePassPoint(c.points);
    EXPECT_EQ(GameDatas::battlePassLevel(), c.level) << c.points << " points";
    EXPECT_EQ(GameDatas::battlePassPoint(), c.remainder) << c.points << " points";
  }
  // The level is reset before the listeners are added, so that its own event is not counted below.
  GameDatas::battlePassLevel(1);
  auto& levels = listen(EventID::BattlePassLevelChanged);
  auto& points = listen(EventID::BattlePassPointChanged);
  GameDatas::battlePassPoint(200);
  // Each level climbed posts its own event, 2 and then 3, while the points post once, with the
  // final remainder.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(levels[1]), 3);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(points[0]), 25);
}

TEST_F(GameDatasTimersTest, ResettingThePassClearsTheClaimsOfEveryLevelReached) {
  GameDatas::battlePassLevel(4);
  // Level 5 is claimed although only level 4 was reached. Its claim survives the reset, which
  // shows that clearing stops at the current level.
  for (int level = 1; level <= 5; ++level) GameDatas::SetBattlePassFreeClaimed(level, true);
  GameDatas::battlePassPoint(30);
  GameDatas::ResetBattlePass();
  for (int level = 1; level <= 4; ++level) EXPECT_FALSE(GameDatas::GetBattlePassFreeClaimed(level)) << level;
  EXPECT_TRUE(GameDatas::GetBattlePassFreeClaimed(5));
  EXPECT_EQ(GameDatas::battlePassLevel(), 1);
  EXPECT_EQ(GameDatas::battlePassPoint(), 0);
}

TEST_F(GameDatasTimersTest, VipLevelStaysAtTheCapWithAFullBar) {
  EXPECT_EQ(GameDatas::ExpPlayerForLevel(0), -199);
  EXPECT_EQ(GameDatas::ExpPlayerForLevel(7), -199);
  auto& levels = listen(EventID::VIPLevelChanged);
  GameDatas::playerExpCurrent(5000);
  EXPECT_EQ(GameDatas::playerLevel(), 0);
  // The saved entry keeps the full 5000, while the getter reports the capped bar of -199. The
  // level does not move, and no level event is posted.
  EXPECT_EQ(GameDatas::playerExpCurrent(), -199);
  EXPECT_EQ(SavePrefs::GetInt("PlayerExpCurrent", 0), 5000);
  EXPECT_TRUE(levels.empty());

  GameDatas::playerLevel(3);  // a saved level above the cap reads as the cap
  EXPECT_EQ(GameDatas::playerLevel(), 0);
}

}  // namespace
