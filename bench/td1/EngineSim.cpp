/*
 * Runs the tower-defence workload through scene objects: the constructor builds enemies, towers
 * and a projectile pool, and each step() advances the world by one frame. Components look up the
 * shared Td1Level in awake and work through it: a tower picks an enemy from the registry and
 * launches a pooled projectile, which homes in, calls hit() on the enemy and retires itself. A
 * kill or a leak does not destroy an enemy; the same object restarts its lane under a new
 * generation number, which tells a projectile that its target is gone.
 */
#include "EngineSim.h"

#include <algorithm>
#include <limits>

#include "foundation/PoolManager.h"
#include "foundation/SceneObjectExtension.h"

namespace td1 {

namespace {
constexpr int kProjectilePoolSize = 20;
Td1Level& level() { return *eng::world().findService<Td1Level>(); }
double frameDelta() { return static_cast<double>(eng::time().deltaTime); }
eng::Vec2 positionOf(const eng::Component& c) { return c.transform().position().xy(); }
}  // namespace

// ---------------------------------------------------------------- registry

void Td1EnemyRegistry::add(Td1Enemy& e) { live_.push_back(&e); }

void Td1EnemyRegistry::remove(Td1Enemy& e) {
  // The gap is filled with the last entry, so removal shifts nothing but changes the order of
  // live_. An enemy that isn't listed is ignored.
  auto it = std::find(live_.begin(), live_.end(), &e);
  if (it == live_.end()) return;
  *it = live_.back();
  live_.pop_back();
}

// ---------------------------------------------------------------- level

void Td1Level::launchProjectile(eng::Vec2 from, Td1Enemy& target) {
  eng::SceneObject* o = SceneObjectExtension::Spawn(projectile, from);
  if (Td1Projectile* p = o ? o->getComponent<Td1Projectile>() : nullptr) p->launch(target);
}

void Td1Level::retire(Td1Projectile& p) { SceneObjectExtension::Despawn(&p.gameObject()); }

// ---------------------------------------------------------------- enemy

void Td1Enemy::awake() {
  level_ = &level();
  lane_ = &map().lanes[laneIndex_];
  // The starting arc may lie well along the lane, so the segment is searched from 0 once; update()
  // then only has to move it forward.
  seg_ = advanceSegment(*lane_, s_, 0);
  place();
}

void Td1Enemy::onEnable() { level_->enemies.add(*this); }
void Td1Enemy::onDisable() { level_->enemies.remove(*this); }

void Td1Enemy::place() {
  const Vec p = lanePoint(*lane_, s_, seg_);
  transform().setLocalPosition({p.x, p.y, 0});
}

void Td1Enemy::respawn() {
  s_ = 0;
  seg_ = 0;
  hp_ = kEnemyHp;
  // Projectiles still in flight hold the old number and drop this enemy in their next update.
  ++gen_;
  place();
}

void Td1Enemy::update() {
  s_ += kEnemySpeed * frameDelta();
  if (s_ >= lane_->length) {
    ++level_->counts.leaks;
    respawn();
  }
  seg_ = advanceSegment(*lane_, s_, seg_);
  place();
}

void Td1Enemy::hit(int damage) {
  hp_ -= damage;
  if (hp_ <= 0) {
    ++level_->counts.kills;
    respawn();
  }
}

// ---------------------------------------------------------------- projectile

void Td1Projectile::awake() { level_ = &level(); }

void Td1Projectile::launch(Td1Enemy& target) {
  target_ = target;
  targetGen_ = target.generation();
}

void Td1Projectile::update() {
  Td1Enemy* target = target_.get();
  if (!target || target->generation() != targetGen_) {
    level_->retire(*this);  // its enemy respawned: a new identity
    return;
  }
  const eng::Vec2 to = positionOf(*target);
  const float stepLen = static_cast<float>(kProjectileSpeed * frameDelta());
  const eng::Vec2 p = eng::Vec2::moveTowards(positionOf(*this), to, stepLen);
  transform().setPosition(p);
  if (eng::Vec2::distance(to, p) < kHitDistance) {
    ++level_->counts.hits;
    // This can respawn the enemy and move it to the lane start, so the distance test has to come
    // first.
    target->hit(kDamage);
    level_->retire(*this);
  }
}

// ---------------------------------------------------------------- tower

void Td1Tower::awake() { level_ = &level(); }

Td1Enemy* Td1Tower::findTarget(eng::Vec2 at) const {
  Td1Enemy* best = nullptr;
  float bestD2 = std::numeric_limits<float>::infinity();
  for (Td1Enemy* e : level_->enemies.live()) {
    const eng::Vec2 d = positionOf(*e) - at;
    // A cheap box test, 3.0 by 2.55 each way, skips far enemies before the exact ellipse test.
    if (std::abs(d.x) > kRangeX || std::abs(d.y) > kRangeY) continue;
    const float d2 = d.sqrMagnitude();
    // Ties go to the lowest slot, whatever order the registry holds.
    if ((d2 < bestD2 || (d2 == bestD2 && best && e->slot() < best->slot())) && inRange(d.x, d.y)) {
      bestD2 = d2;
      best = e;
    }
  }
  return best;
}

void Td1Tower::lateUpdate() {
  cooldown_ -= frameDelta();
  // 100 frames of 0.01f add up to slightly less than 1.0, leaving about 2e-8 on the cooldown. The
  // tolerance lets the tower fire on that 100th frame instead of the 101st.
  if (cooldown_ > kReadyTolerance) return;
  const eng::Vec2 at = positionOf(*this);
  Td1Enemy* target = findTarget(at);
  if (!target) return;
  ++level_->counts.shots;
  level_->launchProjectile(at, *target);
  // Set, not added: waiting without a target drives cooldown_ below zero but earns no extra shots.
  cooldown_ = kCooldown;
}

// ---------------------------------------------------------------- simulation

EngineSim::EngineSim(int n) {
  world_.time().targetFrameRate = 100;  // step() is one 0.01 s frame
  // Must exist before any component wakes, because level() dereferences the service it looks up.
  level_ = &world_.setService(std::make_shared<Td1Level>());
  enemies_.reserve(static_cast<size_t>(n));
  // Enemies first: the update list runs in start order, and enemies move
  // before any projectile.
  for (int e = 0; e < n; ++e) {
    eng::SceneObject& o = world_.createObject("enemy");
    enemies_.emplace_back(o.addComponent<Td1Enemy>(e, initialLane(e), initialArc(e, n)));
  }
  const Map& m = map();
  for (int j = 0; j < kTowers; ++j) {
    eng::SceneObject& o = world_.createObject("tower");
    o.transform().setPosition({m.towerX[j], m.towerY[j], 0});
    o.addComponent<Td1Tower>();
  }
  // The pool, warmed up with more projectiles than are ever in flight at once.
  level_->projectile = world_.templates().add(
      eng::Template("projectile", [](eng::SceneObject& o) { o.addComponent<Td1Projectile>(); }));
  PoolManager::CreateInstance();
  PoolManager::Instance()->AddNewPool(std::make_unique<Pool>(level_->projectile, kProjectilePoolSize));
}

EngineSim::~EngineSim() = default;

void EngineSim::step() { world_.step(); }

Checks EngineSim::checks() const {
  // A copy, so the sums added below don't pile up in the level's counters when this is called
  // again.
  Checks c = level_->counts;
  for (const auto& h : enemies_) {
    const Td1Enemy* e = h.get();
    c.hpSum += e->hp();
    c.sSum += e->arc();
  }
  return c;
}

int EngineSim::projectileObjects() const {
  const PoolManager* pools = PoolManager::Instance();
  const Pool* pool = pools ? pools->FindPool(level_->projectile) : nullptr;
  return pool ? pool->Count() : 0;
}

}  // namespace td1
