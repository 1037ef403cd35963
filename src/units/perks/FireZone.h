#pragma once
#include <cstdint>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "foundation/Pool.h"
#include "units/HeathObject.h"

// The burning ground of the FireZone perk: where a wizard's fire lands it
// may leave a pool of lava that burns the enemies standing in it.

// A pool of lava: a first hit on every enemy in reach when it appears, then
// the burn on every one in reach that is not burning already. It lives as
// long as its spawner says.
class LavalObject : public eng::Component, public IPoolObject {
 public:
  float XRange = 0.8f;  // radius
  bool isLiving = false;
  uint8_t TeamID = 1;   // the side it burns
  std::vector<MovingType> movingTypes{MovingType::Walk};
  DamageData DamageStart;
  DamageData DamageBurnning;  // carries the burning effect

  // `Duration` is the spawner's to keep; `Damage` is the first hit.
  void Init(float Duration, float Damage);

  void update() override;
  void OnSpawn() override { isLiving = false; }
  void OnDespawn() override { isLiving = false; }
  void OnCreated() override {}

 private:
  std::vector<HeathObject*> inReach_;
};

// On a fire attack: its hits may leave lava where they land.
class SpawnLavaBurnning : public eng::Component {
 public:
  const eng::Template* LavalObj = nullptr;

  // While FireZone is owned: with its Ratio's chance, a pool at `pivot`
  // dealing its Damage, gone after its base DurationLife.
  void SpawnLaval(eng::Vec2 pivot);
};
