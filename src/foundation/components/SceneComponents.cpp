#include "foundation/components/SceneComponents.h"

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

void AnimationEvent::OnTrigger(int i) {
  if (i < 0 || i >= static_cast<int>(OnTriggerPool.size())) return;
  OnTriggerPool[static_cast<size_t>(i)].invoke();
}

void SceneObjectAction::OnDestroyObj() { eng::world().destroy(&gameObject()); }

void HidenCollderChildren::awake() {
  std::vector<eng::Collider2D*> colliders;
  gameObject().getComponentsInChildren<eng::Collider2D>(colliders, false);
  if (colliders.size() < 2) return;
  eng::PhysicsWorld& phys = eng::physics();
  for (eng::Collider2D* a : colliders)
    for (eng::Collider2D* b : colliders)
      if (a != b) phys.ignoreCollision(*a, *b);
}
