#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "units/combat/BaseEffect.h"

class BaseObject;
class HeathBar;

// The record of one hit or heal: a negative value damages, a positive one
// heals; valueBonus is a ratio on top of it.
struct DamageData {
  enum class DamageType { NONE = 0, Physics = 1, Magic = 2 };

  float value = 0;
  float valueBonus = 0;
  DamageType TypeDamage = DamageType::NONE;
  // Effect prototypes the hit carries; each hit spawns live copies of them.
  std::vector<eng::Handle<BaseEffect>> Effects;
  eng::Handle<BaseObject> Creator;
  eng::Handle<BaseObject> target;

  DamageData() = default;
  DamageData(BaseObject* creator, BaseObject* target_);
  explicit DamageData(float value_) : value(value_) {}

  float TotalValue() const { return value + value * valueBonus; }
};

// Hit points, armour and magic defence of a unit, its regeneration, its
// running status effects, its death and revive. Every hit and heal goes
// through UpdateHp.
class HeathObject : public eng::Component {
 public:
  eng::Handle<::BaseObject> BaseObject;
  bool Immortal = false;
  float MaxHP = 100;
  float Armor = 0;
  float ArmorBonus = 0;
  float MDef = 0;
  float MDefBonus = 0;
  bool isAutoRegenHp = false;
  float GapToRegen = 3;  // seconds without damage before regeneration
  float RateRegen = 1;   // seconds between regeneration ticks
  eng::Handle<eng::SceneObject> RegenFX;
  double TargetRegen = 0;
  double targetRateRegen = 0;
  bool CanRevive = false;
  float TimeRevive = 0;
  double targetTimeRevive = 0;
  bool isReviving = false;
  std::string NameVFXDie = "UnitDie";
  eng::Handle<eng::SceneObject> FreezeFX;
  bool isClearWhenDeath = true;
  float currentHP = 0;
  bool isDeath = false;
  // Running effects, one per kind, in the order they took hold.
  std::vector<std::pair<EffectType, eng::Handle<BaseEffect>>> PoolEffects;
  eng::Handle<eng::Transform> PivotBody;
  eng::Handle<::HeathBar> heathBar;
  eng::Event<const DamageData&> OnTakeDmg;
  eng::Event<float, float> onHpChanged;  // (current, total maximum)
  eng::Event<::BaseObject*> OnDeath;     // the killer, or null
  eng::Event<> SoundOnDeath;
  eng::Event<> CompleteDeath;  // the "die" animation has ended
  eng::Event<> OnRevive;
  int KillPrice = 0;
  // The chance (0 to 1) that a hit misses this unit altogether (a hero's worn
  // pieces give it).
  float DodgeChance = 0;
  int KillSoul = 0;
  bool IsStarted = false;
  bool IsClone = false;  // its death is no enemy kill
  eng::Vec2 SizeOrigin{1, 1};
  float sizeBonus = 0;
  float bonusMaxHp = 0;

  float TotalMaxHp() const { return MaxHP + MaxHP * bonusMaxHp; }
  float TotalArmor() const { return Armor + ArmorBonus; }
  float TotalMDef() const { return MDef + MDefBonus; }
  eng::Transform& PivotPoint() const { return PivotBody ? *PivotBody : transform(); }
  // The record of the hit being processed: the innermost UpdateHp's own, so
  // an effect that changes it in place changes the hit it runs in.
  DamageData* HappenedDamage() const { return records_.empty() ? nullptr : records_.back(); }

  // Applies a hit or a heal.
  void UpdateHp(const DamageData& data);
  // A timed end of life: kills through a wind shield, never an Immortal unit.
  void KillUnit();
  // Damage after armour (Physics) or magic defence (Magic); never below 1
  // once reduced.
  float TotalDmgTake(float value, DamageData::DamageType type) const;
  float TotalDmgPhysicsTake(float value) const;
  float TotalDmgMagicTake(float value) const;

  BaseEffect* GetEffect(EffectType type) const;
  bool CheckEffect(EffectType type) const { return GetEffect(type) != nullptr; }
  // Ends the running effect of that kind.
  void RemoveEffect(EffectType type);
  // Ends every running effect (their endings give back what they changed).
  void ClearAllEffect();
  void GrossHP(float ratio, float Size, bool DeEffect);
  void UpGrossHP(float ratio);

  virtual void Init();
  virtual void AutoRegenHP();
  virtual void Revive();
  virtual void UpdateVitualHp();
  virtual void OnDieing(const DamageData& data);
  // Removes the dead unit after 1 to 1.5 s.
  void OnDestroyObject();
  // The delayed end of a death while frozen.
  void DestroyWithFreeze();
  // The gold the kill pays: the unit's price, plus the killer's bonus share.
  int KillGold(const ::BaseObject* killer) const;
  // What the kill pays and to whom: the gold outside the two-team battle;
  // in it, for an enemy, the killer's team score, and the gold when the
  // killer is on the player's team.
  void PayKill(const DamageData& data);

  // Leaves the battle's count of enemies, once in the unit's life whichever
  // way it leaves (killed, at the castle); a clone never counted.
  void CountOutEnemy();
  // At the end of its lane: no more hits, no pay, counted out already.
  void LeaveBattle() { isLeaving_ = true; }
  bool IsLeaving() const { return isLeaving_; }
  // A fresh life for an object the pool hands out again.
  void ResetLife();

  void awake() override;
  void update() override;

 private:
  void applyEffects(DamageData& record);
  void spawnDeathVfx();
  void playDie();

  std::vector<DamageData*> records_;
  // Scratch lists of the per-frame effect step, kept to spare allocations.
  std::vector<std::pair<EffectType, eng::Handle<BaseEffect>>> snapshot_;
  std::vector<eng::Handle<BaseEffect>> done_;
  bool countedOut_ = false;
  bool isLeaving_ = false;
  bool ignoreShield_ = false;
};

// An enemy's health: a boss shows the boss bar.
class HeathEnemy : public HeathObject {
 public:
  bool isBoss = false;

  void Init() override;
  void UpdateVitualHp() override;
  void OnDieing(const DamageData& data) override;
};
