#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "data/LevelProgress.h"

// The battle about to be played: filled by the stage popup before the battle
// scene loads, read by the battle. Lives in memory for the whole run (never
// saved) and survives scene loads.
class GameSetup {
 public:
  static inline GameMode gameMode = GameMode::normal;
  static inline GameLevel gameLevel = GameLevel::normal;
  // Wave-difficulty curve of the selected stage; none until a stage is set.
  static inline std::shared_ptr<const LevelProgress> CurrentLevelProgress;
  // Start gold is multiplied by 1 + bonus; the battle clears it once paid.
  static inline int bonus = 0;
  static inline std::vector<HeroID> heroesUsedLegendTournament;
  // First stage of each world after the first (worlds are five stages long).
  static inline const std::vector<int> FistStageInWorld{6, 11, 16, 21, 26};

  // 1-based stage of the next battle; setting it picks the stage's curve
  // from the cloud settings (none when they have none).
  static int stageSelect() { return _stageSelect; }
  static void stageSelect(int value);

  // Stage 1 is the scripted tutorial battle: the tutorial starts its waves,
  // holds its markers, slots and HUD, and finishes its win.
  static bool IsTutorialBegin() { return _stageSelect == 1; }

  static int Healthy() { return GetHealthy(gameLevel); }
  // Lives of a battle at that difficulty.
  static int GetHealthy(GameLevel level);
  // Lives that may be lost and still give two stars.
  static int GetHealthyFor2Star(GameLevel level);
  // Starting gold of the selected stage and mode.
  static int Money();

  static std::vector<HeroID> heroesUsed();
  // The deck's towers in deck order, its empty (`none`) slots left out.
  static std::vector<TowerID> towersUsed();
  static std::vector<ItemID> itemUsed();

  static bool IsFistStageInWorld(int stage);

 private:
  static inline int _stageSelect = 1;
};

// The shown name of a difficulty, the same on every screen.
class GameLevelText {
 public:
  // The text key of a difficulty's name: "normal", "hard" or "veryHard";
  // nullptr for a value that is no difficulty.
  static const char* Key(GameLevel gameLevel);
  // The text of that key in the player's language; empty for a value that
  // is no difficulty.
  static std::string GetText(GameLevel gameLevel);
};
