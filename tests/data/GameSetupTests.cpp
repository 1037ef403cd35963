/*
 * Checks how a battle's starting state is worked out from the selected stage, the mode and the
 * difficulty: gold, lives, star threshold, decks, level curve and difficulty names, plus the
 * settings assets. The tests write GameSetup's static state and the decks saved in GameDatas, then
 * compare what the getters compute at the moment of the call. Order matters inside a test, because
 * a mode or stage set for one expectation still holds for the next. The last two tests turn to
 * loading, from real assets and from missing or malformed ones.
 */
#include "data/GameSetup.h"

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/GameDatas.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"

namespace {

// No test here puts the mode, difficulty or stage back, so the defaults expected below depend on
// DataTest giving every test a fresh start.
class GameSetupTest : public DataTest {};

using Heroes = std::vector<HeroID>;

}  // namespace

TEST_F(GameSetupTest, StartsAtStageOneInNormalModeAndDifficulty) {
  EXPECT_EQ(GameSetup::stageSelect(), 1);
  EXPECT_TRUE(GameSetup::IsTutorialBegin());
  EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
  EXPECT_EQ(GameSetup::bonus, 0);
  EXPECT_EQ(GameSetup::FistStageInWorld, (std::vector<int>{6, 11, 16, 21, 26}));
  EXPECT_EQ(GameSettings::RatioY, 0.85f);
}

TEST_F(GameSetupTest, StartGoldFollowsStageAndMode) {
  struct Case {
    GameMode mode;
    int stage, gold;
  };
  // The normal-mode rows sit on both sides of each step: 450 up to stage 4, 550 from 5, 700 from
  // 10 and 800 from 15. Tournament pays a flat 3000, while arena and none stay at 450 even on
  // stages where normal mode pays more.
  const Case cases[] = {
      {GameMode::normal, 1, 450},      {GameMode::normal, 4, 450},      {GameMode::normal, 5, 550},
      {GameMode::normal, 9, 550},      {GameMode::normal, 10, 700},     {GameMode::normal, 14, 700},
      {GameMode::normal, 15, 800},     {GameMode::normal, 30, 800},     {GameMode::tournament, 1, 3000},
      {GameMode::tournament, 20, 3000}, {GameMode::arena, 15, 450},     {GameMode::none, 10, 450},
  };
  for (const Case& c : cases) {
    GameSetup::gameMode = c.mode;
    GameSetup::stageSelect(c.stage);
    EXPECT_EQ(GameSetup::Money(), c.gold) << ExtensionMethods::ToStringCached(c.mode) << " stage " << c.stage;
  }
}

TEST_F(GameSetupTest, LivesAndTheTwoStarThresholdFollowModeAndDifficulty) {
  struct Case {
    GameMode mode;
    GameLevel level;
    int lives, twoStarLoss;
  };
  // Difficulty counts in normal mode alone; the tournament and arena rows all give 3 lives and a
  // threshold of 0. A level cast from 7 gets 3 lives like veryHard, but a threshold of 0 instead
  // of 2.
  const Case cases[] = {
      {GameMode::normal, GameLevel::normal, 20, 10},     {GameMode::normal, GameLevel::hard, 10, 5},
      {GameMode::normal, GameLevel::veryHard, 3, 2},     {GameMode::normal, static_cast<GameLevel>(7), 3, 0},
      {GameMode::tournament, GameLevel::hard, 3, 0},     {GameMode::tournament, GameLevel::veryHard, 3, 0},
      {GameMode::arena, GameLevel::normal, 3, 0},
  };
  for (const Case& c : cases) {
    // Mode times ten plus level puts both into one number, readable because the levels used stay
    // below ten.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.level));
    GameSetup::gameMode = c.mode;
    EXPECT_EQ(GameSetup::GetHealthy(c.level), c.lives);
    EXPECT_EQ(GameSetup::GetHealthyFor2Star(c.level), c.twoStarLoss);
    // GetHealthy takes the level as an argument and the mode from the static field, whereas
    // Healthy takes both from static fields, so the level has to be stored first.
    GameSetup::gameLevel = c.level;
    EXPECT_EQ(GameSetup::Healthy(), c.lives);
  }
}

TEST_F(GameSetupTest, TheHeroDeckOfABattle) {
  GameDatas::heroesUsed({HeroID::Crogi, HeroID::Nonja, HeroID::AhShi});
  EXPECT_TRUE(GameSetup::heroesUsed().empty());  // the tutorial lends its own hero
  GameSetup::gameMode = GameMode::tournament;
  EXPECT_EQ(GameSetup::heroesUsed().size(), 3u);
  GameSetup::gameMode = GameMode::normal;
  // Leaving stage 1 ends the tutorial case, so normal mode now returns the saved deck too.
  GameSetup::stageSelect(2);
  EXPECT_EQ(GameSetup::heroesUsed(), (Heroes{HeroID::Crogi, HeroID::Nonja, HeroID::AhShi}));
  // With nothing saved, normal difficulty falls back to Arden, while hard leaves the deck empty.
  GameDatas::heroesUsed({});
  EXPECT_EQ(GameSetup::heroesUsed(), Heroes{HeroID::Arden});
  GameSetup::gameLevel = GameLevel::hard;
  EXPECT_TRUE(GameSetup::heroesUsed().empty());
}

TEST_F(GameSetupTest, ItemsJoinFromStageSixAndTowersAlways) {
  GameDatas::itemsUsed({ItemID::stuny});
  GameDatas::towersUsed({TowerID::ice});
  GameSetup::stageSelect(5);
  EXPECT_TRUE(GameSetup::itemUsed().empty());
  GameSetup::stageSelect(6);
  EXPECT_EQ(GameSetup::itemUsed(), std::vector<ItemID>{ItemID::stuny});
  // Stage 2 is below the limit of 6, yet the item is there: tournament mode ignores the stage
  // rule.
  GameSetup::stageSelect(2);
  GameSetup::gameMode = GameMode::tournament;
  EXPECT_EQ(GameSetup::itemUsed(), std::vector<ItemID>{ItemID::stuny});
  EXPECT_EQ(GameSetup::towersUsed(), std::vector<TowerID>{TowerID::ice});
}

TEST_F(GameSetupTest, TheBattleDeckLeavesOutEmptySlotsAndKeepsTheOrder) {
  // Removing a tower on the tower board leaves `none` in its slot.
  const struct {
    std::vector<TowerID> saved, battle;
  } cases[] = {
      {{TowerID::none, TowerID::ice, TowerID::none, TowerID::archer}, {TowerID::ice, TowerID::archer}},
      {{TowerID::golem, TowerID::none}, {TowerID::golem}},
      {{TowerID::none, TowerID::none, TowerID::none, TowerID::none}, {}},
      {{TowerID::alien, TowerID::trooper, TowerID::wizard}, {TowerID::alien, TowerID::trooper, TowerID::wizard}},
  };
  for (const auto& c : cases) {
    GameDatas::towersUsed(c.saved);
    EXPECT_EQ(GameSetup::towersUsed(), c.battle) << testing::PrintToString(c.saved);
    // Filtering must work on a copy. If it changed the saved deck, the gaps would close and the
    // towers would move to other slots on the board.
    EXPECT_EQ(GameDatas::towersUsed(), c.saved) << "the stored deck keeps its empty slots";
  }
}

TEST_F(GameSetupTest, FirstStagesOfTheWorlds) {
  // The range runs one past the stages 1 to 30 at both ends. Stage 1 is not reported as a first
  // stage, although a world starts there.
  for (int stage = 0; stage <= 31; ++stage) {
    bool first = stage == 6 || stage == 11 || stage == 16 || stage == 21 || stage == 26;
    EXPECT_EQ(GameSetup::IsFistStageInWorld(stage), first) << stage;
  }
}

TEST_F(GameSetupTest, SelectingAStagePicksItsCurveFromTheCloudSettings) {
  // The curve is found by its Level field, and selecting the stage is what triggers the lookup.
  useCloud(R"({"LevelProgressCustom": [{"Level": 12, "Note": [0, 1], "Val": [0, 0.5]}]})");
  GameSetup::stageSelect(12);
  ASSERT_NE(GameSetup::CurrentLevelProgress, nullptr);
  EXPECT_EQ(GameSetup::CurrentLevelProgress->Level, 12);
  EXPECT_FALSE(GameSetup::IsTutorialBegin());
  GameSetup::stageSelect(3);  // no curve of its own and no default pool
  EXPECT_EQ(GameSetup::CurrentLevelProgress, nullptr);
}

TEST_F(GameSetupTest, DifficultyNamesComeFromTheLanguageTables) {
  auto assets = std::make_shared<language::LanguageAssets>();
  assets->languageDefault = "English";
  // The table is tab-separated: the header row names the languages, and the first column holds the
  // keys.
  assets->textAssets.push_back({"levels", "Key\tEnglish\nnormal\tNormal\nhard\tHard\nveryHard\tVery hard\n"});
  // The lambda holds its own shared pointer, so the assets live as long as the source is
  // installed. Reload must follow, as it is what reads the new source.
  language::LanguageManager::SetLanguageAssetsSource([assets] { return assets; });
  language::LanguageManager::Reload();
  EXPECT_EQ(GameLevelText::GetText(GameLevel::normal), "Normal");
  EXPECT_EQ(GameLevelText::GetText(GameLevel::hard), "Hard");
  EXPECT_EQ(GameLevelText::GetText(GameLevel::veryHard), "Very hard");
  // A level without a name gives an empty text, not a key or a failure.
  EXPECT_EQ(GameLevelText::GetText(static_cast<GameLevel>(3)), "");
  // The language tables are shared by the whole process, so the source is removed and the tables
  // reloaded before other tests read them.
  language::LanguageManager::SetLanguageAssetsSource(nullptr);
  language::LanguageManager::Reload();
}

TEST_F(GameSetupTest, SettingsAssetsShipWithEverySwitchOff) {
  // Dropping the instance forces the next getter to load the settings again, so values set earlier
  // cannot hide what the asset holds.
  GameSettings::SetInstance(nullptr);
  EXPECT_FALSE(GameSettings::OpenMap());
  EXPECT_FALSE(GameSettings::TestService());
  EXPECT_FALSE(GameSettings::FullUpgradeTowerPoint());
  EXPECT_EQ(GameSettings::Instance().name, "GameSettings");
  EXPECT_TRUE(AccountSettings::Admins().empty());
  EXPECT_EQ(AccountSettings::Instance().name, "AccountSettings");
  EXPECT_TRUE(errors.empty());
}

TEST_F(GameSetupTest, MissingOrBadSettingsAreLoggedAndReadAsOff) {
  eng::Assets empty(testing::TempDir() + "/no-such-assets");
  setFoundationAssets(&empty);
  GameSettings::SetInstance(nullptr);
  EXPECT_FALSE(GameSettings::OpenMap());
  EXPECT_TRUE(AccountSettings::Admins().empty());
  EXPECT_FALSE(errors.empty());
  // Cleared so that the count below covers the parse alone.
  errors.clear();
  // The text "yes" is not a boolean: it logs one error and leaves the switch off, and the valid
  // field beside it is still read.
  auto settings = GameSettings::FromJson(Json::parse(R"({"openMap": "yes", "fullUpgradeTowerPoint": true})"));
  EXPECT_FALSE(settings->openMap);
  EXPECT_TRUE(settings->fullUpgradeTowerPoint);
  EXPECT_EQ(errors.size(), 1u);
  auto accounts = AccountSettings::FromJson(Json::parse(R"({"admins": ["ana", "bo"]})"));
  EXPECT_EQ(accounts->admins, (std::vector<std::string>{"ana", "bo"}));
  // Even an array at the root yields an object, with no admins, so callers can use the result
  // without a null check.
  EXPECT_FALSE(AccountSettings::FromJson(Json::parse("[1]"))->admins.size());
}
