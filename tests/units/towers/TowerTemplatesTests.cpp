// The game's towers as the build slots make them, shooting the game's own
// projectiles: each kind kills an enemy through what it launches, and the
// branches' shots carry their effects.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "units/towers/BaseTower.h"
#include "units/towers/TowerTemplates.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/combat/BaseEffect.h"
#include "units/projectiles/ProjectileFixture.h"
#include "units/projectiles/ProjectileTemplates.h"

namespace {

using projectile_test::ProjectileWorld;
namespace names = projectile_names;

// The constructor adds the tower templates to the template registry of the inherited world, so
// tower() can look a level up by name in any test.
class TowerShotsTest : public ProjectileWorld {
 protected:
  TowerShotsTest() { RegisterTowerTemplates(world.templates()); }

  // Returns null after recording a failure when the level is unknown, so a caller must check
  // before it uses the pointer. EXPECT is used because ASSERT can only return from a void
  // function.
  BaseObject* tower(const char* level, eng::Vec3 at = {0, 0, 0}) {
    const eng::Template* t = world.templates().find(level);
    EXPECT_NE(t, nullptr) << level;
    if (!t) return nullptr;
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, at);
    world.step(kStep);  // set up on its first frame
    return o->getComponent<BaseObject>();
  }
};

TEST_F(TowerShotsTest, EachTowerKindKillsAnEnemyThroughTheProjectileItLaunches) {
  struct Case {
    const char* level;
    const char* projectile;
  };
  for (Case c : {Case{"archer1", names::kArrow}, Case{"wizard1", names::kMagicBolt},
                 Case{"turret1", names::kCannonBall}}) {
    SCOPED_TRACE(c.level);
    BaseObject* t = tower(c.level);
    ASSERT_NE(t, nullptr);
    auto* attack = dynamic_cast<ProjectileAttack*>(t->TypeAttacks.front().get());
    ASSERT_NE(attack, nullptr);
    // Pointer equality: the attack must refer to the very template registered in this world, not
    // to an equal one.
    EXPECT_EQ(attack->Projectile, world.templates().find(c.projectile));
    BaseObject* enemy = still({1.5f, 0.5f, 0}, 30);
    const eng::Template& shot = *world.templates().find(c.projectile);
    // Every hit arrives while a projectile is out or as one lands.
    int hitsWithoutShot = 0;
    // Updated only after a step and never set back, so the listener below counts the hits that
    // come before a projectile was first seen. Both locals are captured by reference and must
    // outlive the steps of this case.
    bool sawShot = false;
    enemy->Heath->OnTakeDmg.add([&](const DamageData&) {
      if (!sawShot) ++hitsWithoutShot;
    });
    // The cap of 600 steps ends the loop for a tower that never kills; the isDeath check below
    // then fails instead of the test hanging.
    for (int i = 0; i < 600 && !enemy->Heath->isDeath; ++i) {
      steps(1);
      if (inUse(shot) > 0) sawShot = true;
    }
    EXPECT_TRUE(enemy->Heath->isDeath);
    EXPECT_TRUE(sawShot);
    EXPECT_EQ(hitsWithoutShot, 0);
    // The cases share one world, so this tower has to go before the next one is built, or it could
    // shoot the next enemy.
    world.destroy(&t->gameObject());
    steps(100);  // let the last shots come down
  }
}

TEST_F(TowerShotsTest, BranchShotsCarryTheirEffects) {
  struct Case {
    const char* level;
    size_t attack;  // which of the tower's attacks
    EffectType kind;
    // Compared below with the effect's Value, DurationLife and RatioBegin.
    float value, life, chance;
  };
  const Case cases[] = {
      {"archerA1", 0, EffectType::CritNormal, 0.5f, 0, 0.2f}, {"archerB1", 1, EffectType::Stun, 0, 1, 1},
      {"wizardA1", 0, EffectType::Slow, 0.3f, 2, 1},          {"wizardB1", 0, EffectType::Freeze, 0, 1.5f, 0.25f},
      {"turretA1", 0, EffectType::Burning, -3, 3, 1},         {"turretB1", 0, EffectType::Stun, 0, 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BaseObject* t = tower(c.level, {0, 10, 0});
    ASSERT_NE(t, nullptr);
    // Guards the index below: archerB1 reads attack 1, so that tower needs at least two attacks.
    ASSERT_GT(t->TypeAttacks.size(), c.attack);
    const DamageData& hit = t->TypeAttacks[c.attack]->damage;
    ASSERT_EQ(hit.Effects.size(), 1u);
    const BaseEffect* fx = hit.Effects.front().get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->ConfigEffectName, c.kind);
    // typeid of the dereferenced pointer gives the dynamic type, so an effect built as a plain
    // BaseEffect fails here even when all its numbers match.
    EXPECT_NE(typeid(*fx), typeid(BaseEffect)) << "the kind's own class, which knows its immunities";
    EXPECT_FLOAT_EQ(fx->Value, c.value);
    EXPECT_FLOAT_EQ(fx->DurationLife, c.life);
    EXPECT_FLOAT_EQ(fx->RatioBegin, c.chance);
    // The effect must point back to the tower that made it and hang below it in the transform
    // tree.
    EXPECT_EQ(fx->Creator.get(), t);
    EXPECT_TRUE(fx->transform().isChildOf(&t->transform()));
  }
  // Normal levels carry none.
  for (const char* level : {"archer3", "wizard3", "turret3"}) {
    BaseObject* t = tower(level, {0, 10, 0});
    for (auto& a : t->TypeAttacks) EXPECT_TRUE(a->damage.Effects.empty()) << level;
  }
}

}  // namespace
