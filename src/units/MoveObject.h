#pragma once
#include <deque>
#include <vector>

#include "battle/Map.h"
#include "data/ContentIDs.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

class BaseObject;

// A unit's movement module.
class MoveObject : public eng::Component {
 public:
  MovingType movingType = MovingType::Walk;
  float speed = 1;
  // The body part mirrored to face left or right (the art faces right).
  eng::Handle<eng::Transform> visual;
  bool isFlip = true;

  // Faces right for a positive direction, left for a negative one.
  void UpdateVisual(float direction);

  // Walk to `position`; `isMoveToSkil` triples the speed while it lasts.
  virtual void ForceMoveToPosition(eng::Vec2 position, bool isMoveToSkil, bool isHandMove);

  bool IsForceMove() const { return isForceMove_; }
  eng::Vec2 ForceTarget() const { return forceTarget_; }
  eng::Event<eng::Vec2> OnMoveChanged;

 protected:
  bool isForceMove_ = false;
  bool isMoveToSkil_ = false;
  eng::Vec2 forceTarget_;
};

// Walks an enemy along its lane, point by point, to the castle.
class MoveFollowPath : public MoveObject {
 public:
  WayID wayID;
  bool isBoss = false;

  // Refills the point queue with the lane, keeps the way id and puts the
  // walker on the lane's first point.
  void StartInit(const std::vector<eng::Vec3>& path, WayID id);
  // At the end of the lane: the castle loses a life (a boss empties it), an
  // enemy leaves the battle's count, the castle-hit effect plays at the
  // path's end point, then the walker goes.
  virtual void OnEndPath();

  size_t PointsLeft() const { return points_.size(); }
  void update() override;

 private:
  std::deque<eng::Vec3> points_;
  bool ended_ = false;
};
