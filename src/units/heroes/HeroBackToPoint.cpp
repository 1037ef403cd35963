/*
 * Counts how long a hero has stayed idle and, once that passes TimeCallBack, orders a single walk
 * to the guard point. Any state other than Idle clears both the timer and the one-order flag,
 * which arms the next return. An order given before start is kept, because hasTarget_ stops start
 * from overwriting it.
 */
#include "units/heroes/HeroBackToPoint.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"

void HeroBackToPoint::awake() {
  if (!Object) Object = getComponent<BaseObject>();
}

void HeroBackToPoint::start() {
  // Until the player gives an order, the hero guards where it was placed.
  if (!hasTarget_) TargetPos = transform().position();
}

eng::Vec3 HeroBackToPoint::SetPivotTarget(eng::Vec3 world) {
  hasTarget_ = true;
  TargetPos = world;
  const BaseObject* hero = Object.get();
  const MoveObject* move = hero ? hero->Movement.get() : nullptr;
  const eng::NavMeshAgent* agent = move ? move->Agent.get() : nullptr;
  const eng::AreaMask mask = agent ? agent->areaMask() : eng::kAllAreas;
  // The agent's own area mask limits the search to ground this hero may use; z stays the caller's.
  if (auto point = eng::navigation().nearestPoint(world.xy(), MoveObject::kNavSearch, mask))
    TargetPos = {point->x, point->y, world.z};
  return TargetPos;
}

void HeroBackToPoint::ResetObj() {
  isCallBacked = false;
  CurrentTimeCallBack = 0;
}

void HeroBackToPoint::update() {
  BaseObject* hero = Object.get();
  if (!hero) return;
  if (hero->StateActionType() != BaseObject::StateAction::Idle) {
    ResetObj();
    return;
  }
  CurrentTimeCallBack += eng::time().deltaTime;
  if (isCallBacked || CurrentTimeCallBack <= TimeCallBack) return;
  isCallBacked = true;
  if (MoveObject* move = hero->Movement.get()) move->ForceMoveToPosition(TargetPos.xy(), false, false);
}
