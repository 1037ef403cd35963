#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/Map.h"
#include "data/ContentIDs.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"

class BaseObject;

// A unit's movement over the map's navigation mesh with its agent, or in a
// straight line for a unit without one (or off the mesh). Knows where the
// unit heads, whether it has arrived and which way the body faces.
class MoveObject : public eng::Component {
 public:
  // How far the nearest walkable point of a destination is looked for.
  static constexpr float kNavSearch = 100.0f;

  eng::Handle<::BaseObject> BaseObject;
  // The body part mirrored to face left or right (the art faces right).
  eng::Handle<eng::Transform> visual;
  MovingType movingType = MovingType::Walk;
  float ConfigSpeedMoving = 1;
  float BonusMoving = 0;
  bool isMoving = false;
  bool IsStay = false;
  eng::Vec2 targetPos;
  float distanceToTargetForNav = 0.1f;
  bool IsMoveToSkill = false;
  eng::Handle<eng::NavMeshAgent> Agent;
  bool CanMove = true;
  // Raised with the destination of each ordered move.
  eng::Event<eng::Vec2> OnChangeMove;
  bool isGotTarget = false;
  std::string NameMove;  // sound of each move order; none when empty
  bool isFlip = true;
  std::vector<std::string> moveSound;

  float SpeedMoving() const { return (ConfigSpeedMoving + BonusMoving) * (IsMoveToSkill ? 3.0f : 1.0f); }
  bool IsMoving() const { return isMoving; }
  // Held in place by a freeze, a stun or a bind.
  bool IsHeld() const;

  virtual void Init();
  // Idle: "idle" unless dead.
  virtual void OnIdleState();
  // Stands still where it is.
  virtual void StayPosition();
  virtual void WarpToNav(eng::Vec2 point);
  // An ordered move: the unit's decisions pause until it arrives.
  virtual void ForceMoveToPosition(eng::Vec2 position, bool isMoveToSkil, bool isHandMove);
  virtual void MoveToPosition(eng::Vec2 position);
  void StopMoving();
  // Ready to walk again (after a freeze, a revive, a skill).
  void AwakeMoving();
  // Faces right for a positive direction, left for a negative one.
  void UpdateVisual(float direction);
  void PlayVoidMoveToDirection();

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

 protected:
  // The agent walks the unit: present, enabled and on the mesh.
  bool agentActive() const;
  void arrive();
  void playAnim(const char* name);
  void stopTween();
  bool tweening_ = false;
};

// Walks an enemy (or a unit put on a lane) along its lane, point by point, to
// the castle, where it costs lives and leaves.
class MoveFollowPath : public MoveObject {
 public:
  using PointQueue = std::deque<eng::Vec3>;

  std::shared_ptr<PointQueue> Paths = std::make_shared<PointQueue>();
  WayID wayID;
  eng::Vec3 currentTarget;
  bool isOveride = false;
  bool isEndPath = false;
  bool isBoss = false;
  eng::Vec3 CurrentPathPoint;

  // The point it heads for lies left of the unit.
  bool isPathLeft() const { return CurrentPathPoint.x < transform().position().x; }
  size_t PointsLeft() const { return Paths ? Paths->size() : 0; }

  // Refills the point queue with the lane, keeps the way id and puts the
  // walker on the lane's first point.
  void StartInit(const std::vector<eng::Vec3>& path, WayID id);
  // Walks on with another walker's queue (the same queue), or with `queue`.
  void OverideParentMove(MoveFollowPath& parent);
  void OverideParentMove(std::shared_ptr<PointQueue> queue);
  void ForceWarpToNav();
  // A copy of the queue with the points up to `distance` from `point` taken.
  std::shared_ptr<PointQueue> GetBreakJumpPath(eng::Vec3 point, float distance);
  // Takes the next point: placed on it (isStart) or walking to it.
  void SelectedPath(bool isStart);
  // At the end of the lane: the castle loses a life (a boss empties it), an
  // enemy leaves the battle's count, the castle-hit effect plays at the
  // path's end point, then the walker goes after 0.5 s.
  virtual void OnEndPath();

  void Init() override;
  void OnIdleState() override;
  void StayPosition() override;
};
