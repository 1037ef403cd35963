#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace eng {

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct Scene {
  int handle = 0;  // unique per loaded scene
  int buildIndex = -1;
  std::string name;
  bool isLoaded = false;
  bool isValid() const { return handle != 0; }
};

class World;

// Scenes are built by code: a builder per build index fills the new scene with
// objects. Loads are asynchronous over a few frames.
class SceneManager {
 public:
  using Builder = std::function<void(World&, const Scene&)>;
  explicit SceneManager(World& world) : world_(world) {}

  void registerScene(int buildIndex, std::string name, Builder builder);
  bool hasScene(int buildIndex) const { return builders_.count(buildIndex) > 0; }
  const std::string& sceneName(int buildIndex) const;

  // Starts a load; the operation is done on a later frame. An unknown index
  // logs an error and gives an operation that has already failed (isDone()
  // and failed() both true).
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at once (first scene, tests).
  void loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void unloadSceneAsync(int handle);

  const Scene& activeScene() const;
  std::vector<Scene> loadedScenes() const;
  const Scene* sceneByHandle(int handle) const;

  Event<const Scene&, LoadSceneMode> sceneLoaded;
  Event<const Scene&> sceneUnloaded;

  // Called by the frame loop once a frame: moves pending loads on.
  void processLoads();

 private:
  struct Pending {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int framesWaited = 0;
  };
  void perform(int buildIndex, LoadSceneMode mode);
  void unload(int handle);

  World& world_;
  std::map<int, std::pair<std::string, Builder>> builders_;
  std::vector<Scene> loaded_;
  std::vector<Pending> pending_;
  std::vector<int> pendingUnloads_;
  int active_ = 0;  // handle
  int nextHandle_ = 1;
  Scene none_;
};

}  // namespace eng
