#pragma once
#include <memory>

#include "engine/core/SceneObject.h"

class TowerDatabase;

// The ability row of the tower board: one cell per ability of the selected
// tower, bought in order with badges.
class TowerAbilityTable : public eng::Component {
 public:
  // Shows the abilities of `tower`.
  void Setup(std::shared_ptr<TowerDatabase> tower);
};
