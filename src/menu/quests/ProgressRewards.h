#pragma once
#include "engine/core/SceneObject.h"

// The quest-point milestone bar: the balance fills it and five milestones
// along it pay their rewards.
class ProgressRewards : public eng::Component {
 public:
};
