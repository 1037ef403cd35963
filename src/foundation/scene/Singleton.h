#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// The full name of a type as the log shows it ("AdManager", "ns::Thing").
std::string SingletonTypeName(const std::type_info& type);

// Base of a scene component meant to exist once and reached through a static
// accessor (T is the deriving component itself). It never makes its object:
// the component is placed in a scene, and the first of two events registers
// it and runs its one-time set-up OnInitialize: the component wakes, or
// Instance is read while it already exists. A missing component is warned
// about on every read; a second one stays in the scene unregistered.
template <class T>
class Singleton : public eng::Component {
 public:
  // The registered component; when there is none, the first active T of the
  // loaded scenes is registered. nullptr (with a warning) when there is none.
  static T* Instance() {
    if (!instance_.get()) {
      instance_ = eng::world().findObjectOfType<T>();
      if (T* found = instance_.get()) static_cast<Singleton*>(found)->Initialize();
    }
    T* t = instance_.get();
    if (!t)
      eng::log::warning("[SingletonComponent] Returning null instance for component of type {}.",
                        SingletonTypeName(typeid(T)));
    return t;
  }
  static bool Exists() { return instance_.get() != nullptr; }

  // Registers this component unless another live one is registered already
  // (then warns and returns false; neither is destroyed).
  bool SetInstance() {
    T* self = this->getComponent<T>();
    T* current = instance_.get();
    if (current && current != self) {
      eng::log::warning("[SingletonComponent] Instance already set for type {}", SingletonTypeName(typeid(T)));
      return false;
    }
    instance_ = self;
    if (self) static_cast<Singleton*>(self)->Initialize();
    return true;
  }

  void awake() override { SetInstance(); }
  void onDestroy() override {
    if (instance_.get() == static_cast<const eng::Component*>(this)) instance_.reset();
  }

 protected:
  // One-time set-up of the registered component.
  virtual void OnInitialize() {}

 private:
  void Initialize() {
    if (initialized_) return;
    initialized_ = true;
    OnInitialize();
  }

  static inline eng::Handle<T> instance_;
  bool initialized_ = false;
};
