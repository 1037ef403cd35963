#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class SceneObject;
class Transform;
struct Template;
}  // namespace eng

// Pooled components hear when their instance is handed out, taken back and
// first made. Only components on active objects hear it.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
  virtual void OnCreated() = 0;
};

class Pool;

// Which pool made an object and which use of it is running, by the object's
// slot in the object table. A slot whose generation moved on (the object was
// destroyed) reads as unknown, so a destroyed instance is never mistaken for
// the object that takes its slot next.
class PoolIndex {
 public:
  enum class State : uint8_t { Idle, InUse, Leaving };
  struct Entry {
    uint32_t generation = 0;
    Pool* pool = nullptr;
    int32_t activeSlot = -1;  // place in the pool's active list while in use
    uint32_t uses = 0;        // how many times it has been handed out
    State state = State::Idle;
  };
  Entry* find(eng::ObjectId id);
  Entry& add(eng::ObjectId id, Pool* pool);
  // Drops the entry when it still names this object and this pool.
  void forget(eng::ObjectId id, const Pool* pool);
  // A token of the object's current use: changes whenever the instance is
  // handed out or taken back; 0 for objects no pool made.
  uint64_t useToken(eng::ObjectId id);

 private:
  std::vector<Entry> entries_;
};

// The instances of one template: a stack of idle ones (the last returned is
// reused first) and the list of those in use, in spawn order. Creates on
// demand and never shrinks. The template must outlive the pool.
class Pool {
 public:
  enum class PoolEvent { Spawn = 0, Despawn = 1, Create = 2 };

  Pool(const eng::Template* prefab, int initialPoolsize);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  const eng::Template* Template() const { return template_; }
  // The holder under which idle instances wait.
  eng::Transform* Transform() const { return holder_.get(); }
  int Count() const { return count; }

  // Where this pool keeps its bookkeeping and where a lost holder is made
  // again (the manager's object). Called before InitPool.
  void Attach(PoolIndex& index, eng::Transform* home, eng::Transform* holder);

  // Starts over with `initialPoolsize` idle copies under the holder.
  void InitPool();
  // An idle instance (made when there is none), placed and handed out.
  eng::SceneObject* Spawn(eng::Vec3 position, eng::Vec3 rotation, eng::Vec3 scale, eng::Transform* parent,
                          bool useLocalPosition, bool useLocalRotation, bool isActive);
  // Takes an instance back; destroys an object this pool does not have in use.
  void Kill(eng::SceneObject* obj);
  // Whether the object is one of this pool's instances in use.
  bool IsResponsibleForObject(const eng::SceneObject* obj);

  static void SetActiveSafe(eng::SceneObject* obj, bool value);
  // Sends `ev` to every IPoolObject on the active objects of the instance's
  // hierarchy, in hierarchy order.
  static void InvokeEvent(eng::SceneObject* instance, PoolEvent ev);

  // Live instances waiting / handed out (diagnostics and tests).
  int IdleCount() const;
  int ActiveCount() const;

 private:
  PoolIndex& index();
  eng::SceneObject* popIdle();
  eng::SceneObject& createInstance(bool counted);
  eng::Transform& holder();
  eng::Transform& parkingFor(size_t stackPosition);
  void park(eng::SceneObject& obj);
  void removeActive(PoolIndex::Entry& e);
  void purgeActive();

  const eng::Template* template_ = nullptr;
  int initialPoolsize = 10;
  std::vector<eng::Handle<eng::SceneObject>> pooledInstances;
  std::vector<eng::Handle<eng::SceneObject>> activeInstances;  // empty handles are gaps
  size_t activeGaps_ = 0;
  eng::Handle<eng::Transform> holder_;
  // Idle instances wait in groups below the holder: taking one child out of
  // a parent costs as much as the parent has children.
  std::vector<eng::Handle<eng::Transform>> parkings_;
  eng::Handle<eng::Transform> home_;
  int count = 0;
  PoolIndex* index_ = nullptr;
  std::unique_ptr<PoolIndex> ownIndex_;  // when no manager attached one
};
