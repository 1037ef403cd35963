/*
 * Keeps a ring of soldiers around a hero. Init subscribes to the hero's move orders and starts the
 * delayed first spawn; after that, move orders shift the whole ring while update regroups idle
 * soldiers and fills gaps. Both work on units and cachePivotUnit, matched by index, so the slots
 * are recomputed whenever a soldier is added or the centre moves.
 */
#include "units/special/ArdenArmyPassive.h"

#include <cmath>
#include <numbers>

#include "battle/Map.h"
#include "battle/pvp/PvPTemplates.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/SceneObjectExtension.h"
#include "units/MoveObject.h"

double ArdenArmyPassive::now() const { return eng::time().time; }

bool ArdenArmyPassive::heroAwake() const {
  const ::BaseObject* hero = BaseObject.get();
  return hero && hero->isAwakedUnit;
}

void ArdenArmyPassive::listen(bool on) {
  ::BaseObject* hero = BaseObject.get();
  MoveObject* move = hero ? hero->Movement.get() : nullptr;
  // Without a Movement to subscribe to, listening_ stays false and a later Init can try again.
  // Switching off goes on without one, so the flag is still cleared.
  if (on == listening_ || (on && !move)) return;
  if (move) {
    if (on) move->OnChangeMove.add(this, &ArdenArmyPassive::ChangeMoveAllUnit);
    else move->OnChangeMove.remove(this, &ArdenArmyPassive::ChangeMoveAllUnit);
  }
  listening_ = on;
}

void ArdenArmyPassive::Init() {
  isPause = false;
  listen(true);
  if (const ::BaseObject* hero = BaseObject.get()) Pivot = hero->transform().position();
  // A repeated Init drops the pending first spawn; otherwise both routines would run and create
  // twice the Units soldiers.
  if (firstSpawn_) stopRoutine(firstSpawn_);
  firstSpawn_ = isActiveAndEnabled() ? startRoutine(spawnFirst()) : eng::RoutineId{};
}

eng::Routine ArdenArmyPassive::spawnFirst() {
  co_await eng::waitSeconds(0.8);
  // A hero gone meanwhile never wakes: the wait ends with it.
  co_await eng::waitUntil([this] { return !BaseObject || heroAwake(); });
  firstSpawn_ = {};
  const ::BaseObject* hero = BaseObject.get();
  if (!hero) co_return;
  const eng::Vec3 at = ExtensionSpace::PointInNav(hero->transform().position(), kWalkableMask);
  for (int i = 0; i < Units; ++i) createUnit(at);
}

void ArdenArmyPassive::createUnit(eng::Vec3 at) {
  if (!army) return;
  Map* map = Map::Instance();
  eng::SceneObject* o = SceneObjectExtension::Spawn(army, at, map ? &map->transform() : nullptr);
  ::BaseObject* soldier = o ? o->getComponent<::BaseObject>() : nullptr;
  if (!soldier) {
    eng::log::error("Escort: the soldier template {} has no unit", army->name);
    // The spawned object never enters units, so nothing here would remove it later.
    if (o) eng::world().destroy(o);
    return;
  }
  soldier->RemoveTarget();
  ShareTeamPvp(BaseObject.get(), soldier);  // the escort fights for its hero's team
  if (MoveObject* move = soldier->Movement.get()) move->WarpToNav(at.xy());
  units.set(eng::Handle<::BaseObject>(soldier), now() + TimeCallBack);
  // The new size changes the spacing of all slots. Nobody is sent to them yet: the newcomer walks
  // on the next move order or regroup.
  UpdatePivots(static_cast<int>(units.size()));
}

void ArdenArmyPassive::UpdatePivots(int count) {
  cachePivotUnit.clear();
  for (int i = 0; i < count; ++i) {
    // Angles start on the -x side and turn through +y. With count 2, StartAngle 0 and radius 5,
    // the slots lie at Pivot.x - 5 and Pivot.x + 5. A count of 0 skips the loop, so nothing
    // divides by zero.
    const double theta = (360.0 / count * i + StartAngle) * std::numbers::pi / 180.0;
    cachePivotUnit.push_back({Pivot.x - radius * static_cast<float>(std::cos(theta)),
                              Pivot.y + radius * static_cast<float>(std::sin(theta)), Pivot.z});
  }
}

eng::Vec3 ArdenArmyPassive::SlotOf(const ::BaseObject& soldier) const {
  const eng::Handle<::BaseObject> key(const_cast<::BaseObject*>(&soldier));
  if (!units.contains(key)) return transform().position();
  const int i = ExtensionMethods::SearchIndex(units, key);
  // The slot list can be shorter than the index asks for, so the bounds are checked before
  // reading.
  if (i < 0 || i >= static_cast<int>(cachePivotUnit.size())) return transform().position();
  return cachePivotUnit[static_cast<size_t>(i)];
}

void ArdenArmyPassive::sendBack(::BaseObject& soldier) {
  soldier.RemoveTarget();
  if (MoveObject* move = soldier.Movement.get()) move->ForceMoveToPosition(SlotOf(soldier).xy(), false, false);
}

void ArdenArmyPassive::ChangeMoveAllUnit(eng::Vec2 point) {
  // Purged before counting, so the ring is spaced for the remaining soldiers only.
  ExtensionMethods::RemoveNullKeys(units);
  Pivot = {point.x, point.y, 0};
  UpdatePivots(static_cast<int>(units.size()));
  for (auto& entry : units)
    if (::BaseObject* soldier = entry.first.get()) sendBack(*soldier);
}

void ArdenArmyPassive::update() {
  if (isPause || !heroAwake()) return;
  CanSpawm = false;
  ExtensionMethods::RemoveNullKeys(units);
  const eng::Vec3 here = transform().position();
  for (auto& entry : units) {
    ::BaseObject* soldier = entry.first.get();
    // A busy soldier keeps its expired time and is sent back once it is idle again.
    if (!soldier || soldier->StateActionType() != ::BaseObject::StateAction::Idle) continue;
    const float away = eng::Vec2::distance(soldier->transform().position().xy(), here.xy());
    if (away > kNearHero) {
      if (soldier->isForceMove) continue;
      // Left behind: the ring gathers round the hero where it stands.
      Pivot = here;
      UpdatePivots(static_cast<int>(units.size()));
      sendBack(*soldier);
      entry.second = now() + TimeCallBack;
    } else if (now() >= entry.second) {
      sendBack(*soldier);
      entry.second = now() + TimeCallBack;
    }
  }
  // The timer also runs while the ring is full, and a chance that comes then is spent. With
  // RateSpawm 5, a replacement can therefore follow a loss at once or take just over 5 seconds.
  if (currentRateSpawm > RateSpawm) {
    CanSpawm = true;
    currentRateSpawm = 0;
  } else {
    currentRateSpawm += static_cast<float>(eng::time().deltaTime);
  }
  // Done after the loop, because createUnit adds to the units being walked there.
  if (CanSpawm && static_cast<int>(units.size()) < Units) createUnit(ExtensionSpace::PointInNav(here, kWalkableMask));
}

void ArdenArmyPassive::DeUnit() {
  for (auto& entry : units)
    if (::BaseObject* soldier = entry.first.get()) soldier->OnDestroyObject(0);
  // Stops update, which would otherwise start replacing the soldiers just removed; Init lifts it.
  isPause = true;
}

void ArdenArmyPassive::onDisable() { listen(false); }

// After onDisable this does nothing, as listen returns when the state is unchanged.
void ArdenArmyPassive::onDestroy() { listen(false); }
