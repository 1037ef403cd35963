#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Haptic.h"
#include "units/HeathObject.h"

class BaseObject;

// One attack of a unit: whom it may hit, its weight in the unit's weighted
// pick, the animation it plays and the hit it deals, single or over an area.
// Every hit waits its travel time (distance / AttackSpeed, in game seconds)
// in a routine on this component, so a hit started now lands a frame later
// at the soonest, and is lost with the attacker.
class BaseAttack : public eng::Component {
 public:
  static constexpr uint8_t kOwnerEnemyTeam = 99;

  eng::Handle<BaseObject> Ower;
  uint8_t IDTeamTargetOverride = kOwnerEnemyTeam;
  std::string AnimationName = "attack";
  int RatioAttack = 1;
  DamageData damage;
  float AttackSpeed = 0;  // world units a second; 0 lands at once
  eng::Event<eng::Vec2> OnDealDmg;
  eng::Event<eng::Vec2> OnDealDmgAoe;
  bool IsAoe = false;
  bool GetAllObject = false;  // the area also takes in the owner
  float RangeAoe = 0;
  float BonusRangeAoe = 0;
  bool isHaptic = false;
  eng::HapticPattern _HapticModes = eng::HapticPattern::LightImpact;
  float Time_Vibrate = 0.1f;
  eng::Handle<HeathObject> ForceTarget;
  std::vector<MovingType> TargetsAtkMovingOverride;
  bool IsSelfPivot = false;
  int spread = -1;  // units an area landing may reach; -1 all

  // ---- derived
  uint8_t TeamIDTarget() const;
  DamageData& Damage() { return damage; }
  float RangeAoeTotal() const { return RangeAoe + BonusRangeAoe; }
  const std::vector<MovingType>& TargetMovingTypes() const;
  eng::Vec2 AttackPivot() const;

  // Keeps the owner; the hit's creator is the owner unless set already.
  virtual void Init(BaseObject& owner);
  // The imposed target, else the owner's target, else the nearest match.
  virtual HeathObject* GetTarget(eng::Vec2 position, uint8_t team);
  // Every match within `range` of `position`, the owner left out ...
  virtual void GetTargets(eng::Vec2 position, uint8_t team, float range, std::vector<HeathObject*>& out);
  // ... or with the owner.
  virtual void GetAllTargetsByRange(eng::Vec2 position, uint8_t team, float range, std::vector<HeathObject*>& out);
  // Delivers the attack now: at the target, or over the area around it.
  virtual void OnAttack();
  // Delivers the attack at a chosen point (a skill aimed by the player).
  virtual void OnAttackTarget(eng::Vec2 pivot);
  // Aims at `id` instead of the owner's enemies, unless aimed already.
  virtual void OverrideIDTarget(uint8_t id);

  float GetAttackIntervalToTarget(eng::Vec2 point) const;
  // The single hit on one unit, at once; nothing for a dead or gone one.
  void dealDmg(HeathObject& target);
  // The area hit where an area shot lands, at once, up to `spread` units.
  void dealDmgAoe(eng::Vec2 pivot);

 protected:
  // Waits `time` game seconds, then deals the hit.
  eng::Routine OnDealDamage(eng::Handle<HeathObject> target, float time);
  void startHit(HeathObject& target);
  void collectArea(eng::Vec2 centre, std::vector<HeathObject*>& out);
  void feedback();

  std::vector<HeathObject*> area_;  // reused for every area hit
};

// An attacker of its own, on its own cadence, beside the unit's decision
// loop: it picks a weighted attack every configTimeAtk seconds at the nearest
// opposing unit within its range (or anywhere when AllMap).
class AutoAttack : public eng::Component {
 public:
  std::vector<MovingType> TargetsAtkMovingOverride;
  uint8_t IDTeamTargetOverride = BaseAttack::kOwnerEnemyTeam;
  eng::Handle<::BaseObject> BaseObject;
  float configRange = 1;
  bool AllMap = false;
  float configDamage = 0;
  float configTimeAtk = 1;
  bool IsStayInDealDmg = false;
  bool RunInAwake = true;
  bool isRunning = false;
  bool NoAnimAttack = false;
  double currentGapAtk = 0;
  std::vector<eng::Handle<BaseAttack>> TypeAttacks;
  std::vector<int> weights;
  int TotalWeight = 0;
  eng::Event<> OnReadyAttack;
  eng::Handle<BaseAttack> ReadyAttack;
  bool IsSyncRangeWithParent = false;
  bool TakeSelf = false;
  int segments = 50;

  uint8_t TeamIDTarget() const;
  float TotalRange() const;
  float TotalTimeAtk() const;
  float TotalDamage() const;

  void StartRunning() { isRunning = true; }
  void StopRunning() { isRunning = false; }
  void LoadWeightAtk();
  BaseAttack* GetAttackWeight();
  virtual HeathObject* GetTarget();
  virtual void OnAttackAnim();

  void awake() override;
  void start() override;
  void update() override;

 protected:
  const std::vector<MovingType>& movingTypes() const;
  eng::Vec2 pivot() const;

 private:
  eng::Routine DelayAnim(float seconds);
  eng::RoutineId delayAnim_;
};

// The same attacker, always aimed at the walker nearest the end of its road.
class AutoAttackEndPath : public AutoAttack {
 public:
  HeathObject* GetTarget() override;
};
