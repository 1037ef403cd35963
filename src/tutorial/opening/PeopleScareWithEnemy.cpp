#include "tutorial/opening/PeopleScareWithEnemy.h"

#include "foundation/AnimatorForSkeleton.h"
#include "units/combat/BattleManager.h"

void PeopleScareWithEnemy::lateUpdate() {
  ::AnimatorForSkeleton* anim = AnimatorForSkeleton.get();
  if (!anim) return;
  bool scared = false;
  if (const BattleManager* units = BattleManager::Instance()) {
    const eng::Vec3 p = transform().position();
    units->GetHeathObjectsNearly(teamID, movingTypes, {p.x, p.y}, range, nullptr, near_);
    scared = !near_.empty();
  }
  // A name already playing is left alone, so the pose never restarts.
  anim->CallAnime(scared ? kScaredAnim : ::AnimatorForSkeleton::AnimIdleName);
}
