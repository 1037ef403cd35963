#pragma once
#include "foundation/AnimatorForSkeleton.h"
#include "units/BaseObject.h"

// The animator of a burrowing unit: under ground whenever it plays anything
// but idle or an attack.
class AFS_UnderGround : public AnimatorForSkeleton {
 public:
  eng::Handle<BaseObject> baseObject;

  bool CallAnime(const std::string& anim) override;
};
