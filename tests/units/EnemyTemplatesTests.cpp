/*
 * Builds enemies from the registered templates and checks what they carry: attacks, abilities,
 * effects and the kinds they split into. The fixture registers the templates for each test, and
 * its helper spawns one by name and runs a frame, so the tests see units already set up. Two tests
 * walk a table of names and kinds, checking both the parts a kind must have and those it must
 * lack, and clear each unit away before the next row.
 */
#include "units/EnemyTemplates.h"

#include <string>
#include <vector>

#include "battle/CollectionManager.h"
#include "data/VardelCloudSetting.h"

#include "units/UnitFixture.h"
#include "units/attacks/AttackLoops.h"
#include "units/attacks/ConeAttack.h"
#include "units/attacks/ElectricAttack.h"
#include "units/attacks/MoveAttack.h"
#include "units/effects/ControlEffects.h"
#include "units/effects/EffectTemplates.h"
#include "units/special/BaseMiniBoss.h"
#include "units/special/EnemyAbilities.h"
#include "units/special/SplitEnemies.h"
#include "units/special/UnderGroundObject.h"
#include "units/AFS_UnderGround.h"

namespace {

class EnemyTemplatesTest : public unit_test::UnitWorld {
 protected:
  EnemyTemplatesTest() { RegisterEnemyTemplates(world.templates()); }
  // Spawns at the origin and runs one frame, which is when the parts are set up, so callers may
  // look at them straight away. Returns null if the spawn fails, and every caller asserts on that
  // first. The frame also runs for whatever else is in the world.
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
    // Damage is a signed change of health, so a working attack is below zero; zero would mean that
    // the record's figure did not arrive.
    EXPECT_LT(attack->damage.value, 0) << c.source << ": the record's damage reaches it";
    auto* cone = dynamic_cast<ConeAttack*>(attack);
    auto* chain = dynamic_cast<ElectricAttack*>(attack);
    // Presence is compared with the kind in both directions, so a Plain enemy with a cone fails
    // just as a Frost one without it does.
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
    // The Boss has both: its roar loop's action is what sets off the dash, while a Runner dashes
    // when hit.
    EXPECT_EQ(dash != nullptr, c.kind == Runner || c.kind == Boss) << c.source;
    if (c.kind == Runner) {
      unit->Heath->UpdateHp(DamageData(-1));
      EXPECT_TRUE(unit->CanHidenAttack) << c.source << ": hit, it dashes past the soldiers";
    }
    if (loop) {
      EXPECT_EQ(loop->Anim, "attack_skill");
      // Fires the action by hand instead of waiting for the roar to come round in play.
      loop->OnAction.invoke();
      EXPECT_TRUE(unit->CanHidenAttack) << c.source << ": after its roar it charges";
    }
    // Each enemy spawns at the origin, so the last one is removed and a frame run before the next
    // comes in.
    world.destroy(&unit->gameObject());
    world.step(0.02);
  }
}

TEST_F(EnemyTemplatesTest, TheFrostConeSlowsWhatItTouches) {
  BaseObject* unit = enemy("Enemy_enemy4");
  ASSERT_NE(unit, nullptr);
  auto* cone = dynamic_cast<ConeAttack*>(unit->TypeAttacks[0].get());
  ASSERT_NE(cone, nullptr);
  ASSERT_EQ(cone->damage.Effects.size(), 1u);
  auto* slow = dynamic_cast<SlowEffect*>(cone->damage.Effects[0].get());
  ASSERT_NE(slow, nullptr);
  EXPECT_FLOAT_EQ(slow->Value, 0.35f);
  EXPECT_FLOAT_EQ(slow->DurationLife, 2.5f);
  EXPECT_FLOAT_EQ(slow->RatioBegin, 1);
  EXPECT_EQ(slow->Creator.get(), unit);
  // A soldier caught in the blast walks slower for a while.
  CollectionManager::Unload();
  RegisterEffectTemplates(world.templates());
  unit_test::UnitSpec desc;
  desc.speed = 2;
  BaseObject* soldier = spawn(desc, {0.5f, 0, 0});
  unit->InputTest = soldier->InputTest = true;  // only this blast touches it
  world.step(0.02);
  DamageData hit(unit, soldier);
  hit.value = -1;
  // The cone's own effects go into a hand-made hit, so the result depends neither on the attack's
  // timing nor on its aim.
  hit.Effects = cone->damage.Effects;
  soldier->Heath->UpdateHp(hit);
  // Read before any frame has run: the slow acts as soon as the hit lands. The wait of 2.6 s then
  // just outlasts its 2.5 s, and the speed must be back at 2.
  EXPECT_LT(soldier->Movement->SpeedMoving(), 2.0f);
  run(2.6f);
  EXPECT_FLOAT_EQ(soldier->Movement->SpeedMoving(), 2.0f);
  CollectionManager::Unload();
}

// The special kinds by roster place (and the burrowers by their records):
// each carries its class and its ability, and splits into kinds that
// neither split nor get up again.
TEST_F(EnemyTemplatesTest, SpecialKindsCarryTheirClassAndAbility) {
  enum Kind { MiniBoss, Burrower, Rusher, Disabler, Splitter, PushSplitter, SingleSplitter, Reviver, Plain };
  struct Case {
    const char* source;
    Kind kind;
  };
  for (const Case& c : {Case{"Enemy_enemy18", MiniBoss}, Case{"Enemy_enemy28", MiniBoss},
                        Case{"Enemy_enemy43", Burrower}, Case{"Enemy_enemy17", Burrower},
                        Case{"Enemy_enemy11", Rusher}, Case{"Enemy_enemy31", Rusher},
                        Case{"Enemy_enemy13", Disabler}, Case{"Enemy_enemy33", Disabler},
                        Case{"Enemy_enemy20", Splitter}, Case{"Enemy_enemy40", Splitter},
                        Case{"Enemy_enemy10", PushSplitter}, Case{"Enemy_enemy50", PushSplitter},
                        Case{"Enemy_enemy30", SingleSplitter}, Case{"Enemy_enemy70", SingleSplitter},
                        Case{"Enemy_enemy25", Reviver}, Case{"Enemy_enemy45", Reviver},
                        Case{"Enemy_enemy8", Plain}, Case{"Enemy_enemy12", Plain}, Case{"Enemy_enemy15", Plain}}) {
    BaseObject* unit = enemy(c.source);
    ASSERT_NE(unit, nullptr) << c.source;
    eng::SceneObject& o = unit->gameObject();
    EXPECT_EQ(dynamic_cast<BaseMiniBoss*>(unit) != nullptr, c.kind == MiniBoss) << c.source;
    EXPECT_EQ(dynamic_cast<UnderGroundObject*>(unit) != nullptr, c.kind == Burrower) << c.source;
    // The animator is searched for among the children as well, while the abilities are looked up
    // on the unit's own object.
    EXPECT_EQ(o.getComponentInChildren<AFS_UnderGround>() != nullptr, c.kind == Burrower) << c.source;
    auto* rush = o.getComponent<AwakeAndMoving>();
    auto* forg = o.getComponent<ForgAttackLoop>();
    EXPECT_EQ(rush != nullptr && forg != nullptr, c.kind == Rusher) << c.source;
    auto* disable = o.getComponent<DisableTower>();
    auto* valac = o.getComponent<ValacAttackLoop>();
    EXPECT_EQ(disable != nullptr && valac != nullptr, c.kind == Disabler) << c.source;
    auto* scatter = o.getComponent<SpawmRandomForward>();
    auto* push = o.getComponent<SpawmPushForward>();
    auto* single = o.getComponent<SpawmEnemy>();
    EXPECT_EQ(scatter != nullptr, c.kind == Splitter) << c.source;
    // A Splitter may answer the push lookup too, so a PushSplitter is one with push and without
    // scatter; the same pair of conditions guards the uses of push further down.
    EXPECT_EQ(push != nullptr && scatter == nullptr, c.kind == PushSplitter) << c.source;
    EXPECT_EQ(single != nullptr, c.kind == SingleSplitter) << c.source;
    EXPECT_EQ(o.getComponent<ReviveUnit>() != nullptr, c.kind == Reviver) << c.source;
    EXPECT_EQ(unit->Heath->IsClone, c.kind == Splitter || c.kind == PushSplitter || c.kind == SingleSplitter ||
                                        c.kind == Reviver)
        << c.source << ": its first death is no kill";
    if (scatter) {
      EXPECT_EQ(scatter->amount, 3) << c.source;
      EXPECT_EQ(scatter->enemies.size(), 2u) << c.source;
    }
    if (push && !scatter) {
      EXPECT_NE(push->Unit, nullptr) << c.source;
    }
    if (single) {
      EXPECT_NE(single->Unit, nullptr) << c.source;
    }
    // What it splits into is an enemy that neither splits nor revives.
    std::vector<std::string> children;
    // Scatter lists enemy ids, which lead to a template name through the settings record's Source;
    // the other two hold the template itself, whose name is enough.
    if (scatter)
      for (EnemyID id : scatter->enemies) children.push_back(VardelCloudSetting::Instance().GetEnemiesData(id)->Source);
    if (push && !scatter) children.push_back(push->Unit->name);
    if (single) children.push_back(single->Unit->name);
    for (const std::string& child : children) {
      BaseObject* made = enemy(child);
      ASSERT_NE(made, nullptr) << child;
      // Splitting goes one level deep: the splitters and revivers above are the kinds marked
      // IsClone, so a child must not be.
      EXPECT_FALSE(made->Heath->IsClone) << c.source << " splits into " << child;
      EXPECT_EQ(made->gameObject().getComponent<ReviveUnit>(), nullptr) << child;
      world.destroy(&made->gameObject());
    }
    world.destroy(&o);
    world.step(0.02);
  }
}

}  // namespace
