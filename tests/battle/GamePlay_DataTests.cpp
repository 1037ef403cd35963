/*
 * Checks the rules of the battle state: starting gold and lives, clamped counters, change events,
 * stars from lives left, and the defeat. The values are reached through static functions that work
 * on the live GamePlay_Data, so a test first sets GameSetup, then starts a battle and plays one
 * frame, and after that changes lives, gold or wave. Lives reaching zero end the battle and hand
 * the defeat board a payload, which the fixture records. Mode, difficulty, bonus, stage and the
 * end flag are static and outlive a battle, so the fixture resets them for each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/EndBattleAction.h"
#include "battle/GamePlay_Data.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"

namespace {

// A battle scene with nothing but the battle state; the defeat board and the
// tutorial are stand-ins that record what they were asked.
class BattleStateTest : public ::testing::Test {
 protected:
  BattleStateTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(4);
    GamePlay_Data::IsEndBattle = false;
    // Each call to the board is kept with its payload: an empty any for a plain defeat, an
    // EndBattleAction for the tutorial stage.
    BattleHooks::showDefeatBoard = [this](std::any data) { boards.push_back(std::move(data)); };
    BattleHooks::endTutorial = [this] { ++tutorialEnds; };
    // Some tests provoke errors on purpose. They are collected in a list to be checked, and the
    // console stays quiet until the destructor turns it on again.
    eng::log::setConsoleEnabled(false);
    token = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      if (level == eng::LogLevel::Error) errors.push_back(m);
    });
  }
  ~BattleStateTest() override {
    // The listener and the hooks capture this fixture, so they go first. The world is a member and
    // is torn down after this body, when nothing can call back into the recorders any more.
    eng::log::unsubscribe(token);
    eng::log::setConsoleEnabled(true);
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::endTutorial = nullptr;
    setFoundationPrefs(nullptr);
  }
  // The battle scene wakes and plays its first frame.
  GamePlay_Data& startBattle() {
    auto& data = world.createObject("GamePlay").addComponent<GamePlay_Data>();
    // Gold, lives and wave get their starting values on the first frame, so whatever a test sets
    // before this step would be overwritten.
    world.step();
    return data;
  }
  // An ordinary enemy at the end of its lane.
  static void enemyThrough() { GamePlay_Data::Healthy(GamePlay_Data::Healthy() - 1); }
  // Lives are clamped at zero, so -1 takes all that are left, whatever their number.
  static void bossThrough() { GamePlay_Data::Healthy(-1); }

  eng::Prefs store;
  eng::World world;
  std::vector<std::any> boards;
  int tutorialEnds = 0;
  std::vector<std::string> errors;
  int token = 0;
};

// The bonus is spent by the battle that uses it: it is back at 0 after the first frame, and the
// next battle starts with the plain 450.
TEST_F(BattleStateTest, FirstFrameSetsGoldWithTheBonusOnceThenLivesAndWave) {
  GameSetup::bonus = 3;
  GamePlay_Data::IsEndBattle = true;  // left over from the battle before
  GamePlay_Data& data = startBattle();
  EXPECT_EQ(GamePlay_Data::Instance(), &data);
  EXPECT_EQ(GamePlay_Data::Money(), 1800);  // 450 x (1 + 3)
  EXPECT_EQ(GameSetup::bonus, 0);
  EXPECT_EQ(GamePlay_Data::Healthy(), 20);
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0);
  EXPECT_FALSE(GamePlay_Data::IsEndBattle);
  EXPECT_EQ(data.DataTrackLevel.level, 4);
  EXPECT_FALSE(data.isPlayerAnimTutorial);

  // The next battle, started without a new bonus.
  world.destroy(&data.gameObject());
  world.step();
  startBattle();
  EXPECT_EQ(GamePlay_Data::Money(), 450);
}

TEST_F(BattleStateTest, MaxWaveOfThePreviousBattleIsNotCarriedOver) {
  GamePlay_Data& first = startBattle();
  GamePlay_Data::MaxWave(12);
  world.destroy(&first.gameObject());
  world.step();
  std::vector<std::pair<int, int>> heard;
  auto& second = world.createObject("GamePlay").addComponent<GamePlay_Data>();
  // The listener is added between the wake and the first frame, because that frame sends the
  // report under test. A maximum carried over would show up as {0, 12}.
  second.onWaveChanged.add([&](int w, int m) { heard.emplace_back(w, m); });
  world.step();
  EXPECT_EQ(GamePlay_Data::MaxWave(), 0);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(BattleStateTest, StageOneMarksTheTutorialOnlyAndOtherModesStartWithThreeLives) {
  GameSetup::gameMode = GameMode::tournament;
  // Both stages run in tournament mode, so the tutorial mark is seen to follow the stage and not
  // the mode. Each battle is destroyed, and a frame played, before the next one starts.
  for (int stage : {2, 1}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    GameSetup::stageSelect(stage);
    GamePlay_Data& data = startBattle();
    EXPECT_EQ(data.isPlayerAnimTutorial, stage == 1);
    EXPECT_EQ(GamePlay_Data::Healthy(), 3);
    EXPECT_EQ(GamePlay_Data::Money(), 3000);
    world.destroy(&data.gameObject());
    world.step();
  }
}

// Starting from 450: -100 gives 350, setting -50 gives 0, adding the largest int gives that int,
// and 10 more leaves it there. The last call changes nothing and is still reported, and listeners
// hear each change in the order they were added.
TEST_F(BattleStateTest, GoldNeverGoesBelowZeroAndEveryChangeIsReported) {
  startBattle();
  std::vector<std::string> heard;
  GamePlay_Data::OnMoneyChanged().add([&](int v) { heard.push_back("hud " + std::to_string(v)); });
  GamePlay_Data::OnMoneyChanged().add([&](int v) { heard.push_back("panel " + std::to_string(v)); });
  GamePlay_Data::ChangeMoney(-100);
  GamePlay_Data::Money(-50);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  GamePlay_Data::ChangeMoney(2'147'483'647);
  GamePlay_Data::ChangeMoney(10);  // no overflow
  EXPECT_EQ(GamePlay_Data::Money(), 2'147'483'647);
  EXPECT_EQ(heard, (std::vector<std::string>{"hud 350", "panel 350", "hud 0", "panel 0", "hud 2147483647",
                                             "panel 2147483647", "hud 2147483647", "panel 2147483647"}));
}

TEST_F(BattleStateTest, CountersScoresAndTheWaveRecord) {
  GamePlay_Data& data = startBattle();
  std::vector<int> enemies;
  std::vector<std::pair<int, int>> waves;
  GamePlay_Data::OnCountEnemiesChanged().add([&](int v) { enemies.push_back(v); });
  GamePlay_Data::OnWaveChanged().add([&](int w, int m) { waves.emplace_back(w, m); });
  GamePlay_Data::CountEnemies(-1);  // a plain counter, not clamped
  EXPECT_EQ(GamePlay_Data::CountEnemies(), -1);
  // Setting the maximum sends no wave event of its own. It is set first so that the report for
  // wave 4 carries the pair {4, 12}.
  GamePlay_Data::MaxWave(12);
  GamePlay_Data::WaveCurrent(4);
  EXPECT_EQ(waves, (std::vector<std::pair<int, int>>{{4, 12}}));
  EXPECT_EQ(data.DataTrackLevel.Wave, 4);
  EXPECT_EQ(enemies, std::vector<int>{-1});
  // Unlike the enemy counter, this score stops at zero.
  GamePlay_Data::ScoreA(-5);
  GamePlay_Data::ScoreB(7);
  EXPECT_EQ(GamePlay_Data::ScoreA(), 0);
  EXPECT_EQ(GamePlay_Data::ScoreB(), 7);
}

TEST_F(BattleStateTest, ScriptedBattleLivesStarsAndStoredBest) {
  GameSetup::stageSelect(7);
  GamePlay_Data& data = startBattle();
  std::vector<int> lives;
  GamePlay_Data::OnHealthyChanged().add([&](int v) { lives.push_back(v); });
  int star = 0;
  // The result comes back through the reference and is stored as the best for the stage. With 20
  // lives it is 3 stars, with 19 it is 2, with 18 it is 1.
  GamePlay_Data::StartInCompleteStage(star);
  EXPECT_EQ(star, 3);
  enemyThrough();
  GamePlay_Data::StartInCompleteStage(star);
  EXPECT_EQ(star, 2);
  enemyThrough();
  GamePlay_Data::StartInCompleteStage(star);
  EXPECT_EQ(star, 1);
  EXPECT_EQ(data.currentStar, 1);
  // The first call stored 3 stars, so the later calls find 3 as the earlier best, while
  // currentStar follows the latest result.
  EXPECT_EQ(data.starsStoredBefore, 3);
  EXPECT_EQ(lives, (std::vector<int>{19, 18}));
  EXPECT_EQ(data.DataTrackLevel.hp, 18);
  EXPECT_EQ(GameDatas::GetStarsStage(7, GameLevel::normal), 3);  // the best stays
  EXPECT_TRUE(boards.empty());
  EXPECT_FALSE(GamePlay_Data::IsEndBattle);
}

TEST_F(BattleStateTest, BetterStarsAreStoredWorseAreNot) {
  GameSetup::stageSelect(9);
  startBattle();
  GameDatas::SetStarsStage(9, GameLevel::normal, 1);
  // 19 lives at normal difficulty are worth 2 stars, which beats the single star stored just
  // above.
  GamePlay_Data::Healthy(19);
  int star = 0;
  GamePlay_Data::StartInCompleteStage(star);
  EXPECT_EQ(star, 2);
  EXPECT_EQ(GameDatas::GetStarsStage(9, GameLevel::normal), 2);
  EXPECT_EQ(GameDatas::GetStarsStage(9, GameLevel::hard), 0);  // each difficulty on its own
}

// One row of the star table: lives are the ones left at the end, not the starting ones, and stars
// is the expected rating.
struct StarCase {
  GameLevel level;
  GameMode mode;
  int lives;
  int stars;
};

class StarTableTest : public BattleStateTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTableTest, StarsFromLivesLeft) {
  const StarCase& c = GetParam();
  // Difficulty and mode go in before the battle starts, since the starting lives depend on the
  // mode. The lives of the case go in after it, because the first frame sets them too.
  GameSetup::gameLevel = c.level;
  GameSetup::gameMode = c.mode;
  startBattle();
  GamePlay_Data::Healthy(c.lives);
  EXPECT_EQ(GamePlay_Data::MatchStarVictory(), c.stars)
      << ExtensionMethods::ToStringCached(c.level) << " with " << c.lives << " lives";
}

// The rows sit on both sides of each threshold. Normal needs 20 lives for 3 stars and 19 for 2.
// Hard needs 10 and 5, so 9 gives 2 and 4 gives 1. At veryHard the stars equal the 3, 2 or 1 lives
// left.
INSTANTIATE_TEST_SUITE_P(
    AllDifficulties, StarTableTest,
    ::testing::Values(StarCase{GameLevel::normal, GameMode::normal, 20, 3},
                      StarCase{GameLevel::normal, GameMode::normal, 19, 2},
                      StarCase{GameLevel::normal, GameMode::normal, 18, 1},
                      StarCase{GameLevel::normal, GameMode::normal, 10, 1},
                      StarCase{GameLevel::normal, GameMode::normal, 1, 1},
                      StarCase{GameLevel::hard, GameMode::normal, 10, 3},
                      StarCase{GameLevel::hard, GameMode::normal, 9, 2},
                      StarCase{GameLevel::hard, GameMode::normal, 5, 2},
                      StarCase{GameLevel::hard, GameMode::normal, 4, 1},
                      StarCase{GameLevel::veryHard, GameMode::normal, 3, 3},
                      StarCase{GameLevel::veryHard, GameMode::normal, 2, 2},
                      StarCase{GameLevel::veryHard, GameMode::normal, 1, 1},
                      // Outside normal mode a battle has 3 lives: at normal difficulty
                      // the fixed 20 is out of reach.
                      StarCase{GameLevel::normal, GameMode::tournament, 3, 1},
                      StarCase{GameLevel::hard, GameMode::tournament, 3, 3}));

TEST_F(BattleStateTest, BossTakesEveryLifeAndTheDefeatBoardOpensOnce) {
  startBattle();
  std::vector<int> lives;
  GamePlay_Data::OnHealthyChanged().add([&](int v) { lives.push_back(v); });
  bossThrough();
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  EXPECT_TRUE(GamePlay_Data::IsEndBattle);
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_FALSE(boards[0].has_value());  // no record outside the tutorial
  EXPECT_EQ(GamePlay_Data::Instance()->DataTrackLevel.hp, 0);

  // This asks for 0 - 1 = -1 and is clamped to 0. The lives event fires again, hence two zeros in
  // the list, but the battle has ended already and no second board opens.
  enemyThrough();  // a second enemy after the defeat
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  EXPECT_EQ(lives, (std::vector<int>{0, 0}));
  EXPECT_EQ(boards.size(), 1u);
}

TEST_F(BattleStateTest, NoDefeatBoardAfterTheBattleWasWon) {
  startBattle();
  GamePlay_Data::IsEndBattle = true;  // the wave loop declared the victory
  // The end flag guards the board: with it set beforehand, losing all lives opens nothing, so a
  // late enemy can't turn a victory into a defeat.
  bossThrough();
  EXPECT_TRUE(boards.empty());
}

TEST_F(BattleStateTest, StageOneDefeatHandsTheBoardARecordThatEndsTheTutorial) {
  GameSetup::stageSelect(1);
  startBattle();
  // One life for each enemy: the twentieth takes the last of the 20 and opens the board.
  for (int i = 0; i < 20; ++i) enemyThrough();
  ASSERT_EQ(boards.size(), 1u);
  // The pointer form of any_cast gives null for another type or an empty any instead of throwing.
  // The result points into boards and holds as long as that list doesn't change.
  const auto* action = std::any_cast<EndBattleAction>(&boards[0]);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Description, "lose");
  EXPECT_EQ(tutorialEnds, 0);  // only when the player leaves the board
  action->Callback();
  EXPECT_EQ(tutorialEnds, 1);
}

TEST_F(BattleStateTest, ADefeatOnAnotherStageIsAPlainOne) {
  GameSetup::stageSelect(2);
  startBattle();
  for (int i = 0; i < 20; ++i) enemyThrough();
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_FALSE(boards[0].has_value());
}

// Ending the battle must not depend on the board: with an empty hook the end flag is still set and
// an error is logged in place of the call.
TEST_F(BattleStateTest, DefeatWithoutAnInstalledBoardStillEndsTheBattle) {
  BattleHooks::showDefeatBoard = nullptr;
  startBattle();
  bossThrough();
  EXPECT_TRUE(GamePlay_Data::IsEndBattle);
  EXPECT_FALSE(errors.empty());
}

// No GamePlay_Data exists here. A set value is dropped, the getter answers 0, the event accessor
// still returns something to add a listener to, and zero lives open no board.
TEST_F(BattleStateTest, WithoutABattleTheOperationsLogAndDoNothing) {
  GamePlay_Data::Money(100);
  EXPECT_EQ(GamePlay_Data::Money(), 0);
  GamePlay_Data::OnMoneyChanged().add([](int) { FAIL() << "nothing to hear"; });
  GamePlay_Data::Healthy(0);
  EXPECT_TRUE(boards.empty());
  EXPECT_FALSE(errors.empty());
}

TEST(DataTrackLevelTest, HeroDeathsAndTheEndSender) {
  DataTrackLevel record;
  // A hero named twice gets a single entry, starting at 0 deaths, and the entries keep the order
  // of loading.
  record.LoadHero({HeroID::Arden, HeroID::MoonFang, HeroID::Arden});
  record.AddHeroDie(HeroID::MoonFang);
  record.AddHeroDie(HeroID::MoonFang);
  std::vector<std::pair<HeroID, int>> deck(record.heroDeck.begin(), record.heroDeck.end());
  EXPECT_EQ(deck, (std::vector<std::pair<HeroID, int>>{{HeroID::Arden, 0}, {HeroID::MoonFang, 2}}));

  std::vector<StateEndLevel> sent;
  DataTrackLevel::onTrackingEnd = [&](DataTrackLevel& d) { sent.push_back(d.StateEnd); };
  record.TrackingEnd(StateEndLevel::Lose);
  record.TrackingEnd(StateEndLevel::Reset);  // the battle has ended already: not sent
  // The static callback refers to a local list, so it is cleared before the test returns.
  DataTrackLevel::onTrackingEnd = nullptr;
  EXPECT_EQ(sent, (std::vector<StateEndLevel>{StateEndLevel::Lose}));
  EXPECT_EQ(record.StateEnd, StateEndLevel::Lose);
}

}  // namespace
