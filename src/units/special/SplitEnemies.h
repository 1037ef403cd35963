#pragma once
#include <array>
#include <memory>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"

// Enemies that split into other enemies when they die. The owner counts as a
// clone (its death does not lower the battle's count of live enemies); the
// units it splits into count instead, so the count stays right and the wave
// still ends. A unit template that cannot be made is logged, and the count
// loses it.

// One enemy in place of the dead owner, walking on along the owner's route.
// Its death callback replaces any other the owner had.
class SpawmEnemy : public eng::Component {
 public:
  eng::Handle<BaseObject> Owner;
  eng::Handle<MoveFollowPath> OwnerMove;
  const eng::Template* Unit = nullptr;

  void Spawn(BaseObject* killer);

  void awake() override;
  void start() override;
};

// One enemy that jumps forward from the dead owner onto its route a stretch
// ahead. Spawn is bound by the unit template to one of the owner's death
// events.
class SpawmPushForward : public eng::Component {
 public:
  eng::Handle<BaseObject> Owner;
  eng::Handle<MoveFollowPath> OwnerMove;
  const eng::Template* Unit = nullptr;
  float distance = 2;
  float jumpPower = 2;
  float duration = 1.4f;
  int numJumps = 1;
  eng::Vec2 TargetJump;
  std::shared_ptr<MoveFollowPath::PointQueue> breakPathList;

  virtual void Spawn();
  // The new unit at this component's place, under the map; null when it
  // cannot be made.
  virtual BaseObject* CreatUnit();
  // Puts `unit` on the route and jumps it to TargetJump; it cannot walk
  // until it lands.
  virtual void SetJump(BaseObject& unit);

  void awake() override;
  void start() override;

 protected:
  // The break path and the landing point from the owner's route.
  void takeBreakPath();
  BaseObject* spawnTemplate(const eng::Template* prefab);
};

// Several enemies of random kinds that jump to random points around the
// landing point; the battle's count rises by one less than their number (the
// owner stays counted for one of them).
class SpawmRandomForward : public SpawmPushForward {
 public:
  std::vector<EnemyID> enemies;
  int amount = 3;
  std::array<float, 2> JumpMax{1.5f, 2.5f};
  std::array<float, 2> TimeMax{1.0f, 1.6f};
  float rangeTarget = 0.5f;

  void Spawn() override;
  BaseObject* CreatUnit() override;
  void SetJump(BaseObject& unit) override;
};
