#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/LogCapture.h"
#include "units/UnitFixture.h"

namespace {

using unit_test::UnitSpec;

class BaseObjectTest : public unit_test::UnitWorld {};

TEST_F(BaseObjectTest, AMeleeFighterClosesInToJustInsideTheShorterReach) {
  struct Case {
    TypeRangeAtk kind;
    float own, theirs, reach;
  } cases[] = {
      {TypeRangeAtk::Melee, 2, 1, 0.99f}, {TypeRangeAtk::Melee, 2, 3, 2},     {TypeRangeAtk::Range, 2, 1, 2},
      {TypeRangeAtk::Melee, 2, 0, BaseObject::kMinRange},                     {TypeRangeAtk::Melee, 0, 3, BaseObject::kMinRange},
  };
  for (const Case& c : cases) {
    UnitSpec hero;
    hero.kind = c.kind;
    hero.range = c.own;
    BaseObject* a = spawn(hero);
    UnitSpec enemy;
    enemy.enemy = true;
    enemy.range = c.theirs;
    BaseObject* e = spawn(enemy);
    world.step(0.02);
    a->EnemyTarget = e->Heath;
    EXPECT_NEAR(a->AdaptiveRangeAttackForUnit(), c.reach, 1e-5f) << "own " << c.own << " theirs " << c.theirs;
    EXPECT_NEAR(a->AdaptiveRange_YAttackForUnit(), c.reach * 0.85f, 1e-5f);
  }
}

TEST_F(BaseObjectTest, AttacksAreChosenByWeight) {
  BaseObject* unit = spawn(UnitSpec{});
  auto& heavy = unit->gameObject().addComponent<BaseAttack>();
  auto& never = unit->gameObject().addComponent<BaseAttack>();
  heavy.RatioAttack = 3;
  never.RatioAttack = 0;
  unit->TypeAttacks.clear();
  unit->AddWeightAtk(&heavy);
  unit->AddWeightAtk(&never);
  auto& light = unit->gameObject().addComponent<BaseAttack>();
  light.RatioAttack = 1;
  unit->AddWeightAtk(&light);
  EXPECT_EQ(unit->weights, (std::vector<int>{3, 3, 4}));
  EXPECT_EQ(unit->totalWeight, 4);
  // With the engine's seed, each draw r in [0, 4) picks the first attack whose
  // running sum exceeds it: 0, 1 and 2 the heavy one, 3 the light one.
  eng::Random same(world.config().seed);
  for (int i = 0; i < 200; ++i) {
    const int r = same.range(0, 4);
    BaseAttack* chosen = unit->GetAttackWeight();
    ASSERT_EQ(chosen, r < 3 ? &heavy : &light) << "draw " << i << " rolled " << r;
  }
}

TEST_F(BaseObjectTest, TheSwingIntervalHasAFloorAndTheClipPlaysFasterToFitIt) {
  UnitSpec desc;
  desc.skeletonJson = unit_test::kBodyJson;
  BaseObject* unit = spawn(desc);
  unit->TimeAttack = 0.01f;
  EXPECT_FLOAT_EQ(unit->GetAttackInterval(), BaseObject::kMinAttackInterval);
  unit->TimeAttack = 1;
  unit->BonusTimeAttack = 0.5f;
  EXPECT_FLOAT_EQ(unit->GetAttackInterval(), 1.5f);

  // A 2 s attack clip: at an interval of 1 s it plays at speed 2, at 4 s at 1.
  UnitSpec enemy;
  enemy.enemy = true;
  enemy.hp = 1e6f;
  enemy.moves = false;
  spawn(enemy, {0.5f, 0, 0});
  unit->TimeEndAnimAtkOverideTimeAnim = true;
  for (auto [interval, speed] : {std::pair{1.0f, 2.0f}, std::pair{4.0f, 1.0f}}) {
    unit->TimeAttack = interval;
    unit->BonusTimeAttack = 0;
    unit->currentGapAtk = 0;
    run(0.6f);  // "build" ends at 0.5 s, then the first swing
    auto* skeleton = unit->Animator->Skeleton.get();
    EXPECT_EQ(skeleton->currentAnimation(0), "attack");
    EXPECT_FLOAT_EQ(skeleton->timeScale(), speed) << "interval " << interval;
    run(interval);
  }
}

TEST_F(BaseObjectTest, AUnitWithoutABuildAnimationWakesAtOnceOtherwiseWhenItEnds) {
  BaseObject* plain = spawn(UnitSpec{});
  EXPECT_TRUE(plain->isAwakedUnit);
  UnitSpec desc;
  desc.skeletonJson = unit_test::kBodyJson;
  BaseObject* built = spawn(desc);
  EXPECT_FALSE(built->isAwakedUnit);
  run(0.4f);
  EXPECT_FALSE(built->isAwakedUnit);
  run(0.2f);
  EXPECT_TRUE(built->isAwakedUnit);
}

// A Solo melee enemy fights only the melee units that engaged it; a GangUp
// enemy attacks whatever stands nearest in its reach.
TEST_F(BaseObjectTest, ASoloEnemyIgnoresATowerInReachAGangUpEnemyAttacksIt) {
  UnitSpec tower;
  tower.moves = false;
  tower.tower = true;
  tower.hp = 100;
  tower.range = 0;
  HeathObject* t = spawn(tower, {0.5f, 0, 0})->Heath.get();
  UnitSpec enemy;
  enemy.enemy = true;
  enemy.range = 1;
  enemy.damage = 10;
  BaseObject* solo = spawn(enemy);
  solo->Movement->CanMove = false;
  run(1.0f);
  EXPECT_FLOAT_EQ(t->currentHP, 100);
  EXPECT_NE(solo->StateActionType(), BaseObject::StateAction::Attack);
  solo->SelecteTargetType = BaseObject::SelecteTarget::GangUp;
  run(1.0f);
  EXPECT_EQ(solo->StateActionType(), BaseObject::StateAction::Attack);
  EXPECT_LT(t->currentHP, 100);
}

// A soldier coming from behind holds the walker before it is in reach; once
// both are in reach they trade blows.
TEST_F(BaseObjectTest, ABlockerFromBehindStopsAWalkerAndTheyFight) {
  testing_support::LogCapture log;
  UnitSpec enemy;
  enemy.enemy = true;
  enemy.walker = true;
  enemy.speed = 1;
  enemy.hp = 1000;
  BaseObject* walker = spawn(enemy, {0, 0, 0});
  walker->PathWalker()->StartInit({{0, 0, 0}, {-10, 0, 0}}, WayID{});
  UnitSpec soldier;
  soldier.hunts = true;
  soldier.huntRange = 3;
  soldier.range = 0.5f;
  soldier.speed = 0.5f;
  soldier.hp = 1000;
  BaseObject* s = spawn(soldier, {1.5f, 0, 0});
  run(0.3f);
  ASSERT_EQ(walker->AllEnemySeeMe.size(), 1u);
  EXPECT_TRUE(walker->enemyInAttack) << "held: the blocker is behind it";
  const float stood = walker->transform().position().x;
  run(4.0f);
  EXPECT_NEAR(walker->transform().position().x, stood, 1e-3f);
  EXPECT_LT(walker->Heath->currentHP, 1000);
  EXPECT_LT(s->Heath->currentHP, 1000);
  // The soldier dies: the walker lets go and walks on.
  s->Heath->KillUnit();
  run(1.0f);
  EXPECT_TRUE(walker->AllEnemySeeMe.empty());
  EXPECT_LT(walker->transform().position().x, stood - 0.5f);
}

// A soldier whose target leaves its search ellipse lets it go, so the walker
// is not held by a blocker that is no longer there.
TEST_F(BaseObjectTest, ATargetOutOfReachIsReleasedAndWalksOn) {
  UnitSpec enemy;
  enemy.enemy = true;
  enemy.walker = true;
  enemy.speed = 1;
  BaseObject* walker = spawn(enemy, {0, 0, 0});
  walker->PathWalker()->StartInit({{0, 0, 0}, {-10, 0, 0}}, WayID{});
  UnitSpec soldier;
  soldier.hunts = true;
  soldier.huntRange = 3;
  soldier.range = 0.5f;
  soldier.speed = 0.5f;
  BaseObject* s = spawn(soldier, {1.5f, 0, 0});
  run(0.3f);
  ASSERT_TRUE(walker->enemyInAttack);
  s->Movement->CanMove = false;
  s->Movement->StopMoving();
  s->transform().setPosition({20, 0, 0});
  run(0.1f);
  EXPECT_FALSE(s->EnemyTarget);
  EXPECT_TRUE(walker->AllEnemySeeMe.empty());
  const float x = walker->transform().position().x;
  run(1.0f);
  EXPECT_LT(walker->transform().position().x, x - 0.5f);
}

TEST_F(BaseObjectTest, AFrozenUnitNeitherSwingsNorAnimates) {
  UnitSpec desc;
  desc.skeletonJson = unit_test::kBodyJson;
  BaseObject* unit = spawn(desc);
  UnitSpec enemy;
  enemy.enemy = true;
  enemy.moves = false;
  HeathObject* target = spawn(enemy, {0.5f, 0, 0})->Heath.get();
  run(0.6f);
  unit->AddEffect(EffectType::Freeze);
  const float hp = target->currentHP;
  run(3.0f);
  EXPECT_FLOAT_EQ(target->currentHP, hp);
}

}  // namespace
