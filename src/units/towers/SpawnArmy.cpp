/*
 * Raises a barracks' soldiers and keeps their number up. The first squad comes from a delayed
 * routine, an upgrade replaces living soldiers where they stand, and the update fills gaps on a
 * timer; all three go through `CreateUnit`, which adds to `units`, and then have the slot send the
 * soldiers to their places. `isPause` ties these together: tearing the squad down sets it, which
 * stops the timer and a routine still waiting.
 */
#include "units/towers/SpawnArmy.h"

#include <algorithm>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "battle/pvp/PvPTemplates.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/combat/PerkManager.h"
#include "units/towers/ArmyTower.h"

void SpawnArmy::awake() {
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  if (!Tower) Tower = getComponent<ArmyTower>();
}

void SpawnArmy::OnSpawn() {
  units.clear();
  isPause = false;
  currentRateSpawm = 0;
  CanSpawm = false;
  BonusDmgArmy = 0;
  BonusSpeedArmy = 0;
}

::BuildTower* SpawnArmy::slot() const {
  const BaseTower* tower = Tower ? Tower.get() : getComponent<BaseTower>();
  return tower ? tower->BuildTower.get() : nullptr;
}

eng::Vec3 SpawnArmy::spawnPoint() const {
  ::BuildTower* s = slot();
  const eng::Vec3 p = s && s->PivotSpawnArmy ? s->PivotSpawnArmy->position() : transform().position();
  return ExtensionSpace::PointInNav(p, eng::kAllAreas);
}

void SpawnArmy::rally() {
  if (::BuildTower* s = slot()) s->ChangeMoveAllUnit(0);
}

void SpawnArmy::purge() {
  // Being dead is not tested: a fallen soldier keeps its place in the count until its object is
  // being destroyed or gone.
  std::erase_if(units, [](const eng::Handle<ArmyObject>& s) { return !s || s->isDestroying(); });
}

float SpawnArmy::RatioBuffArmyBigger() {
  return PerkManager::GetBuffPerk(0, PerkID::ArmyBigger, ParameterPerk::IncreasesRaio);
}

ArmyObject* SpawnArmy::CreateUnit(eng::Vec3 p) {
  if (!army) return nullptr;
  Map* map = Map::Instance();
  eng::SceneObject* o = SceneObjectExtension::Spawn(army, p, map ? &map->transform() : transform().parent());
  ArmyObject* soldier = o ? o->getComponent<ArmyObject>() : nullptr;
  // A spawned object that carries no soldier part is destroyed here, as nothing would track it.
  if (!soldier) {
    if (o) eng::world().destroy(o);
    return nullptr;
  }
  ::BaseObject* unit = soldier->BaseObject.get();
  if (MoveObject* move = unit ? unit->Movement.get() : nullptr) move->WarpToNav({p.x, p.y});
  if (SpawnSoldier)
    if (eng::SceneObject* fx = SceneObjectExtension::Spawn(SpawnSoldier, soldier->transform().position(), o->transform().parent()))
      SceneObjectExtension::DespawnDelay(fx, 4);
  soldier->Owner = Tower;
  // The interval bonus is given once, at creation, while `update` renews the damage bonus each
  // time it runs.
  if (unit) unit->BonusTimeAttack = BonusSpeedArmy;
  // The soldier fights for its barracks' team.
  const ArmyTower* tower = Tower.get();
  ShareTeamPvp(BaseObject ? BaseObject.get() : (tower ? tower->BaseObject.get() : nullptr), unit);
  soldier->SetArmyDamage(BonusDmgArmy);
  units.emplace_back(soldier);
  return soldier;
}

void SpawnArmy::Init() {
  isPause = false;
  startRoutine(startSpawn());
}

eng::Routine SpawnArmy::startSpawn() {
  co_await eng::waitSeconds(0.8);
  co_await eng::waitUntil([this] {
    const ::BaseObject* unit = BaseObject.get();
    // A missing unit ends the wait, which could otherwise never finish.
    return !unit || unit->isAwakedUnit;
  });
  // Sold or replaced meanwhile: no soldiers for a barracks that is gone.
  if (isPause) co_return;
  purge();
  const eng::Vec3 at = spawnPoint();
  // A failed creation must end the loop, since `units` would not grow and the condition would stay
  // true.
  while (static_cast<int>(units.size()) < Units)
    if (!CreateUnit(at)) break;
  rally();
}

void SpawnArmy::Upgrade(std::vector<eng::Handle<ArmyObject>> old) {
  isPause = false;
  // With `Units` 3 and two living old soldiers, two appear where those stand and one at the spawn
  // point. The old ones are not removed here.
  for (auto& h : old)
    if (ArmyObject* s = h.get(); s && !s->isDestroying()) CreateUnit(s->transform().position());
  const eng::Vec3 at = spawnPoint();
  while (static_cast<int>(units.size()) < Units)
    if (!CreateUnit(at)) break;
  rally();
}

void SpawnArmy::DeUnit() {
  for (auto it = units.rbegin(); it != units.rend(); ++it)
    if (ArmyObject* s = it->get(); s && !s->isDestroying()) {
      if (::BaseObject* unit = s->BaseObject.get()) unit->OnDestroyObject(0);
      else eng::world().destroy(&s->gameObject());
    }
  units.clear();
  isPause = true;
}

void SpawnArmy::MoveToBackPoint(ArmyObject& soldier) {
  ::BaseObject* unit = soldier.BaseObject.get();
  ::BuildTower* s = slot();
  if (!unit || !s) return;
  if (unit->EnemyTarget) unit->RemoveTarget();
  if (MoveObject* move = unit->Movement.get()) {
    const eng::Vec3 to = s->GetSpawnPos(soldier.IDPos);
    move->ForceMoveToPosition({to.x, to.y}, false, false);
  }
}

void SpawnArmy::update() {
  // The damage merge reaches the soldiers already standing as well as the
  // ones still to come.
  for (auto& h : units)
    if (ArmyObject* s = h.get()) s->SetArmyDamage(BonusDmgArmy);
  const ::BaseObject* unit = BaseObject.get();
  if (isPause || !unit || !unit->isAwakedUnit || !unit->CanAttack) return;
  CanSpawm = false;
  purge();
  // The timer also runs while the squad is full, and a turn that comes then is lost. With
  // `RateSpawm` 10, a soldier gone 7 s into the count is replaced about 3 s later, and each turn
  // raises one soldier at most.
  if (currentRateSpawm > RateSpawm) {
    CanSpawm = true;
    currentRateSpawm = 0;
  } else {
    currentRateSpawm += eng::time().deltaTime;
  }
  if (static_cast<int>(units.size()) < Units && CanSpawm && slot()) {
    CreateUnit(spawnPoint());
    rally();
  }
}
