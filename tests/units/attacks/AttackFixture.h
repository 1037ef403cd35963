#pragma once
// Units that stand still and take no decisions of their own, so that only
// the attacks a test fires strike; attacks of a kind added to a unit.
#include <gtest/gtest.h>

#include "units/UnitFixture.h"

namespace attack_test {

class AttackWorld : public unit_test::UnitWorld {
 protected:
  BaseObject* still(eng::Vec3 p, bool enemy, float range = 1, float hp = 100) {
    unit_test::UnitSpec desc;
    desc.enemy = enemy;
    desc.hp = hp;
    desc.range = range;
    BaseObject* unit = spawn(desc, p);
    unit->InputTest = true;
    world.step(0.02);
    return unit;
  }
  // An attack of kind T on the unit, set up for it (as its set-up would).
  template <class T>
  T& give(BaseObject* unit, float damage = 10) {
    T& attack = unit->gameObject().addComponent<T>();
    attack.damage.value = -damage;
    attack.Init(*unit);
    return attack;
  }
  static float hp(const BaseObject* unit) { return unit->Heath->currentHP; }
  static int hitsOf(const BaseObject* unit, float damage = 10) {
    return static_cast<int>((100 - unit->Heath->currentHP) / damage + 0.5f);
  }
};

}  // namespace attack_test
