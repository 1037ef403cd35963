// The quest board in the menu scene, played by clicks on its buttons: the
// order and groups of a tab's rows, each quest listed once however the board
// is reopened, Claim All, the claim and the second claim by ad (online and
// offline), the periods turning at local midnight, the refresh line's
// countdown on a hand-moved clock, and the red dots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "data/QuestData.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "engine/core/AppServices.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/ImageComponents.h"
#include "menu/boards/PopupQuest.h"
#include "menu/quests/ButtonTab.h"
#include "menu/quests/ProgressRewards.h"
#include "menu/quests/QuestGenerator.h"
#include "menu/quests/QuestItem.h"
#include "menu/shell/MenuShellFixture.h"
#include "services/AdManager.h"

namespace {

// An ad network that keeps the rewarded completion it is handed: the test
// plays the watched ad by calling it.
struct KeptAd : AdMediation {
  std::function<void()> pending;
  std::string place;
  int requests = 0;
  void ShowRewardEvent(std::function<void()> success, std::string_view p) override {
    ++requests;
    pending = std::move(success);
    place = std::string(p);
  }
};

std::shared_ptr<QuestData> quest(const std::string& name) {
  for (const auto& q : ResourcesData::GetQuestDatas())
    if (q && q->name == name) return q;
  ADD_FAILURE() << "no quest " << name;
  return nullptr;
}

bool shown(const eng::Handle<eng::SceneObject>& h) { return h && h->activeInHierarchy(); }

class QuestBoardTest : public MenuShellTest {
 protected:
  QuestBoardTest() {
    eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
    AdManager::pushNotice = [this](const std::string& text) { adNotices.push_back(text); };
    QuestData::hooks().rewardReady = [] {
      AdManager* ads = AdManager::Instance();
      return ads && ads->IsRewardReadyQuiet();
    };
  }
  ~QuestBoardTest() override {
    world.reset();
    QuestData::hooks().rewardReady = nullptr;
    AdManager::pushNotice = nullptr;
    eng::app::forceReachability(-1);
  }

  // The menu on a fresh store with the ad service, rewarded ads on.
  void bootWithAds(eng::Vec2 screen = {1920, 1080}, bool draw = false) {
    bootMenu(screen, draw);
    eng::SceneObject& o = world->createObject("Ads");
    ad = &o.addComponent<KeptAd>();
    AdManager& ads = o.addComponent<AdManager>();
    ads.AdController = ad;
    ads.RewardEnabled = true;
    world->step();
  }
  PopupQuest& open() {
    PopupQuest* board = manager().ShowImmediately<PopupQuest>();
    EXPECT_NE(board, nullptr);
    run(0.5);
    return *board;
  }
  void close(PopupQuest& board) {
    board.HidePopup();
    run(0.5);
  }
  void offline() { eng::app::forceReachability(static_cast<int>(eng::Reachability::NotReachable)); }

  static QuestGenerator& tab(PopupQuest& board) { return *board.currentQuestTab; }
  // The shown rows of the shown tab, top first.
  static std::vector<QuestItem*> rows(PopupQuest& board) {
    std::vector<std::pair<float, QuestItem*>> at;
    for (auto& h : tab(board).questItemObjs)
      if (h && h->activeInHierarchy())
        at.push_back({-eng::rectTransformOf(*h).anchoredPosition().y, h->getComponent<QuestItem>()});
    std::sort(at.begin(), at.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<QuestItem*> out;
    for (auto& [y, row] : at) out.push_back(row);
    return out;
  }
  // "name rank progress button" per shown row, top first.
  static std::vector<std::string> listing(PopupQuest& board) {
    std::vector<std::string> out;
    for (QuestItem* r : rows(board)) {
      std::string button = shown(r->buttonClaim) ? "claim" : shown(r->buttonClaimByAds) ? "ads" : "fade";
      if (shown(r->buttonClaim) + shown(r->buttonClaimByAds) + shown(r->buttonClaimFade) != 1) button += "!";
      out.push_back(r->questData->name + " " + r->rankText->text() + " " + r->progressText->text() + " " + button);
    }
    return out;
  }
  QuestItem& row(PopupQuest& board, const std::string& name) {
    for (QuestItem* r : rows(board))
      if (r->questData && r->questData->name == name) return *r;
    ADD_FAILURE() << name << " is not listed";
    return *rows(board).front();
  }
  void selectTab(PopupQuest& board, const std::string& name) {
    click(*board.GetButtonTab(tabIndex(board, name))->getComponent<eng::Button>());
    run(0.1);
  }
  static int tabIndex(PopupQuest& board, const std::string& name) {
    for (size_t i = 0; i < board.tabs.size(); ++i)
      if (board.tabs[i]->name() == name) return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no tab " << name;
    return 1;
  }
  void press(const eng::Handle<eng::SceneObject>& button) { click(*button->getComponent<eng::Button>()); }
  static bool dotShown(eng::SceneObject& button) {
    eng::Transform* dot = button.transform().find("RedDot");
    return dot && dot->gameObject().activeSelf();
  }

  KeptAd* ad = nullptr;
  std::vector<std::string> adNotices;
};

TEST_F(QuestBoardTest, TabsFollowTheQuestTypesAndTheFirstIsShown) {
  bootWithAds();
  PopupQuest& board = open();
  std::vector<std::string> names;
  for (auto& page : board.tabs) names.push_back(page->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Daily", "Battle", "Heroes", "Pets"}));
  ASSERT_EQ(board.buttonTabs.size(), 4u);
  EXPECT_EQ(board.GetButtonTab(2)->name(), "ButtonTabBattle");
  EXPECT_EQ(board.GetButtonTab(0), nullptr);
  EXPECT_EQ(board.GetButtonTab(5), nullptr);
  EXPECT_EQ(board.tabCurrent, "Daily");
  ASSERT_TRUE(board.progressRewards) << "the milestone bar sits on the board";
  EXPECT_TRUE(board.progressRewards->gameObject().activeInHierarchy());

  selectTab(board, "Heroes");
  EXPECT_EQ(board.tabCurrent, "Heroes");
  EXPECT_EQ(tab(board).questType, QuestType::heroes);
  for (size_t i = 0; i < board.tabs.size(); ++i) {
    const bool on = i == 2;
    EXPECT_EQ(board.tabs[i]->activeSelf(), on) << i;
    EXPECT_EQ(board.buttonTabs[i]->Index(), on ? 0 : 1) << i;
    ButtonTab* emblem = board.buttonTabs[i]->gameObject().getComponentInChildren<ButtonTab>(true);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->image->color, emblem->colors[on ? 1 : 0]) << i;
  }
}

TEST_F(QuestBoardTest, RowsComeClaimableFirstThenByAdThenTheRestInRegistryOrder) {
  bootWithAds();
  QuestValue::countStageWin(1);  // the one-win quest is reached, the three-win one is at 1/3
  QuestValue::countEarnGemQuest(120);
  quest("QuestEarnGem1")->claimed(true);  // claimed: once more by ad while an ad is ready
  PopupQuest& board = open();
  EXPECT_EQ(listing(board), (std::vector<std::string>{
                                "QuestWinStage1 01 1/1 claim",
                                "QuestEarnGem1 02 100/100 ads",
                                "QuestEarnGem2 03 120/500 fade",
                                "QuestWinStage2 04 1/3 fade",
                            }));
  QuestGenerator& daily = tab(board);
  ASSERT_EQ(daily.questDatasCanClaim.size(), 1u);
  EXPECT_EQ(daily.questDatasCanClaim[0]->name, "QuestWinStage1");
  ASSERT_EQ(daily.questDatasCanClaimByAds.size(), 1u);
  EXPECT_EQ(daily.questDatasCanClaimByAds[0]->name, "QuestEarnGem1");
  ASSERT_EQ(daily.GetItemsActive().size(), 1u);
  EXPECT_EQ(daily.GetItemsActive()[0]->questData->name, "QuestWinStage1");
  EXPECT_TRUE(daily.ClaimAllBnt->interactable);
  // The slider shows the same fill, capped at full.
  EXPECT_FLOAT_EQ(row(board, "QuestEarnGem1").progress->value(), 1.0f);
  EXPECT_FLOAT_EQ(row(board, "QuestEarnGem2").progress->value(), 120.0f / 500);
  // The rewards as authored: 20 quest points and 30 gems.
  QuestItem& win = row(board, "QuestWinStage1");
  ASSERT_EQ(win.gifts.size(), 2u);
  EXPECT_EQ(win.gifts[0]->count, 20);
  EXPECT_EQ(win.gifts[1]->count, 30);
  EXPECT_TRUE(adNotices.empty());

  // Offline the claimed quest has no ad claim to offer: it is not listed,
  // and listing it asked nothing aloud.
  close(board);
  offline();
  PopupQuest& again = open();
  EXPECT_EQ(listing(again), (std::vector<std::string>{
                                "QuestWinStage1 01 1/1 claim",
                                "QuestEarnGem2 02 120/500 fade",
                                "QuestWinStage2 03 1/3 fade",
                            }));
  EXPECT_TRUE(adNotices.empty());
  for (const std::string& p : problems)
    if (p.find("lies outside its sheet") == std::string::npos) ADD_FAILURE() << p;
}

TEST_F(QuestBoardTest, EachQuestIsListedOnceAcrossTabSwitchesAndReopening) {
  bootWithAds();
  GameDatas::SetStarsStage(2, GameLevel::normal, 3);  // one battle quest claimable: it comes first
  PopupQuest& board = open();
  auto check = [&](const std::string& where) {
    // Only the shown page has rows on screen, and each of its quests once.
    for (auto& page : board.tabs) EXPECT_EQ(page->activeSelf(), page->name() == board.tabCurrent) << where;
    std::vector<std::string> expected;
    for (const auto& q : QuestGenerator::QuestsOf(tab(board).questType))
      if (q->activate()) expected.push_back(q->name);
    std::vector<std::string> listed;
    for (QuestItem* r : rows(board)) listed.push_back(r->questData->name);
    std::vector<std::string> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected) << where;
    for (size_t i = 0; i < rows(board).size(); ++i) {
      char rank[8];
      std::snprintf(rank, sizeof rank, "%02d", static_cast<int>(i) + 1);
      EXPECT_EQ(rows(board)[i]->rankText->text(), rank) << where << " row " << i;
    }
    return listed;
  };
  check("opened");
  selectTab(board, "Battle");
  std::vector<std::string> battle = check("battle");
  ASSERT_EQ(battle.size(), 30u);
  EXPECT_EQ(battle.front(), "QuestData4");
  // Thirty rows outgrow the view: the list scrolls.
  eng::RectTransform& content = eng::rectTransformOf(*tab(board).questParent);
  EXPECT_GT(content.sizeDelta().y, content.parentRect()->rect().height);
  selectTab(board, "Daily");
  check("daily again");
  selectTab(board, "Battle");
  check("battle again");
  close(board);
  open();
  check("reopened");
  selectTab(board, "Battle");
  EXPECT_EQ(check("reopened battle"), battle);
  EXPECT_EQ(tab(board).questItemObjs.size(), 30u) << "rows are reused, not made again";
}

TEST_F(QuestBoardTest, ClaimAllPaysEachClaimableRowOnceThenListsThemForTheirAdClaim) {
  bootWithAds();
  GameDatas::Gem(7);
  QuestValue::countEarnGemQuest(100);
  QuestValue::countStageWin(3);
  const int gems = GameDatas::Gem(), points = GameDatas::QuestPoint();
  PopupQuest& board = open();
  ASSERT_EQ(tab(board).GetItemsActive().size(), 3u);
  click(*tab(board).ClaimAllBnt);
  // 100-gem quest: 20 points; one win: 20 points, 30 gems; three wins: 30 points, 50 gems.
  EXPECT_EQ(GameDatas::Gem(), gems + 80);
  EXPECT_EQ(GameDatas::QuestPoint(), points + 70);
  for (const char* name : {"QuestEarnGem1", "QuestWinStage1", "QuestWinStage2"}) EXPECT_TRUE(quest(name)->claimed()) << name;
  // What was just earned counts for the gem quests: 100 + 80 gems + 70 points.
  EXPECT_EQ(QuestValue::countEarnGemQuest(), 250);
  EXPECT_EQ(listing(board), (std::vector<std::string>{
                                "QuestEarnGem1 01 100/100 ads",
                                "QuestWinStage1 02 1/1 ads",
                                "QuestWinStage2 03 3/3 ads",
                                "QuestEarnGem2 04 250/500 fade",
                            }));
  EXPECT_TRUE(tab(board).GetItemsActive().empty());
  EXPECT_FALSE(tab(board).ClaimAllBnt->interactable);
  board.ClaimAll();  // nothing left to pay
  EXPECT_EQ(GameDatas::Gem(), gems + 80);
  EXPECT_EQ(ad->requests, 0);
}

TEST_F(QuestBoardTest, AClaimByAdPaysOnceMoreAfterTheAdThenTheRowGoes) {
  bootWithAds();
  QuestValue::countStageWin(1);
  const int gems = GameDatas::Gem();
  PopupQuest& board = open();
  QuestItem& win = row(board, "QuestWinStage1");
  press(win.buttonClaim);
  EXPECT_EQ(GameDatas::Gem(), gems + 30);
  EXPECT_TRUE(shown(win.buttonClaimByAds)) << "claimed, once more by ad";
  EXPECT_FALSE(shown(win.buttonClaim));

  press(win.buttonClaimByAds);
  ASSERT_EQ(ad->requests, 1);
  EXPECT_EQ(ad->place, "quest_claim_ads");
  EXPECT_EQ(GameDatas::Gem(), gems + 30) << "nothing before the ad is watched";
  ad->pending();
  run(0.1);
  EXPECT_EQ(GameDatas::Gem(), gems + 60);
  EXPECT_TRUE(quest("QuestWinStage1")->claimedByAds());
  EXPECT_FALSE(win.gameObject().activeSelf()) << "nothing left to claim this period";
  ad->pending();  // a second completion of the same ad pays nothing
  EXPECT_EQ(GameDatas::Gem(), gems + 60);

  close(board);
  PopupQuest& again = open();
  for (QuestItem* r : rows(again)) EXPECT_NE(r->questData->name, "QuestWinStage1");
}

TEST_F(QuestBoardTest, OfflineTheListStaysQuietButTheAdButtonTellsThePlayer) {
  bootWithAds();
  QuestValue::countStageWin(1);
  quest("QuestWinStage1")->claimed(true);
  PopupQuest& board = open();
  QuestItem& win = row(board, "QuestWinStage1");
  ASSERT_TRUE(shown(win.buttonClaimByAds));
  offline();
  selectTab(board, "Battle");
  selectTab(board, "Daily");  // listed again offline: the claimed quest is gone, nobody was told
  EXPECT_TRUE(adNotices.empty());
  for (QuestItem* r : rows(board)) EXPECT_NE(r->questData->name, "QuestWinStage1");

  // A row that still shows the ad button from before: pressing it tells.
  eng::app::forceReachability(static_cast<int>(eng::Reachability::ViaLocalAreaNetwork));
  close(board);
  PopupQuest& again = open();
  QuestItem& shownWin = row(again, "QuestWinStage1");
  offline();
  const int gems = GameDatas::Gem();
  press(shownWin.buttonClaimByAds);
  EXPECT_EQ(adNotices.size(), 1u);
  EXPECT_EQ(ad->requests, 0);
  EXPECT_EQ(GameDatas::Gem(), gems);
  EXPECT_FALSE(quest("QuestWinStage1")->claimedByAds());
}

TEST_F(QuestBoardTest, DailyQuestsOpenAgainAfterLocalMidnight) {
  bootWithAds();
  offline();  // no second claim by ad: a claimed quest leaves the list
  QuestValue::countStageWin(1);
  QuestValue::countEarnGemQuest(100);
  PopupQuest& board = open();
  press(row(board, "QuestWinStage1").buttonClaim);
  close(board);
  // 11:00 locally: 12 h 59 min to 23:59, the quest is still claimed.
  advanceClock(12 * 3600 + 59 * 60);
  open();
  for (QuestItem* r : rows(board)) EXPECT_NE(r->questData->name, "QuestWinStage1");
  close(board);
  advanceClock(2 * 60);  // 00:01 the next day
  open();
  // Both counters restart at the check; every daily quest is open again.
  EXPECT_EQ(listing(board), (std::vector<std::string>{
                                "QuestEarnGem1 01 0/100 fade",
                                "QuestEarnGem2 02 0/500 fade",
                                "QuestWinStage1 03 0/1 fade",
                                "QuestWinStage2 04 0/3 fade",
                            }));
  EXPECT_FALSE(quest("QuestWinStage1")->claimed());
}

TEST_F(QuestBoardTest, TheRefreshLineCountsDownToLocalMidnightThenKeepsItsText) {
  bootWithAds();
  PopupQuest& board = open();
  // The clock reads 11:00 locally: thirteen hours to midnight.
  EXPECT_EQ(board.timeText->text(), "Refresh All tasks after: 13:00:00");
  advanceClock(5);
  run(1.05);
  EXPECT_EQ(board.timeText->text(), "Refresh All tasks after: 12:59:55");
  advanceClock(13 * 3600 - 5 - 2);
  run(1.05);
  EXPECT_EQ(board.timeText->text(), "Refresh All tasks after: 00:00:02");
  advanceClock(10);
  run(3);
  EXPECT_EQ(board.timeText->text(), "Refresh All tasks after: 00:00:02") << "past the target the line stays";

  close(board);
  language::LanguageManager::language("French");
  PopupQuest& french = open();
  // Reopened after midnight: the quests have turned, the next midnight is a day away.
  EXPECT_EQ(french.timeText->text(), "Toutes les tâches se renouvellent dans : 23:59:52");
}

TEST_F(QuestBoardTest, RedDotsShowWhereSomethingCanBeClaimed) {
  bootWithAds();
  eng::SceneObject& menuQuest = menuButton("ButtonQuest").gameObject();
  run(0.1);
  EXPECT_FALSE(dotShown(menuQuest));
  EXPECT_FALSE(PopupQuest::HasNotice());
  GameDatas::Gem(GameDatas::Gem() + 100);  // the gem quest's counter reaches 100
  run(0.1);
  EXPECT_TRUE(dotShown(menuQuest));
  EXPECT_TRUE(PopupQuest::HasNotice());

  GameDatas::SetStarsStage(1, GameLevel::normal, 3);
  PopupQuest& board = open();
  EXPECT_TRUE(board.NoticeActivate());
  auto dots = [&] {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += dotShown(*board.GetButtonTab(i)) ? "1" : "0";
    return s;
  };
  EXPECT_EQ(dots(), "1100");  // daily and battle
  click(*tab(board).ClaimAllBnt);
  EXPECT_EQ(dots(), "0100");
  selectTab(board, "Battle");
  click(*tab(board).ClaimAllBnt);
  EXPECT_EQ(dots(), "0000");
  close(board);
  run(0.1);
  EXPECT_FALSE(dotShown(menuQuest));
  EXPECT_FALSE(PopupQuest::HasNotice());
}

}  // namespace
