/*
 * Gives each engine object its id: the Object constructor registers it in the table currently in
 * use, and the destructor releases the slot. Freed slots are reused, and the generation tells old
 * ids from new.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace eng {

// Occupies slot 0, so index 0 can mean no object.
ObjectTable::ObjectTable() { slots_.resize(1); }

ObjectId ObjectTable::add(Object* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  ++live_;
  return {index, slots_[index].generation};
}

void ObjectTable::remove(ObjectId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& s = slots_[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  // Makes old ids stale: after {3, 1} is removed, slot 3 is next issued as {3, 2}.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
  --live_;
}

ObjectTable& objectTable() {
  static ObjectTable fallback;  // objects made while no world exists
  World* w = World::currentOrNull();
  return w ? w->objectTable() : fallback;
}

namespace {
std::atomic<int> g_nextInstanceId{0};
}

Object::Object() : id_(objectTable().add(this)), instanceId_(++g_nextInstanceId) {}

Object::~Object() { objectTable().remove(id_); }

}  // namespace eng
