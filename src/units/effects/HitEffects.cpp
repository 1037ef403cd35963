/*
 * Carries out burns, heals and two ways of raising a hit's damage. Burns and heals build a new
 * DamageData from the effect's creator and the unit and pass it to UpdateHp, both at the start and
 * on each running tick. CritHit instead edits the record of a hit already being dealt, and
 * CritEffect writes to an attack without touching the unit. Damage values are negative and heals
 * positive throughout.
 */
#include "units/effects/HitEffects.h"

#include "battle/Map.h"
#include "engine/core/Log.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/PerkManager.h"

namespace {

void setShown(eng::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- burn

bool BurningEffect::Begin(HeathObject& heath) {
  // Hidden before the base Begin, so a refused start cannot leave the strong flame showing from an
  // earlier use.
  setShown(VFXSuper.get(), false);
  if (!BaseEffect::Begin(heath)) return false;
  const bool super = PerkManager::GetPerk(PerkID::FireSuper) != nullptr;
  setShown(VFX.get(), !super);
  setShown(VFXSuper.get(), super);
  return !IsEnded();
}

float BurningEffect::BurnValue(const HeathObject& heath) const {
  const float r = PerkManager::GetBuffPerk(0, PerkID::FireSuper, ParameterPerk::Ratio);
  // Value is negative, so subtracting the perk's share deepens the hit: Value -5, ratio 0.01 and
  // MaxHP 200 give -5 - 2 = -7.
  return Value - r * heath.MaxHP;
}

void BurningEffect::burn(HeathObject& heath) {
  DamageData hit(Creator.get(), heath.BaseObject.get());
  hit.TypeDamage = DamageData::DamageType::Magic;
  hit.value = BurnValue(heath);
  heath.UpdateHp(hit);
}

void BurningEffect::OnBegin(HeathObject& heath) { burn(heath); }
void BurningEffect::OnRunning(HeathObject& heath) { burn(heath); }

void BurningEffect::EndEffect() {
  if (IsEnded()) return;
  setShown(VFXSuper.get(), false);
  BaseEffect::EndEffect();
}

// ---------------------------------------------------------------- heal

void HealingEffect::heal(HeathObject& heath) {
  DamageData d(Creator.get(), heath.BaseObject.get());
  d.TypeDamage = DamageData::DamageType::NONE;
  d.value = Value;
  heath.UpdateHp(d);
}

void HealingEffect::OnBegin(HeathObject& heath) {
  heal(heath);
  // The health check comes after the heal, so a unit just filled to its maximum shows no sparkle.
  if (CanRunning() || !FxOneShoot || heath.currentHP >= heath.TotalMaxHp()) return;
  Map* map = Map::Instance();
  if (eng::SceneObject* o =
          SceneObjectExtension::Spawn(FxOneShoot, transform().position(), map ? &map->transform() : nullptr))
    SceneObjectExtension::DespawnDelay(o, TimeDestroy);
}

void HealingEffect::OnRunning(HeathObject& heath) { heal(heath); }

// ---------------------------------------------------------------- crits

void CritHit::OnBegin(HeathObject& heath) {
  // The record of the hit this crit came with (each UpdateHp keeps its own).
  DamageData* hit = heath.HappenedDamage();
  // A hit of -10 with Value 1 becomes -20, while zero and positive records pass unchanged.
  if (!hit || hit->value >= 0) return;
  hit->value *= 1 + Value;
  if (eng::SceneObject* o = SceneObjectExtension::Spawn(fx, transform().position()))
    SceneObjectExtension::DespawnDelay(o, kFxSeconds);
}

bool CritEffect::Begin(HeathObject& heath) {
  (void)heath;
  ApplyCrit();
  return true;
}

void CritEffect::ApplyCrit() {
  BaseAttack* parent = Parent.get();
  BaseAttack* target = Target.get();
  if (!parent || !target) return;
  const float perk = PerkManager::GetBasePerk(PerkID::ArcherCrit, ParameterPerk::CritDamage);
  // A total of -20 with DmgCrit 1.5 and a perk value of 0.2 gives -20 x (1.5 + 0.3) = -36.
  parent->damage.value = target->damage.TotalValue() * (DmgCrit + DmgCrit * perk);
#ifdef VARDEL_DEV
  eng::log::info("Dmg {}", parent->damage.TotalValue());
#endif
}
