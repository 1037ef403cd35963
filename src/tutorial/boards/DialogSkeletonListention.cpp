/*
 * Switches the target on or off at each animation the watched animator reports, listening only
 * while enabled.
 */
#include "tutorial/boards/DialogSkeletonListention.h"

#include "foundation/AnimatorForSkeleton.h"

void DialogSkeletonListention::onEnable() {
  ::AnimatorForSkeleton* anim = AnimatorForSkeleton.get();
  if (!anim) return;
  anim->OnPlayAnim.add(this, &DialogSkeletonListention::OnPlay);
  // Remembered so onDisable unsubscribes from this same animator even if the public handle has
  // changed since.
  subscribed_ = anim;
}

void DialogSkeletonListention::onDisable() {
  if (::AnimatorForSkeleton* anim = subscribed_.get()) anim->OnPlayAnim.remove(this, &DialogSkeletonListention::OnPlay);
  subscribed_.reset();
}

void DialogSkeletonListention::OnPlay(const std::string& anim) {
  if (eng::SceneObject* t = target.get()) t->setActive(anim == targetAnimName);
}
