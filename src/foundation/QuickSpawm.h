#pragma once
#include "engine/core/SceneObject.h"

namespace eng {
struct Template;
}

// Spawns its template from a scene (bound to buttons and animation events),
// optionally despawning the instance again after a while.
class QuickSpawm : public eng::Component {
 public:
  const eng::Template* Target = nullptr;
  eng::Handle<eng::Transform> parent;
  eng::Handle<eng::Transform> TargetPoint;
  eng::Handle<eng::SceneObject> current;
  bool isSelfDestroy = false;
  float timeDelayDestroy = 0;

  // At this object's world position.
  virtual void Spawm();
  // At TargetPoint's world position.
  virtual void SpawmPoint();
  // At (pos.x, pos.y, 0).
  virtual void Spawm(eng::Vec3 pos);
  // Despawns the last instance now.
  virtual void OnDeSpawn();

 private:
  void spawnAt(eng::Vec3 position);
};
