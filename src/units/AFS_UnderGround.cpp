/*
 * Plays the animation through the base class first, then derives the unit's moving type from its
 * name; a refused animation leaves the type unchanged.
 */
#include "units/AFS_UnderGround.h"

#include "units/MoveObject.h"

bool AFS_UnderGround::CallAnime(const std::string& anim) {
  if (!AnimatorForSkeleton::CallAnime(anim)) return false;
  if (BaseObject* unit = baseObject.get()) {
    if (MoveObject* move = unit->Movement.get()) {
      bool above = anim == AnimIdleName || anim == AnimAtkName || anim == AnimAtkskill;
      move->movingType = above ? MovingType::Walk : MovingType::UnderGround;
    }
  }
  return true;
}
