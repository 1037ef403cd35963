#pragma once
#include "engine/core/SceneObject.h"
#include "units/combat/BaseAttack.h"

// A rocket turret's two launchers: the one it starts with fires at the
// nearest enemy in reach; the rocket perk switches it to the one that fires,
// wherever it is, at the walker nearest the castle. Both launch the same
// rockets.
class AtkEndPathController : public eng::Component {
 public:
  eng::Handle<::AutoAttack> AutoAttack;
  eng::Handle<::AutoAttackEndPath> AutoAttackEndPath;

  // The nearest-enemy launcher stops, the end-of-road one starts.
  void UpdateAtk();
};
