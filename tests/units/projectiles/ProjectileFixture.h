#pragma once
// Projectiles as the battle fires them: made from a template with a flying
// look and a missed look, handed out by the pool, flown on the fixed step of
// 0.02 s (one step a frame here); units to aim at that take no decisions.
#include <gtest/gtest.h>

#include <string>

#include "foundation/Pool.h"
#include "foundation/PoolManager.h"
#include "foundation/SceneObjectExtension.h"
#include "units/UnitFixture.h"
#include "units/projectiles/ArrowMovement.h"
#include "units/projectiles/LineProjectileMovement.h"

namespace projectile_test {

template <class Mover>
eng::Template moverTemplate(const char* name) {
  return eng::Template(name, [](eng::SceneObject& o) {
    auto& mover = o.addComponent<Mover>();
    mover.visual = &eng::world().createObject("Visual", &o.transform());
    auto& broken = eng::world().createObject("Broken", &o.transform());
    broken.setActive(false);
    mover.broken = &broken;
  });
}

class ProjectileWorld : public unit_test::UnitWorld {
 protected:
  ProjectileWorld() { world.time().fixedDeltaTime = kStep; }

  static constexpr float kStep = 0.02f;

  // A unit standing still at `p` (an enemy unless `ally`).
  BaseObject* still(eng::Vec3 p, float hp = 100, bool ally = false) {
    unit_test::UnitSpec desc;
    desc.enemy = !ally;
    desc.hp = hp;
    desc.moves = false;
    BaseObject* unit = spawn(desc, p);
    unit->InputTest = true;
    world.step(kStep);
    return unit;
  }

  template <class Mover>
  Mover& launcher(const eng::Template& t, eng::Vec3 at) {
    eng::SceneObject* o = SceneObjectExtension::Spawn(&t, at);
    EXPECT_NE(o, nullptr);
    return *o->getComponent<Mover>();
  }

  // Counts single deliveries and the landing points of area ones.
  void countDeliveries(BaseProjectileMovement& m) {
    m.OnSingleMoveDone = [this](HeathObject&) { ++singles; };
    m.OnAoeMoveDone = [this](eng::Vec3 at) {
      ++areas;
      areaAt = at;
    };
  }

  static int inUse(const eng::Template& t) {
    Pool* pool = PoolManager::Instance() ? PoolManager::Instance()->FindPool(&t) : nullptr;
    return pool ? pool->ActiveCount() : 0;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }

  int singles = 0;
  int areas = 0;
  eng::Vec3 areaAt;
  // Kept by the world, which outlives its pools.
  const eng::Template& arrow = *world.templates().add(moverTemplate<ArrowMovement>("TestArrow"));
  const eng::Template& bomb = *world.templates().add(moverTemplate<BombMove>("TestBomb"));
  const eng::Template& bolt = *world.templates().add(moverTemplate<LineProjectileMovement>("TestBolt"));
};

}  // namespace projectile_test
