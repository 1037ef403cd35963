/*
 * Keeps the local placement as the stored truth and derives the world placement from it on demand.
 * Local changes mark the transform and its descendants dirty; world() then rebuilds the cached
 * Affine from the parent's when next asked. Setters for world values convert into the parent's
 * space first. Reparenting combines both: it reads the world values, relinks, writes new local
 * ones, and last passes on the active state.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

const Transform::Affine& Transform::world() const {
  if (!dirty_) return world_;
  Affine l;
  float r = localEuler_.z * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  if (localEuler_.z == 0) cs = 1, sn = 0;
  l.a = cs * localScale_.x;
  l.b = sn * localScale_.x;
  l.c = -sn * localScale_.y;
  l.d = cs * localScale_.y;
  l.tx = localPosition_.x;
  l.ty = localPosition_.y;
  l.tz = localPosition_.z;
  l.sz = localScale_.z;
  l.euler = localEuler_;
  if (parent_) {
    // Asking the parent first cleans the ancestors too, so a clean transform has no dirty
    // ancestor; markDirty() relies on that when it stops at a dirty one.
    const Affine& p = parent_->world();
    Affine w;
    w.a = p.a * l.a + p.c * l.b;
    w.b = p.b * l.a + p.d * l.b;
    w.c = p.a * l.c + p.c * l.d;
    w.d = p.b * l.c + p.d * l.d;
    // An unrotated parent at x 10 with scale 2 puts a child at local x 3 at 2 * 3 + 10 = 16.
    w.tx = p.a * l.tx + p.c * l.ty + p.tx;
    w.ty = p.b * l.tx + p.d * l.ty + p.ty;
    w.tz = p.tz + l.tz * p.sz;
    w.sz = p.sz * l.sz;
    // Euler angles are summed per axis, which is why setEulerAngles() can subtract the parent's.
    w.euler = p.euler + l.euler;
    world_ = w;
  } else {
    world_ = l;
  }
  dirty_ = false;
  return world_;
}

void Transform::markDirtySlow() {
  dirty_ = true;
  ++version_;
  ++placementChanges_;
  for (Transform* c : children_) c->markDirty();
}

Vec3 Transform::worldPosition() const {
  const Affine& w = world();
  return {w.tx, w.ty, w.tz};
}

void Transform::setWorldPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  markDirtySlow();
}

Vec3 Transform::eulerAngles() const { return world().euler; }

void Transform::setEulerAngles(Vec3 e) {
  localEuler_ = parent_ ? e - parent_->world().euler : e;
  markDirtySlow();
}

Vec3 Transform::lossyScale() const {
  const Affine& w = world();
  float sx = std::hypot(w.a, w.b), sy = std::hypot(w.c, w.d);
  // A negative determinant means mirroring, reported on x: scale (-2, 3) gives a = -2, d = 3,
  // determinant -6, and x becomes -2.
  if (w.a * w.d - w.b * w.c < 0) sx = -sx;
  return {sx, sy, w.sz};
}

Vec3 Transform::transformPoint(Vec3 p) const {
  const Affine& w = world();
  return {w.a * p.x + w.c * p.y + w.tx, w.b * p.x + w.d * p.y + w.ty, w.tz + p.z * w.sz};
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
  const Affine& w = world();
  float det = w.a * w.d - w.b * w.c;
  float x = p.x - w.tx, y = p.y - w.ty;
  // A transform flattened to zero scale has no inverse; only its offset is undone, which avoids a
  // division by zero.
  if (std::fabs(det) < 1e-12f) return {x, y, p.z - w.tz};
  float lz = std::fabs(w.sz) < 1e-12f ? p.z - w.tz : (p.z - w.tz) / w.sz;
  return {(w.d * x - w.c * y) / det, (-w.b * x + w.a * y) / det, lz};
}

Vec3 Transform::right() const {
  const Affine& w = world();
  return Vec3(w.a, w.b, 0).normalized();
}

Vec3 Transform::up() const {
  const Affine& w = world();
  return Vec3(w.c, w.d, 0).normalized();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Takes the first child with each name and doesn't backtrack; an empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  auto it = std::find(c.begin(), c.end(), this);
  if (it == c.end()) return;
  // The index counts positions without this transform: moving A to 2 in [A, B, C] leaves [B, C]
  // and gives [B, C, A].
  c.erase(it);
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::isChildOf(const Transform* ancestor) const {
  // Starts at this transform itself, so setParent() also refuses to parent one under itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& c = parent_->children_;
  // Search from the back: the newest children leave first most often.
  for (size_t i = c.size(); i-- > 0;)
    if (c[i] == this) {
      c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  parent_ = nullptr;
}

namespace {
void setSceneRecursive(Transform& t, int scene, void (*set)(SceneObject&, int)) {
  set(t.gameObject(), scene);
  for (Transform* c : t.children()) setSceneRecursive(*c, scene, set);
}
}  // namespace

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(this)) {
    log::error("Cannot parent \"{}\" under its own descendant", gameObject().name());
    return;
  }
  Vec3 wp, we, ws;
  if (worldPositionStays) {
    // Read before the link changes, because all three depend on the old parent.
    wp = position();
    we = eulerAngles();
    ws = lossyScale();
  }
  detachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    // Only a new parent hands on its scene; a move to the root keeps the present one.
    setSceneRecursive(*this, parent->gameObject().sceneHandle(),
                      [](SceneObject& o, int s) { World::current().setObjectScene(o, s); });
  }
  if (worldPositionStays) {
    if (parent) {
      localPosition_ = parent->inverseTransformPoint(wp);
      localEuler_ = we - parent->world().euler;
      Vec3 ps = parent->lossyScale();
      // World scale 6 under a parent scale of 2 gives 3; a near-zero parent scale leaves the world
      // value.
      auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
      localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    } else {
      localPosition_ = wp;
      localEuler_ = we;
      localScale_ = ws;
    }
  }
  markDirtySlow();
  // Last, since it may run onEnable and onDisable, which then find the new placement set.
  gameObject().refreshActiveInHierarchy();
}

}  // namespace eng
