/*
 * Runs the engine's frame: it tracks the scene objects, decides when component callbacks run,
 * drives routines and delayed calls, and carries out queued destruction. New components wake at
 * once or when their batch ends, then queue for start(), and join the update lists only after it.
 * step() advances the clocks and walks the phases in a fixed order, with destruction and list
 * compaction near the end. Callbacks may create, disable or destroy things meanwhile, so pending
 * work is kept as ids that are looked up again, and list entries are blanked instead of erased.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {
uint64_t currentFrame() { return World::currentOrNull() ? World::currentOrNull()->time().frameCount : 0; }
uint64_t currentFixedStep() { return World::currentOrNull() ? World::currentOrNull()->fixedStepCount() : 0; }
double gameTimeNow() { return World::currentOrNull() ? World::currentOrNull()->time().time : 0; }
double realTimeNow() { return World::currentOrNull() ? World::currentOrNull()->time().unscaledTime : 0; }
}  // namespace detail

// ---------------------------------------------------------------- world

World::World(WorldConfig config) : config_(std::move(config)), previous_(current_) {
  current_ = this;
  clock_ = std::make_unique<DeviceClock>();
  scenes_ = std::make_unique<SceneManager>(*this);
  random_.setSeed(config_.seed);
  assets_.setRoot(config_.assetRoot.empty() ? Assets::defaultRoot() : config_.assetRoot);
  if (config_.dataDir.empty()) prefs_.openInMemory();
  else prefs_.open(config_.dataDir);
}

World::~World() {
  // Routines first: their frames may hold handles to the objects below.
  for (auto& r : routines_) {
    if (r->top) r->top.destroy();
    r->top = {};
  }
  routines_.clear();
  routineIndex_.clear();
  invokes_.clear();
  // Ids, not pointers: the onDestroy callbacks of one root may destroy another, whose lookup then
  // gives nothing.
  std::vector<ObjectId> roots;
  for (SceneObject* o : objects_)
    if (o && !o->transform().parent()) roots.push_back(o->id());
  for (ObjectId id : roots)
    if (auto* o = static_cast<SceneObject*>(table_.get(id))) destroyNow(*o);
  // Callbacks during the teardown may have started routines again; their frames are freed here.
  for (auto& r : routines_)
    if (r->top) r->top.destroy();
  routines_.clear();
  for (auto& h : hooks_) h.clear();
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  // After the objects are gone, so that values written in onDisable or onDestroy are saved too.
  prefs_.commit();
  current_ = previous_;
}

void World::noWorld() {
  log::error("No engine world exists");
  std::abort();
}

int World::constructionScene() const {
  // While a scene builder runs, its scene takes new root objects even if another scene is active.
  // With neither, the handle is 0, which the next Single load clears.
  if (buildingScene_) return buildingScene_;
  return scenes_->activeScene().handle;
}

SceneObject& World::createObject(std::string name, Transform* parent) {
  SceneObject* o = new SceneObject();
  o->name_ = std::move(name);
  o->scene_ = parent ? parent->gameObject().sceneHandle() : constructionScene();
  o->worldSlot_ = static_cast<int32_t>(objects_.size());
  objects_.push_back(o);
  auto t = std::make_unique<Transform>();
  // Set before attach(), which compares against transform_ to tell the Transform from ordinary
  // components.
  o->transform_ = t.get();
  o->attach(std::move(t), 0);
  if (parent) {
    // Linked directly instead of through setParent(): the new object has no placement to keep and
    // no other component to notify.
    o->transform_->parent_ = parent;
    parent->children_.push_back(o->transform_);
    o->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  }
  return *o;
}

void World::setObjectScene(SceneObject& object, int sceneHandle) { object.scene_ = sceneHandle; }

SceneObject& World::instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
  // Holds back awake() until the hierarchy is built, parented and given its active flag, so no
  // callback sees a half-made object. Inside an outer batch the waking waits for that one to end.
  beginBatch();
  SceneObject& o = createObject(t.name);
  o.transform().setLocalEulerAngles(t.eulerAngles);
  o.transform().setLocalScale(t.scale);
  if (t.build) t.build(o);
  if (parent) o.transform().setParent(parent, worldPositionStays);
  // Set before the batch ends: components of a template that starts inactive are then not woken
  // until the object is first activated.
  o.setActive(t.active);
  endBatch();
  return o;
}

SceneObject& World::instantiate(const Template& t, Vec3 worldPosition, Transform* parent) {
  beginBatch();
  SceneObject& o = createObject(t.name);
  o.transform().setLocalEulerAngles(t.eulerAngles);
  o.transform().setLocalScale(t.scale);
  if (t.build) t.build(o);
  if (parent) o.transform().setParent(parent, true);
  // Comes after the parenting, so the world position is converted into the final parent's space.
  o.transform().setPosition(worldPosition);
  o.setActive(t.active);
  endBatch();
  return o;
}

SceneObject* World::instantiate(std::string_view templateName, Transform* parent) {
  const Template* t = templates_.find(templateName);
  if (!t) {
    log::error("No object template named \"{}\"", templateName);
    return nullptr;
  }
  // Passing false keeps the template's rotation and scale as local values under the parent.
  return &instantiate(*t, parent, false);
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
  if (--batchDepth_ > 0) return;
  // Awake (and enable) in creation order; new objects made meanwhile start a
  // batch of their own.
  std::vector<ObjectId> batch;
  batch.swap(batch_);
  for (ObjectId id : batch) {
    auto* c = static_cast<Component*>(table_.get(id));
    // Enabling a component during the batch may have woken it already, and the builder may have
    // destroyed it.
    if (!c || c->awakened_ || c->isDestroying()) continue;
    // Components on inactive objects drop out of the batch here; onActiveChanged() wakes them
    // later.
    if (c->owner_->activeInHierarchy()) wake(*c);
  }
}

void World::registerComponent(Component& c) {
  if (batchDepth_ > 0) {
    batch_.push_back(c.id());
    return;
  }
  if (c.owner_->activeInHierarchy()) wake(c);
}

void World::wake(Component& c) {
  if (c.awakened_) return;
  // Set before the callback, so that an awake() which toggles its own state can't run a second
  // time.
  c.awakened_ = true;
  c.awake();
  // Checked after awake(), which may have disabled the component, deactivated its object or queued
  // it for destruction.
  if (c.enabled_ && c.owner_->activeInHierarchy() && !c.isDestroying()) enable(c);
}

void World::enable(Component& c) {
  if (c.activeAndEnabled_) return;
  c.activeAndEnabled_ = true;
  c.onEnable();
  if (!c.activeAndEnabled_) return;  // it switched itself off again
  // Until start() has run the component stays out of the lists, so update() can't come before
  // start().
  if (!c.started_) {
    // The flag keeps one queue entry when a component is switched off and on again before its
    // start.
    if (!c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(c.id());
    }
  } else {
    addToLists(c);
  }
}

void World::disable(Component& c) {
  if (!c.activeAndEnabled_) return;
  // Cleared before onDisable(), so the callback sees isActiveAndEnabled() as false and a nested
  // disable returns at once.
  c.activeAndEnabled_ = false;
  removeFromLists(c);
  cancelInvokes(c);
  c.onDisable();
}

// Passes a change of the object's active state on to its components. Deactivation also stops their
// routines, whereas disabling a single component leaves its routines running and cancels only its
// invokes.
void World::onActiveChanged(SceneObject& o) {
  bool active = o.activeInHierarchy();
  // Index loop: callbacks may add components.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.isDestroying()) continue;
    if (!c.awakened_) {
      if (active && batchDepth_ == 0) wake(c);
    } else if (active) {
      if (c.enabled_) enable(c);
    } else {
      disable(c);
      stopRoutinesOf(c);
    }
  }
}

void World::runPendingStarts() {
  if (pendingStart_.empty()) return;
  std::vector<ObjectId> pending;
  // Swapped out because start() may enable further components; those wait for the next call.
  // step() calls this before the fixed steps and again before update().
  pending.swap(pendingStart_);
  for (ObjectId id : pending) {
    auto* c = static_cast<Component*>(table_.get(id));
    if (!c) continue;
    // Cleared even when the start is skipped, so that a component disabled in the meantime can
    // queue again once enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->activeAndEnabled_ || c->isDestroying()) continue;
    c->started_ = true;
    c->start();
    if (c->activeAndEnabled_) addToLists(*c);
  }
}

void World::addToLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    // Bit k of the mask belongs to lists_[k]: a mask of 5 joins lists 0 (update) and 2
    // (fixedUpdate). A slot already held prevents a double entry.
    if (!(c.updateMask_ & (1u << k)) || c.updateSlot_[k] >= 0) continue;
    c.updateSlot_[k] = static_cast<int32_t>(lists_[k].size());
    lists_[k].push_back(&c);
  }
}

void World::removeFromLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    int32_t slot = c.updateSlot_[k];
    if (slot < 0) continue;
    // Blanked, not erased: step() may be walking this list by index, and erasing would shift
    // entries it hasn't reached. compactLists() closes the holes later.
    lists_[k][static_cast<size_t>(slot)] = nullptr;
    c.updateSlot_[k] = -1;
    ++listHoles_[k];
  }
}

void World::compactLists() {
  for (int k = 0; k < 3; ++k) {
    if (!listHoles_[k]) continue;
    auto& l = lists_[k];
    size_t w = 0;
    for (size_t r = 0; r < l.size(); ++r) {
      if (!l[r]) continue;
      // Keeps the order and updates the slots: in [A, null, C], C moves from slot 2 to slot 1.
      // Must not run while a list is being walked.
      l[w] = l[r];
      l[w]->updateSlot_[k] = static_cast<int32_t>(w);
      ++w;
    }
    l.resize(w);
    listHoles_[k] = 0;
  }
}

// ---------------------------------------------------------------- destruction

void World::destroy(Object* object, float delay) {
  if (!object || object->isDestroying()) return;
  if (dynamic_cast<Transform*>(object)) {
    log::error("A Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  if (delay > 0) {
    // Due in game time, so a time scale of 0 holds it back. Only the id is kept, which makes an
    // earlier destruction harmless.
    delayedDestroys_.push_back({object->id(), time_.time + delay});
    return;
  }
  // The object lives on until flushDestroys() at the end of the frame, but getComponent() and
  // find() pass over what is marked.
  object->destroying_ = true;
  destroyQueue_.push_back(object->id());
}

void World::destroyImmediate(Object* object) {
  if (!object) return;
  if (auto* o = dynamic_cast<SceneObject*>(object)) destroyNow(*o);
  else if (auto* c = dynamic_cast<Component*>(object)) destroyComponentNow(*c);
}

void World::flushDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (time_.time + kTimeEpsilon >= delayedDestroys_[i].at) {
      if (Object* o = table_.get(delayedDestroys_[i].id); o && !o->isDestroying()) {
        o->destroying_ = true;
        destroyQueue_.push_back(o->id());
      }
      // The last entry fills the gap and i stays put, so the moved entry is examined next.
      delayedDestroys_[i] = delayedDestroys_.back();
      delayedDestroys_.pop_back();
    } else {
      ++i;
    }
  }
  // onDestroy() may queue more objects, which the following round takes. The limit of 16 rounds
  // stops endless chains; what remains waits for the next flush.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<ObjectId> queue;
    queue.swap(destroyQueue_);
    for (ObjectId id : queue) {
      Object* o = table_.get(id);
      // Already gone, for instance a child that died with its parent earlier in the queue.
      if (!o) continue;
      if (auto* so = dynamic_cast<SceneObject*>(o)) destroyNow(*so);
      else if (auto* c = dynamic_cast<Component*>(o)) destroyComponentNow(*c);
    }
  }
}

namespace {
void collectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (Transform* c : o.transform().children()) collectSubtree(c->gameObject(), out);
}
}  // namespace

// Works in passes over the whole subtree: mark everything, disable everything, call onDestroy(),
// then free. A component can thus still reach the others in the subtree from its onDisable() and
// onDestroy().
void World::destroyNow(SceneObject& root) {
  std::vector<SceneObject*> all;
  collectSubtree(root, all);
  std::vector<ObjectId> ids;
  ids.reserve(all.size());
  for (SceneObject* o : all) {
    o->destroying_ = true;
    ids.push_back(o->id());
    for (auto& c : o->components_) c->destroying_ = true;
  }
  for (SceneObject* o : all)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      disable(c);
      stopRoutinesOf(c);
    }
  for (SceneObject* o : all)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // A component that was never woken gets no onDestroy().
      if (c.awakened_) c.onDestroy();
    }
  root.transform().detachFromParent();
  // Backwards through a parent-first list, so children are freed before their parents.
  for (size_t i = all.size(); i-- > 0;) {
    SceneObject* o = all[i];
    for (auto& c : o->components_) {
      // Repeated after the callbacks, which may have added components or routines; the lists hold
      // raw pointers and must not outlast what they point to.
      removeFromLists(*c);
      stopRoutinesOf(*c);
    }
    // The last object takes the freed slot: with five objects, removing slot 1 moves the one in
    // slot 4 there. Order in objects_ is therefore not creation order.
    objects_[static_cast<size_t>(o->worldSlot_)] = objects_.back();
    objects_[static_cast<size_t>(o->worldSlot_)]->worldSlot_ = o->worldSlot_;
    objects_.pop_back();
    o->transform_->children_.clear();
    o->transform_->parent_ = nullptr;
    delete o;
  }
}

void World::destroyComponentNow(Component& c) {
  // destroy() refuses a Transform, but destroyImmediate() gets as far as here with one.
  if (&c == c.owner_->transform_) return;
  c.destroying_ = true;
  disable(c);
  stopRoutinesOf(c);
  if (c.awakened_) c.onDestroy();
  removeFromLists(c);
  auto& list = c.owner_->components_;
  // Searched only now, since the callbacks may have changed the component list.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::destroySceneObjects(int sceneHandle) {
  std::vector<ObjectId> roots;
  // Roots are enough, because destroyNow() takes the children along.
  for (SceneObject* o : objects_)
    if (o && o->sceneHandle() == sceneHandle && !o->transform().parent()) roots.push_back(o->id());
  for (ObjectId id : roots)
    if (auto* o = static_cast<SceneObject*>(table_.get(id))) destroyNow(*o);
}

void World::dontDestroyOnLoad(SceneObject& object) {
  Transform* root = object.transform().root();
  std::vector<SceneObject*> all;
  collectSubtree(root->gameObject(), all);
  // Scene handles count up from 1 and 0 means no scene, so -1 matches no unload. Objects created
  // under these later inherit it.
  for (SceneObject* o : all) o->scene_ = -1;
}

// Among objects of the same name the first in slot order wins, and destruction can change that
// order.
SceneObject* World::find(std::string_view name) const {
  for (SceneObject* o : objects_)
    if (o && !o->isDestroying() && o->activeInHierarchy() && o->name() == name) return o;
  return nullptr;
}

// ---------------------------------------------------------------- routines

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    // A nested routine has ended: the next resume must enter its caller, which also continues
    // right now through the returned handle.
    p.record->current = p.parent;
    return p.parent;
  }
  // The outermost routine only marks its record and hands control back to resume(), which frees
  // the frame.
  if (p.record) p.record->finished = true;
  return std::noop_coroutine();
}

// Takes ownership of the coroutine and runs it to its first suspension. The object must be active,
// but the component may be disabled. A refused routine is destroyed without having run, and the id
// returned is 0.
RoutineId World::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (owner.isDestroying() || !owner.gameObject().activeInHierarchy()) {
    log::warning("Routine couldn't be started because \"{}\" is inactive", owner.gameObject().name());
    return {};
  }
  auto rec = std::make_unique<RoutineRecord>();
  rec->id = nextRoutineId_++;
  rec->owner = owner.id();
  rec->top = routine.release();
  rec->current = rec->top;
  // Needed before the first resume, because each wait is written through this pointer.
  rec->top.promise().record = rec.get();
  RoutineRecord* r = rec.get();
  routines_.push_back(std::move(rec));
  routineIndex_[r->id] = r;
  owner.routines_.push_back(r->id);
  RoutineId id{r->id};
  resume(*r);
  return id;
}

void World::resume(RoutineRecord& r) {
  // Cleared first, as the routine stores its next wait while it runs.
  r.wait = {};
  r.running = true;
  r.current.resume();
  r.running = false;
  if (r.finished || r.top.done()) {
    r.finished = true;
    // Exceptions of nested routines are rethrown in their callers, so one nobody caught arrives
    // here and is logged instead of reaching the frame loop.
    if (auto err = r.top.promise().error) {
      std::string name = "?";
      if (auto* c = static_cast<Component*>(table_.get(r.owner))) name = c->gameObject().name();
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        log::error("Routine on \"{}\" failed: {}", name, e.what());
      } catch (...) {
        log::error("Routine on \"{}\" failed with an unknown exception", name);
      }
    }
    finishRecord(r);
  } else if (r.stopRequested) {
    finishRecord(r);
  }
}

void World::finishRecord(RoutineRecord& r) {
  // A frame can't be destroyed while it executes. The request is noted, and resume() completes it
  // at the next suspension.
  if (r.running) {
    r.stopRequested = true;
    return;
  }
  r.finished = true;
  routineIndex_.erase(r.id);
  if (r.top) {
    auto h = r.top;
    // Emptied before the destroy, so a nested call for this record can't free the frame twice. The
    // record itself stays until runRoutines() sweeps it.
    r.top = {};
    h.destroy();  // may run destructors that stop other routines
  }
}

void World::stopRoutine(RoutineId id) {
  auto it = routineIndex_.find(id.value);
  if (it == routineIndex_.end()) return;
  finishRecord(*it->second);
}

void World::stopRoutinesOf(Component& owner) {
  if (owner.routines_.empty()) return;
  std::vector<uint64_t> ids;
  ids.swap(owner.routines_);
  for (uint64_t id : ids) {
    auto it = routineIndex_.find(id);
    if (it == routineIndex_.end()) continue;
    RoutineRecord& r = *it->second;
    finishRecord(r);
    // A routine stopping its own component's routines is only flagged so far, so its id goes back
    // on the list.
    if (r.running) owner.routines_.push_back(id);
  }
}

size_t World::runningRoutines() const { return routineIndex_.size(); }

void World::runRoutines(WaitKind only) {
  const uint64_t frame = time_.frameCount;
  // Routines started during the pass are left for a later one. Records are held by pointer, so r
  // stays valid when the vector grows.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRecord& r = *routines_[i];
    if (r.finished || r.running) continue;
    const WaitState& w = r.wait;
    bool ready = false;
    if (only == WaitKind::EndOfFrame) {
      // Needs no frame check: the pass comes after rendering and visits each routine once, so a
      // renewed wait lasts until the next frame.
      ready = w.kind == WaitKind::EndOfFrame;
    } else if (only == WaitKind::FixedStep) {
      // Here w.frame holds a fixed step count: a wait begun in step 7 is ready in step 8 at the
      // earliest.
      ready = w.kind == WaitKind::FixedStep && fixedSteps_ > w.frame;
    } else if (frame > w.frame) {
      switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::GameSeconds: ready = time_.time + kTimeEpsilon >= w.until; break;
        case WaitKind::RealSeconds: ready = time_.unscaledTime + kTimeEpsilon >= w.until; break;
        // An empty condition counts as met, so the routine can't hang on it.
        case WaitKind::Until: ready = !w.condition || w.condition(); break;
        case WaitKind::While: ready = !w.condition || !w.condition(); break;
        case WaitKind::Async: ready = !w.op || w.op->isDone(); break;
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep: break;
      }
    }
    // The condition may have stopped this routine.
    if (ready && !r.finished) resume(*routines_[i]);
  }
  // Sweep finished records.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->running; });
}

void World::invoke(Component& owner, std::function<void()> fn, float delay) {
  invokes_.push_back({owner.id(), time_.time + delay, std::move(fn)});
}

void World::cancelInvokes(Component& owner) {
  // Flagged, not erased, because runInvokes() may be in the middle of the list.
  for (auto& i : invokes_)
    if (i.owner == owner.id()) i.cancelled = true;
}

void World::runInvokes() {
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || time_.time + kTimeEpsilon < invokes_[i].at) continue;
    // Marked before the call, so that the entry runs once and the sweep below removes it.
    invokes_[i].cancelled = true;
    auto* c = static_cast<Component*>(table_.get(invokes_[i].owner));
    if (!c || !c->isActiveAndEnabled()) continue;
    // Moved out first: the function may call invoke(), and a growing vector would relocate the
    // entry being run.
    auto fn = std::move(invokes_[i].fn);
    fn();
  }
  std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });
}

// ---------------------------------------------------------------- frame loop

void World::addPhaseHook(Phase phase, std::function<void()> fn) {
  hooks_[static_cast<int>(phase)].push_back(std::move(fn));
}

void World::addStartHook(std::function<void()> fn) { startHooks_.push_back(std::move(fn)); }

void World::suspend() { prefs_.commit(); }

void World::step() {
  int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
  step(1.0 / fps);
}

bool World::stepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Asked before each step and once more after the last, so maxFrames 0 only asks.
    if (done()) return true;
    step();
  }
  return done();
}

void World::step(double realDelta) {
  auto runHooks = [this](Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    for (size_t i = 0; i < list.size(); ++i) list[i]();
  };
  // A NaN, infinite or negative delta counts as 0; the frame still runs.
  double unscaled = std::isfinite(realDelta) && realDelta > 0 ? realDelta : 0;
  if (unscaled > time_.maximumDeltaTime) unscaled = time_.maximumDeltaTime;
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(unscaled);
  // With a time scale of 0 this is 0: update() still runs, but no fixed time builds up.
  time_.deltaTime = static_cast<float>(unscaled) * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.realtimeSinceStartup += unscaled;
  time_.time += time_.deltaTime;

  runHooks(Phase::Input);
  // Ahead of the pending starts, so objects of a scene loaded here get start() in this same frame.
  scenes_->processLoads();
  if (!startHooksRan_ && !scenes_->loadedScenes().empty()) {
    startHooksRan_ = true;
    // Copied, since a hook may add start hooks while the loop runs.
    auto hooks = startHooks_;
    for (auto& h : hooks) h();
  }
  runPendingStarts();
  runHooks(Phase::BeforeFixed);

  // Fixed steps, with a cap on catch-up.
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  const double fixedDt = time_.fixedDeltaTime;
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. A frame of
  // 0.1 would need five, so at the cap of 4 the rest is dropped.
  while (fixedDt > 0 && fixedAccumulator_ + kTimeEpsilon >= fixedDt) {
    if (steps == time_.maximumFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // the game slows down rather than computing a burst
      break;
    }
    time_.inFixedStep = true;
    time_.fixedTime += fixedDt;
    ++fixedSteps_;
    auto& list = lists_[2];
    // The count is taken up front, so components added during the loop first run in the next pass;
    // blanked slots are skipped.
    for (size_t i = 0, n = list.size(); i < n; ++i)
      if (Component* c = list[i]) c->fixedUpdate();
    runHooks(Phase::FixedStep);
    runRoutines(WaitKind::FixedStep);
    time_.inFixedStep = false;
    fixedAccumulator_ -= fixedDt;
    ++steps;
  }

  // Catches components enabled during the fixed steps, so they start before this frame's updates.
  runPendingStarts();
  {
    auto& list = lists_[0];
    for (size_t i = 0, n = list.size(); i < n; ++i)
      if (Component* c = list[i]) c->update();
  }
  runRoutines(WaitKind::None);
  runInvokes();
  runHooks(Phase::Update);
  {
    auto& list = lists_[1];
    for (size_t i = 0, n = list.size(); i < n; ++i)
      if (Component* c = list[i]) c->lateUpdate();
  }
  runHooks(Phase::LateUpdate);
  runHooks(Phase::Render);
  runRoutines(WaitKind::EndOfFrame);
  runHooks(Phase::EndOfFrame);
  flushDestroys();
  // After the destruction, which leaves holes of its own, and with no list being walked.
  compactLists();
  if (prefs_.dirty()) prefs_.commit();
}

// ---------------------------------------------------------------- objects

Component& SceneObject::attach(std::unique_ptr<Component> c, uint8_t updateMask) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.transform_ = transform_;
  ref.updateMask_ = updateMask;
  components_.push_back(std::move(c));
  // The component is in components_ by now, so awake() can find it there. The Transform skips the
  // wake path and counts as awake from the start.
  if (&ref != transform_) World::current().registerComponent(ref);
  else ref.awakened_ = true, ref.activeAndEnabled_ = activeInHierarchy_;
  return ref;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || isDestroying()) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  Transform* p = transform_->parent();
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  // Children depend only on this result, so an unchanged one ends the walk. Activating a child of
  // an inactive parent stops here and stores just its own flag.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Set beforehand, so that enable() and disable() return at once when onActiveChanged() reaches
  // the Transform.
  transform_->activeAndEnabled_ = now;
  World::current().onActiveChanged(*this);
  // Index loop: callbacks may change the children.
  for (size_t i = 0; i < transform_->children_.size(); ++i)
    transform_->children_[i]->gameObject().refreshActiveInHierarchy();
}

Component::~Component() = default;

const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World& w = World::current();
  if (enabled) {
    // On an inactive object only the flag changes; onActiveChanged() reads it when the object
    // comes alive.
    if (owner_->activeInHierarchy() && !isDestroying()) {
      if (!awakened_) w.wake(*this);
      else w.enable(*this);
    }
  } else {
    w.disable(*this);
  }
}

RoutineId Component::startRoutine(Routine routine) { return World::current().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { World::current().stopRoutine(id); }
void Component::stopAllRoutines() { World::current().stopRoutinesOf(*this); }
void Component::invoke(std::function<void()> fn, float delay) { World::current().invoke(*this, std::move(fn), delay); }
void Component::cancelInvokes() { World::current().cancelInvokes(*this); }

}  // namespace eng
