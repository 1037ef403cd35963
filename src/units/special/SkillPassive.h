#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "units/BaseObject.h"

struct DamageData;

// A passive skill of a unit: with isAutoUse it fires OnActiveInTime every
// SkillRate seconds; the other hooks are for kinds that react to the
// unit's fights. Every hook does nothing here.
class SkillPassive : public eng::Component {
 public:
  eng::Handle<BaseObject> owner;
  bool isAutoUse = false;
  float SkillRate = 1;
  double CurrentSkillRate = 0;  // game time of the next timed use
  bool ReadyAtkEvent = false;
  bool DealDmgEvent = false;
  bool DeathEvent = false;
  bool OwnerDeathEvent = false;

  virtual void Init();
  virtual void OnActiveInTime() {}
  virtual void OnActiveInReadyAttack(DamageData& damage) { (void)damage; }
  virtual void OnActiveInDealDmg(DamageData& damage) { (void)damage; }
  virtual void OnActiveInTakeDmg(DamageData& damage) { (void)damage; }
  virtual void OnDeath(BaseObject* killer) { (void)killer; }
  virtual void OnOwnerDeath(BaseObject* killer, BaseObject* ownerUnit) {
    (void)killer;
    (void)ownerUnit;
  }

  void awake() override;
  void start() override;
  void update() override;
};

// The passive skills of a unit.
class SkillPassiveController : public eng::Component {
 public:
  std::vector<eng::Handle<SkillPassive>> SkillPassives;

  // Nothing reacts to dealt damage yet.
  void CallAllSkill_InDealDmg(DamageData& damage) { (void)damage; }
};
