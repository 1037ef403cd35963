#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace eng {

// Where engine systems (input, physics, rendering, tweens, audio) hook into
// the frame, in frame order.
enum class Phase {
  Input = 0,        // before anything else
  BeforeFixed,      // once a frame, before the fixed steps
  FixedStep,        // once per fixed step, after the components' fixedUpdate
  Update,           // after the components' update and the routines
  LateUpdate,       // after the components' lateUpdate
  Render,
  EndOfFrame,       // after the end-of-frame waits, before deferred destroys
  Count
};

struct WorldConfig {
  bool headless = true;
  uint64_t seed = 0x5eed5eedULL;
  std::filesystem::path dataDir;    // empty: preference store in memory
  std::filesystem::path assetRoot;  // empty: the default asset folder
};

// The engine: objects, scenes, time, routines and the frame loop. One world
// is current at a time (the game has one; each test makes its own).
class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current() {
    if (!current_) noWorld();
    return *current_;
  }
  static World* currentOrNull() { return current_; }

  // ---- objects
  // A new active object at the root of the active scene (or under `parent`).
  SceneObject& createObject(std::string name, Transform* parent = nullptr);
  SceneObject& instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
  SceneObject& instantiate(const Template& t, Vec3 worldPosition, Transform* parent = nullptr);
  // A template by name; logs an error and gives nullptr when there is none.
  SceneObject* instantiate(std::string_view templateName, Transform* parent = nullptr);
  // Destruction happens at the end of the frame (or after `delay` game seconds).
  void destroy(Object* object, float delay = 0);
  void destroyImmediate(Object* object);
  void dontDestroyOnLoad(SceneObject& object);
  // Moves one object (not its children) into a scene; used by reparenting.
  void setObjectScene(SceneObject& object, int sceneHandle);
  template <class T> T* findObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  SceneObject* find(std::string_view name) const;  // an active object by name
  size_t objectCount() const { return objects_.size(); }

  // ---- routines
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutinesOf(Component& owner);
  size_t runningRoutines() const;
  void invoke(Component& owner, std::function<void()> fn, float delay);
  void cancelInvokes(Component& owner);

  // ---- time and the frame loop
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  // One frame with the given real delta (clamped to maximumDeltaTime).
  void step(double realDelta);
  // One frame on the fixed frame clock: 1 / targetFrameRate seconds.
  void step();
  void stepFrames(int frames) { for (int i = 0; i < frames; ++i) step(); }
  // Frames until `done` holds or `maxFrames` ran; returns whether it held.
  bool stepUntil(const std::function<bool()>& done, int maxFrames);

  void addPhaseHook(Phase phase, std::function<void()> fn);
  // Runs once, after the first scene has loaded.
  void addStartHook(std::function<void()> fn);
  // The app went to the background or quits: commit what must not be lost.
  void suspend();

  // ---- services
  SceneManager& scenes() { return *scenes_; }
  Templates& templates() { return templates_; }
  Prefs& prefs() { return prefs_; }
  Assets& assets() { return assets_; }
  Random& random() { return random_; }
  DeviceClock& clock() { return *clock_; }
  void setClock(std::unique_ptr<DeviceClock> clock) { clock_ = std::move(clock); }
  ObjectTable& objectTable() { return table_; }

  // Engine systems owned by the world (input, renderer, physics, audio,
  // tweens): made on first use, destroyed after every object is gone.
  template <class T> T& service() {
    if (T* t = findService<T>()) return *t;
    auto owned = std::make_shared<T>();
    T* raw = owned.get();
    services_[std::type_index(typeid(T))] = owned;
    serviceOrder_.push_back(owned);
    return *raw;
  }
  template <class T> T* findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T> T& setService(std::shared_ptr<T> s) {
    T* raw = s.get();
    services_[std::type_index(typeid(T))] = s;
    serviceOrder_.push_back(std::move(s));
    return *raw;
  }
  const WorldConfig& config() const { return config_; }
  uint64_t fixedStepCount() const { return fixedSteps_; }

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend struct Routine::promise_type;

  // object lifecycle
  void wake(Component& c);
  void enable(Component& c);
  void disable(Component& c);
  void onActiveChanged(SceneObject& o);
  void registerComponent(Component& c);
  void destroyNow(SceneObject& o);
  void destroyComponentNow(Component& c);
  void beginBatch();
  void endBatch();
  void runPendingStarts();
  void addToLists(Component& c);
  void removeFromLists(Component& c);
  void compactLists();
  void flushDestroys();
  void destroySceneObjects(int sceneHandle);
  int constructionScene() const;

  // routines
  void resume(RoutineRecord& r);
  void runRoutines(WaitKind only);
  void runInvokes();
  void finishRecord(RoutineRecord& r);

  [[noreturn]] static void noWorld();
  static inline World* current_ = nullptr;

  WorldConfig config_;
  ObjectTable table_;
  World* previous_ = nullptr;
  TimeState time_;
  Prefs prefs_;
  Assets assets_;
  Random random_;
  std::unique_ptr<DeviceClock> clock_;
  Templates templates_;
  std::unique_ptr<SceneManager> scenes_;

  std::vector<SceneObject*> objects_;  // owned; index = worldSlot_
  std::vector<Component*> lists_[3];   // update, lateUpdate, fixedUpdate
  size_t listHoles_[3] = {0, 0, 0};
  std::vector<ObjectId> pendingStart_;
  std::vector<ObjectId> batch_;
  int batchDepth_ = 0;
  int buildingScene_ = 0;
  struct DelayedDestroy {
    ObjectId id;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<ObjectId> destroyQueue_;

  std::vector<std::unique_ptr<RoutineRecord>> routines_;
  uint64_t nextRoutineId_ = 1;
  struct Invoke {
    ObjectId owner;
    double at;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Invoke> invokes_;

  std::vector<std::function<void()>> hooks_[static_cast<int>(Phase::Count)];
  std::vector<std::function<void()>> startHooks_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;  // destroyed newest first
  bool startHooksRan_ = false;
  double fixedAccumulator_ = 0;
  uint64_t fixedSteps_ = 0;
  std::unordered_map<uint64_t, RoutineRecord*> routineIndex_;
};

// Shorthands for the current world.
inline World& world() { return World::current(); }
inline const TimeState& time() { return World::current().time(); }
inline Prefs& prefs() { return World::current().prefs(); }
inline Assets& assets() { return World::current().assets(); }
inline Random& random() { return World::current().random(); }

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
  for (SceneObject* o : objects_) {
    if (!o || o->isDestroying()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (SceneObject* o : objects_) {
    if (!o || o->isDestroying()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    o->getComponents<T>(out);
  }
  return out;
}

}  // namespace eng
