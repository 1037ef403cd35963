/*
 * Calls a timed hook by game time, first one SkillRate after start.
 */
#include "units/special/SkillPassive.h"

#include "engine/core/World.h"

void SkillPassive::awake() {
  if (!owner) owner = getComponentInParent<BaseObject>();
}

void SkillPassive::start() { Init(); }

void SkillPassive::Init() { CurrentSkillRate = eng::time().time + SkillRate; }

void SkillPassive::update() {
  if (!isAutoUse) return;
  const double now = eng::time().time;
  if (now > CurrentSkillRate) {
    OnActiveInTime();
    // Counted from now, so a long frame causes one use, not several.
    CurrentSkillRate = now + SkillRate;
  }
}
