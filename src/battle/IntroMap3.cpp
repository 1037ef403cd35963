/*
 * Queues the map's opening effect behind the camera intro, holding itself by handle so that a late
 * call on a destroyed map does nothing.
 */
#include "battle/IntroMap3.h"

#include "engine/tween/Animator.h"
#include "foundation/AudioManager.h"

void IntroMap3::start() {
  if (!CameraIntroHooks::addCompleteCamStart) return;
  eng::Handle<IntroMap3> self(this);
  CameraIntroHooks::addCompleteCamStart(*this, [self] {
    if (IntroMap3* intro = self.get()) intro->Setup();
  });
}

void IntroMap3::Setup() {
  if (eng::Animator* a = animator.get()) a->setTrigger(kOpenTrigger);
  AudioManager::PlaySoundStatic(kCrackSound);
}
