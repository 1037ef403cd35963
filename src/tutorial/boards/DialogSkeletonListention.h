/*
 * Declares a listener that ties an object's visibility to one animation name.
 */
#pragma once
#include <string>

#include "engine/core/SceneObject.h"

class AnimatorForSkeleton;

// Shows `target` only while the watched animator plays `targetAnimName`.
class DialogSkeletonListention : public eng::Component {
 public:
  // The member hides the class of the same name, hence the leading :: on the type.
  eng::Handle<::AnimatorForSkeleton> AnimatorForSkeleton;
  std::string targetAnimName;
  eng::Handle<eng::SceneObject> target;

  void onEnable() override;
  void onDisable() override;

 private:
  void OnPlay(const std::string& anim);
  eng::Handle<::AnimatorForSkeleton> subscribed_;
};
