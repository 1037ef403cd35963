#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// Identity of a callback so that it can be removed again: a target and a
// method (or a tag the subscriber chose).
struct CallbackKey {
  const void* target = nullptr;
  unsigned char method[16] = {};
  bool operator==(const CallbackKey& o) const {
    return target == o.target && std::memcmp(method, o.method, sizeof method) == 0;
  }
  template <class M>
  static CallbackKey of(const void* target, M m) {
    static_assert(sizeof(M) <= sizeof(method), "member pointer too large");
    CallbackKey k;
    k.target = target;
    std::memcpy(k.method, &m, sizeof(M));
    return k;
  }
  static CallbackKey tag(const void* target, uintptr_t id = 0) {
    CallbackKey k;
    k.target = target;
    std::memcpy(k.method, &id, sizeof id);
    return k;
  }
};

// An ordered multicast callback. The same callback may be added twice;
// remove() takes away the most recent occurrence; a call runs the list as it
// stood when the call began. A callback added with an owning engine object is
// skipped (and dropped) once that object is gone.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  // A member function of an engine object (component or scene object).
  template <class T>
  void add(T* owner, void (T::*method)(Args...)) {
    Entry e{CallbackKey::of(owner, method), ownerIdOf(owner), nullptr};
    e.fn = [owner, method](Args... a) { (owner->*method)(a...); };
    push(std::move(e));
  }
  template <class T>
  void remove(T* owner, void (T::*method)(Args...)) {
    removeKey(CallbackKey::of(owner, method));
  }
  // A callable under an explicit key; `owner` (optional) ties its life to an
  // engine object.
  void add(CallbackKey key, Fn fn, const Object* owner = nullptr) {
    push(Entry{key, owner ? owner->id() : ObjectId{}, std::move(fn)});
  }
  void remove(CallbackKey key) { removeKey(key); }
  // A callable with no key of its own: returns one for remove().
  CallbackKey add(Fn fn, const Object* owner = nullptr) {
    CallbackKey key = CallbackKey::tag(this, ++nextTag_);
    add(key, std::move(fn), owner);
    return key;
  }

  void invoke(Args... args) {
    if (!list_ || list_->empty()) return;
    std::shared_ptr<const std::vector<Entry>> snapshot = list_;
    bool stale = false;
    for (const Entry& e : *snapshot) {
      if (e.owner && !objectTable().get(e.owner)) {
        stale = true;
        continue;
      }
      e.fn(args...);
    }
    if (stale) pruneDead();
  }
  void operator()(Args... args) { invoke(args...); }

  bool empty() const { return !list_ || list_->empty(); }
  size_t size() const { return list_ ? list_->size() : 0; }
  void clear() { list_.reset(); }

 private:
  struct Entry {
    CallbackKey key;
    ObjectId owner;
    Fn fn;
  };
  template <class T>
  static ObjectId ownerIdOf(T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) return owner ? static_cast<const Object*>(owner)->id() : ObjectId{};
    else return ObjectId{};
  }
  std::vector<Entry>& writable() {
    if (!list_) list_ = std::make_shared<std::vector<Entry>>();
    else if (list_.use_count() > 1) list_ = std::make_shared<std::vector<Entry>>(*list_);
    return *list_;
  }
  void push(Entry e) { writable().push_back(std::move(e)); }
  void removeKey(const CallbackKey& key) {
    if (!list_) return;
    for (size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i].key == key) {
        auto& l = writable();
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void pruneDead() {
    auto& l = writable();
    std::erase_if(l, [](const Entry& e) { return e.owner && !objectTable().get(e.owner); });
  }

  std::shared_ptr<std::vector<Entry>> list_;
  uintptr_t nextTag_ = 0;
};

}  // namespace eng
