#pragma once
#include <cstdint>

#include "battle/DataTrackLevel.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// The state of the battle in progress: gold, lives, waves, enemies still to
// deal with, the two team scores, the stars of a won battle and the end flag.
// One per battle scene; it becomes the Instance when it wakes and the static
// operations act on it. Gold and lives report every change to their
// callbacks. Lives running out opens the defeat board.
class GamePlay_Data : public eng::Component {
 public:
  // ---- instance state (read through the static operations)
  int scoreA = 0;
  int scoreB = 0;
  eng::Event<int> onMoneyChanged;
  int money = 0;
  eng::Event<int> onHealthyChanged;
  int healthy = 0;
  eng::Event<int, int> onWaveChanged;  // (wave, max wave)
  int wave = 0;
  eng::Event<int> onCountEnemiesChanged;
  int countEnemies = 0;
  // Stars of the last won battle; the victory board shows them.
  int currentStar = 0;
  // The best stars stored for the stage and difficulty before this battle's
  // result: the victory board grants the one-time gifts on a first three stars.
  int starsStoredBefore = 0;
  // The tutorial runs this battle (stage 1); the tutorial clears it.
  bool isPlayerAnimTutorial = false;
  ::DataTrackLevel DataTrackLevel;

  // ---- battle-wide
  static GamePlay_Data* Instance() { return instance_.get(); }
  // Set once the battle has ended (defeat here, victory by the wave loop);
  // cleared on the first frame of every battle.
  static inline bool IsEndBattle = false;

  static int Money();
  // Below 0 stores 0; the callbacks hear the stored value.
  static void Money(int value);
  static void ChangeMoney(int offset);
  static eng::Event<int>& OnMoneyChanged();

  static int Healthy();
  // Below 0 stores 0; copied to the battle record; the callbacks hear it;
  // at 0 the battle is lost.
  static void Healthy(int value);
  static eng::Event<int>& OnHealthyChanged();

  static int WaveCurrent();
  // Copied to the battle record; the callbacks hear (value, MaxWave).
  static void WaveCurrent(int value);
  static eng::Event<int, int>& OnWaveChanged();
  // Waves of the battle's wave data; 0 until the wave loop loads them.
  static int MaxWave() { return maxWave_; }
  static void MaxWave(int value) { maxWave_ = value; }

  static int CountEnemies();
  static void CountEnemies(int value);
  static eng::Event<int>& OnCountEnemiesChanged();

  static int ScoreA();
  static void ScoreA(int value);
  static int ScoreB();
  static void ScoreB(int value);

  // Stars that the lives left earn at the battle's difficulty (1 to 3).
  static int MatchStarVictory();
  // The stars of a won battle: kept in currentStar, given back in `star`,
  // stored for the stage when better than its stored stars.
  static void StartInCompleteStage(int& star);

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  static GamePlay_Data* require(const char* what);
  void Defeat();

  static inline eng::Handle<GamePlay_Data> instance_;
  static inline int maxWave_ = 0;
};
