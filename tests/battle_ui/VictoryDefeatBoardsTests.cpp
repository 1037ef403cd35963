// The victory, defeat and pause boards in a battle scene of their own: gifts
// credited from the packaged reward tables, stars and cells revealed on real
// time, the boards' exits and the time scale around them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/GamePlay_Data.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupNotice.h"

namespace {

class BoardsTest : public ::testing::Test {
 protected:
  BoardsTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    eng::log::setConsoleEnabled(false);
    language::LanguageManager::Reload();  // the packaged texts
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect(3);
    GameDatas::StageCurrent(3);
    GamePlay_Data::IsEndBattle = false;
    MenuReturnState::Clear();
    world.scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { w.createObject("Menu"); });
    world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) {
      w.createObject("GamePlay").addComponent<GamePlay_Data>();
    });
    world.addStartHook(&PopupManager::CreateInstance);
    EndBoards::Install(world);
    world.scenes().loadScene(2);
    world.step();
  }
  ~BoardsTest() override {
    HudHooks::Clear();
    MenuReturnState::Clear();
    eng::log::setConsoleEnabled(true);
    setFoundationPrefs(nullptr);
  }
  template <class T>
  T* board() {
    return dynamic_cast<T*>(PopupManager::Instance()->FindInstance(typeid(T)));
  }
  // A won battle with `star` stars, the stage's best before it `before`.
  PopupVictory& win(int star, int before) {
    GamePlay_Data* d = GamePlay_Data::Instance();
    d->currentStar = star;
    d->starsStoredBefore = before;
    PopupManager::Instance()->ShowImmediately<PopupVictory>();
    PopupVictory* v = board<PopupVictory>();
    EXPECT_NE(v, nullptr);
    return *v;
  }
  void seconds(double s) {
    for (double t = 0; t < s - 1e-9; t += 0.05) world.step(0.05);
  }
  int cellsShown(const std::vector<eng::Handle<eng::SceneObject>>& cells) {
    int n = 0;
    for (auto& c : cells)
      if (c.get() && c->activeInHierarchy()) ++n;
    return n;
  }

  eng::Prefs store;
  eng::World world;
};

struct WinCase {
  int star, before;
  int gem, badges, crystal;  // credited
  int cells, marked;
};

TEST_F(BoardsTest, WinCreditsItsGiftsOnceAndTheOneTimeGiftsOnlyOnTheFirstThreeStars) {
  // Stage 3, normal: 35 gems and 1 badge for three stars (scaled by stars / 3),
  // 10 crystals once.
  const WinCase cases[] = {
      {3, 0, 35, 1, 10, 3, 1},  // first three stars
      {3, 2, 35, 1, 10, 3, 1},  // first three stars after two
      {3, 3, 35, 1, 0, 2, 0},   // three stars again
      {2, 3, 23, 0, 0, 1, 0},   // two stars after three: the badge comes to 0
      {1, 0, 11, 0, 0, 1, 0},
  };
  for (const WinCase& c : cases) {
    const int gem = GameDatas::Gem(), badges = GameDatas::Badges(), crystal = GameDatas::Crystal();
    PopupVictory& v = win(c.star, c.before);
    seconds(3);
    SCOPED_TRACE(testing::Message() << c.star << " stars, " << c.before << " before");
    EXPECT_EQ(GameDatas::Gem() - gem, c.gem);
    EXPECT_EQ(GameDatas::Badges() - badges, c.badges);
    EXPECT_EQ(GameDatas::Crystal() - crystal, c.crystal);
    ASSERT_EQ(static_cast<int>(v._gifts.size()), c.cells);
    int marked = 0;
    for (auto& cell : v._gifts)
      if (auto* p = cell->getComponent<GiftPreviewNormal>(); p && p->starObj->activeSelf()) ++marked;
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(v.starsShown, c.star);
    seconds(2);
    EXPECT_EQ(GameDatas::Gem() - gem, c.gem) << "credited once";
    v.HidePopup();
    seconds(1);
  }
}

TEST_F(BoardsTest, VictoryRevealsStarsAndThenCellsOnRealTime) {
  for (int star : {1, 3}) {
    world.setTimeScale(0);  // the board runs whatever the game's clock does
    PopupVictory& v = win(star, 3);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(MenuReturnState::_curentShowType, ShowStageType::Win);
    EXPECT_TRUE(MenuReturnState::popActions.count("view_hero"));
    while (v.IsShowing()) world.step(0.01);
    world.setTimeScale(0);
    for (double t = 0; t < star * 0.5 - 0.06; t += 0.01) world.step(0.01);
    EXPECT_EQ(cellsShown(v._gifts), 0) << star << " stars";
    seconds(0.1);
    EXPECT_GT(cellsShown(v._gifts), 0) << star << " stars: cells after " << star * 0.5 << " s";
    seconds(1.5);
    EXPECT_EQ(v.starsShown, star);
    v.HidePopup();
    seconds(1);
  }
}

TEST_F(BoardsTest, ContinueGoesOnHomeOrToTheNoticeAfterTheLastMap) {
  world.createObject("Loader").addComponent<LoadingManager>();
  world.step();
  LoadingManager& loader = *LoadingManager::Instance();
  ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));
  loader.TapToContinue();
  struct Case {
    int stage, frontier;
    bool continueShown;
    int scene, stageAfter;
  };
  const Case cases[] = {
      {3, 4, true, 2, 4},     // on to the next stage
      {5, 6, true, 1, 6},     // the frontier opens a world: the menu
      {2, 3, false, 1, 2},    // stage 2 offers only home
      {10, 11, true, 1, 10},  // no map past stage 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage);
    GameSetup::stageSelect(c.stage);
    GameDatas::StageCurrent(c.frontier);
    loader._currentSceneIndex = 2;
    ASSERT_NE(GamePlay_Data::Instance(), nullptr);
    PopupVictory& v = win(2, 3);
    seconds(0.5);
    ASSERT_FALSE(v.BntContinue.empty());
    EXPECT_EQ(v.BntContinue[0]->activeSelf(), c.continueShown);
    if (c.continueShown) v.ClickContinue();
    else v.Home();
    EXPECT_EQ(loader._currentSceneIndex, c.scene);
    EXPECT_EQ(GameSetup::stageSelect(), c.stageAfter);
    if (c.stage == 10) {
      auto* notice = board<PopupNotice>();
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->desText, "Comming soon!");
    }
    ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));
    if (world.scenes().activeScene().buildIndex != 2) {
      world.scenes().loadScene(2);
      world.step();
    }
  }
}

TEST_F(BoardsTest, DefeatFreezesShowsItsGiftsUncreditedAndEveryExitRestartsTime) {
  const int gem = GameDatas::Gem();
  GamePlay_Data::Healthy(0);
  PopupDefeat* d = board<PopupDefeat>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_EQ(MenuReturnState::_curentShowType, ShowStageType::Lose);
  seconds(2);
  EXPECT_EQ(d->_gifts.size(), 1u);  // 8 gems on stage 3, shown only
  EXPECT_EQ(GameDatas::Gem(), gem);
  EXPECT_EQ(d->stageText->text(), "Normal Stage 3 ");
  d->ViewHero();
  EXPECT_EQ(world.time().timeScale, 1.0f);
  ASSERT_TRUE(MenuReturnState::popActions.count("view_hero"));
  EXPECT_EQ(std::any_cast<std::string>(MenuReturnState::popActions["view_hero"]), "Stickman");
}

TEST_F(BoardsTest, DifficultyNamesInEveryLanguage) {
  for (const char* lang : {"English", "French"})
    for (const char* key : {"normal", "hard", "veryHard", "stage", "victory", "defeat", "home", "play_again",
                            "view_hero", "quit", "continue", "notice", "confirm", "notice_PlayAgain",
                            "notice_comfirm_quit", "tip_defeat_1", "tip_defeat_4", "sound", "music", "back"})
      EXPECT_EQ(language::LanguageManager::GetText(key, lang).find("Have no key"), std::string::npos)
          << key << " in " << lang << ": " << language::LanguageManager::GetText(key, lang);
  GameSetup::gameLevel = GameLevel::veryHard;
  EXPECT_EQ(EndBoards::StageLine(), "Very hard Stage 3 ");
}

TEST_F(BoardsTest, PauseSavesTheTimeScaleAndRestoresItAZeroBecomingOne) {
  struct Case {
    float before, after;
  };
  for (Case c : {Case{2.5f, 2.5f}, Case{1, 1}, Case{0, 1}}) {
    world.setTimeScale(c.before);
    ASSERT_TRUE(HudHooks::showPauseBoard);
    HudHooks::showPauseBoard({});
    auto* p = board<PopupSettingsGamePlay>();
    ASSERT_NE(p, nullptr);
    seconds(0.5);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ(p->titleText->text(), "Stage 3");
    p->Resume();
    seconds(0.5);
    EXPECT_EQ(world.time().timeScale, c.after) << "paused at " << c.before;
  }
}

TEST_F(BoardsTest, AConfirmedReplayReloadsOnlyOnceThePauseBoardHasHidden) {
  world.createObject("Loader").addComponent<LoadingManager>();
  world.step();
  LoadingManager& loader = *LoadingManager::Instance();
  ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));
  loader.TapToContinue();
  HudHooks::showPauseBoard({});
  auto* p = board<PopupSettingsGamePlay>();
  ASSERT_NE(p, nullptr);
  seconds(0.5);
  p->PlayAgain();
  auto* confirm = board<PopupConfirm>();
  ASSERT_NE(confirm, nullptr);
  seconds(0.5);
  ASSERT_FALSE(loader.IsLoading());
  confirm->OnOk();
  ASSERT_TRUE(world.stepUntil([&] { return p->IsHiding(); }, 100));
  EXPECT_FALSE(loader.IsLoading()) << "no reload while the board hides";
  seconds(0.5);
  EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_TRUE(loader.IsLoading()) << "the reload follows the hide";
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(BoardsTest, PauseRowsWriteTwoDecimals) {
  EXPECT_EQ(CharacterInformation::TwoDecimals(1.5f), "1.50");
  EXPECT_EQ(CharacterInformation::TwoDecimals(0.8f), "0.80");
}

}  // namespace
