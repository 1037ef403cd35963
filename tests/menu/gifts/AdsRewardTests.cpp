// The reward ladder in the menu scene, played by clicks: the three steps
// claimed in order with what each pays, the five-hour closing with its
// countdown on the board's own clock, reopening, a clock moved either way,
// and the content file's fallbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "data/rewards/GiftPreview.h"
#include "menu/boards/PopupAdsReward.h"
#include "menu/gifts/AdsRewardItem.h"
#include "menu/gifts/GiftContent.h"
#include "menu/shell/MenuShellFixture.h"

namespace {

bool shown(const eng::Handle<eng::SceneObject>& h) { return h && h->activeInHierarchy(); }

class AdsRewardTest : public MenuShellTest {
 protected:
  PopupAdsReward& open() {
    PopupAdsReward* board = manager().ShowImmediately<PopupAdsReward>();
    EXPECT_NE(board, nullptr);
    run(0.5);
    return *board;
  }
  void close(PopupAdsReward& board) {
    board.HidePopup();
    run(0.5);
  }
  static AdsRewardItem& step(PopupAdsReward& board, int i) { return *board.adsRewardItems[static_cast<size_t>(i)]; }
  // Per step: "button", "watched" or "-"; then the lit path markers.
  static std::string ladder(PopupAdsReward& board) {
    std::string out;
    for (auto& h : board.adsRewardItems) {
      const bool b = shown(h->buttonWatch), w = shown(h->watchedObj);
      out += b && w ? "both " : b ? "button " : w ? "watched " : "- ";
    }
    out += "|";
    for (auto& n : board.adsRewardNodes) out += shown(n->normalObj) ? " lit" : " off";
    return out;
  }
  void claim(PopupAdsReward& board, int i) {
    click(*step(board, i).buttonWatch->getComponent<eng::Button>());
    run(0.1);
  }
  static int hellfire() { return ResourcesData::GetItemDatabase(ItemID::hellfire)->quantity(); }
};

TEST_F(AdsRewardTest, FirstOpeningOffersOnlyStepOneWithItsRewards) {
  bootMenu();
  PopupAdsReward& board = open();
  EXPECT_EQ(ladder(board), "button - - | lit off off");
  EXPECT_EQ(board.timeResetText->text(), "");
  EXPECT_FALSE(board.NoticeActivate());
  // The previews as authored: one pack on step 1, two on steps 2 and 3.
  std::vector<std::string> counts;
  for (auto& h : board.adsRewardItems) {
    std::string line;
    for (auto& cell : h->giftItems) line += cell->getComponent<GiftPreview>()->countText->text() + " ";
    counts.push_back(line);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"x20 ", "x30 x1 ", "x50 x5 "}));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AdsRewardTest, StepsPayInOrderAndTheThirdClosesTheLadderForFiveHours) {
  bootMenu();
  PopupAdsReward& board = open();
  const int gems = GameDatas::Gem(), crystals = GameDatas::Crystal(), badges = GameDatas::Badges(),
            items = hellfire();

  // A later step's button is hidden; pressing its claim pays nothing.
  step(board, 2).ClaimVideo();
  EXPECT_EQ(GameDatas::Gem(), gems);
  EXPECT_EQ(GameDatas::indexAdsReward(), 1);

  claim(board, 0);
  EXPECT_EQ(GameDatas::Gem(), gems + 20);
  EXPECT_EQ(GameDatas::indexAdsReward(), 2);
  EXPECT_EQ(ladder(board), "watched button - | lit lit off");
  // The same step again in the same frame: paid once.
  step(board, 0).WatchVideo();
  EXPECT_EQ(GameDatas::Gem(), gems + 20);

  claim(board, 1);
  EXPECT_EQ(GameDatas::Crystal(), crystals + 30);
  EXPECT_EQ(hellfire(), items + 1);
  EXPECT_EQ(ladder(board), "watched watched button | lit lit lit");

  const DateTime claimedAt = DateTime::now();
  claim(board, 2);
  EXPECT_EQ(GameDatas::Gem(), gems + 70);
  EXPECT_EQ(GameDatas::Badges(), badges + 5);
  EXPECT_EQ(GameDatas::indexAdsReward(), 1) << "the saved step never stays at 4";
  EXPECT_EQ(GameDatas::timeAdsReward(), claimedAt.addSeconds(5 * 3600));
  EXPECT_EQ(ladder(board), "- - - | off off off");
  EXPECT_EQ(board.timeResetText->text(), "Opens again in: 05:00:00");
  run(1.2);
  EXPECT_EQ(board.timeResetText->text(), "Opens again in: 04:59:59");
  step(board, 0).ClaimVideo();
  EXPECT_EQ(GameDatas::Gem(), gems + 70) << "a closed ladder pays nothing";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AdsRewardTest, TheCountdownKeepsItsOwnClockUntilTheBoardIsLaidOutAgain) {
  bootMenu();
  GameDatas::timeAdsReward(DateTime::now().addSeconds(5 * 3600));
  PopupAdsReward& board = open();
  EXPECT_EQ(ladder(board), "- - - | off off off");
  EXPECT_EQ(board.timeResetText->text(), "Opens again in: 05:00:00");
  // Two hours pass on the device while the board ticks three seconds.
  advanceClock(2 * 3600);
  run(3);
  EXPECT_EQ(board.timeResetText->text(), "Opens again in: 04:59:57");
  // Opened again: counted from the device clock.
  close(board);
  PopupAdsReward& again = open();
  EXPECT_EQ(again.timeResetText->text(), "Opens again in: 03:00:00");

  // Once the time has passed the next opening starts over at step 1.
  close(again);
  advanceClock(3 * 3600 + 1);
  PopupAdsReward& reopened = open();
  EXPECT_EQ(ladder(reopened), "button - - | lit off off");
  EXPECT_EQ(reopened.timeResetText->text(), "");
}

TEST_F(AdsRewardTest, TheLadderOpensWhenItsCountdownRunsOutOnScreen) {
  bootMenu();
  GameDatas::timeAdsReward(DateTime::now().addSeconds(3));
  PopupAdsReward& board = open();
  EXPECT_EQ(board.timeResetText->text(), "Opens again in: 00:00:03");
  // The device is a second ahead of the board's own clock when it runs out.
  advanceClock(4);
  run(3);
  EXPECT_EQ(ladder(board), "button - - | lit off off");
  EXPECT_EQ(board.timeResetText->text(), "");
}

TEST_F(AdsRewardTest, AClockSetBackWaitsNoLongerThanAFullClosing) {
  bootMenu();
  GameDatas::timeAdsReward(DateTime::now().addSeconds(3600));
  // Back a day: the saved reopening time lies 25 hours ahead.
  clock.advance(std::chrono::hours(-24));
  PopupAdsReward& board = open();
  EXPECT_EQ(board.timeResetText->text(), "Opens again in: 05:00:00");
  EXPECT_EQ(GameDatas::timeAdsReward(), DateTime::now().addSeconds(5 * 3600));
  close(board);
  // Forward past it: open.
  advanceClock(5 * 3600 + 1);
  EXPECT_EQ(ladder(open()), "button - - | lit off off");
}

TEST_F(AdsRewardTest, ADamagedSavedStepStartsTheLadderAgain) {
  for (int saved : {0, 4, 9}) {
    bootMenu();
    GameDatas::indexAdsReward(saved);
    problems.clear();
    PopupAdsReward& board = open();
    EXPECT_EQ(GameDatas::indexAdsReward(), 1) << saved;
    EXPECT_EQ(ladder(board), "button - - | lit off off") << saved;
    EXPECT_EQ(problems.size(), 1u) << saved;
    freshStore();
  }
}

TEST(LadderContent, BadFilesAndStepsFallBackToASmallGemGift) {
  struct Case {
    const char* what;
    std::optional<Json> json;
    std::vector<int> fallbacks;  // steps (from 0) that got the stand-in
  } cases[] = {
      {"missing", std::nullopt, {0, 1, 2}},
      {"not an object", Json::array(), {0, 1, 2}},
      {"no steps", Json::parse(R"({"stairs": []})"), {0, 1, 2}},
      {"two steps", Json::parse(R"({"steps": [{"giftPacks": [{"gift": {"kind": "CrystalGift"}, "count": 5}]},
                                              {"giftPacks": [{"gift": {"kind": "CrystalGift"}, "count": 5}]}]})"),
       {2}},
      {"unreadable, empty, nothing paid", Json::parse(R"({"steps": [{"giftPacks": [{"gift": {"kind": "Gold"}, "count": 5}]},
                                              {"giftPacks": []},
                                              {"giftPacks": [{"gift": {"kind": "CrystalGift"}, "count": 0}]},
                                              {"giftPacks": [{"gift": {"kind": "CrystalGift"}, "count": 5}]}]})"),
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    const int token = eng::log::subscribe([&](eng::LogLevel level, const std::string& m) {
      if (level >= eng::LogLevel::Error) errors.push_back(m);
    });
    const auto steps = gift_content::LadderFromJson(c.json, "AdsRewards");
    eng::log::unsubscribe(token);
    ASSERT_EQ(steps.size(), 3u) << c.what;
    for (int i = 0; i < 3; ++i) {
      const auto& packs = steps[static_cast<size_t>(i)];
      ASSERT_FALSE(packs.empty()) << c.what << " step " << i;
      const bool fallback = std::find(c.fallbacks.begin(), c.fallbacks.end(), i) != c.fallbacks.end();
      const auto gift = packs.front().GetGift();
      ASSERT_TRUE(gift) << c.what;
      EXPECT_EQ(dynamic_cast<const GemGift*>(gift.get()) != nullptr, fallback) << c.what << " step " << i;
      EXPECT_EQ(gift->count, fallback ? 10 : 5) << c.what << " step " << i;
    }
    EXPECT_FALSE(errors.empty()) << c.what << ": logged";
  }
}

}  // namespace
