/*
 * Runs timed unit abilities: on every frame update asks whether the use is due and its condition
 * holds, and if so calls onSkill, which sets the next use time, halts the unit and raises the
 * event. A delayed call then reaches endSkill, which sets a living unit moving again. The two
 * derived loops replace just the condition in update and share the timer and both steps.
 */
#include "units/attacks/AttackLoops.h"

#include <algorithm>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "data/GameSettings.h"
#include "engine/core/World.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"
#include "units/towers/BaseTower.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/combat/BattleManager.h"

namespace {

double now() { return eng::time().time; }

}  // namespace

// ---------------------------------------------------------------- SimpleAttackLoop

void SimpleAttackLoop::awake() {
  if (!Object) Object = getComponentInParent<BaseObject>();
}

// The first use comes one full Duration after the start: begun at 3 with a Duration of 10, it is
// due at 13.
void SimpleAttackLoop::start() { currentDuration = now() + Duration; }

bool SimpleAttackLoop::ownerAlive() const {
  const BaseObject* unit = Object.get();
  return unit && !unit->IsDeath();
}

bool SimpleAttackLoop::due() const { return IsRunning && now() >= currentDuration; }

void SimpleAttackLoop::update() {
  const BaseObject* unit = Object.get();
  if (unit && unit->isAwakedUnit && ownerAlive() && due()) onSkill();
}

void SimpleAttackLoop::onSkill() {
  // Set before anything else, so that due() is false again in the next frame. It counts from the
  // actual use: with a Duration of 10, a late use at 17 puts the next at 27.
  currentDuration = now() + Duration;
  BaseObject* unit = Object.get();
  if (!unit) return;
  unit->ForceCallAnim(Anim, 1, true);
  if (MoveObject* move = unit->Movement.get()) move->StopMoving();
  OnAction.invoke();
  AnimatorForSkeleton* anim = unit->Animator.get();
  const float length = anim ? anim->GetAnimationDuration(Anim) : -1.0f;
  // An unknown animation (-1) ends with the next frame.
  invoke([this] { endSkill(); }, std::max(length, 0.0f));
}

void SimpleAttackLoop::endSkill() {
  BaseObject* unit = Object.get();
  // Died meanwhile: its death plays on, it does not get up and run.
  if (!unit || unit->IsDeath()) return;
  if (MoveObject* move = unit->Movement.get()) move->AwakeMoving();
  unit->EndForceAnim();
  unit->CallAnim(AnimatorForSkeleton::AnimMoveName, 1);
}

// ---------------------------------------------------------------- ForgAttackLoop

void ForgAttackLoop::update() {
  if (!IsRunning || !ownerAlive()) return;
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return;
  const BaseObject* unit = Object.get();
  // Handed to the search so that the unit does not count as its own ally.
  const HeathObject* self = unit ? unit->Heath.get() : nullptr;
  const eng::Vec2 at = transform().position().xy();
  // Team 1: the enemies, this unit's own side.
  const HeathObject* ally =
      registry->GetHeathObjectNearlyRange(1, movingTypes, at, range, range * GameSettings::RatioY, self);
  // Without an ally the timer stays expired, so the ability fires in the first frame one comes
  // near.
  if (ally && due()) onSkill();
}

// ---------------------------------------------------------------- ValacAttackLoop

bool ValacAttackLoop::AnyTowerToHit() {
  const Map* map = Map::Instance();
  if (!map) return false;
  for (const auto& handle : map->buildTowerList) {
    const BuildTower* slot = handle.get();
    if (!slot || slot->IsFreeze) continue;
    if (std::any_of(slot->Towers.begin(), slot->Towers.end(), [](const eng::Handle<BaseTower>& t) { return bool(t); }))
      return true;
  }
  return false;
}

void ValacAttackLoop::update() {
  if (!ownerAlive()) return;
  // due() comes first, so the slots are not scanned before the time has come.
  if (due() && AnyTowerToHit()) onSkill();
}
