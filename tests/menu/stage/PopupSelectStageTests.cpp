// The stage popup driven by taps at its buttons: the stage it shows, the
// difficulties' locks and selection, the rule and the rewards of the
// selected difficulty, and the two ways of starting the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/EndBoards.h"
#include "data/Gift.h"
#include "foundation/TextIcon.h"
#include "menu/boards/PopupFeedback.h"
#include "menu/boards/PopupTower.h"
#include "menu/stage/StagePopupFixture.h"

namespace {

using Levels = std::vector<const char*>;
// These are the object names that item() looks up under the popup. Their order matters: the
// per-difficulty vectors in the cases below are indexed by position in this list.
const Levels kLevels{"normal", "hard", "veryHard"};

// Stars of `stage` at normal, hard and very hard.
void stars(int stage, int normal, int hard, int veryHard) {
  GameDatas::SetStarsStage(stage, GameLevel::normal, normal);
  GameDatas::SetStarsStage(stage, GameLevel::hard, hard);
  GameDatas::SetStarsStage(stage, GameLevel::veryHard, veryHard);
}

// Counts the cells whose star is switched on. A cell without a GiftPreviewNormal is skipped, and
// activeSelf reads the star's own flag, so a hidden parent does not change the count.
int markedCells(const RewardTable& table) {
  int n = 0;
  for (const auto& cell : table.pools)
    if (auto* p = cell->getComponent<GiftPreviewNormal>(); p && p->starObj->activeSelf()) ++n;
  return n;
}

// Only an int inside the std::any is taken as the stage: 7 opens stage 7, while an empty any, the
// string "7" and the double 7.0 all open stage 1.
TEST_F(StagePopupTest, TheDataNamesTheStageAndAnythingButANumberShowsStageOne) {
  boot();
  struct Case {
    std::any data;
    int stage;
    const char* title;
  };
  const Case cases[] = {
      {std::any(7), 7, "7. Hollow Creek"},
      {std::any(), 1, "1. Border Fields"},
      {std::any(std::string("7")), 1, "1. Border Fields"},
      {std::any(7.0), 1, "1. Border Fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Set to another mode before each opening, so that finding normal afterwards proves the popup
    // resets it; the fixture already starts in normal.
    GameSetup::gameMode = GameMode::tournament;
    PopupSelectStage& p = open(c.data);
    EXPECT_EQ(p._stage, c.stage);
    EXPECT_EQ(GameSetup::stageSelect(), c.stage);
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
    EXPECT_EQ(info().mapNameText->text(), c.title);
    EXPECT_EQ(p.verText->text(), "Feedback-Version: " + eng::app::version());
    tap("ButtonClose");
    // Gives the closing animation 24 frames, after which the object must be inactive.
    run(0.4);
    EXPECT_FALSE(p.gameObject().activeSelf()) << "the close button hides the popup";
  }
  // boot() clears the list at its end, so this covers warnings logged since then. The front() is
  // evaluated only when the check fails, so an empty list is never read.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StagePopupTest, EachDifficultyOpensWithThreeStarsAtTheOneBelow) {
  boot();
  struct Case {
    int normal, hard, veryHard;
    // Both vectors follow kLevels. A notice is expected on a difficulty that is open and still
    // below three stars: with 3, 2, 0 that is hard alone, as normal is complete and very hard is
    // shut.
    std::vector<bool> open, notice;
  };
  const Case cases[] = {
      {0, 0, 0, {true, false, false}, {true, false, false}},  // a new stage
      {3, 2, 0, {true, true, false}, {false, true, false}},  // two stars at hard leave very hard shut
      {3, 0, 0, {true, true, false}, {false, true, false}},
      {3, 3, 1, {true, true, true}, {false, false, true}},
      {3, 3, 3, {true, true, true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal << c.hard << c.veryHard);
    // The store is wiped before the stars are written, as the cases do not rise steadily: 3, 0, 0
    // comes after 3, 2, 0 and must not inherit its two stars.
    store.deleteAll();
    stars(4, c.normal, c.hard, c.veryHard);
    open(4);
    for (size_t i = 0; i < kLevels.size(); ++i) {
      MapLevelItem& it = item(kLevels[i]);
      EXPECT_EQ(it.open, c.open[i]) << kLevels[i];
      EXPECT_EQ(shown(it.lockObj), !c.open[i]) << kLevels[i];
      EXPECT_EQ(shown(it.Icon), c.open[i]) << kLevels[i];
      EXPECT_EQ(shown(it.noticeObj), c.notice[i]) << kLevels[i];
    }
    // The first open difficulty is selected: normal, always open.
    EXPECT_EQ(info().levelItem.get(), &item("normal"));
    EXPECT_TRUE(shown(item("normal").selectObj));
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
    popup().HidePopup();
    run(0.4);
  }
}

// The stars are written before boot() and survive it, because the store belongs to the fixture and
// boot() replaces only the world. Normal comes last since the popup opens with it selected, so
// each tap is a real change.
TEST_F(StagePopupTest, TappingADifficultySelectsItAndShowsTheLivesItMayLose) {
  stars(5, 3, 3, 0);
  boot();
  open(5);
  struct Case {
    const char* level;
    GameLevel gameLevel;
    int lives;
  };
  const Case cases[] = {{"hard", GameLevel::hard, 5}, {"veryHard", GameLevel::veryHard, 1}, {"normal", GameLevel::normal, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    tap(item(c.level));
    // A blocked sound is taken as the sign that it has just been played, so it is read straight
    // after the tap, before more frames run.
    EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("click_ui"));
    run(0.3);
    EXPECT_EQ(GameSetup::gameLevel, c.gameLevel);
    EXPECT_EQ(info().mapDescribeText->text(),
              "Two " + TextIcon::star + ": lose no more than " + std::to_string(c.lives) + " lives");
    for (const char* other : kLevels) {
      const bool selected = std::string(other) == c.level;
      EXPECT_EQ(shown(item(other).selectObj), selected) << other;
      EXPECT_EQ(shown(item(other).text), selected) << other;
      // The selected icon rests 40 units up and the others return to 0; the 0.3 s run above lets
      // that movement end.
      EXPECT_FLOAT_EQ(item(other).Icon->anchoredPosition().y, selected ? 40 : 0) << other;
    }
  }
}

TEST_F(StagePopupTest, RewardsMarkTheOneTimeGiftsAndListThemOnlyWhileTheStarsAreTwoAtMost) {
  boot();
  // Stage 3 at normal: 35 gems and a badge for three stars, 10 crystals once.
  struct Case {
    // With fewer than three stars the one-time crystals add a third, marked cell to the two
    // standing rewards; at three stars only those two are left.
    int stars, cells, marked;
  };
  const Case cases[] = {{0, 3, 1}, {2, 3, 1}, {3, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    store.deleteAll();
    stars(3, c.stars, 0, 0);
    open(3);
    RewardTable& table = *info().rewardTable;
    run(0.5);
    // An assertion that stops the test, because the lines below index the first and last cells.
    ASSERT_EQ(static_cast<int>(table.pools.size()), c.cells);
    EXPECT_EQ(markedCells(table), c.marked);
    auto* gems = table.pools[0]->getComponent<GiftPreviewNormal>();
    EXPECT_NE(dynamic_cast<GemGift*>(gems->gift.get()), nullptr);
    EXPECT_EQ(gems->countText->text(), "x35");
    if (c.marked) {
      // The one-time gift is expected behind the standing rewards, hence the last cell.
      auto* once = table.pools.back()->getComponent<GiftPreviewNormal>();
      EXPECT_NE(dynamic_cast<CrystalGift*>(once->gift.get()), nullptr);
      EXPECT_TRUE(once->starObj->activeSelf());
    }
    EXPECT_FLOAT_EQ(table.Mask->Mask->fillAmount(), 0) << "the cover has swept off the cells";
    popup().HidePopup();
    run(0.4);
  }
}

TEST_F(StagePopupTest, SelectingTwoDifficultiesQuicklyLeavesOnlyTheSecondsRewards) {
  stars(3, 3, 0, 0);
  boot();
  open(3);
  RewardTable& table = *info().rewardTable;
  run(0.5);
  // SelectLevel is called directly to leave a single frame between the two selections; a tap steps
  // the world twice by itself.
  info().SelectLevel(&item("hard"));  // three cells at hard: the crystals once are still to win
  world->step();
  info().SelectLevel(&item("normal"));
  run(0.5);
  ASSERT_EQ(table.pools.size(), 2u);
  int active = 0;
  // Counts the active children of the parent as well as the table's own list, since a cell dropped
  // from the list but left active would still be drawn. Each bool adds 0 or 1.
  for (eng::Transform* cell : table.rewardItemParent->transform().children()) active += cell->gameObject().activeSelf();
  EXPECT_EQ(active, 2) << "the first difficulty's cells went back to the pool";
}

// Stage 6 has no stars here, so hard is locked. It can still be selected and read; the lock is
// enforced when Play is pressed, which moves the selection to normal and starts nothing.
TEST_F(StagePopupTest, ALockedDifficultyShowsItsRewardsButPlayFallsBackToTheFirstOpenOne) {
  boot();
  open(6);
  tap(item("hard"));
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("click_lock"));
  EXPECT_EQ(info().levelItem.get(), &item("hard"));
  EXPECT_TRUE(shown(item("hard").selectObj));
  EXPECT_EQ(info().mapDescribeText->text(), "Two " + TextIcon::star + ": lose no more than 5 lives");
  EXPECT_TRUE(item("normal").animNotice->isInState("ping")) << "the open difficulty points itself out";
  // Read right after the tap, while the emblem is still on its way; 18 frames later it must have
  // arrived at 40.
  EXPECT_LT(item("hard").IconLock->anchoredPosition().y, 40);
  run(0.3);
  EXPECT_FLOAT_EQ(item("hard").IconLock->anchoredPosition().y, 40) << "the locked emblem rises";

  tap("ButtonPlay");
  EXPECT_FALSE(loader().IsLoading()) << "no battle on a locked difficulty";
  EXPECT_EQ(info().levelItem.get(), &item("normal"));
  EXPECT_TRUE(popup().gameObject().activeSelf());
  EXPECT_TRUE(levelStarts().empty());
}

// One way of pressing a start button: the connection, whether the ad is watched to its end,
// whether a battle starts, and the bonus it then carries. The bonus is compared only when a battle
// starts.
struct LaunchCase {
  const char* name;
  const char* button;
  bool online, watch;
  bool launched;
  int bonus;
};

class StageLaunchTest : public StagePopupTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(StageLaunchTest, PlayStartsTheSelectedDifficultyWithTheBonusOfAWatchedAd) {
  const LaunchCase& c = GetParam();
  stars(4, 3, 0, 0);
  GameDatas::StageCurrent(5);
  boot();
  // A leftover bonus that no case expects, so the plain Play button passes only if it resets the
  // value to 0.
  GameSetup::bonus = 7;
  open(4);
  tap(item("hard"));
  // Forced after boot(), which therefore runs on the fixture's local network. The fixture's
  // destructor lifts the override.
  eng::app::forceReachability(static_cast<int>(c.online ? eng::Reachability::ViaCarrierDataNetwork
                                                        : eng::Reachability::NotReachable));
  tap(c.button);
  // The completion is held only once an ad has been requested, so cases without a request skip
  // this block. Calling it stands for a watched ad; leaving it uncalled stands for one closed
  // early.
  if (network && network->pending) {
    EXPECT_EQ(network->place, "play_battle_x3");
    if (c.watch) network->pending();
  }
  world->step();
  EXPECT_EQ(loader().IsLoading(), c.launched);
  if (!c.launched) {
    EXPECT_TRUE(levelStarts().empty());
    EXPECT_TRUE(popup().gameObject().activeSelf()) << "the popup stays for another try";
    if (!c.online) { EXPECT_EQ(adNotices, std::vector<std::string>{"No internet connection. Please try again."}); }
    return;
  }
  EXPECT_EQ(loader()._currentSceneIndex, LoadingManager::kSceneBattle);
  EXPECT_EQ(GameSetup::stageSelect(), 4);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
  EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
  EXPECT_EQ(GameSetup::bonus, c.bonus);
  // The whole list is compared, so a start reported twice would fail as well.
  EXPECT_EQ(levelStarts(), std::vector<std::string>{"4"});
  // Scene 2 is the battle scene registered by boot(). The loader gets up to 600 steps to reach it,
  // and the popup must be hidden by then.
  ASSERT_TRUE(world->stepUntil([&] { return world->scenes().activeScene().buildIndex == 2; }, 600));
  EXPECT_FALSE(popup().gameObject().activeSelf());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The last argument names each case after its row, so a failure reads as AdClosed, not as an
// index.
INSTANTIATE_TEST_SUITE_P(
    Buttons, StageLaunchTest,
    ::testing::Values(LaunchCase{"Play", "ButtonPlay", true, false, true, 0},
                      LaunchCase{"AdWatched", "ButtonPlayAd", true, true, true, 3},
                      LaunchCase{"AdClosed", "ButtonPlayAd", true, false, false, 0},
                      LaunchCase{"AdOffline", "ButtonPlayAd", false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagePopupTest, WithRewardedAdsSwitchedOffTheBonusStartIsGrantedAtOnce) {
  boot();
  // Must follow boot(), which creates the ad service with rewarded ads switched on.
  AdManager::Instance()->RewardEnabled = false;
  open(2);
  tap("ButtonPlayAd");
  EXPECT_TRUE(loader().IsLoading());
  EXPECT_EQ(GameSetup::bonus, 3);
  // The bonus of 3 equals that of a watched ad, yet the network is never asked; the player is
  // still told that no video is ready.
  EXPECT_EQ(network->requests, 0);
  EXPECT_EQ(adNotices, std::vector<std::string>{"The video is not ready yet. Please try again later."});
}

TEST_F(StagePopupTest, AStageWithoutABattleMapSaysSoAndStartsNothingFromEitherButton) {
  GameDatas::StageCurrent(11);
  boot();
  for (const char* button : {"ButtonPlay", "ButtonPlayAd"}) {
    SCOPED_TRACE(button);
    open(11);  // listed with its rewards, but its battle is not made yet
    EXPECT_EQ(info().mapNameText->text(), "11. Dune Sea");
    tap(button);
    run(0.3);
    // notice() returns null for a hidden notice as well as for none, so this also proves that it
    // is on screen.
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->desText, "Comming soon!");
    EXPECT_FALSE(loader().IsLoading());
    EXPECT_EQ(network->requests, 0) << "no ad for a battle that cannot start";
    EXPECT_TRUE(levelStarts().empty());
    // The notice is closed before the next round because tap() presses at the button's drawn
    // position and would fail if something covered it.
    notice()->Close();
    run(0.4);
  }
  // Past the last stage there is neither a map nor rewards.
  GameDatas::StageCurrent(31);
  open(31);
  // Without an entry for the stage the title is built from its number alone.
  EXPECT_EQ(info().mapNameText->text(), "Stage 31");
  EXPECT_TRUE(info().rewardTable->pools.empty());
  tap("ButtonPlay");
  EXPECT_FALSE(loader().IsLoading());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StagePopupTest, TheTowerAndFeedbackButtonsOpenTheirBoards) {
  boot();
  open(2);
  tap("ButtonTower");
  auto* tower = dynamic_cast<PopupTower*>(manager().FindInstance(typeid(PopupTower)));
  ASSERT_NE(tower, nullptr);
  EXPECT_TRUE(tower->gameObject().activeSelf());
  // The tower board has to be gone before the next tap, or it could cover the feedback button.
  tower->HidePopup();
  run(0.4);
  tap("ButtonFeedback");
  auto* feedback = dynamic_cast<PopupFeedback*>(manager().FindInstance(typeid(PopupFeedback)));
  ASSERT_NE(feedback, nullptr);
  // FindInstance can return a hidden popup too, so being found is not enough and the active flag
  // is checked separately.
  EXPECT_TRUE(feedback->gameObject().activeSelf());
}

}  // namespace
