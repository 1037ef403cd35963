#pragma once
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class RectTransform;
class SceneObject;
class Transform;
struct Template;
}  // namespace eng

// A world rotation for Spawn, as Euler degrees (the engine's rotation).
struct SpawnRotation {
  explicit SpawnRotation(eng::Vec3 eulerAngles) : angles(eulerAngles) {}
  eng::Vec3 angles;
};

// The front door of the object pool: every short-lived object of the game is
// spawned and despawned through here. Makes the pool manager when there is
// none yet. Spawns return nullptr for a missing template.
class SceneObjectExtension {
 public:
  // At `worldPosition` under `parent` (none: the scene root), with the
  // template's rotation and scale 1.
  static eng::SceneObject* Spawn(const eng::Template* prefab, eng::Vec3 worldPosition,
                                 eng::Transform* parent = nullptr);
  // The same, then the world rotation set to `rotation`.
  static eng::SceneObject* Spawn(const eng::Template* prefab, eng::Vec3 worldPosition, SpawnRotation rotation,
                                 eng::Transform* parent = nullptr);
  // The same, then the local scale set to `size`.
  static eng::SceneObject* Spawn(const eng::Template* prefab, eng::Vec3 worldPosition, eng::Vec3 size,
                                 eng::Transform* parent = nullptr);
  // Under `parent` at `LocalPosition` in its space.
  static eng::SceneObject* SpawnLocal(const eng::Template* prefab, eng::Vec3 LocalPosition,
                                      eng::Transform* parent = nullptr);
  // Placed now, switched on after `duration` seconds of game time.
  static eng::SceneObject* SpawnDelay(const eng::Template* prefab, eng::Vec3 worldPosition, float duration,
                                      eng::Transform* parent = nullptr);
  // Under `parent` at the world origin, then at `uiPosition` as its anchored
  // position; the instance's RectTransform, or nullptr when it has none (the
  // instance then stays spawned).
  static eng::RectTransform* UISpawn(const eng::Template* prefab, eng::Vec2 uiPosition,
                                     eng::Transform* parent = nullptr);
  static eng::RectTransform* UISpawn(const eng::Template* prefab, eng::Vec3 uiPosition,
                                     eng::Transform* parent = nullptr);
  // As Spawn; `sctipt` receives the instance's first component (looked up
  // once per instance).
  static eng::SceneObject* SpawnBreakerBlock(const eng::Template* prefab, eng::Vec3 worldPosition,
                                             eng::Transform* parent, eng::Component*& sctipt);

  // Back to its pool now. An object no pool has in use is destroyed; an
  // inactive, destroyed or absent one is ignored.
  static void Despawn(eng::Handle<eng::SceneObject> obj, bool surpassWarning = false);
  // Back to its pool after `duration` seconds of game time, unless it has been
  // despawned (and perhaps handed out again) meanwhile.
  static void DespawnDelay(eng::Handle<eng::SceneObject> obj, float duration, bool surpassWarning = false);

 private:
  static eng::Component* getBreakerBlock(eng::SceneObject& obj);
  static std::unordered_map<int, eng::Handle<eng::Component>> breakerBlock_cache;
};
