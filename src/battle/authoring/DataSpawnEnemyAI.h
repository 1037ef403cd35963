#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/authoring/AnimationCurve.h"
#include "data/ContentIDs.h"
#include "data/EnemyDatabase.h"
#include "engine/core/Random.h"
#include "foundation/Dictionary.h"

// Wave data that writes its own waves (an authoring step; the battle plays
// the stored waves like any other wave data). Each wave's groups aim at a
// power target that moves from StartEndPower.x to StartEndPower.y along
// FeelingProgress; enemies and counts are drawn at random from the pool until
// a group's power lands within powerTolerance of the target. An enemy's power
// is the TotalPower of its cloud record.
class DataSpawnEnemyAI : public DataSpawnEnemy {
 public:
  struct EnemyCustom {
    std::pair<int32_t, int32_t> minMaxGroup{1, 2};  // units added by one pick, y excluded
    std::pair<int32_t, int32_t> minMaxLevel{0, 0};  // y: cap on the enemy's running total
  };
  // Enemy to unit count, in the order the enemies were first added.
  using EnemyGroup = Dictionary<::EnemyID, int32_t>;

  std::pair<float, float> StartEndPower{0.f, 0.f};
  AnimationCurve FeelingProgress = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve DemoProgress;  // total power of each generated wave, for display
  float powerTolerance = 15;
  bool UseAllEnemies = false;  // carried for the author
  std::vector<::EnemyID> enemyIDRemove;
  // Units of each enemy put into candidate groups so far; grows over every
  // generation made since the asset was loaded, so a capped enemy stays out.
  Dictionary<::EnemyID, int32_t> enemyCache;
  Dictionary<::EnemyID, EnemyCustom> enemyIDCustom;
  std::pair<int32_t, int32_t> minMaxGroupInWave{1, 2};  // y excluded
  bool isHalfEnemies = false;
  // The generation draws from its own source, seeded anew by each
  // CreatorCustom(), so one seed on a freshly loaded asset gives one result.
  uint64_t seed = 1;

  void CreatorWave() { CreatorCustom(); }
  // Regenerates `waves` and `DemoProgress`. False (logged) when a pool enemy
  // has no cloud record (it is left out) or a wave got no group at all.
  bool CreatorCustom();
  // The best of `maxAttempts` candidate groups for `powerTarget`; empty when
  // `maxAttempts` is 0 or less. `RangePickEnemies` is not used.
  EnemyGroup GenerateEnemyGroup(int maxAttempts, float powerTarget, float RangePickEnemies,
                                const Dictionary<::EnemyID, EnemyCustom>& poolEnemies);
  void GenerateCurve(const std::vector<std::vector<EnemyGroup>>& _groupsInWave);
  float Remap(float value) const;

  // The generator's settings (and any stored waves) from authored JSON:
  // the wave-data members plus "seed", "StartEndPower", "FeelingProgress",
  // "powerTolerance", "UseAllEnemies", "enemyIDRemove", "enemyIDCustom"
  // ({"enemy3": {"minMaxGroup": [2, 5], "minMaxLevel": [0, 40]}, ...}),
  // "minMaxGroupInWave" and "isHalfEnemies".
  void Read(ContentReader& r) override;

  eng::Random& random() { return random_; }

 private:
  float PowerOf(::EnemyID id);
  eng::Random random_;
};
