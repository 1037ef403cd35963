#include "units/towers/SpawnArmy.h"

#include "battle/BuildTower.h"
#include "engine/core/World.h"
#include "foundation/SceneObjectExtension.h"
#include "units/towers/BaseTower.h"

eng::Vec3 SpawnArmy::spawnPoint() const {
  BaseTower* tower = getComponent<BaseTower>();
  ::BuildTower* slot = tower ? tower->BuildTower.get() : nullptr;
  if (slot && slot->PivotSpawnArmy) return slot->PivotSpawnArmy->position();
  return transform().position();
}

void SpawnArmy::rally() {
  BaseTower* tower = getComponent<BaseTower>();
  if (::BuildTower* slot = tower ? tower->BuildTower.get() : nullptr) slot->ChangeMoveAllUnit(0);
}

void SpawnArmy::spawnAt(eng::Vec3 position) {
  if (!Soldier) return;
  eng::SceneObject* o = SceneObjectExtension::Spawn(Soldier, position, transform().parent());
  if (ArmyObject* soldier = o ? o->getComponent<ArmyObject>() : nullptr) units.emplace_back(soldier);
}

void SpawnArmy::Init() {
  isPause = false;
  startRoutine(startSpawn());
}

eng::Routine SpawnArmy::startSpawn() {
  co_await eng::waitSeconds(0.8);
  co_await eng::waitWhile([this] { return isPause; });
  while (static_cast<int>(units.size()) < Units && Soldier) spawnAt(spawnPoint());
  rally();
}

void SpawnArmy::Upgrade(std::vector<eng::Handle<ArmyObject>> old) {
  isPause = false;
  for (auto& h : old)
    if (ArmyObject* s = h.get()) spawnAt(s->transform().position());
  while (static_cast<int>(units.size()) < Units && Soldier) spawnAt(spawnPoint());
  rally();
}

void SpawnArmy::DeUnit() {
  for (auto it = units.rbegin(); it != units.rend(); ++it)
    if (ArmyObject* s = it->get()) {
      if (::BaseObject* unit = s->BaseObject.get()) unit->OnDestroyObject(0);
      else eng::world().destroy(&s->gameObject());
    }
  units.clear();
  isPause = true;
}
