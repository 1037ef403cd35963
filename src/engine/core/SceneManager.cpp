/*
 * Loads and unloads scenes by running a registered builder into the World under a fresh scene
 * handle. Requests made with the async calls wait in queues until processLoads(), which handles
 * unloads first and then moves the oldest load on; loadScene() skips the queue. Both ways end in
 * perform(), which replaces or adds scenes, has the World wake the new objects as a batch, and
 * then raises sceneLoaded.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
  builders_[buildIndex] = {std::move(name), std::move(builder)};
}

const std::string& SceneManager::sceneName(int buildIndex) const {
  static const std::string none;
  auto it = builders_.find(buildIndex);
  return it == builders_.end() ? none : it->second.first;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!hasScene(buildIndex)) {
    log::error("Scene with build index {} couldn't be loaded: it is not in the build", buildIndex);
    op->fail();
    return op;
  }
  pending_.push_back({buildIndex, mode, op});
  return op;
}

void SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
  if (!hasScene(buildIndex)) {
    log::error("Scene with build index {} couldn't be loaded: it is not in the build", buildIndex);
    return;
  }
  perform(buildIndex, mode);
}

void SceneManager::unloadSceneAsync(int handle) { pendingUnloads_.push_back(handle); }

void SceneManager::processLoads() {
  if (!pendingUnloads_.empty()) {
    // Taken out of the member first, since an unload runs onDestroy and sceneUnloaded handlers
    // that may queue further unloads; those wait for the next call.
    auto unloads = std::move(pendingUnloads_);
    pendingUnloads_.clear();
    for (int h : unloads) unload(h);
  }
  if (pending_.empty()) return;
  // One load at a time, over a few frames: reading, then activation.
  Pending& p = pending_.front();
  // With framesWaited starting at 0, the first call reports 0.45, the second 0.9, and the third
  // performs the load.
  if (++p.framesWaited < 3) {
    p.op->setProgress(0.45f * static_cast<float>(p.framesWaited));
    return;
  }
  // Removed from the queue before perform(), whose callbacks may queue another load and so
  // invalidate p.
  Pending done = std::move(p);
  pending_.erase(pending_.begin());
  perform(done.buildIndex, done.mode);
  done.op->finish();
}

void SceneManager::unload(int handle) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.handle == handle; });
  if (it == loaded_.end()) return;
  Scene gone = *it;
  world_.destroySceneObjects(handle);
  loaded_.erase(std::find_if(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.handle == handle; }));
  gone.isLoaded = false;
  if (active_ == handle) active_ = loaded_.empty() ? 0 : loaded_.front().handle;
  sceneUnloaded(gone);
}

void SceneManager::perform(int buildIndex, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    std::vector<int> handles;
    // Handles are copied because unload() erases from loaded_.
    for (const Scene& s : loaded_) handles.push_back(s.handle);
    for (int h : handles) unload(h);
    world_.destroySceneObjects(0);  // objects made before any scene
  }
  auto& [name, builder] = builders_.at(buildIndex);
  Scene scene{nextHandle_++, buildIndex, name, true};
  loaded_.push_back(scene);
  // An additive load becomes active only when no scene is.
  if (mode == LoadSceneMode::Single || active_ == 0) active_ = scene.handle;
  // Saved and restored so that a builder which loads another scene goes on creating objects in its
  // own.
  int previousBuilding = world_.buildingScene_;
  world_.buildingScene_ = scene.handle;
  world_.beginBatch();
  if (builder) builder(world_, scene);
  world_.endBatch();
  world_.buildingScene_ = previousBuilding;
  sceneLoaded(scene, mode);
}

const Scene& SceneManager::activeScene() const {
  for (const Scene& s : loaded_)
    if (s.handle == active_) return s;
  return none_;
}

std::vector<Scene> SceneManager::loadedScenes() const { return loaded_; }

const Scene* SceneManager::sceneByHandle(int handle) const {
  for (const Scene& s : loaded_)
    if (s.handle == handle) return &s;
  return nullptr;
}

}  // namespace eng
