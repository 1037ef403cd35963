#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

// A small value id of an engine object: a slot and the slot's generation.
// Once the object is destroyed the slot's generation moves on, so every id
// (and every Handle) that named it reads empty from then on.
struct ObjectId {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

// The table of live objects that handles resolve through.
class ObjectTable {
 public:
  ObjectTable();
  ObjectId add(Object* object);
  void remove(ObjectId id);
  Object* get(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  size_t liveCount() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

// The object table in use (the current world's).
ObjectTable& objectTable();

// Base of scene objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // Unique for the whole run, never reused.
  int instanceId() const { return instanceId_; }
  // True from the moment destruction was asked for (it happens at the end of
  // the frame); handles read empty once it has happened.
  bool isDestroying() const { return destroying_; }

 protected:
  friend class World;
  bool destroying_ = false;

 private:
  ObjectId id_;
  int instanceId_;
};

// A weak reference to an engine object. Reads empty once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
  Handle(T& object) : id_(static_cast<const Object&>(object).id()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return static_cast<T*>(objectTable().get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Whether this handle was ever set (even if its target is gone now).
  bool wasSet() const { return static_cast<bool>(id_); }
  void reset() { id_ = {}; }
  ObjectId id() const { return id_; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }
  bool operator==(const T* o) const { return get() == o; }

 private:
  ObjectId id_;
};

}  // namespace eng
