/*
 * Exercises the basic attack on spawned units: single hits with travel time, area hits, healing,
 * the limit on units hit, camera shake, and an attacker that fires by itself. still() makes a unit
 * that takes no decisions, and attackOf() returns the first attack in its list, so a test sets
 * fields on that attack and triggers it directly. A hit from OnAttack lands later, so the world is
 * stepped before hit points are read, whereas dealDmgAoe deals its damage at once.
 */
#include <gtest/gtest.h>

#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class BaseAttackTest : public unit_test::UnitWorld {
 protected:
  BaseObject* still(eng::Vec3 p, bool enemy, float hp = 100) {
    UnitSpec desc;
    desc.enemy = enemy;
    desc.hp = hp;
    BaseObject* unit = spawn(desc, p);
    unit->InputTest = true;  // takes no decisions: only the test's attacks strike
    world.step(0.02);
    return unit;
  }
  static BaseAttack& attackOf(BaseObject* unit) { return *unit->TypeAttacks.front(); }
  static float hp(BaseObject* unit) { return unit->Heath->currentHP; }
};

TEST_F(BaseAttackTest, ASingleHitWaitsItsTravelTimeAndALostTargetGetsNothing) {
  BaseObject* tower = still({0, 0, 0}, false);
  BaseObject* enemy = still({2, 0, 0}, true);
  BaseAttack& attack = attackOf(tower);
  int landed = 0;
  attack.OnDealDmg.add([&](eng::Vec2) { ++landed; });

  attack.OnAttack();  // at once: no target yet is the owner's, so the nearest
  EXPECT_FLOAT_EQ(hp(enemy), 100) << "a hit of speed 0 still lands a frame later";
  world.step(0.02);
  EXPECT_FLOAT_EQ(hp(enemy), 90);
  EXPECT_EQ(landed, 1);

  attack.AttackSpeed = 4;  // 2 units away: half a second
  // Travel time is distance over speed, 2 / 4 = 0.5 s, so the hit is still on its way after 0.4 s
  // and has landed after 0.6 s.
  EXPECT_FLOAT_EQ(attack.GetAttackIntervalToTarget({2, 0}), 0.5f);
  attack.OnAttack();
  run(0.4f);
  EXPECT_FLOAT_EQ(hp(enemy), 90);
  run(0.2f);
  EXPECT_FLOAT_EQ(hp(enemy), 80);

  attack.OnAttack();
  // The target dies while the 0.5 s hit is under way, so landed stays at the 2 of the earlier
  // hits.
  enemy->Heath->KillUnit();
  run(1);
  EXPECT_EQ(landed, 2) << "a dead target is not hit and raises nothing";
}

TEST_F(BaseAttackTest, AnAreaHitCentresOnTheTargetOrOnTheAttackerWhenThereIsNone) {
  BaseObject* tower = still({0, 0, 0}, false);
  BaseAttack& attack = attackOf(tower);
  attack.IsAoe = true;
  attack.RangeAoe = 1;
  attack.BonusRangeAoe = 0.5f;
  BaseObject* target = still({4, 0, 0}, true);
  BaseObject* beside = still({5.5f, 0, 0}, true);  // on the edge of 1 + 0.5
  BaseObject* outside = still({5.6f, 0, 0}, true);
  eng::Vec2 centre{-1, -1};
  attack.OnDealDmgAoe.add([&](eng::Vec2 c) { centre = c; });
  tower->EnemyTarget = target->Heath;
  attack.OnAttack();
  world.step(0.02);
  EXPECT_EQ(centre.x, 4);
  EXPECT_FLOAT_EQ(hp(target), 90);
  EXPECT_FLOAT_EQ(hp(beside), 90);
  EXPECT_FLOAT_EQ(hp(outside), 100);

  // Nothing to aim at: the area lies around the attacker's own pivot.
  for (BaseObject* u : {target, beside, outside}) u->Heath->KillUnit();
  // This unit is 1 from the tower but 3 from the old centre at x 4, so the reach of 1.5 would miss
  // it if the area still lay there.
  BaseObject* close = still({1, 0, 0}, true);
  tower->EnemyTarget.reset();
  attack.ForceTarget.reset();
  attack.OnAttack();
  world.step(0.02);
  EXPECT_FLOAT_EQ(hp(close), 90);
}

TEST_F(BaseAttackTest, AHealingAreaOnTheOwnSideTakesInTheCasterOnlyWithGetAllObject) {
  BaseObject* healer = still({0, 0, 0}, false, 100);
  BaseObject* friendUnit = still({0.5f, 0, 0}, false, 100);
  // Both start below full hit points so that there is room for the healing to show.
  for (BaseObject* u : {healer, friendUnit}) u->Heath->currentHP = 50;
  BaseAttack& heal = attackOf(healer);
  // The sign decides the effect: a positive value heals, a negative one takes hit points.
  heal.damage.value = 10;
  heal.IsAoe = true;
  heal.IsSelfPivot = true;
  heal.RangeAoe = 1;
  heal.OverrideIDTarget(0);
  heal.OverrideIDTarget(1);
  EXPECT_EQ(heal.TeamIDTarget(), 0) << "an explicit team is kept";
  heal.OnAttack();
  world.step(0.02);
  EXPECT_FLOAT_EQ(hp(healer), 50);
  EXPECT_FLOAT_EQ(hp(friendUnit), 60);
  heal.GetAllObject = true;
  heal.OnAttack();
  world.step(0.02);
  EXPECT_FLOAT_EQ(hp(healer), 60);
  EXPECT_FLOAT_EQ(hp(friendUnit), 70);
}

TEST_F(BaseAttackTest, AnAreaLandingHitsAtOnceUpToItsSpreadInRegistryOrder) {
  BaseObject* tower = still({0, 0, 0}, false);
  std::vector<BaseObject*> enemies;
  for (int i = 0; i < 5; ++i) enemies.push_back(still({10 + 0.1f * i, 0, 0}, true));
  BaseAttack& attack = attackOf(tower);
  attack.RangeAoe = 1;
  struct Case {
    int spread;
    int hit;
  };
  // A positive spread caps the number of units hit, -1 means no cap, and 0 or another negative
  // value hits nothing. All five enemies, at x 10 to 10.4, lie within the radius of 1, so only the
  // spread decides.
  for (Case c : {Case{2, 2}, Case{-1, 5}, Case{0, 0}, Case{-3, 0}}) {
    for (BaseObject* e : enemies) e->Heath->currentHP = 100;
    attack.spread = c.spread;
    attack.dealDmgAoe({10, 0});
    int hit = 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
      const bool wasHit = hp(enemies[i]) < 100;
      hit += wasHit;
      if (wasHit) {
        // The count alone is not enough: with spread 2, hitting the first and the last enemy would
        // give the right number but break the registry order.
        EXPECT_LT(static_cast<int>(i), c.hit) << "spread " << c.spread << ": the first in order";
      }
    }
    EXPECT_EQ(hit, c.hit) << "spread " << c.spread;
  }
}

TEST_F(BaseAttackTest, AHapticAttackShakesOncePerAttackEvenWhenItHitsNothing) {
  BaseObject* tower = still({0, 0, 0}, false);
  BaseAttack& attack = attackOf(tower);
  std::vector<float> shakes;
  UnitHooks::cameraVibrate = [&](float s) { shakes.push_back(s); };
  attack.OnAttack();
  EXPECT_TRUE(shakes.empty());
  attack.isHaptic = true;
  attack.Time_Vibrate = 0.25f;
  // There is no enemy in the world, so these two calls, one aimed by the attack and one at a given
  // point, each add one shake without a hit.
  attack.OnAttack();
  attack.OnAttackTarget({3, 3});
  EXPECT_EQ(shakes, (std::vector<float>{0.25f, 0.25f}));
}

TEST_F(BaseAttackTest, ASelfDrivenAttackerFiresOnItsOwnCadenceAtWhatIsInItsRange) {
  BaseObject* tower = still({0, 0, 0}, false);
  BaseAttack& zero = attackOf(tower);
  zero.RatioAttack = 0;  // never picked
  auto& second = tower->gameObject().addComponent<BaseAttack>();
  second.damage.value = -7;
  second.IDTeamTargetOverride = 1;
  auto& automatic = tower->gameObject().addComponent<AutoAttack>();
  automatic.TypeAttacks = {&zero, &second};
  automatic.configRange = 2;
  automatic.configTimeAtk = 1;
  automatic.NoAnimAttack = true;
  automatic.IDTeamTargetOverride = 1;
  world.step(0.02);
  // The weights follow each attack's RatioAttack and are filled in by the first step. With 0
  // against 1 the pick always falls on second, which is why the damage below comes in sevens.
  EXPECT_EQ(automatic.weights, (std::vector<int>{0, 1}));
  EXPECT_EQ(zero.IDTeamTargetOverride, 1) << "an attack still aimed by its owner takes the attacker's team";

  BaseObject* far = still({3, 0, 0}, true);  // outside 2 x 1.7
  run(1);
  EXPECT_FLOAT_EQ(hp(far), 100);
  far->transform().setPosition({1.5f, 0, 0});
  // Shots fall at about 0, 1 and 2 s, three in 2.5 s. The second spent without a target earns no
  // extra shot.
  run(2.5f);
  EXPECT_FLOAT_EQ(hp(far), 100 - 7 * 3) << "one shot at once, then one a second";
  tower->AddEffect(EffectType::Stun);
  // Two full intervals pass here, so an attacker that ignored the stun would have fired again.
  run(2);
  EXPECT_FLOAT_EQ(hp(far), 100 - 7 * 3) << "a stunned attacker holds fire";
}

}  // namespace
