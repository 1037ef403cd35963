#include "units/EnemyTemplates.h"

#include <string>
#include <vector>

#include "units/UnitFixture.h"
#include "units/attacks/AttackLoops.h"
#include "units/attacks/ConeAttack.h"
#include "units/attacks/ElectricAttack.h"
#include "units/attacks/MoveAttack.h"

namespace {

class EnemyTemplatesTest : public unit_test::UnitWorld {
 protected:
  EnemyTemplatesTest() { RegisterEnemyTemplates(world.templates()); }
  BaseObject* enemy(const std::string& source) {
    eng::SceneObject* o = SceneObjectExtension::Spawn(world.templates().find(source), {0, 0, 0});
    if (!o) return nullptr;
    world.step(0.02);  // its set-up
    return o->getComponent<BaseObject>();
  }
};

TEST_F(EnemyTemplatesTest, EachKindCarriesItsAttackAndAbilityWithTheirEffects) {
  enum Kind { Plain, Frost, Shaman, Runner, Boss };
  struct Case {
    const char* source;
    Kind kind;
  };
  for (const Case& c : {Case{"Enemy_enemy0", Plain}, Case{"Enemy_enemy4", Frost}, Case{"Enemy_enemy16", Shaman},
                        Case{"Enemy_enemy1", Runner}, Case{"Enemy_enemy9", Boss}}) {
    BaseObject* unit = enemy(c.source);
    ASSERT_NE(unit, nullptr) << c.source;
    ASSERT_EQ(unit->TypeAttacks.size(), 1u) << c.source;
    BaseAttack* attack = unit->TypeAttacks[0].get();
    EXPECT_LT(attack->damage.value, 0) << c.source << ": the record's damage reaches it";
    auto* cone = dynamic_cast<ConeAttack*>(attack);
    auto* chain = dynamic_cast<ElectricAttack*>(attack);
    EXPECT_EQ(cone != nullptr, c.kind == Frost) << c.source;
    EXPECT_EQ(chain != nullptr, c.kind == Shaman) << c.source;
    if (cone) {
      EXPECT_TRUE(cone->muzzlePivot) << c.source;
      ASSERT_NE(cone->muzzleVFX, nullptr);
      EXPECT_EQ(cone->muzzleVFX->name, "FrostMuzzle");
    }
    if (chain) {
      EXPECT_TRUE(chain->SpawnPos) << c.source;
      EXPECT_TRUE(chain->lineRenderer) << c.source;
      ASSERT_NE(chain->EXP_FX, nullptr);
      EXPECT_EQ(chain->EXP_FX->name, "EXP_FX");
    }
    auto* loop = unit->gameObject().getComponent<SimpleAttackLoop>();
    auto* dash = unit->gameObject().getComponent<MoveAttack>();
    EXPECT_EQ(loop != nullptr, c.kind == Boss) << c.source;
    EXPECT_EQ(dash != nullptr, c.kind == Runner || c.kind == Boss) << c.source;
    if (c.kind == Runner) {
      unit->Heath->UpdateHp(DamageData(-1));
      EXPECT_TRUE(unit->CanHidenAttack) << c.source << ": hit, it dashes past the soldiers";
    }
    if (loop) {
      EXPECT_EQ(loop->Anim, "attack_skill");
      loop->OnAction.invoke();
      EXPECT_TRUE(unit->CanHidenAttack) << c.source << ": after its roar it charges";
    }
    world.destroy(&unit->gameObject());
    world.step(0.02);
  }
}

}  // namespace
