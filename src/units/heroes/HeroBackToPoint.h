#pragma once
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class BaseObject;

// Walks an idle hero back to its guard point: the point the player last
// sent it to.
class HeroBackToPoint : public eng::Component {
 public:
  eng::Handle<BaseObject> Object;
  eng::Vec3 TargetPos;
  float TimeCallBack = 3;  // idle seconds before the walk back
  float CurrentTimeCallBack = 0;
  bool isCallBacked = false;

  // The guard point becomes the nearest walkable point to `world` (or
  // `world` itself off the map's mesh); returns it.
  eng::Vec3 SetPivotTarget(eng::Vec3 world);
  void ResetObj();

  void awake() override;
  void start() override;
  void update() override;

 private:
  bool hasTarget_ = false;
};
