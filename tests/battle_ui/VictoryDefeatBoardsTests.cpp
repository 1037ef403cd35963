// The victory, defeat and pause boards in a battle scene of their own: gifts
// credited from the packaged reward tables, stars and cells revealed on real
// time, the boards' exits and the time scale around them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "battle_ui/hud/HudHooks.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/Gift.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupConfirm.h"
#include "foundation/popups/PopupNotice.h"

namespace {

// Runs the boards in a small battle scene reached through the world's scene list, with a bare menu
// scene to leave for. Game mode, difficulty, stage and the return state are static, so the
// constructor sets them all again: some tests change them and would otherwise hand them on to the
// next.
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
    // Build index 1 is the menu and 2 the battle; the loader checks below speak of scenes by these
    // numbers.
    world.scenes().registerScene(1, "Menu", [](eng::World& w, const eng::Scene&) { w.createObject("Menu"); });
    world.scenes().registerScene(2, "GamePlay", [](eng::World& w, const eng::Scene&) {
      w.createObject("GamePlay").addComponent<GamePlay_Data>();
    });
    // The popup manager's hook and the boards are in place before the scene is loaded, so the
    // battle starts with them.
    world.addStartHook(&PopupManager::CreateInstance);
    EndBoards::Install(world);
    world.scenes().loadScene(2);
    world.step();
  }
  // The hooks and the return state are static, and are emptied so that nothing set by this world
  // is called or read after it is gone.
  ~BoardsTest() override {
    HudHooks::Clear();
    MenuReturnState::Clear();
    eng::log::setConsoleEnabled(true);
    setFoundationPrefs(nullptr);
  }
  // Finds a popup by its type and gives null when there is none. Having an instance does not mean
  // it is on screen, so tests that care about that check the object too.
  template <class T>
  T* board() {
    return dynamic_cast<T*>(PopupManager::Instance()->FindInstance(typeid(T)));
  }
  // A won battle with `star` stars, the stage's best before it `before`.
  PopupVictory& win(int star, int before) {
    GamePlay_Data* d = GamePlay_Data::Instance();
    // Both star counts are set before the board is shown, so that what it works out on opening
    // already sees them.
    d->currentStar = star;
    d->starsStoredBefore = before;
    PopupManager::Instance()->ShowImmediately<PopupVictory>();
    PopupVictory* v = board<PopupVictory>();
    EXPECT_NE(v, nullptr);
    return *v;
  }
  // Moves on in steps of 0.05 seconds. Adding 0.05 over and over can end a hair below s, and the
  // small margin keeps that from costing one step too many: 0.5 seconds are ten steps, not eleven.
  void seconds(double s) {
    for (double t = 0; t < s - 1e-9; t += 0.05) world.step(0.05);
  }
  // A cell hidden through its parent does not count, and neither does one whose object no longer
  // exists.
  int cellsShown(const std::vector<eng::Handle<eng::SceneObject>>& cells) {
    int n = 0;
    for (auto& c : cells)
      if (c.get() && c->activeInHierarchy()) ++n;
    return n;
  }

  eng::Prefs store;
  eng::World world;
};

// One win and what it must bring. The cells are the gifts on the board, and marked are those among
// them that carry the star of a one-time gift.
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
  // Gems are 35 * stars / 3 without the fraction: two stars give 23 and one star 11. A gift that
  // comes to 0 gets no cell, so two stars show the gems alone.
  for (const WinCase& c : cases) {
    // The balances carry over from case to case, so each case measures the difference to its own
    // start.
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
    EXPECT_EQ(v.starsDisplay->starsShown, c.star);
    // Two more seconds with the board open would bring out a second credit.
    seconds(2);
    EXPECT_EQ(GameDatas::Gem() - gem, c.gem) << "credited once";
    // The same board serves the next case, so it gets time to hide first.
    v.HidePopup();
    seconds(1);
  }
}

TEST_F(BoardsTest, VictoryRevealsStarsAndThenCellsOnRealTime) {
  for (int star : {1, 3}) {
    world.setTimeScale(0);  // the board runs whatever the game's clock does
    PopupVictory& v = win(star, 3);
    // The clock was stopped just before the win; opening the board must set it running.
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(MenuReturnState::_curentShowType, ShowStageType::Win);
    EXPECT_TRUE(MenuReturnState::popActions.count("view_hero"));
    while (v.IsShowing()) world.step(0.01);
    // The clock is stopped again once the board is open, so stars and cells can appear only if
    // they run on real time.
    world.setTimeScale(0);
    // Each star takes half a second before the cells begin. For three stars this stops at about
    // 1.44 seconds with no cell yet, and the 0.1 seconds after it must bring the first.
    for (double t = 0; t < star * 0.5 - 0.06; t += 0.01) world.step(0.01);
    EXPECT_EQ(cellsShown(v._gifts), 0) << star << " stars";
    seconds(0.1);
    EXPECT_GT(cellsShown(v._gifts), 0) << star << " stars: cells after " << star * 0.5 << " s";
    seconds(1.5);
    EXPECT_EQ(v.starsDisplay->starsShown, star);
    v.HidePopup();
    seconds(1);
  }
}

TEST_F(BoardsTest, ContinueGoesOnHomeOrToTheNoticeAfterTheLastMap) {
  world.createObject("Loader").addComponent<LoadingManager>();
  world.step();
  LoadingManager& loader = *LoadingManager::Instance();
  // The loader starts out busy, so the test steps until it is free, giving up after 1000 steps.
  ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));
  loader.TapToContinue();
  // The stage played, the furthest stage open, whether the continue button shows, then the scene
  // and the selected stage after leaving. The two can differ in direction: after stage 5 the exit
  // goes to the menu, yet stage 6 is selected.
  struct Case {
    int stage, frontier;
    bool continueShown;
    int scene, stageAfter;
    bool twoTeam = false;
  };
  const Case cases[] = {
      {3, 4, true, 2, 4},     // on to the next stage
      {5, 6, true, 1, 6},     // the frontier opens a world: the menu
      {2, 3, false, 1, 2},    // stage 2 offers only home
      {10, 11, true, 1, 10},  // no map past stage 10
      {6, 7, false, 1, 6, true},  // the two-team battle has no next stage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.twoTeam ? ", two teams" : ""));
    GameSetup::stageSelect(c.stage);
    GameDatas::StageCurrent(c.frontier);
    if (c.twoTeam) {
      // A PlayerPvP in the scene is all that makes this a two-team battle.
      world.createObject("PlayerPvP").addComponent<PlayerPvP>();
      world.step();
    }
    // The battle scene was loaded by the test and not by the loader, so the loader is told where
    // it stands.
    loader._currentSceneIndex = 2;
    ASSERT_NE(GamePlay_Data::Instance(), nullptr);
    PopupVictory& v = win(2, 3);
    seconds(0.5);
    ASSERT_FALSE(v.BntContinue.empty());
    EXPECT_EQ(v.BntContinue[0]->activeSelf(), c.continueShown);
    if (c.continueShown) v.ClickContinue();
    else v.Home();
    // The loader's index changes as soon as the exit is taken, while the scene itself follows
    // during the steps below.
    EXPECT_EQ(loader._currentSceneIndex, c.scene);
    EXPECT_EQ(GameSetup::stageSelect(), c.stageAfter);
    auto noticeShown = [&] {
      auto* notice = board<PopupNotice>();
      return notice && notice->gameObject().activeInHierarchy() && notice->desText == "Comming soon!";
    };
    EXPECT_FALSE(noticeShown()) << "not lost behind the transition";
    ASSERT_TRUE(world.stepUntil([&] { return !loader.IsLoading(); }, 1000));
    // The word of what is coming is read over the menu, once it is there.
    EXPECT_EQ(noticeShown(), c.stage == 10);
    if (c.stage == 10) {
      EXPECT_EQ(world.scenes().activeScene().buildIndex, 1);
      // Closed here because the next case checks that no notice is showing.
      board<PopupNotice>()->Close();
    }
    // Cases that ended in the menu go back to the battle, since the next win needs a
    // GamePlay_Data.
    if (world.scenes().activeScene().buildIndex != 2) {
      world.scenes().loadScene(2);
      world.step();
    }
  }
}

TEST_F(BoardsTest, DefeatFreezesShowsItsGiftsUncreditedAndEveryExitRestartsTime) {
  const int gem = GameDatas::Gem();
  // Setting the health to 0 is enough to bring up the defeat board; the test does not show it
  // itself.
  GamePlay_Data::Healthy(0);
  PopupDefeat* d = board<PopupDefeat>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_EQ(MenuReturnState::_curentShowType, ShowStageType::Lose);
  // The game's clock stands still here, so these two seconds count as real time only.
  seconds(2);
  EXPECT_EQ(d->_gifts.size(), 1u);  // 8 gems on stage 3, shown only
  EXPECT_EQ(GameDatas::Gem(), gem);
  EXPECT_EQ(d->stageText->text(), "Normal Stage 3 ");
  d->ViewHero();
  EXPECT_EQ(world.time().timeScale, 1.0f);
  ASSERT_TRUE(MenuReturnState::popActions.count("view_hero"));
  // The cast throws unless the stored value is exactly a std::string; a plain character pointer
  // would not do.
  EXPECT_EQ(std::any_cast<std::string>(MenuReturnState::popActions["view_hero"]), "Stickman");
}

TEST_F(BoardsTest, DifficultyNamesInEveryLanguage) {
  for (const char* lang : {"English", "French"})
    for (const char* key : {"normal", "hard", "veryHard", "stage", "victory", "defeat", "home", "play_again",
                            "view_hero", "quit", "continue", "notice", "confirm", "notice_PlayAgain",
                            "notice_comfirm_quit", "tip_defeat_1", "tip_defeat_4", "sound", "music", "back"})
      EXPECT_EQ(language::LanguageManager::GetText(key, lang).find("Have no key"), std::string::npos)
          << key << " in " << lang << ": " << language::LanguageManager::GetText(key, lang);
  // One name per difficulty wherever it is shown.
  const struct {
    GameLevel level;
    const char* line;
  } lines[] = {{GameLevel::normal, "Normal Stage 3 "}, {GameLevel::hard, "Hard Stage 3 "},
               {GameLevel::veryHard, "Very hard Stage 3 "}};
  for (const auto& l : lines) {
    // The line is made from the static difficulty and the stage set by the fixture; its trailing
    // space is part of the text.
    GameSetup::gameLevel = l.level;
    EXPECT_EQ(EndBoards::StageLine(), l.line);
    EXPECT_EQ(EndBoards::StageLine(), GameLevelText::GetText(l.level) + " Stage 3 ");
  }
}

TEST_F(BoardsTest, EveryEnemyTheShippedWavesSendHasANameAndADescriptionInEveryLanguage) {
  std::set<EnemyID> sent;
  int assets = 0;
  // Goes through stage numbers well past those in use and skips names without a file, so a new
  // stage is covered without a change here.
  for (int stage = 1; stage <= 100; ++stage)
    for (const std::string& name :
         {DataSpawnEnemy::NormalAssetName(stage), DataSpawnEnemy::TournamentAssetName(stage)}) {
      if (!foundationAssets().exists(name + ".json")) continue;
      std::shared_ptr<DataSpawnEnemy> waves = DataSpawnEnemy::LoadPackaged(name);
      ASSERT_NE(waves, nullptr) << name;
      ++assets;
      // Enemy ids stand in two places, the stage's lists and the groups of its waves; both go into
      // the set, which drops repeats.
      for (const auto& w : waves->listEnemyIDs) sent.insert(w.enemyIDs.begin(), w.enemyIDs.end());
      for (const auto& w : waves->waves)
        for (const auto& g : w.groups) sent.insert(g.enemyID);
    }
  // Without these lower bounds the checks below would pass on an empty set if no file were found.
  EXPECT_GE(assets, 30);
  EXPECT_GE(sent.size(), 80u);
  for (EnemyID id : sent)
    EXPECT_NE(VardelCloudSetting::Instance().GetEnemiesData(id), nullptr) << ExtensionMethods::ToStringCached(id);
  // Every record, also those that only come out of a splitter.
  const auto& records = VardelCloudSetting::Instance().EnemiesCloud;
  ASSERT_GE(records.size(), sent.size());
  for (const auto& e : records) {
    ASSERT_NE(e, nullptr);
    // The pause board's key (the record's name) and the information
    // record's (its description suffix) lead to the same text.
    for (const std::string& key : {e->VisualName, "des_" + e->name, "des_" + e->Describe})
      for (const char* lang : {"English", "French"}) {
        // A missing text can come back empty, as the key itself or as a message, so all three are
        // ruled out.
        const std::string text = language::LanguageManager::GetText(key, lang);
        EXPECT_TRUE(!text.empty() && text != key && text.find("Have no key") == std::string::npos)
            << e->name << ": " << key << " in " << lang << " reads \"" << text << "\"";
      }
  }
}

TEST_F(BoardsTest, PauseRowsShowTheEnemiesNamesAndDescriptionsInThePlayersLanguage) {
  auto& spawner = world.createObject("Spawner").addComponent<GamePlay_SpawnEnemies>();
  spawner.dataSpawn = DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(3));
  ASSERT_NE(spawner.dataSpawn, nullptr);
  world.step();
  // Stage 3 sends enemies 2, 3, 4, then 7, 8, 6: each once, in that order.
  const struct {
    const char* lang;
    const char* first;
    const char* firstDescribe;
  } cases[] = {{"English", "Goblin Brute", "Thick armour: physical hits do it less harm."},
               {"French", "Brute gobeline", "Armure épaisse : les coups physiques le blessent moins."}};
  // Holds the rows of the previous opening. It carries over from English to French, so the first
  // French opening is compared with the English rows.
  std::vector<eng::Handle<eng::SceneObject>> before;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    language::LanguageManager::language(c.lang);
    for (int open = 0; open < 2; ++open) {
      HudHooks::showPauseBoard({});
      auto* p = board<PopupSettingsGamePlay>();
      ASSERT_NE(p, nullptr);
      seconds(0.5);
      ASSERT_EQ(p->rows.size(), 6u);
      // Equal handles mean the same row objects were kept, not merely rows with the same words.
      if (open == 1) EXPECT_EQ(p->rows, before) << "opened again in the same stage: the same rows";
      else EXPECT_NE(p->rows, before) << "the rows are written again in the new language";
      before = p->rows;
      auto* first = p->rows[0]->getComponent<CharacterInformation>();
      EXPECT_EQ(first->nameText->text(), c.first);
      EXPECT_EQ(first->describeText->text(), c.firstDescribe);
      for (auto& r : p->rows) {
        auto* row = r->getComponent<CharacterInformation>();
        EXPECT_EQ(row->nameText->text().find("enemy_name_"), std::string::npos) << row->nameText->text();
        EXPECT_EQ(row->describeText->text().find("Have no key"), std::string::npos) << row->describeText->text();
      }
      // The board is closed and given half a second to hide, so the next opening is a real one.
      p->Resume();
      seconds(0.5);
    }
  }
}

TEST_F(BoardsTest, PauseSavesTheTimeScaleAndRestoresItAZeroBecomingOne) {
  struct Case {
    float before, after;
  };
  // A scale of 2.5 must come back as 2.5. A saved 0 would leave the battle frozen after the board
  // closes, so it comes back as 1.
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
  // Asking for a replay just opens the question; no loading may start before it is answered.
  ASSERT_FALSE(loader.IsLoading());
  confirm->OnOk();
  // Stops at the moment the board begins to hide, the point where a reload started too early would
  // show.
  ASSERT_TRUE(world.stepUntil([&] { return p->IsHiding(); }, 100));
  EXPECT_FALSE(loader.IsLoading()) << "no reload while the board hides";
  seconds(0.5);
  EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_TRUE(loader.IsLoading()) << "the reload follows the hide";
  // The pause had stopped the clock, and the reloaded battle needs it running.
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(BoardsTest, RewardCellsTellTheCurrenciesApart) {
  const GemGift gem;
  const CrystalGift crystal;
  const BadgesGift badges;
  // A set keeps equal names once, so three entries mean three different pictures.
  const std::set<std::string> pictures = {GiftPreviewNormal::GiftSprite(&gem), GiftPreviewNormal::GiftSprite(&crystal),
                                          GiftPreviewNormal::GiftSprite(&badges)};
  EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(BoardsTest, PauseRowsWriteTwoDecimals) {
  // The missing digit is filled with a zero: 1.5 becomes 1.50, so the numbers in the rows have the
  // same form.
  EXPECT_EQ(CharacterInformation::TwoDecimals(1.5f), "1.50");
  EXPECT_EQ(CharacterInformation::TwoDecimals(0.8f), "0.80");
}

}  // namespace
