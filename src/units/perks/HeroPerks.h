#pragma once
#include <memory>

#include "data/ContentIDs.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "units/HeathObject.h"
#include "units/perks/Perk.h"

class ArdenArmyPassive;
class BaseAttack;
class BaseObject;
class Setup_Hero;
class SkillActiveController;

// The battle's heroes as the perks find them: the set-up of the hero of that
// id (null when the battle has none), its unit, and the first hero of the
// battle's deck (else any hero) whose walkable areas the drops use.
namespace perk_heroes {
Setup_Hero* GetHero(HeroID id);
BaseObject* HeroUnit(HeroID id);
BaseObject* FirstHero();
}  // namespace perk_heroes

// ArdenArmy: Arden leads an escort of soldiers, one more at each level.
class ArdenArmy : public Perk {
 public:
  const eng::Template* Source = nullptr;  // the escort
  eng::Handle<ArdenArmyPassive> armyPassive;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void OnUpLevel() override;

 private:
  int units() const;
};

// ArdenSkill: the owner hero's active skill hits harder and reloads faster.
class ArdenSkill : public Perk {
 public:
  eng::Handle<::SkillActiveController> SkillActiveController;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void OnUpLevel() override;

 private:
  void apply();
};

// MoonFangCrit: every attack of MoonFang may crit.
class MoonFangCrit : public Perk {
 public:
  void Init(std::shared_ptr<const PerkCloudData> definition) override;
};

// MoonFangFrozen: every DurationAtk seconds a frost wave rolls over the map
// and, 1.2 s later, strikes every enemy and chills it.
class MoonFangFrozen : public PerkTimer {
 public:
  static constexpr float kStrikeDelay = 1.2f;
  static constexpr float kFxSeconds = 5.1f;

  eng::Handle<::BaseAttack> BaseAttack;  // the strike
  eng::Handle<BaseEffect> effect;        // what the strike leaves

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void ApplyRunning() override;

 private:
  eng::Routine strikeLater();
};

// RedDeath's aura: every DurationAtk seconds the whole side of the player
// swings faster for a while.
class RedDeathBuffSpeed : public PerkTimer {
 public:
  eng::Handle<::BaseAttack> BaseAttack;
  eng::Handle<BaseEffect> BufArmor;  // the buff the strike carries

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void ApplyRunning() override;
};

// The same buff of the whole side for the hero heroID, on its own timer.
class TimerApplyEffect : public Perk {
 public:
  eng::Handle<::BaseAttack> BaseAttack;
  eng::Handle<BaseEffect> BufArmor;
  float DurationAtk = 10;
  double TargetAtk = 0;
  HeroID heroID = HeroID::none;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void Running() override;
};

// Every unit of the player's side (towers carry no health) takes `record`.
void StrikeSide(uint8_t team, const DamageData& record);
