#pragma once
#include <string>

#include "foundation/AnimatorForSkeleton.h"

// The stage-1 hero's animator: while the battle plays its opening
// (GamePlay_Data::isPlayerAnimTutorial) every name asked for becomes its
// balloon variant ("idle" -> "idle_bong bay"), played and measured as such.
class AnimatorForSkeleton_Tutorial : public AnimatorForSkeleton {
 public:
  static constexpr const char* AnimDealLoveName = "tha";
  static constexpr const char* kVariantSuffix = "_bong bay";

  // The name that plays for `anim` now.
  static std::string TutorialName(const std::string& anim);

  bool CallAnime(const std::string& anim) override;
  float GetAnimationDuration(const std::string& animName) const override;
};
