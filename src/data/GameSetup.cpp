/*
 * Turns the chosen mode, stage and difficulty into the starting conditions of a battle: lives,
 * star threshold, money and the heroes, towers and items brought along. Decks come from GameDatas
 * at each call and are then adjusted by stage or mode, without changing what is saved.
 */
#include "data/GameSetup.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "data/VardelCloudSetting.h"
#include "foundation/LanguageManager.h"

// Stage and level progress change together here; writing _stageSelect alone would leave the
// progress of the previous stage in place.
void GameSetup::stageSelect(int value) {
  _stageSelect = value;
  CurrentLevelProgress = VardelCloudSetting::GetLevelProgress(value);
}

int GameSetup::GetHealthy(GameLevel level) {
  if (gameMode != GameMode::normal) return 3;
  switch (level) {
    case GameLevel::normal: return 20;
    case GameLevel::hard: return 10;
    default: return 3;
  }
}

int GameSetup::GetHealthyFor2Star(GameLevel level) {
  if (gameMode != GameMode::normal) return 0;
  switch (level) {
    case GameLevel::normal: return 10;
    case GameLevel::hard: return 5;
    case GameLevel::veryHard: return 2;
    default: return 0;
  }
}

// Thresholds are tested from the highest down, so the first match decides: stage 12 fails 15,
// passes 10 and gives 700. Outside normal mode the stage plays no part.
int GameSetup::Money() {
  if (gameMode == GameMode::tournament) return 3000;
  if (gameMode != GameMode::normal) return 450;
  if (_stageSelect >= 15) return 800;
  if (_stageSelect >= 10) return 700;
  if (_stageSelect >= 5) return 550;
  return 450;
}

std::vector<HeroID> GameSetup::heroesUsed() {
  // Stage 1 is the tutorial, which lends its own hero.
  if (_stageSelect == 1 && gameMode == GameMode::normal) return {};
  std::vector<HeroID> deck = GameDatas::heroesUsed();
  if (deck.empty() && gameMode == GameMode::normal && gameLevel == GameLevel::normal) return {HeroID::Arden};
  return deck;
}

std::vector<TowerID> GameSetup::towersUsed() {
  // The saved deck keeps a removed tower's slot as `none`; the battle gets
  // only the towers, in deck order.
  std::vector<TowerID> towers = GameDatas::towersUsed();
  std::erase(towers, TowerID::none);
  return towers;
}

std::vector<ItemID> GameSetup::itemUsed() {
  if (gameMode == GameMode::normal && _stageSelect >= 1 && _stageSelect <= 5) return {};
  return GameDatas::itemsUsed();
}

bool GameSetup::IsFistStageInWorld(int stage) {
  return std::find(FistStageInWorld.begin(), FistStageInWorld.end(), stage) != FistStageInWorld.end();
}

const char* GameLevelText::Key(GameLevel gameLevel) {
  switch (gameLevel) {
    case GameLevel::normal: return "normal";
    case GameLevel::hard: return "hard";
    case GameLevel::veryHard: return "veryHard";
  }
  // Reached for a value outside the three levels; GetText turns this null into an empty string
  // instead of looking it up.
  return nullptr;
}

std::string GameLevelText::GetText(GameLevel gameLevel) {
  const char* key = Key(gameLevel);
  return key ? language::LanguageManager::GetText(key) : std::string();
}
