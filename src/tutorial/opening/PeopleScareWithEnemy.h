#pragma once
#include <cstdint>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/SceneObject.h"

class AnimatorForSkeleton;
class HeathObject;

// A townsperson who cowers ("so hai") while a unit of the side it fears is
// near, and stands easy ("idle") otherwise. Starts switched off; the drag
// lesson switches it on.
class PeopleScareWithEnemy : public eng::Component {
 public:
  static constexpr const char* kScaredAnim = "so hai";

  eng::Handle<::AnimatorForSkeleton> AnimatorForSkeleton;
  uint8_t teamID = 1;
  std::vector<MovingType> movingTypes;
  float range = 1.5f;

  void lateUpdate() override;

 private:
  std::vector<HeathObject*> near_;  // kept, so a frame allocates nothing
};
