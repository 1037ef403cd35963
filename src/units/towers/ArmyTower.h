#pragma once
#include "engine/core/Math.h"
#include "units/towers/BaseTower.h"

class ArmyObject;
class SpawnArmy;

// A barracks: a tower whose soldiers do its fighting. Its rally point (the
// slot's) can be moved by the player, but only inside the barracks' range.
class ArmyTower : public BaseTower {
 public:
  eng::Handle<::SpawnArmy> SpawnArmy;

  // Sends an idle soldier back to its rally place.
  void ArmyCallBack(ArmyObject& soldier);
  // `p` when it lies inside the barracks' attack ellipse, else where the
  // segment from the barracks' pivot to `p` leaves it; z 0.
  eng::Vec3 PivotInRange(eng::Vec3 p) const;
  // Moves the slot's rally point to `p` kept in range and sends every soldier
  // of the slot to its new place; the new rally point.
  eng::Vec3 ChangePivotSpawm(eng::Vec3 p);

  void awake() override;
};
