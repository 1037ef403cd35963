/*
 * Sums the abilities of a hero's worn equipment and applies them in two stages, to the hero's
 * record and to its unit. The record overload scales values already there, so it needs a record
 * that does not yet hold these bonuses. The unit overload assigns its values and finds its crit
 * and stun effects again by name. Negative totals count as zero.
 */
#include "units/heroes/HeroEquipmentBonus.h"

#include <algorithm>
#include <tuple>

#include "data/GameDatas.h"
#include "data/HeroCloudData.h"
#include "data/ResourcesData.h"
#include "engine/core/World.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/combat/BaseAttack.h"
#include "units/effects/EffectTemplates.h"

namespace {

constexpr const char* kCritName = "EquipmentCrit";
constexpr const char* kStunName = "EquipmentStun";
constexpr float kCritDamage = 1;    // a crit deals (1 + this) times the hit
constexpr float kStunSeconds = 1;

// The attack's definition of `kind` made for the equipment, made once per
// attack (attacks may share an object, so it is looked up among the hit's own).
BaseEffect* definitionOn(BaseAttack& attack, const char* name, EffectType kind) {
  for (auto& h : attack.damage.Effects)
    if (BaseEffect* fx = h.get(); fx && fx->gameObject().name() == name) return fx;
  BaseEffect* fx = AddEffectDefinition(eng::world().createObject(name, &attack.transform()), kind);
  // The entry in the hit's list is what the search above finds; without it each call would create
  // another object.
  if (fx) attack.damage.Effects.emplace_back(fx);
  return fx;
}

}  // namespace

EquipmentAbilities WornEquipmentAbilities(HeroID hero) {
  EquipmentAbilities total;
  for (const auto& [key, piece] : GameDatas::GetEquipmentHero(hero)) {
    (void)key;
    const auto& [kind, rank, level, worn] = piece;
    if (!worn) continue;
    if (auto database = ResourcesData::GetEquipmentDatabase(kind)) total = total + database->GetAbilities(rank, level);
  }
  return total;
}

float DefenceWithReduction(float defence, float share) {
  // The cap keeps the divisor below at about 0.1 or more, since a share of 1 would divide by zero.
  share = std::clamp(share, 0.0f, 0.9f);
  if (share == 0) return defence;
  // Solves 1 + result / 100 = (1 + defence / 100) / (1 - share). Defence 50 with share 0.25 gives
  // 1.5 / 0.75 = 2, so the result is 100.
  return ((1 + defence * 0.01f) / (1 - share) - 1) * 100;
}

void ApplyWornEquipment(HeroCloudData& record, const EquipmentAbilities& worn) {
  record.speedMove *= 1 + std::max(worn.increaseSpeedMovement, 0.0f);
  record.armor = DefenceWithReduction(record.armor, worn.reduceDamageReceived);
  record.MDef = DefenceWithReduction(record.MDef, worn.reduceDamageReceived);
  // Stops at zero: 10 s less a bonus of 12 gives 0, not -2.
  record.timeReborn = std::max(record.timeReborn - std::max(worn.decreaseTimeRevivalHero, 0.0f), 0.0f);
}

void ApplyWornEquipment(BaseObject& unit, const EquipmentAbilities& worn) {
  if (HeathObject* heath = unit.Heath.get()) heath->DodgeChance = std::clamp(worn.increaseRatioPreventDamageReceived, 0.0f, 1.0f);
  unit.KillGoldBonus = std::max(worn.increasePecentageGoldFromKillEnemies, 0.0f);
  for (auto& h : unit.TypeAttacks) {
    BaseAttack* attack = h.get();
    if (!attack) continue;
    if (worn.increaseRatioCrit > 0)
      if (BaseEffect* fx = definitionOn(*attack, kCritName, EffectType::CritNormal)) {
        fx->Creator = &unit;
        fx->Value = kCritDamage;
        // Summed over several pieces the chance can pass 1, so it is capped.
        fx->RatioBegin = std::min(worn.increaseRatioCrit, 1.0f);
      }
    if (worn.increaseRatioStun > 0)
      if (BaseEffect* fx = definitionOn(*attack, kStunName, EffectType::Stun)) {
        fx->Creator = &unit;
        fx->DurationLife = kStunSeconds;
        fx->RatioBegin = std::min(worn.increaseRatioStun, 1.0f);
      }
  }
}
