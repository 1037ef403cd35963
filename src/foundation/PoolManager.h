#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/Pool.h"

// A scene object recorded per component type (kept for tools; the game reads
// none of it).
class DataPoolSpecial {
 public:
  void SetBody(eng::SceneObject* body) { body_ = body; }
  eng::SceneObject* Body() const { return body_.get(); }

 private:
  eng::Handle<eng::SceneObject> body_;
};

// The persistent keeper of every pool ("PoolManager-System"): one pool per
// template, and the delayed activations and despawns, which run on game time
// (they stop while paused and speed up with the game).
class PoolManager : public eng::Component {
 public:
  static constexpr const char* kObjectName = "PoolManager-System";

  // A despawn waiting for its time. `use` names the use of the instance it
  // was queued for; once that use has ended the entry does nothing.
  struct DeSpamDelay {
    eng::Handle<eng::SceneObject> obj;
    float duration = 0;
    float currentDuration = 0;
    bool surpassWarning = false;
    uint64_t use = 0;
    bool done = false;
  };
  // An activation waiting for its time.
  struct SpamDelay {
    eng::Handle<eng::SceneObject> obj;
    float duration = 0;
    float currentDuration = 0;
    uint64_t use = 0;
    bool done = false;
  };

  ~PoolManager() override;

  // The one manager, or nullptr before it exists.
  static PoolManager* Instance() { return instance; }
  // Start hook: makes "PoolManager-System" unless a manager exists.
  static void CreateInstance();

  // A pooled instance of the template at `position` (world space) under
  // `parent` (none: the scene root), with the template's rotation and scale 1.
  eng::SceneObject* Spawn(const eng::Template* prefab, eng::Vec3 position, eng::Transform* parent = nullptr,
                          bool isActive = true);
  // Placed but inactive; switched on (and told OnSpawn) after `duration`
  // seconds of game time.
  eng::SceneObject* SpawnDelay(const eng::Template* prefab, eng::Vec3 position, float duration,
                               eng::Transform* parent = nullptr);
  // Registers the pool under its template, gives it a holder under this
  // object and fills it; returns the holder.
  eng::Transform* AddNewPool(std::unique_ptr<Pool> pool);
  // Returns an instance to its pool now; an object no pool has in use is
  // destroyed; an inactive, destroyed or absent one is ignored.
  void Kill(eng::Handle<eng::SceneObject> obj, bool surpassWarning = false);
  // The same after `time` seconds of game time, unless the instance has been
  // taken back (or handed out again) meanwhile.
  void KillDelay(eng::Handle<eng::SceneObject> obj, float time, bool surpassWarning = false);

  Pool* FindPool(const eng::Template* prefab) const;
  void AddListComponent(std::type_index type, DataPoolSpecial data);
  size_t PendingDespawns() const { return deSpamDelays.size(); }
  size_t PendingSpawns() const { return spamDelays.size(); }

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void runDespawns(float dt);
  void runSpawns(float dt);

  static PoolManager* instance;
  std::unordered_map<const eng::Template*, std::unique_ptr<Pool>> currentPools;
  std::vector<DeSpamDelay> deSpamDelays;
  std::vector<SpamDelay> spamDelays;
  std::unordered_map<std::type_index, std::vector<DataPoolSpecial>> CurrentComponentPools;
  PoolIndex index_;
};
