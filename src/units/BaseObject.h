#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/Pool.h"
#include "units/combat/BaseEffect.h"

class BaseAttack;
class HeathObject;
class MoveObject;
class MoveFollowPath;
class Setup_Data;

enum class TypeRangeAtk { Melee = 0, Range = 1 };

// The core of every fighting unit: towers, soldiers, heroes, enemies and
// summons. TeamID 0 is the player's side, 1 the enemies. Each frame an awake,
// living unit picks its target, then stands, walks towards it or swings one
// of its weighted attacks at it. Units leave the battle by being destroyed.
class BaseObject : public eng::Component, public IPoolObject {
 public:
  enum class StateAction { Idle = 0, Hunt = 1, Attack = 2 };
  enum class SelecteTarget { Solo = 0, GangUp = 1 };

  // Nothing is measured or timed below these: a reach, a search radius and
  // the time between two swings stay positive.
  static constexpr float kMinRange = 0.05f;
  static constexpr float kMinAttackInterval = 0.05f;

  std::string IDObject;
  bool isAwakedUnit = false;
  bool IsNormalStart = true;
  eng::Handle<HeathObject> Heath;
  eng::Handle<MoveObject> Movement;
  eng::Handle<AnimatorForSkeleton> Animator;
  bool InputTest = false;  // development: the unit takes no decisions
  eng::Event<> OnReadyAtk;
  eng::Handle<Setup_Data> SetupData;
  std::string ConfigName;
  uint8_t TeamID = 0;
  std::string generateID;
  eng::Handle<eng::SceneObject> Selected;
  eng::Handle<eng::SceneObject> AddPerkFX;
  bool isForceMove = false;
  bool isForceSkill = false;
  bool isForceDragSkill = false;
  bool isOverideAnim = false;
  bool CanAttack = true;
  bool CanHidenAttack = false;
  eng::Handle<eng::Transform> PivotAttack;
  float BonusDmg = 0;
  bool IsEnemy = false;
  bool IsTower = false;
  bool enemyInAttack = false;
  bool CanHunting = false;
  float RangeHunting = 0;
  float ConfigRangeAttack = 0;
  float RangeAtkBonus = 0;
  StateAction _stateActionType = StateAction::Idle;
  SelecteTarget SelecteTargetType = SelecteTarget::Solo;
  TypeRangeAtk typeRangeAtk = TypeRangeAtk::Melee;
  std::vector<MovingType> TargetAtkMoving{MovingType::Walk};
  bool NoAnimAttack = false;
  bool ForceAtk = false;
  bool forcingAtk = false;
  bool NeedTimeEndAnimAtk = false;
  bool TimeEndAnimAtkOverideTimeAnim = false;
  float TimeEndAnimAtk = -1;
  double currentGapAnimAtk = 0;
  float TimeAttack = 1;
  float BonusTimeAttack = 0;
  // Extra share of an enemy's gold when this unit lands the killing hit (a
  // hero's worn pieces give it): 0.05 pays 5 % more.
  float KillGoldBonus = 0;
  double currentGapAtk = 0;
  std::vector<eng::Handle<BaseAttack>> TypeAttacks;
  std::vector<int> weights;
  int totalWeight = 0;
  eng::Handle<HeathObject> EnemyTarget;
  // Enemies: the player units engaging this one (its blockers).
  std::vector<eng::Handle<HeathObject>> AllEnemySeeMe;
  eng::Event<> OnReadyAttack;
  bool isShowAddPerk = false;
  eng::Handle<BaseAttack> ReadyAttack;
  // Status-effect flags, one entry per applied effect.
  std::vector<EffectType> IsEffects;

  // ---- derived
  bool IsDeath() const;
  bool IsChaos() const { return IsEffectVallid(EffectType::Chaos); }
  // The side this unit attacks.
  uint8_t EnemyID() const { return IsChaos() || TeamID == 0 ? 1 : 0; }
  float RangeAttack() const { return ConfigRangeAttack + RangeAtkBonus; }
  float RangeAttackY() const;
  float RangeHuntingY() const;
  float AdaptiveRangeAttackForUnit() const;
  float AdaptiveRange_YAttackForUnit() const;
  float TotalTimeAttack() const { return TimeAttack + BonusTimeAttack; }
  eng::Transform& GetPivotAttack() const { return PivotAttack ? *PivotAttack : transform(); }
  StateAction StateActionType() const { return _stateActionType; }
  // The movement module seen as a path walker; null when it is none.
  MoveFollowPath* PathWalker() const;
  // Held by a freeze, a stun or a bind (without its release).
  bool IsHeld() const;

  // ---- the decision loop
  virtual void AwakeUnit();
  virtual void Init();
  virtual void ActionBehavior();
  virtual void ActionBehaviorAlly();
  virtual void ActionBehaviorEnemy();
  virtual void OnIdle();
  virtual void OnHunt(HeathObject* target);
  virtual void OnAttackAnim();
  virtual void OnAttack();

  // ---- animations
  bool CallAnim(const std::string& name, float timeScale);
  bool ForceCallAnim(const std::string& name, float timeScale, bool oneShot);
  void EndForceAnim();
  void EndForingAtk() { forcingAtk = false; }
  bool FindAnim(const std::string& name);
  void SetSkeletonTimeScale(float scale);

  // ---- targets
  void EnemyInTarget(HeathObject* h);
  void EnemyOutTarget(HeathObject* h);
  // Lets go of an engaged enemy (towers keep theirs).
  void RemoveTarget();
  bool CheckInRangeAtk(eng::Vec2 point) const;
  bool IsCanAttack() const;

  // ---- attacks
  void AddWeightAtk(BaseAttack* attack);
  void LoadWeightAtk();
  BaseAttack* GetAttackWeight();
  float GetAttackInterval() const;
  void InitAttack();
  void InitAllModules();

  // ---- flags and marks
  void AddEffect(EffectType type) { IsEffects.push_back(type); }
  void RemoveEffect(EffectType type) { std::erase(IsEffects, type); }
  bool IsEffectVallid(EffectType type) const;
  void ApplyPerk();
  void DeApplyPerk();
  void OnSelected();
  void DisSelected();

  // Removes the unit from the registry and destroys its object after
  // `delay` seconds (not back to its pool).
  void OnDestroyObject(float delay);

  // ---- pool and engine
  void OnSpawn() override;
  void OnDespawn() override { PivotAttack.reset(); }
  void OnCreated() override {}
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  eng::Routine endForceAnimAfter(float seconds);
  void setState(StateAction s) { _stateActionType = s; }
  bool inEllipse(eng::Vec2 p, float rx, float ry) const;
  HeathObject* nearestOpposing(const float* range) const;
  void bindHitEvent();

  bool pendingSetup_ = true;
  bool spawned_ = false;
  eng::RoutineId forceAnimWait_;
  bool hitBound_ = false;
};
