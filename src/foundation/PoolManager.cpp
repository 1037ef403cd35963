/*
 * Keeps one pool per template and routes requests to it: Spawn finds the pool by template, while
 * Kill asks the shared index_ which pool made the object. Delayed requests wait in two queues that
 * update advances each frame, and each entry carries the use token read when it was queued. When
 * its time is up the token is compared again, and an entry whose use has ended is dropped without
 * effect.
 */
#include "foundation/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

PoolManager* PoolManager::instance = nullptr;

PoolManager::~PoolManager() {
  if (instance == this) instance = nullptr;
}

void PoolManager::CreateInstance() {
  if (instance) return;
  eng::world().createObject(kObjectName).addComponent<PoolManager>();
}

void PoolManager::awake() {
  if (instance && instance != this) {
    // A second manager takes its whole object with it, not only the component.
    eng::world().destroy(&gameObject());
    return;
  }
  instance = this;
  // The holders hang below this object, so keeping it keeps the idle instances across scene loads.
  eng::world().dontDestroyOnLoad(gameObject());
}

void PoolManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

Pool* PoolManager::FindPool(const eng::Template* prefab) const {
  auto it = currentPools.find(prefab);
  return it == currentPools.end() ? nullptr : it->second.get();
}

eng::Transform* PoolManager::AddNewPool(std::unique_ptr<Pool> pool) {
  if (!pool || !pool->Template()) {
    eng::log::error("A pool needs a template");
    return nullptr;
  }
  const eng::Template* prefab = pool->Template();
  if (Pool* existing = FindPool(prefab)) {
    eng::log::error("A pool for \"{}\" exists already; the first stays", prefab->name);
    return existing->Transform();
  }
  Pool& p = *pool;
  // Registered before it is filled, so that a callback during InitPool that spawns the same
  // template finds this pool. Attach must also come before InitPool, to put the instances in the
  // shared index where Kill looks.
  currentPools.emplace(prefab, std::move(pool));
  eng::SceneObject& holder = eng::world().createObject(prefab->name, &transform());
  p.Attach(index_, &transform(), &holder.transform());
  p.InitPool();
  return p.Transform();
}

eng::SceneObject* PoolManager::Spawn(const eng::Template* prefab, eng::Vec3 position, eng::Transform* parent,
                                     bool isActive) {
  if (!instance) instance = this;
  if (!prefab) {
    eng::log::error("Spawn without a template");
    return nullptr;
  }
  Pool* pool = FindPool(prefab);
  if (!pool) {
    AddNewPool(std::make_unique<Pool>(prefab, 0));
    pool = FindPool(prefab);
  }
  // Pool::Spawn reads the zero rotation and scale as the template's angles and scale one.
  return pool->Spawn(position, eng::Vec3::zero(), eng::Vec3::zero(), parent, false, false, isActive);
}

eng::SceneObject* PoolManager::SpawnDelay(const eng::Template* prefab, eng::Vec3 position, float duration,
                                          eng::Transform* parent) {
  eng::SceneObject* obj = Spawn(prefab, position, parent, false);
  if (!obj) return nullptr;
  SpamDelay d;
  d.obj = obj;
  d.duration = duration;
  d.use = index_.useToken(obj->id());
  spamDelays.push_back(d);
  return obj;
}

void PoolManager::Kill(eng::Handle<eng::SceneObject> obj, bool) {
  eng::SceneObject* o = obj.get();
  // Instances at rest are inactive, so a repeated Kill ends here; passed on, it would find the
  // entry Idle and destroy the pooled object.
  if (!o || o->isDestroying() || !o->activeSelf()) return;
  if (PoolIndex::Entry* e = index_.find(o->id()); e && e->pool) {
    e->pool->Kill(o);  // the pool destroys it when it is not in use
    return;
  }
  eng::world().destroy(o);
}

void PoolManager::KillDelay(eng::Handle<eng::SceneObject> obj, float time, bool surpassWarning) {
  if (!obj) return;
  DeSpamDelay d;
  d.obj = obj;
  d.duration = time;
  d.surpassWarning = surpassWarning;
  // An object no pool made has token 0 now and later, so its entry still fires and Kill destroys
  // it. Of several entries for one use, the first to end it makes the others lapse.
  d.use = index_.useToken(obj.id());
  deSpamDelays.push_back(d);
}

void PoolManager::AddListComponent(std::type_index type, DataPoolSpecial data) {
  CurrentComponentPools[type].push_back(data);
}

void PoolManager::update() {
  if (instance != this) return;
  const float dt = eng::time().deltaTime;
  // Despawns go first: a SpawnDelay queued by an OnDespawn here already counts this frame's dt.
  if (!deSpamDelays.empty()) runDespawns(dt);
  if (!spamDelays.empty()) runSpawns(dt);
}

// Entries are walked by index over the entries present when the walk began:
// a despawn or activation may queue new entries (appended, seen next frame).
// Each entry fires once and is then removed.
void PoolManager::runDespawns(float dt) {
  std::erase_if(deSpamDelays, [](const DeSpamDelay& d) { return !d.obj; });
  const size_t n = deSpamDelays.size();
  for (size_t i = 0; i < n; ++i) {
    DeSpamDelay& d = deSpamDelays[i];
    d.currentDuration += dt;
    // Fires in the first frame that reaches the duration: 0.05 s at steps of 0.02 s goes off in
    // the third, at 0.06.
    if (d.duration > d.currentDuration) continue;
    d.done = true;
    const eng::Handle<eng::SceneObject> obj = d.obj;
    const bool surpass = d.surpassWarning;
    if (index_.useToken(obj.id()) != d.use) continue;  // taken back or handed out again meanwhile
    Kill(obj, surpass);  // may append to deSpamDelays: `d` is not used after this
  }
  std::erase_if(deSpamDelays, [](const DeSpamDelay& d) { return d.done; });
}

void PoolManager::runSpawns(float dt) {
  std::erase_if(spamDelays, [](const SpamDelay& d) { return !d.obj; });
  const size_t n = spamDelays.size();
  for (size_t i = 0; i < n; ++i) {
    SpamDelay& d = spamDelays[i];
    d.currentDuration += dt;
    if (d.duration > d.currentDuration) continue;
    d.done = true;
    const eng::Handle<eng::SceneObject> obj = d.obj;
    if (index_.useToken(obj.id()) != d.use) continue;
    // Callbacks of an earlier entry in this walk may have destroyed it since the sweep above.
    eng::SceneObject* o = obj.get();
    if (!o || o->isDestroying()) continue;
    Pool::SetActiveSafe(o, true);
    // It was handed out inactive and so missed its spawn notice.
    if (eng::SceneObject* live = obj.get()) Pool::InvokeEvent(live, Pool::PoolEvent::Spawn);
  }
  std::erase_if(spamDelays, [](const SpamDelay& d) { return d.done; });
}
