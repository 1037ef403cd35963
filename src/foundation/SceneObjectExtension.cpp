/*
 * Sends the game's spawns and despawns to the pool manager, which spawning makes on demand. Most
 * variants run the basic Spawn first and then adjust the instance it returns, so a null result
 * passes through them untouched. Despawn only uses a manager that already exists, and otherwise
 * destroys the object itself.
 */
#include "foundation/SceneObjectExtension.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/PoolManager.h"

std::unordered_map<int, eng::Handle<eng::Component>> SceneObjectExtension::breakerBlock_cache;

namespace {

// The manager to spawn with; made on first use when the start hook has not
// run (tests, tools, a spawn before the first scene finished loading).
PoolManager* spawner() {
  if (!PoolManager::Instance()) {
    // Without a current world no manager is made, and the spawns return null after the logged
    // error.
    if (!eng::World::currentOrNull()) {
      eng::log::error("Spawn without an engine world");
      return nullptr;
    }
    PoolManager::CreateInstance();
  }
  return PoolManager::Instance();
}

}  // namespace

eng::SceneObject* SceneObjectExtension::Spawn(const eng::Template* prefab, eng::Vec3 worldPosition,
                                              eng::Transform* parent) {
  PoolManager* m = spawner();
  return m ? m->Spawn(prefab, worldPosition, parent) : nullptr;
}

eng::SceneObject* SceneObjectExtension::Spawn(const eng::Template* prefab, eng::Vec3 worldPosition,
                                              SpawnRotation rotation, eng::Transform* parent) {
  eng::SceneObject* obj = Spawn(prefab, worldPosition, parent);
  // Set after the spawn, so this replaces the rotation the instance came with.
  if (obj) obj->transform().setEulerAngles(rotation.angles);
  return obj;
}

eng::SceneObject* SceneObjectExtension::Spawn(const eng::Template* prefab, eng::Vec3 worldPosition,
                                              eng::Vec3 size, eng::Transform* parent) {
  eng::SceneObject* obj = Spawn(prefab, worldPosition, parent);
  if (obj) obj->transform().setLocalScale(size);
  return obj;
}

eng::SceneObject* SceneObjectExtension::SpawnLocal(const eng::Template* prefab, eng::Vec3 LocalPosition,
                                                   eng::Transform* parent) {
  // The world origin is only a stopover: the local position can be set once the instance exists
  // under its parent.
  eng::SceneObject* obj = Spawn(prefab, eng::Vec3::zero(), parent);
  if (obj) obj->transform().setLocalPosition(LocalPosition);
  return obj;
}

eng::SceneObject* SceneObjectExtension::SpawnDelay(const eng::Template* prefab, eng::Vec3 worldPosition,
                                                   float duration, eng::Transform* parent) {
  PoolManager* m = spawner();
  return m ? m->SpawnDelay(prefab, worldPosition, duration, parent) : nullptr;
}

eng::Component* SceneObjectExtension::getBreakerBlock(eng::SceneObject& obj) {
  // Indexing adds an empty handle for an id not seen before, which makes the next line do the
  // lookup. An object without a component keeps its empty handle and is searched again on each
  // call.
  eng::Handle<eng::Component>& cached = breakerBlock_cache[obj.instanceId()];
  if (!cached) cached = obj.getComponent<eng::Component>();
  return cached.get();
}

eng::SceneObject* SceneObjectExtension::SpawnBreakerBlock(const eng::Template* prefab, eng::Vec3 worldPosition,
                                                          eng::Transform* parent, eng::Component*& sctipt) {
  eng::SceneObject* obj = Spawn(prefab, worldPosition, parent);
  // Written on failure too, so the caller never keeps a component from an earlier call.
  sctipt = obj ? getBreakerBlock(*obj) : nullptr;
  return obj;
}

void SceneObjectExtension::Despawn(eng::Handle<eng::SceneObject> obj, bool surpassWarning) {
  // Asks for the instance directly instead of through spawner(), so a despawn never brings a
  // manager into being.
  if (PoolManager* m = PoolManager::Instance()) {
    m->Kill(obj, surpassWarning);
    return;
  }
  // No manager (the game is shutting down): nothing is pooled, so it goes.
  eng::SceneObject* o = obj.get();
  if (o && !o->isDestroying() && o->activeSelf()) eng::world().destroy(o);
}

void SceneObjectExtension::DespawnDelay(eng::Handle<eng::SceneObject> obj, float duration, bool surpassWarning) {
  // Tested before spawner(), so an empty handle does not create a manager.
  if (!obj) return;
  if (PoolManager* m = spawner()) m->KillDelay(obj, duration, surpassWarning);
}
