#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/AnimatorForSkeleton.h"

class MoveObject;
class Setup_Data;

// The core of every fighting unit: towers, soldiers, heroes, enemies and
// summons. TeamID 0 is the player's side, 1 the enemies.
class BaseObject : public eng::Component {
 public:
  eng::Handle<eng::Transform> PivotAttack;
  bool CanAttack = true;
  float BonusDmg = 0;
  float TimeAttack = 1;
  float BonusTimeAttack = 0;
  float ConfigRangeAttack = 0;
  float RangeAtkBonus = 0;
  eng::Handle<AnimatorForSkeleton> Animator;
  eng::Handle<Setup_Data> SetupData;
  eng::Handle<BaseObject> EnemyTarget;
  eng::Handle<MoveObject> Movement;
  std::string IDObject;
  bool IsEnemy = false;
  bool IsTower = false;
  int TeamID = 0;

  float RangeAttack() const { return ConfigRangeAttack + RangeAtkBonus; }

  // Lets go of an engaged enemy (towers keep theirs).
  void RemoveTarget();
  // Destroys the unit's object after `delay` seconds (not back to its pool).
  void OnDestroyObject(float delay);

  void awake() override;
  // Back from the pool: every bonus of an earlier life is gone.
  void OnSpawnFromPool() {
    BonusDmg = 0;
    BonusTimeAttack = 0;
    RangeAtkBonus = 0;
  }
};

// A unit's set-up module; `IsLoadData` once its data are in.
class Setup_Data : public eng::Component {
 public:
  bool IsLoadData = false;
};
