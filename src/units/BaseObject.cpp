#include "units/BaseObject.h"

#include <fmt/format.h>

#include "engine/core/World.h"

void BaseObject::awake() {
  if (IsEnemy) IDObject = fmt::format("e{}", gameObject().instanceId());
  if (!Animator) Animator = getComponentInChildren<AnimatorForSkeleton>(true);
  if (!SetupData) SetupData = getComponent<Setup_Data>();
}

void BaseObject::RemoveTarget() {
  BaseObject* target = EnemyTarget.get();
  if (!target || !target->IsEnemy || IsTower) return;
  if (target->EnemyTarget == this) target->EnemyTarget.reset();
  EnemyTarget.reset();
}

void BaseObject::OnDestroyObject(float delay) { eng::world().destroy(&gameObject(), delay); }
