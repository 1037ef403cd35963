#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class SceneObject;
class Transform;
class World;
class Routine;

struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// A behaviour attached to a scene object. The engine calls the lifecycle
// callbacks below; they are public only so that the engine can tell at compile
// time which of them a component class overrides.
class Component : public Object {
 public:
  ~Component() override;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and woken.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  // Routines run on this component; they stop when its object is deactivated
  // or destroyed. The first segment runs before startRoutine returns.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Calls `fn` after `delay` seconds of game time; cancelled when this
  // component is disabled or destroyed.
  void invoke(std::function<void()> fn, float delay);
  void cancelInvokes();

  template <class T> T* getComponent() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;

  // Lifecycle, called by the engine.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class World;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, cached for the hot path
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool activeAndEnabled_ = false;
  bool startQueued_ = false;
  uint8_t updateMask_ = 0;  // which of update / lateUpdate / fixedUpdate it overrides
  int32_t updateSlot_[3] = {-1, -1, -1};
  std::vector<uint64_t> routines_;
};

// Position, rotation and scale of a scene object and its place in the
// hierarchy. Angles are Euler degrees; the world placement composes 2D
// rotation about z, scale and translation, with z added for depth.
class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; markDirty(); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; markDirty(); }

  Vec3 position() const { return parent_ ? worldPosition() : localPosition_; }
  void setPosition(Vec3 p) {
    if (!parent_) {
      localPosition_ = p;
      markDirty();
    } else {
      setWorldPosition(p);
    }
  }
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 e);
  Vec3 lossyScale() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  // Direction of the local x axis in world space.
  Vec3 right() const;
  Vec3 up() const;

  // Moves on every time the world placement changes (this transform's or an
  // ancestor's), so systems that mirror placements can skip unmoved ones.
  uint32_t version() const { return version_; }
  // Moves on whenever any transform's placement changes, so a system can
  // tell in one compare that nothing has moved since it last looked.
  static uint64_t placementChanges() { return placementChanges_; }

  Transform* parent() const { return parent_; }
  // With worldPositionStays the world placement is kept, else the local one.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path of names "a/b/c".
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  bool isChildOf(const Transform* ancestor) const;

 private:
  friend class SceneObject;
  friend class World;
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    float tz = 0, sz = 1;
    float rot = 0;  // accumulated z degrees
    Vec3 euler;     // accumulated Euler degrees
  };
  const Affine& world() const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  void markDirty() {
    if (!dirty_) markDirtySlow();  // a dirty transform's descendants are dirty already
  }
  void markDirtySlow();
  void detachFromParent();

  // Hot fields first: a move touches one cache line.
  Vec3 localPosition_;
  mutable bool dirty_ = true;
  uint32_t version_ = 0;
  Transform* parent_ = nullptr;
  Vec3 localEuler_;
  Vec3 localScale_ = Vec3::one();
  std::vector<Transform*> children_;
  mutable Affine world_;
  static inline uint64_t placementChanges_ = 0;
};

// An object of a scene: a name, an active flag, a layer, a tag and components,
// the first of which is always its Transform.
class SceneObject final : public Object {
 public:
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer & 31; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  // Build index of the scene the object belongs to; -1 for the objects kept
  // across scene loads.
  int sceneHandle() const { return scene_; }

  template <class T, class... A> T& addComponent(A&&... args);
  template <class T> T* getComponent() const;
  template <class T> void getComponents(std::vector<T*>& out) const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T> T* getComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  SceneObject() = default;
  Component& attach(std::unique_ptr<Component> c, uint8_t updateMask);
  void refreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int scene_ = 0;
  int32_t worldSlot_ = -1;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
enum : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
template <class T> constexpr uint8_t updateMaskOf() {
  uint8_t m = 0;
  if constexpr (requires { &T::update; }) {
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kUpdate;
  } else m |= kUpdate;
  if constexpr (requires { &T::lateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= kLateUpdate;
  } else m |= kLateUpdate;
  if constexpr (requires { &T::fixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= kFixedUpdate;
  } else m |= kFixedUpdate;
  return m;
}
}  // namespace detail

template <class T, class... A>
T& SceneObject::addComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  attach(std::move(c), detail::updateMaskOf<T>());
  return *raw;
}

template <class T>
T* SceneObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
  return nullptr;
}

template <class T>
void SceneObject::getComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (Transform* ch : transform_->children()) {
    if (T* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
void SceneObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  getComponents<T>(out);
  for (Transform* ch : transform_->children()) ch->gameObject().getComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* SceneObject::getComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const SceneObject& o = t->gameObject();
    if (!includeInactive && !o.activeInHierarchy()) continue;
    if (T* c = o.getComponent<T>()) return c;
  }
  return nullptr;
}

template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const { return owner_->getComponentInParent<T>(); }

}  // namespace eng
