/*
 * Holds the running battle's numbers behind static getters and setters that reach the current
 * instance through require(). The gold, lives, wave and enemy setters store first and then tell
 * their listeners, and lives reaching 0 lead on to Defeat. Until awake has set the instance, the
 * getters that use require() give 0 and the setters do nothing but log. start then fills in gold,
 * lives and wave 0. The stars of a win come from the lives left and are saved only when they beat
 * the stored ones.
 */
#include "battle/GamePlay_Data.h"

#include <algorithm>
#include <any>
#include <limits>

#include "battle/BattleHooks.h"
#include "battle/EndBattleAction.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"

namespace {

int clampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Callbacks of a battle state that is not there: nothing is ever invoked.
template <class E>
E& detached() {
  // One shared event per event type, emptied at each request, so callbacks added while no battle
  // exists do not pile up.
  static E event;
  event.clear();
  return event;
}

}  // namespace

GamePlay_Data* GamePlay_Data::require(const char* what) {
  GamePlay_Data* data = instance_.get();
  if (!data) eng::log::error("GamePlay_Data.{}: there is no battle in progress.", what);
  return data;
}

void GamePlay_Data::awake() {
  instance_ = this;
  // The leading :: names the type, since the member of the same name hides it here.
  DataTrackLevel = ::DataTrackLevel{};
  DataTrackLevel.level = GameSetup::stageSelect();
  isPlayerAnimTutorial = GameSetup::IsTutorialBegin();
  // The previous battle's wave count must not show before this battle's
  // waves are loaded.
  maxWave_ = 0;
}

void GamePlay_Data::start() {
  int64_t startGold = GameSetup::Money();
  // The bonus multiplies the start gold: 1000 gold with a bonus of 1 starts the battle at 2000.
  Money(clampToInt(startGold + startGold * GameSetup::bonus));
  GameSetup::bonus = 0;  // a bonus pays for one battle only
  Healthy(GameSetup::Healthy());
  IsEndBattle = false;
  WaveCurrent(0);
}

void GamePlay_Data::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

int GamePlay_Data::Money() {
  GamePlay_Data* d = require("Money");
  return d ? d->money : 0;
}

void GamePlay_Data::Money(int value) {
  GamePlay_Data* d = require("Money");
  if (!d) return;
  d->money = std::max(value, 0);
  d->onMoneyChanged.invoke(d->money);
}

// Adding in 64 bits keeps a large gain from overflowing before the clamp. Spending 80 from 50
// gives -30, which the setter stores as 0.
void GamePlay_Data::ChangeMoney(int offset) { Money(clampToInt(static_cast<int64_t>(Money()) + offset)); }

eng::Event<int>& GamePlay_Data::OnMoneyChanged() {
  GamePlay_Data* d = require("OnMoneyChanged");
  return d ? d->onMoneyChanged : detached<eng::Event<int>>();
}

int GamePlay_Data::Healthy() {
  GamePlay_Data* d = require("Healthy");
  return d ? d->healthy : 0;
}

void GamePlay_Data::Healthy(int value) {
  GamePlay_Data* d = require("Healthy");
  if (!d) return;
  d->healthy = std::max(value, 0);
  d->DataTrackLevel.hp = d->healthy;
  d->onHealthyChanged.invoke(d->healthy);
  // Comes last, so the battle record and the listeners already have the 0 when the defeat board
  // opens.
  if (d->healthy <= 0) d->Defeat();
}

eng::Event<int>& GamePlay_Data::OnHealthyChanged() {
  GamePlay_Data* d = require("OnHealthyChanged");
  return d ? d->onHealthyChanged : detached<eng::Event<int>>();
}

void GamePlay_Data::Defeat() {
  std::any boardData;
  if (GameSetup::IsTutorialBegin()) {
    EndBattleAction action;
    action.Description = "lose";
    // The hook is looked up when the callback runs, not when it is built here.
    action.Callback = [] {
      if (BattleHooks::endTutorial) BattleHooks::endTutorial();
    };
    boardData = std::move(action);
  }
  // Setting the lives to 0 again calls Defeat again; the end flag keeps a second board from
  // opening.
  if (IsEndBattle) return;
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));  // the music fades out
  if (BattleHooks::showDefeatBoard)
    BattleHooks::showDefeatBoard(std::move(boardData));
  else
    eng::log::error("GamePlay_Data: the battle is lost but no defeat board is installed.");
  IsEndBattle = true;
}

int GamePlay_Data::WaveCurrent() {
  GamePlay_Data* d = require("WaveCurrent");
  return d ? d->wave : 0;
}

void GamePlay_Data::WaveCurrent(int value) {
  GamePlay_Data* d = require("WaveCurrent");
  if (!d) return;
  d->wave = value;
  d->DataTrackLevel.Wave = value;
  d->onWaveChanged.invoke(value, maxWave_);
}

eng::Event<int, int>& GamePlay_Data::OnWaveChanged() {
  GamePlay_Data* d = require("OnWaveChanged");
  return d ? d->onWaveChanged : detached<eng::Event<int, int>>();
}

int GamePlay_Data::CountEnemies() {
  GamePlay_Data* d = require("CountEnemies");
  return d ? d->countEnemies : 0;
}

void GamePlay_Data::CountEnemies(int value) {
  GamePlay_Data* d = require("CountEnemies");
  if (!d) return;
  d->countEnemies = value;
  d->onCountEnemiesChanged.invoke(value);
}

eng::Event<int>& GamePlay_Data::OnCountEnemiesChanged() {
  GamePlay_Data* d = require("OnCountEnemiesChanged");
  return d ? d->onCountEnemiesChanged : detached<eng::Event<int>>();
}

int GamePlay_Data::ScoreA() {
  GamePlay_Data* d = require("ScoreA");
  return d ? d->scoreA : 0;
}
void GamePlay_Data::ScoreA(int value) {
  if (GamePlay_Data* d = require("ScoreA")) d->scoreA = std::max(value, 0);
}
int GamePlay_Data::ScoreB() {
  GamePlay_Data* d = require("ScoreB");
  return d ? d->scoreB : 0;
}
void GamePlay_Data::ScoreB(int value) {
  if (GamePlay_Data* d = require("ScoreB")) d->scoreB = std::max(value, 0);
}

// On hard, if GameSetup::Healthy() is 10, then 10 lives left earn three stars, 5 to 9 earn two and
// 4 or fewer earn one; on veryHard two stars need at least 2 lives.
int GamePlay_Data::MatchStarVictory() {
  int lives = Healthy();
  switch (GameSetup::gameLevel) {
    case GameLevel::normal:
      // Fixed numbers whatever the mode: 20 lives for three stars, 19 for two.
      if (lives == 20) return 3;
      return lives > 18 ? 2 : 1;
    case GameLevel::hard:
      if (lives == GameSetup::Healthy()) return 3;
      return lives > 4 ? 2 : 1;
    case GameLevel::veryHard:
      if (lives == GameSetup::Healthy()) return 3;
      return lives > 1 ? 2 : 1;
  }
  return 1;
}

void GamePlay_Data::StartInCompleteStage(int& star) {
  int s = MatchStarVictory();
  star = s;
  // Read before the save below, so starsStoredBefore keeps the former best: with 2 stored and 3
  // earned it holds 2 while the stage goes to 3.
  int stored = GameDatas::GetStarsStage(GameSetup::stageSelect(), GameSetup::gameLevel);
  if (GamePlay_Data* d = require("StartInCompleteStage")) {
    d->currentStar = s;
    d->starsStoredBefore = stored;
  }
  if (stored < s) GameDatas::SetStarsStage(GameSetup::stageSelect(), GameSetup::gameLevel, s);
}
