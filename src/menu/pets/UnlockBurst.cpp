/*
 * Each enable starts a coroutine that scales the object from 0.6 towards 1.3 while its alpha falls
 * from 1, then deactivates it, so enabling it again replays the burst.
 */
#include "menu/pets/UnlockBurst.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

void UnlockBurst::onEnable() { startRoutine(play()); }

eng::Routine UnlockBurst::play() {
  eng::CanvasGroup* group = getComponent<eng::CanvasGroup>();
  if (!group) group = &gameObject().addComponent<eng::CanvasGroup>();
  double t = 0;
  while (t < kSeconds) {
    const float k = static_cast<float>(t / kSeconds);
    transform().setLocalScale(eng::Vec3::one() * (0.6f + 0.7f * k));
    group->alpha = 1 - k;
    co_await eng::nextFrame();
    t += eng::time().unscaledDeltaTime;
  }
  gameObject().setActive(false);
}
