/*
 * Leaves pools of lava that burn the units standing in them. SpawnLaval rolls the chance, spawns a
 * pool and starts it; Init deals the first hit, and update then burns whoever is in reach until
 * the spawner's delay takes the pool away. isLiving stays false between spawn and Init, so a pool
 * does nothing before its numbers are set.
 */
#include "units/perks/FireZone.h"

#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/combat/BattleManager.h"
#include "units/combat/PerkManager.h"

void LavalObject::Init(float Duration, float Damage) {
  (void)Duration;
  isLiving = true;
  DamageStart.value = -Damage;
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return;
  // The units in reach as they stood: a hit leaves the list alone (a unit
  // killed by it is removed later).
  registry->GetHeathObjectsNearly(TeamID, movingTypes, transform().position().xy(), XRange, nullptr, inReach_);
  for (HeathObject* h : inReach_) h->UpdateHp(DamageStart);
}

void LavalObject::update() {
  if (!isLiving) return;
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return;
  registry->GetHeathObjectsNearly(TeamID, movingTypes, transform().position().xy(), XRange, nullptr, inReach_);
  // The Burning test keeps the burn from landing every frame; it lands again once the effect has
  // worn off.
  for (HeathObject* h : inReach_)
    if (!h->CheckEffect(EffectType::Burning)) h->UpdateHp(DamageBurnning);
}

void SpawnLavaBurnning::SpawnLaval(eng::Vec2 pivot) {
  const Perk* zone = PerkManager::GetPerk(PerkID::FireZone);
  if (!zone || !LavalObj) return;
  const float roll = eng::world().random().range(0.0f, 1.0f);
  // With a Ratio of 0.3, a roll of 0.25 leaves lava and 0.45 does not.
  if (roll > PerkManager::GetBuffPerk(0, PerkID::FireZone, ParameterPerk::Ratio)) return;
  eng::SceneObject* pool = SceneObjectExtension::Spawn(LavalObj, {pivot.x, pivot.y, 0});
  LavalObject* lava = pool ? pool->getComponent<LavalObject>() : nullptr;
  if (!lava) {
    if (pool) SceneObjectExtension::Despawn(pool);
    return;
  }
  // The lava burns for the tower whose fire left it.
  ::BaseObject* tower = gameObject().getComponentInParent<::BaseObject>();
  // Set before Init, which deals the first hit at once.
  lava->DamageStart.Creator = tower;
  lava->DamageBurnning.Creator = tower;
  const float life = PerkManager::GetBasePerk(PerkID::FireZone, ParameterPerk::DurationLife);
  lava->Init(life, PerkManager::GetBuffPerk(0, PerkID::FireZone, ParameterPerk::Damage));
  SceneObjectExtension::DespawnDelay(pool, life);
}
