/*
 * Swaps each requested animation name for its suffixed variant before calling the base class; the
 * battle's flag is read on every call, and without a battle instance the name passes through
 * unchanged.
 */
#include "tutorial/opening/AnimatorForSkeleton_Tutorial.h"

#include "battle/GamePlay_Data.h"

std::string AnimatorForSkeleton_Tutorial::TutorialName(const std::string& anim) {
  const GamePlay_Data* battle = GamePlay_Data::Instance();
  if (battle && battle->isPlayerAnimTutorial) return anim + kVariantSuffix;
  return anim;
}

bool AnimatorForSkeleton_Tutorial::CallAnime(const std::string& anim) {
  return AnimatorForSkeleton::CallAnime(TutorialName(anim));
}

float AnimatorForSkeleton_Tutorial::GetAnimationDuration(const std::string& animName) const {
  return AnimatorForSkeleton::GetAnimationDuration(TutorialName(animName));
}
