/*
 * Runs the perks that act on the battlefield by themselves. Storm and RainChicken compare the game
 * clock with a deadline in Running, while the titan adds up frame time until its life is spent. A
 * drumstick looks after itself once dropped: each ChickenItem watches for units and its own
 * expiry, then hands the eater to the perk, which heals it. Amounts are signed, negative for
 * damage and positive for healing. Drumsticks are pooled, so their state is reset on spawn and
 * despawn.
 */
#include "units/perks/FieldPerks.h"

#include <cmath>
#include <vector>

#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle/pvp/PvPTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathBar.h"
#include "units/HeathObject.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/BattleManager.h"
#include "units/combat/PerkManager.h"
#include "units/perks/HeroPerks.h"

namespace {

double now() { return eng::time().time; }

eng::Transform* mapTransform() {
  Map* map = Map::Instance();
  return map ? &map->transform() : nullptr;
}

// A registry handle may be empty or lead to a unit on its way out. Once this returns true, callers
// use heath->BaseObject without testing it again.
bool standing(const HeathObject* heath) {
  const BaseObject* unit = heath ? heath->BaseObject.get() : nullptr;
  return heath && !heath->isDeath && !heath->isDestroying() && unit && !unit->isDestroying();
}

// A visual for a while under the map.
void flash(const char* name, eng::Vec3 at, float seconds) {
  const eng::Template* t = eng::world().templates().find(name);
  if (!t) return;
  if (eng::SceneObject* o = SceneObjectExtension::Spawn(t, at, mapTransform()))
    SceneObjectExtension::DespawnDelay(o, seconds);
}

}  // namespace

// ---------------------------------------------------------------- StormPerk

void StormPerk::Init(std::shared_ptr<const PerkCloudData> definition) {
  // Perk::Init clears isPlaying, so Begin has to follow it. A deadline of -1 is already past,
  // which lets the first Running strike.
  Perk::Init(std::move(definition));
  Begin();
  TargetAtk = -1;
}

void StormPerk::Running() {
  if (TargetAtk > now()) return;
  std::vector<HeathObject*> enemies;
  if (BattleManager* registry = BattleManager::Instance())
    for (auto& h : registry->heathObjectsInMap)
      if (HeathObject* heath = h.get(); standing(heath) && heath->BaseObject->TeamID == 1) enemies.push_back(heath);
  ::BaseAttack* strike = BaseAttack.get();
  if (!enemies.empty() && strike) {
    HeathObject* enemy = enemies[static_cast<size_t>(eng::world().random().range(0, static_cast<int>(enemies.size())))];
    // The position is copied before the hit, so the flash appears there whatever the strike does
    // to the enemy.
    const eng::Vec3 at = enemy->BaseObject->transform().position();
    strike->damage.value = -ValueAtLevel(ParameterPerk::Damage);
    strike->ForceTarget = enemy;
    strike->OnAttackTarget(at.xy());
    if (Fx)
      if (eng::SceneObject* o = SceneObjectExtension::Spawn(Fx, at, mapTransform()))
        SceneObjectExtension::DespawnDelay(o, kFxSeconds);
  }
  // The wait restarts even when nobody was there to hit, so enemies are not searched for again
  // until DurationAtk has passed.
  TargetAtk = now() + DurationAtk;
}

// ---------------------------------------------------------------- SummonFireTitanPerk

void SummonFireTitanPerk::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  Begin();
}

// isPlaying is set only at the very end: each failure before that ends the perk and leaves Running
// uncalled.
void SummonFireTitanPerk::Begin() {
  currentTime = 0;
  TargetTime = BaseValue(ParameterPerk::DurationLife);
  if (!TestObj) {
    eng::log::error("Perk {}: no titan template", gameObject().name());
    OnDestroyPerk();
    return;
  }
  eng::Transform* parent = mapTransform();
  const eng::Vec3 fallback = parent ? parent->position() : eng::Vec3{};
  eng::SceneObject* titan = SceneObjectExtension::Spawn(TestObj, fallback, parent);
  BaseObject* body = titan ? titan->getComponent<BaseObject>() : nullptr;
  if (!body) {
    eng::log::error("Perk {}: the titan template carries no unit", gameObject().name());
    if (titan) SceneObjectExtension::Despawn(titan);
    OnDestroyPerk();
    return;
  }
  // On the walkable point nearest to the perk, on the titan's own areas.
  eng::NavMeshAgent* agent = titan->getComponent<eng::NavMeshAgent>();
  const eng::AreaMask mask = agent ? agent->areaMask() : eng::kAllAreas;
  const eng::Vec3 from = transform().position();
  eng::Vec3 at = fallback;
  if (auto p = eng::navigation().nearestPoint(from.xy(), kSearchRadius, mask)) at = {p->x, p->y, from.z};
  titan->transform().setPosition(at);
  if (agent) agent->warp(at.xy());
  unit = body;
  JoinPlayerTeamPvp(body);  // the player's perk: the titan fights for the player
  if (eng::Transform* barObj = titan->transform().find(kBarName)) {
    if (HeathBar* bar = barObj->gameObject().getComponent<HeathBar>()) {
      bar->DurationShow = 9999;
      DurationBar = bar;
    }
  }
  isPlaying = true;
}

void SummonFireTitanPerk::Running() {
  BaseObject* titan = unit.get();
  if (!titan || titan->isDestroying() || titan->IsDeath()) {
    // Killed before its time: the perk ends with it.
    unit.reset();
    OnDestroyPerk();
    return;
  }
  // This test also keeps a zero TargetTime out of the division below, since currentTime starts at
  // 0. With TargetTime 30 and 7.5 seconds gone the bar shows 0.75.
  if (currentTime < TargetTime) {
    HeathBar* bar = DurationBar.get();
    if (bar && bar->Visual) bar->Visual->setActive(true);
    currentTime += eng::time().deltaTime;
    if (bar) bar->OnSliderValueChanged(1 - currentTime / TargetTime);
    return;
  }
  if (HeathObject* heath = titan->Heath.get()) heath->KillUnit();
  unit.reset();
  currentTime = 0;
  OnDestroyPerk();
}

// ---------------------------------------------------------------- EarnGold

void EarnGold::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  // The cast drops the fraction: 150.9 adds 150. The perk then asks for its own destruction inside
  // Init, so it is over before it ever runs.
  GamePlay_Data::Money(GamePlay_Data::Money() + static_cast<int>(BaseValue(ParameterPerk::GoldEarn)));
  OnDestroyPerk();
}

// ---------------------------------------------------------------- RainChicken

void RainChicken::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  Begin();
  TimeTarget = -1;
}

void RainChicken::Running() {
  if (TimeTarget > now()) return;
  Drop();
  TimeTarget = now() + GapRate;
}

eng::AreaMask RainChicken::DropAreas() {
  const BaseObject* hero = perk_heroes::FirstHero();
  const eng::NavMeshAgent* agent = hero ? hero->gameObject().getComponent<eng::NavMeshAgent>() : nullptr;
  return agent ? agent->areaMask() : eng::kAllAreas;
}

eng::Vec3 RainChicken::LandingPoint() {
  const eng::AreaMask mask = DropAreas();
  const eng::Vec3 c = bounds.center;
  const eng::Vec3 e = bounds.extents;
  // Distance from the centre to a corner of the box: extents 3, 4, 0 give 5. The centre is
  // therefore within reach of any point picked below, and a try can succeed even where the ground
  // under the point is not walkable.
  const float reach = std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
  eng::NavMeshSystem& nav = eng::navigation();
  if (nav.hasMesh()) {
    eng::Random& random = eng::world().random();
    for (int i = 0; i < kDropTries; ++i) {
      const eng::Vec2 p{random.range(c.x - e.x, c.x + e.x), random.range(c.y - e.y, c.y + e.y)};
      if (auto hit = nav.nearestPoint(p, reach, mask)) return {hit->x, hit->y, c.z};
    }
  }
  return c;
}

void RainChicken::Drop() {
  if (!ChickenObj) return;
  const eng::Vec3 p = LandingPoint();
  eng::SceneObject* o = SceneObjectExtension::Spawn(ChickenObj, p + eng::Vec3{0, kDropHeight, 0}, mapTransform());
  ChickenItem* item = o ? o->getComponent<ChickenItem>() : nullptr;
  if (!item) {
    if (o) SceneObjectExtension::Despawn(o);
    return;
  }
  item->Owner = this;
  item->UpdateState(true);
  // The tween outlives this call and the drumstick may be eaten in the air, so a handle is
  // captured and checked on landing instead of a bare pointer.
  const eng::Handle<ChickenItem> h = item;
  eng::tween::moveY(o->transform(), p.y, kFallSeconds).setEase(eng::Ease::InQuad).onComplete([h, p] {
    ChickenItem* landed = h.get();
    if (!landed || !landed->gameObject().activeInHierarchy()) return;
    landed->UpdateState(false);
    flash("Drop", p, kFxSeconds);
  });
  // It faces either way.
  const float s = eng::world().random().range(0, 2) == 0 ? -kScale : kScale;
  o->transform().setLocalScale({s, kScale, kScale});
  // Set after Spawn because OnSpawn clears it. The fall counts too: of 20 seconds, 0.6 pass in the
  // air.
  item->TimeTarget = now() + TimeLife;
}

void RainChicken::EatDrumstick(HeathObject& unit, eng::SceneObject& drumstick) {
  SceneObjectExtension::Despawn(&drumstick);
  // With TotalMaxHp 200, a base of 0.1 and 0.05 a level, currentLevel 2 heals 200 * 0.2 = 40.
  DamageData heal(unit.TotalMaxHp() * ValueAtLevel(ParameterPerk::RestoreHp));
  unit.UpdateHp(heal);
  const BaseObject* body = unit.BaseObject.get();
  flash("RestoreHP", (body ? body->transform() : unit.transform()).position(), kFxSeconds);
}

// ---------------------------------------------------------------- ChickenItem

void ChickenItem::UpdateState(bool isFly) {
  IsFlying = isFly;
  if (eng::SortingGroup* group = DrawOrderGroup.get()) group->setSortingLayerName(isFly ? "VXF" : "Object");
}

void ChickenItem::OnTouched(HeathObject& unit) {
  // The perk now owned is asked first, then the one that dropped it; with neither, the drumstick
  // vanishes and heals nobody.
  RainChicken* perk = dynamic_cast<RainChicken*>(PerkManager::GetPerk(PerkID::RainChicken));
  if (!perk) perk = Owner.get();
  if (perk) perk->EatDrumstick(unit, gameObject());
  else SceneObjectExtension::Despawn(&gameObject());
}

void ChickenItem::OnSpawn() {
  IsFlying = false;
  // Zero means no expiry yet: a reused drumstick would otherwise vanish on the deadline of its
  // last use.
  TimeTarget = 0;
}

void ChickenItem::OnDespawn() {
  // A fall still under way would keep moving the object after it is back in the pool.
  eng::tween::killOf(transform());
  Owner.reset();
}

void ChickenItem::update() {
  // Gone when its time is up (nothing else takes uneaten ones away).
  if (TimeTarget > 0 && now() >= TimeTarget) {
    SceneObjectExtension::Despawn(&gameObject());
    return;
  }
  // What walks the player's side picks it up: soldiers, summons and heroes
  // (towers stand on their slots).
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return;
  const eng::Vec2 at = transform().position().xy();
  for (auto& h : registry->heathObjectsInMap) {
    HeathObject* heath = h.get();
    if (!standing(heath)) continue;
    const BaseObject* body = heath->BaseObject.get();
    if (body->TeamID != 0 || body->IsTower) continue;
    if (eng::Vec2::distance(body->transform().position().xy(), at) > kReach) continue;
    // The first unit in registry order eats it, not the nearest. The drumstick has been despawned
    // when this returns, so the loop must stop here.
    OnTouched(*heath);
    return;
  }
}
