#include "foundation/components/SceneComponents.h"

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

void AnimationEvent::OnTrigger(int i) {
  if (i < 0 || i >= static_cast<int>(OnTriggerPool.size())) return;
  OnTriggerPool[static_cast<size_t>(i)].invoke();
}

void SceneObjectAction::OnDestroyObj() { eng::world().destroy(&gameObject()); }

namespace {
// Descendants count by their own active flags: while an object is being
// activated its components wake before its children's hierarchy flags follow.
void collectActive(eng::SceneObject& o, std::vector<eng::Collider2D*>& out) {
  o.getComponents<eng::Collider2D>(out);
  for (eng::Transform* child : o.transform().children())
    if (child->gameObject().activeSelf()) collectActive(child->gameObject(), out);
}
}  // namespace

void HidenCollderChildren::awake() {
  std::vector<eng::Collider2D*> colliders;
  collectActive(gameObject(), colliders);
  if (colliders.size() < 2) return;
  eng::PhysicsWorld& phys = eng::physics();
  for (eng::Collider2D* a : colliders)
    for (eng::Collider2D* b : colliders)
      if (a != b) phys.ignoreCollision(*a, *b);
}
