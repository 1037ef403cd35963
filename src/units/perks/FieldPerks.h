#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "foundation/Pool.h"
#include "units/perks/Perk.h"

class BaseAttack;
class BaseObject;
class HeathBar;
class HeathObject;
namespace eng {
class SortingGroup;
}

// The battlefield perks: they act on their own, whoever is in the battle.

// Storm: lightning strikes a random enemy at once, then every DurationAtk.
class StormPerk : public Perk {
 public:
  static constexpr float kFxSeconds = 2;

  eng::Handle<::BaseAttack> BaseAttack;  // the strike
  float DurationAtk = 4;
  double TargetAtk = -1;
  const eng::Template* Fx = nullptr;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void Running() override;
};

// FireTitan: a fire titan fights on the player's side for DurationLife
// seconds, its time left shown on its bar; the perk ends with it.
class SummonFireTitanPerk : public Perk {
 public:
  static constexpr float kSearchRadius = 100;
  static constexpr const char* kBarName = "DurationLife";

  const eng::Template* TestObj = nullptr;  // the titan
  eng::Handle<BaseObject> unit;
  float TargetTime = 0;
  float currentTime = 0;
  eng::Handle<HeathBar> DurationBar;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void Begin() override;
  void Running() override;
};

// EarnGold: gold at once; the card may be taken again and again.
class EarnGold : public Perk {
 public:
  void Init(std::shared_ptr<const PerkCloudData> definition) override;
};

// RainChicken: a drumstick falls every GapRate seconds somewhere walkable in
// the drop area; a soldier or hero that touches one eats it and heals a
// share of its hit points. An uneaten drumstick goes after TimeLife seconds.
class RainChicken : public Perk {
 public:
  static constexpr int kDropTries = 1002;
  static constexpr float kDropHeight = 10;
  static constexpr float kFallSeconds = 0.6f;
  static constexpr float kFxSeconds = 2;
  static constexpr float kScale = 0.2f;

  struct Bounds {
    eng::Vec3 center;
    eng::Vec3 extents;  // half the size
  };

  float GapRate = 8;
  double TimeTarget = -1;
  float TimeLife = 20;
  const eng::Template* ChickenObj = nullptr;
  Bounds bounds;

  void Init(std::shared_ptr<const PerkCloudData> definition) override;
  void Running() override;
  void OnUpLevel() override {}
  // `unit` eats `drumstick`.
  void EatDrumstick(HeathObject& unit, eng::SceneObject& drumstick);
  // Where the next drumstick lands: a random walkable point of the drop
  // area, the area's centre when none is found.
  eng::Vec3 LandingPoint();
  // The walkable areas drumsticks land on: the first hero's, every area in
  // a battle without heroes (any walker may reach them then).
  static eng::AreaMask DropAreas();
  void Drop();
};

// A drumstick: eaten by the first soldier or hero that touches it, falling
// or landed; it goes back to its pool at its expiry time.
class ChickenItem : public eng::Component, public IPoolObject {
 public:
  static constexpr float kReach = 0.45f;  // how near a unit must come

  bool IsFlying = false;
  eng::Handle<eng::SortingGroup> DrawOrderGroup;
  double TimeTarget = 0;  // expiry, game clock
  eng::Handle<RainChicken> Owner;

  // Drawn over the units while it falls, among them once landed.
  void UpdateState(bool isFly);
  // A unit touched it.
  void OnTouched(HeathObject& unit);

  void update() override;
  void OnSpawn() override;
  void OnDespawn() override;
  void OnCreated() override {}
};
