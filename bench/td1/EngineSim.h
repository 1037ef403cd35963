#pragma once
// TD-1 written the way the game is written: every enemy, tower and projectile
// is a scene object with a component, driven by the engine's frame loop.
#include <memory>
#include <vector>

#include "Td1.h"
#include "engine/core/World.h"

namespace td1 {

class Td1Enemy;
class Td1Projectile;

// The live enemies, like the game's unit registry: an enemy is in it while it
// is enabled. Towers query it; nothing changes it while a query walks it.
class Td1EnemyRegistry {
 public:
  void add(Td1Enemy& e);
  void remove(Td1Enemy& e);
  const std::vector<Td1Enemy*>& live() const { return live_; }

 private:
  std::vector<Td1Enemy*> live_;
};

// Per-level state the components share: the registry, the counters and the
// projectile template. A world service, so it outlives every object.
struct Td1Level {
  Td1EnemyRegistry enemies;
  Checks counts;  // kills, leaks, shots, hits
  const eng::Template* projectile = nullptr;  // spawned through the object pool

  void launchProjectile(eng::Vec2 from, Td1Enemy& target);
  void retire(Td1Projectile& p);
};

class Td1Enemy final : public eng::Component {
 public:
  Td1Enemy(int slot, int lane, double s) : slot_(slot), laneIndex_(lane), s_(s) {}

  int slot() const { return slot_; }
  int generation() const { return gen_; }
  int hp() const { return hp_; }
  double arc() const { return s_; }
  // Takes a projectile's damage; respawns when it is killed.
  void hit(int damage);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void respawn();
  void place();

  Td1Level* level_ = nullptr;
  const Lane* lane_ = nullptr;
  int slot_;
  int laneIndex_;
  double s_;
  int seg_ = 0;
  int hp_ = kEnemyHp;
  int gen_ = 0;
};

class Td1Projectile final : public eng::Component {
 public:
  void launch(Td1Enemy& target);
  void awake() override;
  void update() override;

 private:
  Td1Level* level_ = nullptr;
  eng::Handle<Td1Enemy> target_;
  int targetGen_ = 0;
};

// Towers aim in lateUpdate. The frame order is enemies, then projectiles, then
// towers, but projectiles are made long after the towers, so in one update
// list they would run after them. Aiming after everything has moved is what a
// game does anyway (the target picked is where the enemy is this frame), and
// lateUpdate gives that order with no ordering machinery of our own. A
// projectile launched in lateUpdate joins the update list for the next frame.
class Td1Tower final : public eng::Component {
 public:
  void awake() override;
  void lateUpdate() override;

 private:
  Td1Enemy* findTarget(eng::Vec2 at) const;

  Td1Level* level_ = nullptr;
  double cooldown_ = 0;
};

class EngineSim {
 public:
  explicit EngineSim(int n);
  ~EngineSim();
  EngineSim(const EngineSim&) = delete;
  EngineSim& operator=(const EngineSim&) = delete;

  void step();  // one frame
  Checks checks() const;
  // Projectile scene objects the pool ever made (they are reused).
  int projectileObjects() const;
  Td1Level& level() { return *level_; }
  Td1Enemy& enemy(int slot) { return *enemies_[static_cast<size_t>(slot)]; }

 private:
  eng::World world_;
  Td1Level* level_ = nullptr;
  std::vector<eng::Handle<Td1Enemy>> enemies_;  // by slot
};

}  // namespace td1
