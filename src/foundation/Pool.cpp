/*
 * Recycles scene objects: Spawn takes the top of the idle stack or makes an instance, places it,
 * marks it in use and wakes it, and Kill sends it back through park to the stack. The PoolIndex
 * entry of an object holds its state, its place in the active list and its use count, so both
 * directions look it up by id instead of searching lists. Listeners run in the middle of these
 * steps and may spawn, despawn or destroy, so code after a notice starts again from the id.
 */
#include "foundation/Pool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

// ---------------------------------------------------------------- index

PoolIndex::Entry* PoolIndex::find(eng::ObjectId id) {
  if (!id || id.index >= entries_.size()) return nullptr;
  Entry& e = entries_[id.index];
  return e.pool && e.generation == id.generation ? &e : nullptr;
}

PoolIndex::Entry& PoolIndex::add(eng::ObjectId id, Pool* pool) {
  if (id.index >= entries_.size()) entries_.resize(static_cast<size_t>(id.index) + 1);
  Entry& e = entries_[id.index];
  // A reused slot may still hold the entry of a destroyed object; clearing it restarts uses at 0.
  e = Entry{};
  e.generation = id.generation;
  e.pool = pool;
  return e;
}

void PoolIndex::forget(eng::ObjectId id, const Pool* pool) {
  Entry* e = find(id);
  if (e && e->pool == pool) *e = Entry{};
}

// The low bit tells whether the instance is in use, the rest counts its uses: the first hand-out
// gives token 3, taking it back 2, the next hand-out 5. An instance not handed out yet gives 0 as
// well.
uint64_t PoolIndex::useToken(eng::ObjectId id) {
  const Entry* e = find(id);
  if (!e) return 0;
  return (static_cast<uint64_t>(e->uses) << 1) | (e->state == State::InUse ? 1u : 0u);
}

// ---------------------------------------------------------------- notices

namespace {

// The id is kept beside the pointer because target dangles once the component is destroyed.
struct Listener {
  eng::ObjectId component;
  IPoolObject* target;
};

// One buffer for every notice walk; a walk started from inside a notice
// appends behind the outer walk's part and cuts the buffer back when done.
std::vector<Listener>& listenerBuffer() {
  static std::vector<Listener> buffer;
  return buffer;
}

// Gathers depth first, a parent before its children, and calls nobody yet, so that callbacks may
// change the hierarchy without disturbing the walk.
void collectListeners(const eng::SceneObject& o, std::vector<Listener>& out) {
  if (!o.activeInHierarchy()) return;  // everything below is inactive too
  for (const auto& c : o.components()) {
    if (c->isDestroying()) continue;
    if (auto* p = dynamic_cast<IPoolObject*>(c.get())) out.push_back({c->id(), p});
  }
  for (eng::Transform* child : o.transform().children()) collectListeners(child->gameObject(), out);
}

bool alive(eng::ObjectId id) { return eng::objectTable().get(id) != nullptr; }

eng::SceneObject* liveObject(eng::ObjectId id) { return static_cast<eng::SceneObject*>(eng::objectTable().get(id)); }

void setSceneOfHierarchy(eng::SceneObject& o, int scene) {
  eng::world().setObjectScene(o, scene);
  for (eng::Transform* child : o.transform().children()) setSceneOfHierarchy(child->gameObject(), scene);
}

}  // namespace

void Pool::InvokeEvent(eng::SceneObject* instance, PoolEvent ev) {
  if (!instance) return;
  std::vector<Listener>& buffer = listenerBuffer();
  const size_t begin = buffer.size();
  struct CutBack {
    std::vector<Listener>& b;
    size_t at;
    ~CutBack() { b.resize(at); }
  } cut{buffer, begin};
  collectListeners(*instance, buffer);
  const size_t end = buffer.size();
  for (size_t i = begin; i < end; ++i) {
    // Copied, since a nested walk may append and move the buffer's storage while the listener
    // runs.
    const Listener l = buffer[i];
    if (!alive(l.component)) continue;  // destroyed by an earlier listener
    switch (ev) {
      case PoolEvent::Spawn: l.target->OnSpawn(); break;
      case PoolEvent::Despawn: l.target->OnDespawn(); break;
      case PoolEvent::Create: l.target->OnCreated(); break;
    }
  }
}

void Pool::SetActiveSafe(eng::SceneObject* obj, bool value) {
  if (obj && obj->activeSelf() != value) obj->setActive(value);
}

// ---------------------------------------------------------------- pool

Pool::Pool(const eng::Template* prefab, int initialPoolsize) : template_(prefab), initialPoolsize(initialPoolsize) {}

PoolIndex& Pool::index() {
  if (!index_) {
    ownIndex_ = std::make_unique<PoolIndex>();
    index_ = ownIndex_.get();
  }
  return *index_;
}

void Pool::Attach(PoolIndex& index, eng::Transform* home, eng::Transform* holder) {
  index_ = &index;
  home_ = home;
  holder_ = holder;
}

eng::Transform& Pool::holder() {
  if (eng::Transform* h = holder_.get(); h && !h->isDestroying()) return *h;
  // The holder was destroyed by someone else: make a new one.
  eng::World& w = eng::world();
  eng::Transform* home = home_.get();
  if (home && home->isDestroying()) home = nullptr;
  eng::SceneObject& o = w.createObject(template_ ? template_->name : std::string("Pool"), home);
  // Without a home the holder stands at the root and must itself outlive scene loads, or the idle
  // instances below it would go with the scene.
  if (!home) w.dontDestroyOnLoad(o);
  holder_ = &o.transform();
  return o.transform();
}

namespace {
constexpr size_t kParkingSize = 64;
}

eng::Transform& Pool::parkingFor(size_t stackPosition) {
  // Stack positions 0 to 63 share group 0 and 64 to 127 group 1, so position 130 waits in group 2.
  const size_t k = stackPosition / kParkingSize;
  if (parkings_.size() <= k) parkings_.resize(k + 1);
  eng::Transform& h = holder();
  // A group counts only while it hangs under the current holder; once holder() has made a new one,
  // groups are made again as they are needed.
  if (eng::Transform* t = parkings_[k].get(); t && !t->isDestroying() && t->parent() == &h) return *t;
  eng::Transform& made = eng::world().createObject(std::to_string(k), &h).transform();
  parkings_[k] = &made;
  return made;
}

// Under the holder at rest: local position zero, scale one, no rotation.
void Pool::park(eng::SceneObject& obj) {
  eng::Transform& t = obj.transform();
  // The size before the push is the stack position this instance is about to take.
  t.setParent(&parkingFor(pooledInstances.size()), false);
  t.setLocalPosition(eng::Vec3::zero());
  t.setLocalScale(eng::Vec3::one());
  t.setLocalEulerAngles(eng::Vec3::zero());
  pooledInstances.emplace_back(&obj);
}

eng::SceneObject& Pool::createInstance(bool counted) {
  eng::SceneObject& o = eng::world().instantiate(*template_, nullptr, false);
  if (counted) {
    o.setName(template_->name + std::to_string(count));
    ++count;
  }
  index().add(o.id(), this);
  return o;
}

void Pool::InitPool() {
  // Former instances are forgotten, not destroyed: a later Kill of one finds no entry and destroys
  // it.
  for (const auto& h : pooledInstances) index().forget(h.id(), this);
  for (const auto& h : activeInstances)
    if (h.wasSet()) index().forget(h.id(), this);
  pooledInstances.clear();
  activeInstances.clear();
  activeGaps_ = 0;
  if (!template_) return;
  for (int i = 0; i < initialPoolsize; ++i) {
    eng::SceneObject& o = createInstance(false);
    const eng::ObjectId id = o.id();
    park(o);
    // Sent while the instance is still active, because collectListeners skips inactive objects.
    InvokeEvent(&o, PoolEvent::Despawn);
    SetActiveSafe(liveObject(id), false);
  }
}

eng::SceneObject* Pool::popIdle() {
  while (!pooledInstances.empty()) {
    const eng::Handle<eng::SceneObject> h = pooledInstances.back();
    pooledInstances.pop_back();
    eng::SceneObject* o = h.get();
    if (!o) {
      index().forget(h.id(), this);  // destroyed while it waited
      continue;
    }
    if (o->isDestroying()) continue;  // goes at the end of this frame
    // Only an instance still marked Idle may go out, so a leftover handle to one in use is dropped
    // instead of being handed out twice.
    const PoolIndex::Entry* e = index().find(o->id());
    if (e && e->pool == this && e->state == PoolIndex::State::Idle) return o;
  }
  return nullptr;
}

eng::SceneObject* Pool::Spawn(eng::Vec3 position, eng::Vec3 rotation, eng::Vec3 scale, eng::Transform* parent,
                              bool useLocalPosition, bool useLocalRotation, bool isActive) {
  if (!template_) {
    eng::log::error("A pool without a template cannot spawn");
    return nullptr;
  }
  eng::SceneObject* obj = popIdle();
  if (!obj) {
    eng::SceneObject& made = createInstance(true);
    const eng::ObjectId madeId = made.id();
    // OnCreated runs while the entry is still Idle, so a Kill from there destroys the instance and
    // Spawn returns nullptr.
    InvokeEvent(&made, PoolEvent::Create);
    obj = liveObject(madeId);
    if (!obj || obj->isDestroying()) return nullptr;
  }
  const eng::ObjectId id = obj->id();

  eng::Transform& t = obj->transform();
  // Parented before it is placed, because local values are relative to the new parent.
  t.setParent(parent, false);
  if (!parent) {
    // A recycled instance comes from the holder, which outlives scenes; at the
    // root it belongs to the current scene like a freshly made one.
    const int scene = eng::world().scenes().activeScene().handle;
    if (obj->sceneHandle() != scene) setSceneOfHierarchy(*obj, scene);
  }
  if (useLocalPosition) t.setLocalPosition(position);
  else t.setPosition(position);
  // A rotation shorter than 0.00001 counts as not given and takes the template's angles, so an
  // explicit zero cannot override them; a scale that small becomes one.
  const eng::Vec3 angles = rotation.sqrMagnitude() < 1e-10f ? template_->eulerAngles : rotation;
  if (useLocalRotation) t.setLocalEulerAngles(angles);
  else t.setEulerAngles(angles);
  t.setLocalScale(scale.sqrMagnitude() < 1e-10f ? eng::Vec3::one() : scale);

  // In use before it wakes up, so that its own callbacks may despawn it.
  if (activeInstances.size() == activeInstances.capacity() && !activeInstances.empty()) {
    purgeActive();
    // Room to spare, so that a nearly full list is not swept at every spawn.
    if (activeInstances.size() * 4 > activeInstances.capacity() * 3)
      activeInstances.reserve(activeInstances.capacity() * 2);
  }
  PoolIndex::Entry* e = index().find(id);
  e->state = PoolIndex::State::InUse;
  // The new use changes the token, so delayed work queued for an earlier use no longer matches.
  ++e->uses;
  e->activeSlot = static_cast<int32_t>(activeInstances.size());
  activeInstances.emplace_back(obj);

  // Waking may run callbacks that destroy or despawn the object, so the caller can get null or an
  // instance already back in the pool. With isActive false the notice reaches nobody.
  SetActiveSafe(obj, isActive);
  if (eng::SceneObject* live = liveObject(id)) InvokeEvent(live, PoolEvent::Spawn);
  return liveObject(id);
}

bool Pool::IsResponsibleForObject(const eng::SceneObject* obj) {
  if (!obj) return false;
  const PoolIndex::Entry* e = index().find(obj->id());
  return e && e->pool == this && e->state != PoolIndex::State::Idle;
}

void Pool::Kill(eng::SceneObject* obj) {
  if (!obj) return;
  const eng::ObjectId id = obj->id();
  PoolIndex::Entry* e = index().find(id);
  if (!e || e->pool != this || e->state == PoolIndex::State::Idle) {
    eng::world().destroy(obj);
    return;
  }
  if (e->state == PoolIndex::State::Leaving) return;  // despawned again from its own OnDespawn
  // Marked before the notice, so that a second Kill from a listener returns above instead of
  // parking the instance twice.
  e->state = PoolIndex::State::Leaving;
  InvokeEvent(obj, PoolEvent::Despawn);
  obj = liveObject(id);
  if (!obj) return;  // destroyed by a listener; its list entry goes with the next purge

  park(*obj);
  // Looked up again: a listener that spawned may have grown the index and moved its entries.
  if ((e = index().find(id))) {
    removeActive(*e);
    e->state = PoolIndex::State::Idle;
  }
  SetActiveSafe(obj, false);
}

// Empties the slot instead of erasing it, so the activeSlot of the other entries stays right. The
// sweep waits for more than 32 gaps that fill over half the list: 33 gaps among 65 places trigger
// it, among 66 they do not.
void Pool::removeActive(PoolIndex::Entry& e) {
  const int32_t slot = e.activeSlot;
  e.activeSlot = -1;
  if (slot < 0 || static_cast<size_t>(slot) >= activeInstances.size()) return;
  activeInstances[static_cast<size_t>(slot)].reset();
  ++activeGaps_;
  if (activeGaps_ > 32 && activeGaps_ * 2 > activeInstances.size()) purgeActive();
}

// Closes the gaps of returned instances and drops instances destroyed by
// others (their scene went, or game code destroyed them), keeping spawn order.
void Pool::purgeActive() {
  size_t w = 0;
  for (size_t r = 0; r < activeInstances.size(); ++r) {
    const eng::Handle<eng::SceneObject> h = activeInstances[r];
    if (!h.wasSet()) continue;
    eng::SceneObject* o = h.get();
    if (!o) {
      index().forget(h.id(), this);
      continue;
    }
    PoolIndex::Entry* e = index().find(o->id());
    // The entry must point back at this very slot; otherwise the handle is stale and is dropped.
    if (!e || e->pool != this || e->activeSlot != static_cast<int32_t>(r)) continue;
    e->activeSlot = static_cast<int32_t>(w);
    activeInstances[w++] = h;
  }
  // The capacity stays, which is the room Spawn gains by purging.
  activeInstances.resize(w);
  activeGaps_ = 0;
}

int Pool::IdleCount() const {
  int n = 0;
  for (const auto& h : pooledInstances)
    if (const eng::SceneObject* o = h.get(); o && !o->isDestroying()) ++n;
  return n;
}

// Walks the list because its size also counts gaps and instances destroyed since the last purge.
int Pool::ActiveCount() const {
  int n = 0;
  for (const auto& h : activeInstances)
    if (const eng::SceneObject* o = h.get(); o && !o->isDestroying()) ++n;
  return n;
}
