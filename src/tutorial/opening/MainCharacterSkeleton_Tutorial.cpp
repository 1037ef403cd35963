/*
 * Swaps the hero's skeleton for the opening one as the component wakes on stage 1, then starts
 * "idle" on it. Both fields must be filled before awake runs, which is why the constructor takes
 * them. A failed swap returns before the animation tracks are touched.
 */
#include "tutorial/opening/MainCharacterSkeleton_Tutorial.h"

#include "data/GameSetup.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

void MainCharacterSkeleton_Tutorial::awake() {
  if (GameSetup::stageSelect() != 1) return;
  eng::SkeletonAnimation* skeleton = skeletonAnimation.get();
  if (!skeleton || newSkeletonDataAsset.empty()) {
    eng::log::error("{}: the stage-1 hero needs {} to take its opening skeleton", gameObject().name(),
                    skeleton ? "the opening skeleton data" : "its skeleton");
    return;
  }
  if (!skeleton->setSkeletonData(newSkeletonDataAsset)) {
    eng::log::error("{}: opening skeleton \"{}\" does not load; the hero keeps its own", gameObject().name(),
                    newSkeletonDataAsset);
    return;
  }
  // From scratch: nothing of the old skeleton's animations carries over.
  skeleton->state().clearTracks();
  const eng::SkeletonData* data = skeleton->skeletonData();
  // Looked up first, so a skeleton without "idle" gives a warning instead of a request for an
  // animation it lacks.
  if (data && data->findAnimation("idle"))
    skeleton->setAnimation(0, "idle", true);
  else
    eng::log::warning("{}: \"idle\" is not in the opening skeleton \"{}\"", gameObject().name(), newSkeletonDataAsset);
}
