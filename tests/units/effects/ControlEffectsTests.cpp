/*
 * Applies stun, slow, freeze and chaos to live units and follows them to their end. An effect
 * arrives with a hit of 0, is refused if the unit's enemy record is immune, and otherwise changes
 * movement, side or bonuses along with the renderer's properties. Several effects can share one
 * number or one look, so the tests overlap them in both orders and check what is left when one
 * ends first. Lives are run a little past their end, since the world advances in steps.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "units/effects/EffectFixture.h"

namespace {

using effect_test::Def;
namespace mat = eng::material;

class ControlEffectsTest : public effect_test::EffectWorld {
 protected:
  // A unit whose body renderer the registry keeps for its tints.
  BaseObject* tinted(const char* skeleton = nullptr) {
    BaseObject* u = unit(100, true, "", skeleton);
    // The registry finds renderers by this id, so a fresh one for each unit keeps two units from
    // sharing a skin.
    u->IDObject = "body" + std::to_string(++bodies_);
    auto& skin = world.createObject("Skin", &u->transform()).addComponent<eng::SpriteRenderer>();
    BattleManager::Instance()->AddRenderEnemy(u->IDObject, &skin);
    return u;
  }
  static eng::RendererComponent* skinOf(BaseObject* u) {
    return BattleManager::Instance()->GetRenderEnemy(u->IDObject);
  }
  static float prop(eng::RendererComponent* r, std::string_view name) {
    // The fallback of -1 sets a property that was not written apart from one written back to 0.
    return r->propertyBlock().getFloat(name, -1);
  }
  int bodies_ = 0;
};

// Immunities come from the unit's enemy record; a unit without one takes
// every kind.
TEST_F(ControlEffectsTest, ImmunitiesComeFromTheEnemyRecord) {
  // The flags stand for chaos, stun, slow and freeze in that order, so enemy4 resists both slow
  // and freeze.
  enemyRecord(EnemyID::enemy1, true, false, false, false);
  enemyRecord(EnemyID::enemy2, false, true, false, false);
  enemyRecord(EnemyID::enemy3, false, false, true, false);
  enemyRecord(EnemyID::enemy4, false, false, true, true);
  struct Case {
    const char* name;
    EffectType kind;
    bool applied;
  } cases[] = {
      {"enemy1", EffectType::Chaos, false},  {"enemy1", EffectType::Stun, true},
      {"enemy2", EffectType::Stun, false},   {"enemy2", EffectType::Chaos, true},
      {"enemy3", EffectType::Slow, false},   {"enemy3", EffectType::Freeze, true},
      {"enemy4", EffectType::Freeze, false}, {"enemy4", EffectType::Slow, false},
      {"enemy4", EffectType::Stun, true},    {"enemy9", EffectType::Freeze, true},
      {"enemy9", EffectType::Chaos, true},   {"", EffectType::Stun, true},
      {"enemy1", EffectType::BuffArmor, true},
  };
  for (const Case& c : cases) {
    BaseObject* u = unit(100, true, c.name);
    apply(u, def({c.kind, 0.3f, 2}));
    EXPECT_EQ(u->Heath->CheckEffect(c.kind), c.applied) << c.name << " " << ExtensionMethods::ToStringCached(c.kind);
    // The unit's own check has to agree with what the hit did, also while the effect is running.
    EXPECT_EQ(u->IsEffectVallid(c.kind), c.applied) << c.name;
  }
}

// A definition that only names its kind is judged by the kind's own class.
TEST_F(ControlEffectsTest, APlainDefinitionCannotSlipPastAnImmunity) {
  enemyRecord(EnemyID::enemy4, false, false, true, true);
  BaseObject* u = unit(100, true, "enemy4");
  // A plain base effect that holds just the kind's name, so the immunity cannot come from an
  // override in this object.
  auto& plain = carrier->addComponent<BaseEffect>();
  plain.ConfigEffectName = EffectType::Freeze;
  plain.DurationLife = 2;
  apply(u, &plain);
  EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Freeze));
  EXPECT_FALSE(u->IsHeld());
}

TEST_F(ControlEffectsTest, AStunLetsGoOfTheTargetAndHoldsTheUnitUntilItEnds) {
  BaseObject* u = unit();
  BaseObject* foe = unit(100, false);
  // A target has to be set first, or its loss under the stun would not show.
  u->EnemyTarget = foe->Heath.get();
  apply(u, def({EffectType::Stun, 0, 1}));
  EXPECT_FALSE(u->EnemyTarget);
  EXPECT_TRUE(u->IsHeld());
  EXPECT_TRUE(u->Movement->IsHeld());
  run(1.1f);
  EXPECT_FALSE(u->IsHeld());
}

TEST_F(ControlEffectsTest, ASlowTakesItsShareOfTheConfiguredSpeedUntilItsEndWhateverMergesBring) {
  BaseObject* u = tinted();
  MoveObject* move = u->Movement.get();
  // The numbers below rest on this speed: 0.3 x 2 = 0.6 off leaves 1.4.
  ASSERT_FLOAT_EQ(move->ConfigSpeedMoving, 2);
  apply(u, def({EffectType::Slow, 0.3f, 2}));
  EXPECT_FLOAT_EQ(move->BonusMoving, -0.6f);
  EXPECT_FLOAT_EQ(move->SpeedMoving(), 1.4f);
  eng::RendererComponent* skin = skinOf(u);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayGlow), 4.5f);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.275f);
  EXPECT_EQ(skin->propertyBlock().getColor(mat::kOverlayColor), running<SlowEffect>(u, EffectType::Slow)->colorMaterial);
  apply(u, def({EffectType::Slow, 0.5f, 2}));
  EXPECT_FLOAT_EQ(move->BonusMoving, -0.6f) << "a merge does not slow again";
  // The two lives of 2 s add up to 4 s: still slowed at 3.9 s, over at 4.1 s.
  run(3.9f);
  EXPECT_TRUE(u->Heath->CheckEffect(EffectType::Slow)) << "the merge stacked the time";
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.275f) << "tinted while it runs";
  run(0.2f);
  EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Slow));
  // Adding and taking back floats can leave a tiny rest, so this is not an exact comparison.
  EXPECT_NEAR(move->BonusMoving, 0, 1e-6f);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayGlow), 0);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0);
}

TEST_F(ControlEffectsTest, AFreezeStopsThePoseAndTheWalkAndThawsAtItsEnd) {
  BaseObject* u = tinted(unit_test::kBodyJson);
  auto& ice = world.createObject("FreezeFX", &u->transform());
  // Starts hidden, so that finding it active later shows the freeze turned it on.
  ice.setActive(false);
  u->Heath->FreezeFX = &ice;
  // The unit has to be walking before the freeze, or standing still afterwards would prove
  // nothing.
  u->Movement->MoveToPosition({5, 0});
  run(0.1f);
  ASSERT_TRUE(u->Movement->isMoving);
  const eng::Vec3 at = u->transform().position();
  apply(u, def({EffectType::Freeze, 0, 1}));
  eng::RendererComponent* skin = skinOf(u);
  EXPECT_FLOAT_EQ(u->Animator->Skeleton->timeScale(), 0);
  EXPECT_FALSE(u->Movement->isMoving);
  EXPECT_TRUE(ice.activeSelf());
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayGlow), 4.5f);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.9f);
  EXPECT_EQ(skin->propertyBlock().getColor(mat::kOverlayColor),
            running<FreezeEffect>(u, EffectType::Freeze)->colorMaterial);
  run(0.5f);
  EXPECT_EQ(u->transform().position(), at) << "it does not walk while frozen";
  // 1.1 s in total, just past the freeze's life of 1 s.
  run(0.6f);
  EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Freeze));
  EXPECT_FLOAT_EQ(u->Animator->Skeleton->timeScale(), 1);
  EXPECT_FALSE(ice.activeSelf());
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0);
  EXPECT_TRUE(u->Movement->CanMove) << "ready to walk again";
}

// The freeze takes the slow's flag; the slow's speed cut stays until the slow
// ends, and its look comes back when the freeze thaws first.
TEST_F(ControlEffectsTest, FreezingASlowedUnitTakesTheSlowFlagButNotItsSpeedCut) {
  BaseObject* u = tinted();
  MoveObject* move = u->Movement.get();
  apply(u, def({EffectType::Slow, 0.3f, 3}));
  apply(u, def({EffectType::Freeze, 0, 1}));
  eng::RendererComponent* skin = skinOf(u);
  // Two different questions: the flag says whether the slow is in force on the unit, while
  // CheckEffect says whether the effect still runs. Under the freeze the answers differ.
  EXPECT_FALSE(u->IsEffectVallid(EffectType::Slow));
  EXPECT_TRUE(u->Heath->CheckEffect(EffectType::Slow));
  EXPECT_FLOAT_EQ(move->BonusMoving, -0.6f);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.9f);
  run(1.1f);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.275f) << "the slow's look is back";
  EXPECT_FLOAT_EQ(move->BonusMoving, -0.6f);
  // Now 3.1 s after the slow began, so its own life of 3 s is over and the speed cut is given
  // back.
  run(2);
  EXPECT_NEAR(move->BonusMoving, 0, 1e-6f);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0);
}

TEST_F(ControlEffectsTest, ASlowOnAFrozenUnitLeavesTheFreezesLook) {
  BaseObject* u = tinted();
  // The reverse order of the test above: the freeze comes first and outlasts the slow.
  apply(u, def({EffectType::Freeze, 0, 3}));
  apply(u, def({EffectType::Slow, 0.3f, 1}));
  eng::RendererComponent* skin = skinOf(u);
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.9f);
  run(1.1f);
  EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Slow));
  EXPECT_FLOAT_EQ(prop(skin, mat::kOverlayBlend), 0.9f) << "the slow's end keeps the freeze's look";
}

class ChaosTest : public ControlEffectsTest {
 protected:
  // Owns the perk whose numbers grow by level: at level 2 the duration is 2 + 2 x 0.5 = 3 s, the
  // damage 0.2 + 2 x 0.1 = 0.4 and the attack speed 0.2 + 2 x 0.05 = 0.3.
  void dominates(int level) {
    own(PerkID::FireDominates,
        {{ParameterPerk::DurationLife, 2}, {ParameterPerk::RatioDamge, 0.2f}, {ParameterPerk::SpeedAtk, 0.2f}},
        {{ParameterPerk::DurationLife, 0.5f}, {ParameterPerk::RatioDamge, 0.1f}, {ParameterPerk::SpeedAtk, 0.05f}},
        level);
  }
};

TEST_F(ChaosTest, ChaosTurnsTheUnitAndWithoutThePerkLeavesItsNumbers) {
  // Chaos colours the skeleton's own renderer and not the registered skin, so the unit needs a
  // body here.
  BaseObject* u = unit(100, true, "", unit_test::kBodyJson);
  BaseObject* foe = unit(100, false);
  u->EnemyTarget = foe->Heath.get();
  // A bonus from elsewhere, which chaos without the perk has to leave as it is.
  u->BonusDmg = 0.1f;
  ASSERT_EQ(u->EnemyID(), 0);
  apply(u, def({EffectType::Chaos, 0, 2, 0}));
  auto* chaos = running<ChaosEffect>(u, EffectType::Chaos);
  ASSERT_NE(chaos, nullptr);
  EXPECT_FALSE(u->EnemyTarget);
  EXPECT_EQ(u->EnemyID(), 1) << "it fights the enemies' side";
  EXPECT_FALSE(chaos->ApplyDominates);
  EXPECT_FLOAT_EQ(chaos->DurationLife, 2);
  EXPECT_FLOAT_EQ(u->BonusDmg, 0.1f);
  eng::RendererComponent* body = u->Animator->Skeleton.get();
  EXPECT_EQ(body->propertyBlock().getColor(mat::kHitEffectColor), chaos->color);
  EXPECT_FLOAT_EQ(prop(body, mat::kHitEffectBlend), chaos->effectBlend);
  run(0.1f);
  EXPECT_TRUE(u->Movement->IsStay) << "idle under chaos, it stands";
  run(2);
  EXPECT_EQ(u->EnemyID(), 0);
  EXPECT_FALSE(u->Movement->IsStay);
  EXPECT_EQ(body->propertyBlock().getColor(mat::kHitEffectColor), eng::Color::white());
  EXPECT_FLOAT_EQ(prop(body, mat::kHitEffectBlend), 0);
}

// Under FireDominates chaos sets the bonuses to the perk's numbers and lasts
// longer; its end takes back only its own change, so an attack buff running
// alongside keeps what it added, whichever ends first.
TEST_F(ChaosTest, DominatedChaosSetsTheBonusesAndTakesBackOnlyItsChange) {
  struct Case {
    int level;
    float buffLife;  // the attack buff's life against chaos's 2 s + the perk's
    float buffTime, dmg, timeAttack;
  } cases[] = {
      {0, 10, 2, 0.2f, -0.4f},    // 2 s longer; bonus damage 0.2, 0.2 x 2 s off the swing time
      {2, 10, 3, 0.4f, -0.6f},    // level 2: 3 s, 0.4, 0.3 x 2 s
      {1, 1, 2.5f, 0.3f, -0.5f},  // the buff ends during chaos
  };
  for (const Case& c : cases) {
    // The perk has to be owned afresh at this case's level, not found at the level of the case
    // before.
    perks->pool.clear();
    dominates(c.level);
    BaseObject* u = unit(100, true, "", unit_test::kBodyJson);
    u->TimeAttack = 2;
    // A bonus already in place: at level 0 the result is -0.4 and not -0.3, so chaos sets this
    // number too. The 0.1 has to come back at the end.
    u->BonusTimeAttack = 0.1f;
    // The buff goes on before chaos, so chaos finds 0.25 and has to remember the difference it
    // makes.
    apply(u, def({EffectType::Glamour, 0.25f, c.buffLife}));
    ASSERT_FLOAT_EQ(u->BonusDmg, 0.25f);
    apply(u, def({EffectType::Chaos, 0, 2, 0}));
    auto* chaos = running<ChaosEffect>(u, EffectType::Chaos);
    ASSERT_NE(chaos, nullptr);
    const std::string what = "level " + std::to_string(c.level) + " buff " + std::to_string(c.buffLife);
    EXPECT_TRUE(chaos->ApplyDominates) << what;
    EXPECT_FLOAT_EQ(chaos->BuffTime, c.buffTime) << what;
    EXPECT_FLOAT_EQ(chaos->DurationLife, 2 + c.buffTime) << what;
    // At level 0 the bonus goes from 0.25 to 0.2, a change of -0.05. Taking back that change alone
    // returns it to 0.25 while the buff still runs.
    EXPECT_FLOAT_EQ(u->BonusDmg, c.dmg) << what << ": set, not added";
    EXPECT_FLOAT_EQ(u->BonusTimeAttack, c.timeAttack) << what;
    EXPECT_EQ(u->Animator->Skeleton->propertyBlock().getColor(mat::kHitEffectColor), chaos->colorDominates);
    run(2 + c.buffTime + 0.1f);
    EXPECT_FALSE(u->Heath->CheckEffect(EffectType::Chaos)) << what;
    const bool buffLeft = u->Heath->CheckEffect(EffectType::Glamour);
    EXPECT_EQ(buffLeft, c.buffLife > 2 + c.buffTime) << what;
    // In the last case the buff ends first: chaos had added 0.05 to reach 0.3, the buff's end
    // takes 0.25 away, and the end of chaos removes the remaining 0.05.
    EXPECT_NEAR(u->BonusDmg, buffLeft ? 0.25f : 0, 1e-5f) << what << ": the buff keeps its own share";
    EXPECT_NEAR(u->BonusTimeAttack, 0.1f, 1e-5f) << what;
    // A further whole life of the buff, so it has surely ended and nothing of either effect may
    // remain.
    run(c.buffLife);
    EXPECT_NEAR(u->BonusDmg, 0, 1e-5f) << what;
  }
}

}  // namespace
