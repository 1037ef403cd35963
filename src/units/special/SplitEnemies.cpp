/*
 * Replaces a dying enemy with one or more others while keeping the battle's count of live enemies
 * right. Owners are marked as clones at start, so each spawn path settles the count itself: one
 * replacement leaves it unchanged, a failure takes one off, and a group adds its size less one.
 * The jumping kinds first take a landing point and remaining route from the owner, then create
 * each unit and tween it there with its walking switched off.
 */
#include "units/special/SplitEnemies.h"

#include <cmath>

#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Extensions.h"
#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"

namespace {

void markClone(BaseObject* owner) {
  if (HeathObject* heath = owner ? owner->Heath.get() : nullptr) heath->IsClone = true;
}

// The count of live enemies moves by `delta` (the owner, a clone, left it
// untouched at its death).
void addToCount(int delta) {
  if (delta != 0 && GamePlay_Data::Instance()) GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() + delta);
}

BaseObject* spawnUnder(const eng::Template* prefab, eng::Vec3 at) {
  if (!prefab) return nullptr;
  Map* map = Map::Instance();
  // Without a map the unit is spawned with no parent.
  eng::SceneObject* o = SceneObjectExtension::Spawn(prefab, at, map ? &map->transform() : nullptr);
  BaseObject* unit = o ? o->getComponent<BaseObject>() : nullptr;
  if (o && !unit) {
    eng::log::error("Split enemy: template {} has no unit", prefab->name);
    // A template that yields no unit must not leave its object standing in the scene.
    eng::world().destroy(o);
  }
  return unit;
}

void followOwner(MoveFollowPath& walker, const MoveFollowPath* owner) {
  // The castle-hit of its lane's end shows where the owner's would have.
  if (owner) walker.wayID = owner->wayID;
}

}  // namespace

// ---------------------------------------------------------------- SpawmEnemy

void SpawmEnemy::awake() {
  if (!Owner) Owner = getComponentInParent<BaseObject>();
  // Handles set beforehand are kept; the owner has to be found first, since its walker is looked
  // up through it.
  if (!OwnerMove && Owner) OwnerMove = Owner->PathWalker();
}

void SpawmEnemy::start() {
  HeathObject* heath = Owner ? Owner->Heath.get() : nullptr;
  if (!heath) return;
  // Its death is the split and nothing else.
  heath->OnDeath.clear();
  heath->OnDeath.add(this, &SpawmEnemy::Spawn);
  heath->IsClone = true;
}

void SpawmEnemy::Spawn(BaseObject* killer) {
  (void)killer;
  BaseObject* unit = spawnUnder(Unit, transform().position());
  MoveFollowPath* walker = unit ? unit->PathWalker() : nullptr;
  // A unit that cannot walk a path is no use as a replacement: it is removed, and the count loses
  // the place the owner had left in it.
  if (!walker) {
    eng::log::error("SpawmEnemy on {}: no enemy to split into", gameObject().name());
    if (unit) unit->OnDestroyObject(0);
    addToCount(-1);
    return;
  }
  MoveFollowPath* owner = OwnerMove.get();
  followOwner(*walker, owner);
  // With no owner mover to take the route from, the walker gets an empty queue.
  if (owner) walker->OverideParentMove(*owner);
  else walker->OverideParentMove(std::make_shared<MoveFollowPath::PointQueue>());
}

// ---------------------------------------------------------------- SpawmPushForward

void SpawmPushForward::awake() {
  if (!Owner) Owner = getComponentInParent<BaseObject>();
  if (!OwnerMove && Owner) OwnerMove = Owner->PathWalker();
}

void SpawmPushForward::start() { markClone(Owner.get()); }

void SpawmPushForward::takeBreakPath() {
  MoveFollowPath* owner = OwnerMove.get();
  // With no route to follow, the landing point is the component's own position, so the jump comes
  // down where it began.
  if (!owner) {
    breakPathList = std::make_shared<MoveFollowPath::PointQueue>();
    TargetJump = transform().position().xy();
    return;
  }
  breakPathList = owner->GetBreakJumpPath(transform().position(), distance);
  TargetJump = owner->CurrentPathPoint.xy();
}

void SpawmPushForward::Spawn() {
  // This has to come before SetJump, which reads both TargetJump and breakPathList.
  takeBreakPath();
  BaseObject* unit = CreatUnit();
  if (!unit || !unit->PathWalker()) {
    eng::log::error("SpawmPushForward on {}: no enemy to split into", gameObject().name());
    if (unit) unit->OnDestroyObject(0);
    addToCount(-1);
    return;
  }
  // The count is left alone: the new unit takes the place its owner still holds.
  SetJump(*unit);
}

BaseObject* SpawmPushForward::spawnTemplate(const eng::Template* prefab) {
  return spawnUnder(prefab, transform().position());
}

BaseObject* SpawmPushForward::CreatUnit() { return spawnTemplate(Unit); }

void SpawmPushForward::SetJump(BaseObject& unit) {
  MoveFollowPath* walker = unit.PathWalker();
  if (!walker) return;
  followOwner(*walker, OwnerMove.get());
  // The warp comes while the agent has not yet been switched off here.
  walker->ForceWarpToNav();
  // It flies: no walking, and its agent off the mesh, until it lands.
  walker->CanMove = false;
  eng::NavMeshAgent* agent = walker->Agent.get();
  if (agent) agent->setEnabled(false);
  // Each unit gets its own copy of the queue, because several may be made from one breakPathList
  // and must not use up each other's points.
  walker->OverideParentMove(std::make_shared<MoveFollowPath::PointQueue>(breakPathList ? *breakPathList
                                                                                        : MoveFollowPath::PointQueue{}));
  const eng::Vec3 from = unit.transform().position();
  const eng::Vec3 to{TargetJump.x, TargetJump.y, 0};
  const float power = jumpPower;
  const int hops = std::max(numJumps, 1);
  // The callbacks hold a handle and test it at each step, as the unit may be gone before it lands.
  eng::Handle<MoveFollowPath> handle(walker);
  eng::tween::value(0, 1, std::max(duration, 0.0f),
                    [handle, from, to, power, hops](float t) {
                      MoveFollowPath* w = handle.get();
                      if (!w) return;
                      // Straight across, with `hops` arcs of height `power` on top.
                      const float arc = std::abs(std::sin(t * hops * 3.14159265f)) * power;
                      // The arc is added to y only. With power 2 and two hops it peaks 2 above the
                      // straight line at t = 0.25 and t = 0.75, and is back at zero at t = 0.5 and
                      // at the end; the absolute value keeps the second hop from dipping below.
                      const eng::Vec3 p = from + (to - from) * t;
                      w->transform().setPosition(Extensions::ToPos2D({p.x, p.y + arc, 0}));
                    })
      .setEase(eng::Ease::InOutQuad)
      .setTarget(*walker)
      .onComplete([handle, to] {
        MoveFollowPath* w = handle.get();
        if (!w) return;
        // The final position is set before the agent is enabled, so that navigation resumes from
        // the landing point and not from the last tween step.
        w->transform().setPosition(Extensions::ToPos2D(to));
        if (eng::NavMeshAgent* a = w->Agent.get()) a->setEnabled(true);
        w->CanMove = true;
        // Landed: on to the point of the route it was given.
        const BaseObject* u = w->BaseObject.get();
        // A unit killed in the air still lands, but is not sent walking.
        if (!u || !u->IsDeath()) w->MoveToPosition(w->currentTarget.xy());
      });
}

// ---------------------------------------------------------------- SpawmRandomForward

void SpawmRandomForward::Spawn() {
  takeBreakPath();
  // TargetJump is overwritten for each unit, so the centre is kept apart; otherwise the offsets
  // would add up from one unit to the next.
  const eng::Vec2 base = TargetJump;
  auto& random = eng::world().random();
  int spawned = 0;
  for (int i = 0; i < amount; ++i) {
    TargetJump = base + eng::Vec2{random.range(-rangeTarget, rangeTarget), random.range(-rangeTarget, rangeTarget)};
    BaseObject* unit = CreatUnit();
    if (!unit || !unit->PathWalker()) {
      if (unit) unit->OnDestroyObject(0);
      // A failed unit is skipped without touching the count here; the total after the loop covers
      // it.
      continue;
    }
    // Height and time must be drawn before SetJump, which takes them for this unit's tween; later
    // draws do not alter a jump already begun.
    jumpPower = random.range(JumpMax[0], JumpMax[1]);
    duration = random.range(TimeMax[0], TimeMax[1]);
    SetJump(*unit);
    ++spawned;
  }
  // With amount 3 and one failure, 2 are spawned and the count rises by 1; if all fail it falls by
  // 1, since nothing replaces the owner.
  if (spawned < amount)
    eng::log::error("SpawmRandomForward on {}: {} of {} enemies could not be made", gameObject().name(),
                    amount - spawned, amount);
  // The owner stays counted for one of them.
  addToCount(spawned - 1);
}

BaseObject* SpawmRandomForward::CreatUnit() {
  // An empty list gives null, which Spawn treats as a failed unit; it also keeps the random index
  // from being drawn over an empty range.
  if (enemies.empty()) return nullptr;
  const EnemyID id = enemies[static_cast<size_t>(eng::world().random().range(0, static_cast<int>(enemies.size())))];
  auto record = VardelCloudSetting::Instance().GetEnemiesData(id);
  // An unknown id and a missing template both end as a null prefab, so both are logged below and
  // yield no unit.
  const eng::Template* prefab = record ? eng::world().templates().find(record->Source) : nullptr;
  if (!prefab) eng::log::error("SpawmRandomForward: no template for {}", ExtensionMethods::ToStringCached(id));
  return spawnTemplate(prefab);
}

void SpawmRandomForward::SetJump(BaseObject& unit) { SpawmPushForward::SetJump(unit); }
