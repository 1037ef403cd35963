/*
 * Fires projectile attacks from a test shooter and follows each shot from launch through flight to
 * the hit and its return to the pool. The fixture registers the projectile templates and creates
 * the map and the audio manager before a shooter is built. A shooter is spawned from a template
 * made on the spot, and its projectile is looked up by name. Tests find a flying shot among the
 * map's children, count pooled objects in use per template, and read hit points after a number of
 * steps.
 */
#include <gtest/gtest.h>

#include "battle/Map.h"
#include "foundation/AudioManager.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/projectiles/ProjectileFixture.h"
#include "units/projectiles/ProjectileTemplates.h"

namespace {

using projectile_test::ProjectileWorld;
namespace names = projectile_names;

// The game's own projectiles and hit bursts, fired by an attack on a still
// shooter of the player's side, on a map.
class ProjectileAttackTest : public ProjectileWorld {
 protected:
  ProjectileAttackTest() {
    RegisterProjectileTemplates(world.templates());
    map = &world.createObject("Map").addComponent<Map>();
    AudioManager::CreateInstance();
  }

  ProjectileAttack& shooter(const char* projectile, eng::Vec3 at = {0, 0, 0}) {
    // The counter gives each shooter's template a name of its own, "shooter1", "shooter2" and so
    // on, so one test can register several.
    const std::string name = "shooter" + std::to_string(++shooters_);
    const eng::Template* t = world.templates().add(eng::Template(name, [](eng::SceneObject& o) {
      auto& unit = o.addComponent<BaseObject>();
      unit.TeamID = 0;
      // The unit takes no decisions of its own, so each shot comes from an OnAttack call in the
      // test and the pool counts stay exact.
      unit.InputTest = true;
      unit.TargetAtkMoving = {MovingType::Walk};
      auto& attack = o.addComponent<ProjectileAttack>();
      attack.isRandomStart = false;
      attack.angle = 30;
      attack.damage.value = -10;
      unit.TypeAttacks.emplace_back(&attack);
    }));
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    auto& attack = *o->getComponent<ProjectileAttack>();
    attack.Init(*o->getComponent<BaseObject>());
    attack.Projectile = world.templates().find(projectile);
    world.step(kStep);
    return attack;
  }

  const eng::Template& tpl(const char* name) { return *world.templates().find(name); }
  static float hp(BaseObject* u) { return u->Heath->currentHP; }

  Map* map = nullptr;

 private:
  int shooters_ = 0;
};

TEST_F(ProjectileAttackTest, ASingleShotHitsOnArrivalWithItsBurstAndGoesBackToThePoolOnce) {
  BaseObject* enemy = still({3, 1, 0});
  ProjectileAttack& attack = shooter(names::kArrow);
  attack.ScaleProjectile = 0.5f;
  attack.soundFireName = "shoot";
  int landed = 0;
  attack.OnDealDmg.add([&](eng::Vec2) { ++landed; });

  attack.OnAttack();
  ASSERT_EQ(inUse(tpl(names::kArrow)), 1);
  // The child count is checked first so that a missing shot fails the assertion below instead of
  // reading a child that is not there.
  eng::SceneObject* shot = map->transform().childCount() > 0 ? &map->transform().child(0)->gameObject() : nullptr;
  ASSERT_NE(shot, nullptr) << "projectiles fly under the map";
  // ScaleProjectile is added to a scale of 1 in x and y, 1 + 0.5 = 1.5, and leaves z alone.
  EXPECT_EQ(shot->transform().localScale(), (eng::Vec3{1.5f, 1.5f, 1}));
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("shoot")) << "the firing sound played";
  steps(3);
  EXPECT_FLOAT_EQ(hp(enemy), 100) << "nothing is dealt while it flies";
  steps(40);
  EXPECT_FLOAT_EQ(hp(enemy), 90);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(inUse(tpl(names::kArrow)), 0);
  EXPECT_EQ(inUse(tpl(names::kHitArrow)), 1) << "the hit burst shows";
  steps(60);
  EXPECT_EQ(inUse(tpl(names::kHitArrow)), 0) << "... for a second";
  Pool* pool = PoolManager::Instance()->FindPool(&tpl(names::kArrow));
  EXPECT_EQ(pool->IdleCount(), 1) << "returned once, not twice";

  // The same arrow again: a fresh launch at scale 1 without the bonus scale.
  attack.ScaleProjectile = 0;
  // The one idle arrow is taken from the pool, so shot, which still points at that object, shows
  // the scale of the new launch.
  attack.OnAttack();
  EXPECT_EQ(pool->IdleCount(), 0);
  EXPECT_EQ(shot->transform().localScale(), (eng::Vec3{1, 1, 1}));
}

TEST_F(ProjectileAttackTest, AnAreaShotBurstsWhereItLandsWithItsSound) {
  BaseObject* target = still({3, 0, 0});
  // With the burst at x 3 and a radius of 1, this unit is 0.6 away and is hit, while the next one
  // is 1.5 away and is spared.
  BaseObject* near = still({3.6f, 0, 0});
  BaseObject* far = still({4.5f, 0, 0});
  ProjectileAttack& attack = shooter(names::kCannonBall);
  attack.IsAoe = true;
  attack.RangeAoe = 1;
  // A negative x means "not landed yet". The loop below stops once the event writes the real
  // centre, or after 80 steps, so the test does not depend on the exact flight time.
  eng::Vec2 burst{-1, -1};
  attack.OnDealDmgAoe.add([&](eng::Vec2 c) { burst = c; });
  attack.OnAttack();
  steps(2);
  EXPECT_FALSE(AudioManager::Instance()->IsSoundBlocked("explosion"));
  for (int i = 0; i < 80 && burst.x < 0; ++i) steps(1);
  EXPECT_NEAR(burst.x, 3, 1e-3f);
  EXPECT_TRUE(AudioManager::Instance()->IsSoundBlocked("explosion")) << "the hit sound played";
  EXPECT_FLOAT_EQ(hp(target), 90);
  EXPECT_FLOAT_EQ(hp(near), 90);
  EXPECT_FLOAT_EQ(hp(far), 100);
  EXPECT_EQ(inUse(tpl(names::kHitBomb)), 1);
}

TEST_F(ProjectileAttackTest, TheSpeedBonusReachesArcsOnlyAndAShotWithoutItHasNone) {
  still({3, 0, 0});
  ProjectileAttack& attack = shooter(names::kArrow);
  attack.IsFollowEnemy = true;
  attack.BonusRatioSpeedMoveProjectile = 0.5f;
  attack.OnAttack();
  auto* mover = map->transform().child(0)->gameObject().getComponent<ArrowMovement>();
  ASSERT_NE(mover, nullptr);
  // The bonus is a share of the mover's own timeScale, not an absolute rate: 0.5 adds half of it.
  EXPECT_FLOAT_EQ(mover->timeScaleBonus, 0.5f * mover->timeScale);
  EXPECT_FLOAT_EQ(mover->currentTimeScale, 0);
  // Enough steps for the arrow to land and go back, so the next shot reuses the object that mover
  // points to. Its old bonus must then be cleared by the launch itself.
  steps(60);
  attack.BonusRatioSpeedMoveProjectile = 0;
  attack.IsFollowEnemy = false;
  attack.OnAttack();
  ASSERT_TRUE(mover->isMoving) << "the same arrow again";
  EXPECT_FLOAT_EQ(mover->timeScaleBonus, 0);
  EXPECT_FLOAT_EQ(mover->currentTimeScale, 1);

  // A bolt has no arcs' rates; it flies all the same.
  ProjectileAttack& wizard = shooter(names::kMagicBolt);
  wizard.BonusRatioSpeedMoveProjectile = 0.5f;
  wizard.OnAttack();
  EXPECT_EQ(inUse(tpl(names::kMagicBolt)), 1);
}

TEST_F(ProjectileAttackTest, NoTargetOrNoProjectileFiresNothing) {
  ProjectileAttack& attack = shooter(names::kArrow);
  attack.OnAttack();
  EXPECT_EQ(inUse(tpl(names::kArrow)), 0) << "no target";
  still({2, 0, 0});
  // An enemy exists now, so only the missing template can hold the shot back. The map's children
  // are counted because there is no template to count by.
  attack.Projectile = nullptr;
  attack.OnAttack();
  EXPECT_EQ(map->transform().childCount(), 0) << "no template";
}

TEST_F(ProjectileAttackTest, AShotOutlivingItsAttackerOrItsTargetTouchesNeitherAndStillGoesBack) {
  BaseObject* enemy = still({3, 0, 0});
  ProjectileAttack& gone = shooter(names::kArrow);
  gone.OnAttack();
  world.destroy(&gone.gameObject());  // the tower is sold while its arrow flies
  steps(40);
  EXPECT_FLOAT_EQ(hp(enemy), 100);
  EXPECT_EQ(inUse(tpl(names::kArrow)), 0);

  // A bolt and a following arrow are both in the air when their target goes. From then on enemy
  // points at a destroyed object, so only the pool counts are read.
  ProjectileAttack& wizard = shooter(names::kMagicBolt);
  ProjectileAttack& archer = shooter(names::kArrow);
  archer.IsFollowEnemy = true;
  wizard.OnAttack();
  archer.OnAttack();
  steps(2);
  world.destroy(&enemy->gameObject());  // the target leaves the battle mid-flight
  steps(80);
  EXPECT_EQ(inUse(tpl(names::kMagicBolt)), 0);
  EXPECT_EQ(inUse(tpl(names::kArrow)), 0);
}

}  // namespace
