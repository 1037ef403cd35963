/*
 * Moves a unit through its navigation agent or, when the agent is not active on the mesh, by a
 * straight tween, and keeps animation and facing in step. MoveToPosition starts a move; update or
 * the tween's end notes the arrival and lifts the unit's forced-move flag. The path walker builds
 * on this with a queue of points: its idle step sends it on whenever the current point is reached.
 * When the queue runs out it leaves the battle, costs the player health and is removed.
 */
#include "units/MoveObject.h"

#include <cmath>

#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Extensions.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/Setup_Data.h"
#include "units/UnitHooks.h"

// ---------------------------------------------------------------- MoveObject

void MoveObject::awake() {
  if (!BaseObject) BaseObject = getComponent<::BaseObject>();
  if (!Agent) Agent = getComponent<eng::NavMeshAgent>();
}

void MoveObject::start() {
  if (!isMoving) playAnim(AnimatorForSkeleton::AnimIdleName);
}

// Chooses between the two ways of moving, and guards the agent calls that need a place on the
// mesh.
bool MoveObject::agentActive() const {
  const eng::NavMeshAgent* agent = Agent.get();
  return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

bool MoveObject::IsHeld() const {
  const ::BaseObject* unit = BaseObject.get();
  return unit && unit->IsHeld();
}

void MoveObject::playAnim(const char* name) {
  if (::BaseObject* unit = BaseObject.get()) unit->CallAnim(name, 1);
}

void MoveObject::Init() {
  if (eng::NavMeshAgent* agent = Agent.get()) {
    agent->setSpeed(SpeedMoving());
    agent->resume();
  }
}

void MoveObject::update() {
  if (IsStay || IsHeld()) {
    // Repeated every frame of the hold. It overwrites the destination, so a released unit stands
    // until it gets a new order.
    StayPosition();
    return;
  }
  if (isMoving && agentActive()) {
    const eng::Vec2 v = Agent->velocity();
    // A horizontal speed of 0 keeps the last facing, so a unit walking straight up or down does
    // not flip.
    if (v.x != 0) UpdateVisual(v.x > 0 ? 1.0f : -1.0f);
    if (eng::Vec2::distance(transform().position().xy(), targetPos) <= distanceToTargetForNav) arrive();
  }
}

void MoveObject::lateUpdate() {
  // Read anew each frame, so a change of speed reaches an agent's move under way. A tween keeps
  // the duration it started with.
  if (eng::NavMeshAgent* agent = Agent.get()) agent->setSpeed(SpeedMoving());
}

void MoveObject::arrive() {
  playAnim(AnimatorForSkeleton::AnimIdleName);
  isMoving = false;
  IsMoveToSkill = false;
  if (::BaseObject* unit = BaseObject.get()) unit->isForceMove = false;
  isGotTarget = true;
}

void MoveObject::stopTween() {
  if (!tweening_) return;
  tweening_ = false;
  eng::tween::killOf(transform(), false);
}

void MoveObject::MoveToPosition(eng::Vec2 p) {
  ::BaseObject* unit = BaseObject.get();
  const HeathObject* heath = unit ? unit->Heath.get() : nullptr;
  // A dead hero's ghost still walks; any other dead unit stays.
  if (heath && heath->isDeath && !gameObject().compareTag("Hero")) {
    if (agentActive()) Agent->stop();
    return;
  }
  if (!NameMove.empty()) AudioManager::PlaySoundStatic(NameMove);
  if (!CanMove || IsHeld()) return;
  isGotTarget = false;
  targetPos = p;
  isMoving = true;
  if (!agentActive()) {
    const eng::Vec3 from = transform().position();
    if (p.x != from.x) UpdateVisual(p.x > from.x ? 1.0f : -1.0f);
    // The running move stops where it is (finishing it would jump the unit).
    stopTween();
    const float speed = ConfigSpeedMoving + BonusMoving;
    const float distance = eng::Vec2::distance(from.xy(), p);
    // Stops here because the duration below divides by the speed.
    if (speed <= 0) {
      isMoving = false;
      return;
    }
    tweening_ = true;
    // The tween may outlive the unit, so its callback holds a handle and checks it rather than
    // using `this`.
    eng::Handle<MoveObject> self(this);
    // The duration is distance over speed: 6 units at speed 3 take 2 seconds, at an even pace
    // because of the linear ease.
    eng::tween::move(transform(), Extensions::ToPos2D(eng::Vec3(p.x, p.y, 0)), distance / speed)
        .setEase(eng::Ease::Linear)
        .onComplete([self] {
          MoveObject* m = self.get();
          if (!m) return;
          m->tweening_ = false;
          m->playAnim(AnimatorForSkeleton::AnimIdleName);
          if (::BaseObject* u = m->BaseObject.get()) u->isForceMove = false;
          m->isMoving = false;
          m->isGotTarget = true;
        });
  } else if (auto point = eng::navigation().nearestPoint(p, kNavSearch, Agent->areaMask())) {
    // The target becomes the point on the mesh, because update measures the arrival against
    // targetPos and the ordered point may lie off the mesh.
    targetPos = *point;
    Agent->resume();
    Agent->setDestination(*point);
  }
  playAnim(AnimatorForSkeleton::AnimMoveName);
}

void MoveObject::ForceMoveToPosition(eng::Vec2 position, bool isMoveToSkil, bool isHandMove) {
  (void)isHandMove;
  ::BaseObject* unit = BaseObject.get();
  if (unit) {
    unit->isForceMove = true;
    unit->EndForingAtk();
    unit->EndForceAnim();
  }
  MoveToPosition(position);
  // An order the unit cannot follow (dead, held, unable to move) does not
  // leave its decisions paused.
  if (!isMoving && unit) unit->isForceMove = false;
  IsMoveToSkill = isMoveToSkil;
  // Listeners get targetPos, which the mesh may have shifted away from the ordered position.
  OnChangeMove.invoke(targetPos);
}

void MoveObject::StayPosition() {
  isMoving = false;
  const eng::Vec3 at = transform().position();
  targetPos = at.xy();
  if (agentActive()) {
    if (auto point = eng::navigation().nearestPoint(at.xy(), kNavSearch, Agent->areaMask())) {
      targetPos = *point;
      // Warping to the nearest mesh point and making it the destination as well leaves the agent
      // no path to follow.
      Agent->warp(*point);
      Agent->setDestination(*point);
    }
    return;
  }
  stopTween();
}

void MoveObject::StopMoving() {
  if (agentActive()) {
    playAnim(AnimatorForSkeleton::AnimIdleName);
    Agent->stop();
  }
  stopTween();
  // Unlike StayPosition this leaves targetPos as it was.
  isMoving = false;
}

// Undoes what a death or a hold left behind, so a revived unit can take orders at once.
void MoveObject::AwakeMoving() {
  if (eng::NavMeshAgent* agent = Agent.get()) agent->resume();
  isMoving = false;
  IsStay = false;
  CanMove = true;
  isGotTarget = true;
  IsMoveToSkill = false;
}

void MoveObject::WarpToNav(eng::Vec2 point) {
  if (agentActive()) {
    if (auto p = eng::navigation().nearestPoint(point, kNavSearch, Agent->areaMask())) Agent->warp(*p);
    return;
  }
  transform().setPosition(Extensions::ToPos2D(eng::Vec3(point.x, point.y, 0)));
}

void MoveObject::OnIdleState() {
  const ::BaseObject* unit = BaseObject.get();
  const HeathObject* heath = unit ? unit->Heath.get() : nullptr;
  // A dead unit keeps its death animation. A unit without a health component still goes idle.
  if (!heath || !heath->isDeath) playAnim(AnimatorForSkeleton::AnimIdleName);
}

void MoveObject::UpdateVisual(float direction) {
  eng::Transform* body = visual.get();
  if (!isFlip || !body || direction == 0) return;
  eng::Vec3 scale = body->localScale();
  // Taking the absolute value first makes repeated calls harmless: a scale of -2 becomes 2 for a
  // positive direction and stays -2 for a negative one.
  scale.x = std::abs(scale.x) * (direction > 0 ? 1.0f : -1.0f);
  body->setLocalScale(scale);
}

void MoveObject::PlayVoidMoveToDirection() {
  if (moveSound.empty()) return;
  const std::string& line = moveSound[static_cast<size_t>(eng::world().random().range(0, static_cast<int>(moveSound.size())))];
  if (!line.empty()) AudioManager::PlaySoundStatic(line);
}

// ---------------------------------------------------------------- MoveFollowPath

void MoveFollowPath::Init() {
  MoveObject::Init();
  // A walker that took over another's queue keeps the isBoss it has and does not look up its own
  // record.
  if (isOveride) return;
  const ::BaseObject* unit = BaseObject.get();
  const auto* setup = unit ? dynamic_cast<const Setup_Enemy*>(unit->SetupData.get()) : nullptr;
  if (!setup) return;
  auto record = VardelCloudSetting::Instance().GetEnemiesData(setup->enemyID);
  isBoss = record && record->Boss;
}

void MoveFollowPath::StartInit(const std::vector<eng::Vec3>& path, WayID id) {
  wayID = id;
  Paths = std::make_shared<PointQueue>(path.begin(), path.end());
  isEndPath = false;
  SelectedPath(true);
}

// Both walkers then draw on one queue: a point taken by either is gone for the other.
// GetBreakJumpPath returns a separate copy instead.
void MoveFollowPath::OverideParentMove(MoveFollowPath& parent) { OverideParentMove(parent.Paths); }

void MoveFollowPath::OverideParentMove(std::shared_ptr<PointQueue> queue) {
  Paths = queue ? std::move(queue) : std::make_shared<PointQueue>();
  SelectedPath(false);
  isOveride = true;
}

void MoveFollowPath::ForceWarpToNav() { WarpToNav(transform().position().xy()); }

void MoveFollowPath::SelectedPath(bool isStart) {
  if (Paths && !Paths->empty()) {
    eng::Vec3 p = Paths->front();
    // A point leaves the queue when the walker sets out for it, so the size tested below counts
    // the points beyond the current target: 6 left gives the warning, 7 does not.
    Paths->pop_front();
    p.z = 0;
    currentTarget = p;
    CurrentPathPoint = p;
    // The HUD warns while a walker is near the end of its road.
    if (UnitHooks::updateFxWaring) UnitHooks::updateFxWaring(Paths->size() < 7);
    // A fresh walker is placed on its first point and only walks from the second one on.
    if (isStart) WarpToNav(p.xy());
    else MoveToPosition(p.xy());
    return;
  }
  if (!isEndPath) OnEndPath();
}

std::shared_ptr<MoveFollowPath::PointQueue> MoveFollowPath::GetBreakJumpPath(eng::Vec3 point, float distance) {
  // The walker's own queue stays whole, but currentTarget and CurrentPathPoint move on to the last
  // point dropped from the copy.
  auto copy = std::make_shared<PointQueue>(Paths ? *Paths : PointQueue{});
  float sum = 0;
  while (sum < distance && !copy->empty()) {
    eng::Vec3 p = copy->front();
    copy->pop_front();
    p.z = 0;
    currentTarget = p;
    CurrentPathPoint = p;
    if (UnitHooks::updateFxWaring) UnitHooks::updateFxWaring(copy->size() < 7);
    sum += eng::Vec2::distance(point.xy(), p.xy());
  }
  return copy;
}

void MoveFollowPath::OnIdleState() {
  if (isEndPath) return;
  const eng::Vec2 at = transform().position().xy();
  const eng::Vec2 goal = currentTarget.xy();
  // The extra 0.1 lets a walker that stopped right at the edge of the arrival radius count as
  // having arrived.
  if (eng::Vec2::distance(at, goal) <= distanceToTargetForNav + 0.1f) {
    SelectedPath(false);
    if (!isEndPath) isMoving = true;
    return;
  }
  const eng::Vec2 d = targetPos - goal;
  // The squared distance of 1e-10 means 0.00001 units. Below that the walker is already heading
  // for the goal, so a new order is given only if it has stopped, for instance after a hold.
  if (d.x * d.x + d.y * d.y >= 1e-10f || !isMoving) MoveToPosition(goal);
}

void MoveFollowPath::StayPosition() { MoveObject::StayPosition(); }

void MoveFollowPath::OnEndPath() {
  // Set first, since SelectedPath and OnIdleState test it: the end of the road is handled once.
  isEndPath = true;
  ::BaseObject* unit = BaseObject.get();
  HeathObject* heath = unit ? unit->Heath.get() : nullptr;
  // Out of the battle from now on: no hit, no pay, no second count.
  if (heath) heath->LeaveBattle();
  StopMoving();
  // A boss sets the player's health to -1 outright; any other walker takes one point, so 20
  // becomes 19.
  if (GamePlay_Data::Instance()) GamePlay_Data::Healthy(isBoss ? -1 : GamePlay_Data::Healthy() - 1);
  Map* map = Map::Instance();
  std::optional<eng::Vec3> end = map && Map::CheckEndPathValid(wayID) ? map->GetEndPath(wayID) : std::nullopt;
  if (end) {
    const eng::Template* hit =
        CollectionManager::Instance().TemplatesPool.GetTemplate("MainHPTakeDmg", TemplatesCollectionsType::VFX);
    if (hit)
      if (eng::SceneObject* fx = SceneObjectExtension::Spawn(hit, *end, &map->transform()))
        SceneObjectExtension::DespawnDelay(fx, 7.0f);
  }
  // A walker without a unit component is counted as an enemy.
  if (!unit || unit->IsEnemy) {
    // Going through the health component uses its countedOut_ flag, so an enemy counted out before
    // is not taken off twice.
    if (heath) heath->CountOutEnemy();
    else if (GamePlay_Data::Instance()) GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
  }
  if (unit) unit->OnDestroyObject(0.5f);
  else eng::world().destroy(&gameObject(), 0.5f);
}
