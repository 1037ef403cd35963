#pragma once
#include <string>

#include "engine/core/SceneObject.h"

namespace eng {
class SkeletonAnimation;
}

// On stage 1 gives the hero its opening skeleton (with the opening
// animations and their balloon variants); elsewhere leaves it alone.
class MainCharacterSkeleton_Tutorial : public eng::Component {
 public:
  MainCharacterSkeleton_Tutorial() = default;
  // Set up as it is added to a live hero (its wake runs at once).
  MainCharacterSkeleton_Tutorial(eng::SkeletonAnimation* skeleton, std::string data)
      : skeletonAnimation(skeleton), newSkeletonDataAsset(std::move(data)) {}

  eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
  // Name of the skeleton data asset ("skeletons/<name>").
  std::string newSkeletonDataAsset;

  void awake() override;
};
