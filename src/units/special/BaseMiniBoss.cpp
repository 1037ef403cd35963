/*
 * Runs a boss that alternates between a counted volley of swings and a timed break in which it is
 * kept idle. OnAttack counts the swings and, at the drawn limit, raises isForceMiniBossRuning and
 * schedules its end. ActionBehavior lets the side's own targeting run first, then acts on the
 * resulting state, and OnIdle starts the count afresh when a fight was left early.
 */
#include "units/special/BaseMiniBoss.h"

#include "engine/core/World.h"
#include "units/MoveObject.h"
#include "units/combat/BaseAttack.h"

void BaseMiniBoss::ResetForceMiniBossRuning() {
  CurrentAtkNumber = 0;
  TargetAtkNumber = eng::world().random().range(kVolleyMin, kVolleyMaxExclusive);
}

void BaseMiniBoss::AwakeUnit() {
  // The base wakes first and the OnAwake listeners run next, so they still see the previous count
  // and target.
  BaseObject::AwakeUnit();
  OnAwake.invoke();
  ResetForceMiniBossRuning();
}

void BaseMiniBoss::OnAttack() {
  BaseAttack* attack = ReadyAttack.get();
  // Without a ready attack the swing is not counted.
  if (!attack) return;
  ++CurrentAtkNumber;
  if (CurrentAtkNumber >= TargetAtkNumber) {
    // The volley's last swing lands nothing: the boss breaks away.
    isForceMiniBossRuning = true;
    // The number ties this callback to this break: if another break starts first, the older
    // callback finds a different number and leaves the newer one running.
    const unsigned ticket = ++breakAway_;
    invoke(
        [this, ticket] {
          if (ticket != breakAway_) return;
          ResetForceMiniBossRuning();
          isForceMiniBossRuning = false;
        },
        eng::world().random().range(kBreakAwayMin, kBreakAwayMax));
    return;
  }
  OnReadyAtk.invoke();
  OnReadyAttack.invoke();
  attack->OnAttack();
}

void BaseMiniBoss::ActionBehavior() {
  if (InputTest || isForceMove || IsDeath() || isForceSkill) return;
  if (!IsEnemy || IsChaos()) ActionBehaviorAlly();
  else ActionBehaviorEnemy();
  MoveObject* move = Movement.get();
  // A unit without a mover counts as stopped, so it can still go over to a forced attack.
  const bool stopped = !move || !move->IsMoving();
  // A hunting mini boss hunts, whether or not its template lets it.
  if (_stateActionType == StateAction::Hunt) {
    if (forcingAtk && IsEnemy && stopped) {
      _stateActionType = StateAction::Attack;
      OnAttackAnim();
    } else {
      OnHunt(EnemyTarget.get());
    }
    return;
  }
  if (forcingAtk) {
    if (_stateActionType == StateAction::Idle) {
      forcingAtk = false;
      EndForceAnim();
    } else if (_stateActionType == StateAction::Attack) {
      if (stopped) OnAttackAnim();
      else OnHunt(EnemyTarget.get());
      return;
    }
  }
  // Whatever state the targeting chose is overridden here, so a break turns even a chosen attack
  // into idling.
  if (isForceMiniBossRuning) {
    _stateActionType = StateAction::Idle;
    OnIdle();
    return;
  }
  switch (_stateActionType) {
    case StateAction::Idle: OnIdle(); break;
    case StateAction::Hunt: OnHunt(EnemyTarget.get()); break;
    case StateAction::Attack: OnAttackAnim(); break;
  }
}

void BaseMiniBoss::OnIdle() {
  MoveObject* move = Movement.get();
  if (!move) {
    CallAnim(AnimatorForSkeleton::AnimIdleName, 1);
    return;
  }
  // An opponent still engaged holds the boss in place, and returning here keeps the swing count,
  // so the volley goes on where it paused.
  if (enemyInAttack && !isForceMiniBossRuning) {
    move->StayPosition();
    return;
  }
  // A fight left mid-volley: the next one starts fresh. (While breaking
  // away this only resets the count; the break itself runs its time.)
  if (CurrentAtkNumber != 0) ResetForceMiniBossRuning();
  move->OnIdleState();
}
