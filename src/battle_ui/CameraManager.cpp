/*
 * Finds the scene's camera registry on demand, caches it in a handle, and answers camera lookups
 * by name from it.
 */
#include "battle_ui/CameraManager.h"

#include "engine/core/World.h"
#include "foundation/ExtensionSpace.h"

CameraManager* CameraManager::Instance() {
  // Once the cached registry is gone the handle gives null, and the current world is searched
  // again.
  if (CameraManager* m = instance_.get()) return m;
  eng::World* world = eng::World::currentOrNull();
  if (!world) return nullptr;
  CameraManager* found = world->findObjectOfType<CameraManager>();
  instance_ = found;
  return found;
}

eng::Camera* CameraManager::GetCamera(std::string_view id) {
  CameraManager* m = Instance();
  if (!m) return nullptr;
  auto it = m->dic.find(std::string(id));
  return it == m->dic.end() ? nullptr : it->second.get();
}

void CameraManager::awake() {
  ExtensionSpace::SetCameraLookup(&CameraManager::GetCamera);
}

void CameraManager::onDestroy() {
  dic.erase(id);
  if (instance_.get() == this) instance_.reset();
}
