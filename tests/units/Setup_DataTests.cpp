/*
 * Checks how an enemy gets its stats from the shipped records and how stage, difficulty and wave
 * raise them. The first part spawns a template and compares the live unit with its record. The
 * second calls the scaling function on plain records, without a world. The last joins the two: the
 * shared game state is set first, then an enemy is spawned, and the unit must be scaled while the
 * shared record keeps its numbers.
 */
#include <gtest/gtest.h>

#include "data/VardelCloudSetting.h"
#include "foundation/ExtensionMethods.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"

namespace {

class Setup_DataTest : public unit_test::UnitWorld {};

// The shipped record of the first enemy; the set-up writes its stats.
TEST_F(Setup_DataTest, AnEnemyTakesItsRecordsStatsAndAReusedObjectDoesNotPileThemUp) {
  // Takes the first record with a real id and at least one attack, since the checks below read
  // NormalAttacks[0].
  std::shared_ptr<EnemyCloudData> record;
  for (const auto& r : VardelCloudSetting::Instance().EnemiesCloud)
    if (r && r->EnemyID != EnemyID::none && !r->NormalAttacks.empty()) {
      record = r;
      break;
    }
  ASSERT_TRUE(record);
  const EnemyID id = record->EnemyID;
  const eng::Template* t = world.templates().add(eng::Template("recordEnemy", [id](eng::SceneObject& o) {
    auto& unit = o.addComponent<BaseObject>();
    unit.IsEnemy = true;
    unit.TeamID = 1;
    auto& heath = o.addComponent<HeathEnemy>();
    // Starts at zero, so any hit points seen later were written by the set-up.
    heath.MaxHP = 0;
    o.addComponent<Setup_Enemy>().enemyID = id;
    o.addComponent<MoveFollowPath>();
    auto& attack = o.addComponent<BaseAttack>();
    unit.TypeAttacks.emplace_back(&attack);
  }));
  // The object goes back with Despawn and is asked for again. If the set-up added to the old stats
  // instead of replacing them, the second round would show doubled values.
  for (int use = 0; use < 2; ++use) {
    eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
    ASSERT_TRUE(o);
    world.step(0.02);
    auto* unit = o->getComponent<BaseObject>();
    HeathObject* heath = unit->Heath.get();
    EXPECT_FLOAT_EQ(heath->MaxHP, record->maxHp) << "use " << use;
    EXPECT_FLOAT_EQ(heath->currentHP, record->maxHp);
    EXPECT_FLOAT_EQ(heath->Armor, record->armor);
    EXPECT_EQ(heath->KillPrice, record->price);
    EXPECT_EQ(heath->KillSoul, record->Soul);
    EXPECT_EQ(unit->ConfigName, ExtensionMethods::ToStringCached(id));
    EXPECT_FLOAT_EQ(unit->ConfigRangeAttack, record->range);
    // Records hold attacks as positive numbers, while a hit that hurts is negative, so the sign
    // flips on the way.
    EXPECT_FLOAT_EQ(unit->TypeAttacks[0]->damage.value, -record->NormalAttacks[0]) << "attacks deal damage";
    EXPECT_FLOAT_EQ(unit->Movement->ConfigSpeedMoving, record->speedMove);
    EXPECT_TRUE(unit->SetupData->IsLoadData);
    SceneObjectExtension::Despawn(o);
    world.step(0.02);
  }
}

}  // namespace

namespace {

UnitCloudData record(float hp, std::vector<float> attacks) {
  UnitCloudData r;
  r.maxHp = hp;
  r.NormalAttacks = std::move(attacks);
  return r;
}

TEST(EnemyScaling, DifficultyStageTierAndWaveFactorMultiplyAsDesigned) {
  struct Case {
    int stage;
    GameLevel level;
    GameMode mode;
    float wave;
    float hp, attack;
  };
  // Stage 3 shows the difficulty alone: x 1.56 for hard and x 3.2 for very hard, on hit points
  // only. Stage 10 shows the stage alone: hit points x 1.4 and attack + 1. The wave multiplies
  // both by 1 + its factor, so stage 41 with 0.5 gives 150 and 15. Tournament and arena leave the
  // record as it was, whatever the other inputs.
  const Case cases[] = {
      {8, GameLevel::hard, GameMode::normal, 0.2f, 247.104f, 12.96f},  // 100 x 1.56 x 1.32 x 1.2; (10 + 0.8) x 1.2
      {3, GameLevel::normal, GameMode::normal, 0, 100, 10},
      {3, GameLevel::hard, GameMode::normal, 0, 156, 10},
      {3, GameLevel::veryHard, GameMode::normal, 0, 320, 10},
      {10, GameLevel::normal, GameMode::normal, 0, 140, 11},
      {15, GameLevel::normal, GameMode::normal, 0, 152.5f, 11.725f},
      {41, GameLevel::veryHard, GameMode::normal, 0.5f, 150, 15},  // past 40: the wave alone
      {8, GameLevel::veryHard, GameMode::tournament, 0.5f, 100, 10},
      {8, GameLevel::veryHard, GameMode::arena, 0.5f, 100, 10},
  };
  for (const Case& c : cases) {
    // The scaling changes the record in place, so each case needs a fresh one.
    UnitCloudData r = record(100, {10});
    Setup_Enemy::CaculateData(r, c.stage, c.level, c.mode, c.wave);
    EXPECT_NEAR(r.maxHp, c.hp, 1e-3) << "stage " << c.stage << " level " << static_cast<int>(c.level);
    ASSERT_EQ(r.NormalAttacks.size(), 1u);
    EXPECT_NEAR(r.NormalAttacks[0], c.attack, 1e-4) << "stage " << c.stage;
  }
}

// Stages 21 to 40 go on from 11 to 20: tougher at every stage, never at or
// below zero hit points, never weaker attacks.
TEST(EnemyScaling, TheTierKeepsRisingThroughStage40) {
  // Starting from zero makes the first comparison check that the values are positive; after that
  // each stage must beat the one before it.
  float hp = 0, attack = 0;
  for (int stage = 11; stage <= 40; ++stage) {
    UnitCloudData r = record(100, {10});
    Setup_Enemy::CaculateData(r, stage, GameLevel::normal, GameMode::normal, 0);
    EXPECT_GT(r.maxHp, hp) << "stage " << stage;
    EXPECT_GT(r.NormalAttacks[0], attack) << "stage " << stage;
    hp = r.maxHp;
    attack = r.NormalAttacks[0];
  }
  EXPECT_NEAR(Setup_Enemy::StageHpFactor(21), 1.735f, 1e-5);
  EXPECT_NEAR(Setup_Enemy::StageAttackBonus(40), 4.6f, 1e-5);
}

class EnemySetupTest : public unit_test::UnitWorld {};

TEST_F(EnemySetupTest, TheWaveFactorReadsTheStagesCurveAndAStageWithoutWavesHasNone) {
  // Note holds positions within the stage and Val the factor at each. Wave 1 of 4 is position
  // 0.25, halfway between 0 and 0.5, so the factor is halfway between 0 and 0.2.
  auto curve = std::make_shared<LevelProgress>();
  curve->Note = {0, 0.5f, 1};
  curve->Val = {0, 0.2f, 0.4f};
  GameSetup::CurrentLevelProgress = curve;
  GamePlay_Data::MaxWave(4);
  GamePlay_Data::WaveCurrent(1);
  EXPECT_NEAR(Setup_Enemy::WaveFactor(), 0.1f, 1e-6);
  GamePlay_Data::MaxWave(0);
  EXPECT_EQ(Setup_Enemy::WaveFactor(), 0.f) << "no division by zero";

  // A spawned enemy scales a copy; the shipped record stays as it is.
  std::shared_ptr<EnemyCloudData> shipped = VardelCloudSetting::Instance().GetEnemiesData(EnemyID::enemy0);
  ASSERT_TRUE(shipped);
  // Plain copies taken before the spawn. The pointer leads to the shared record itself, so
  // comparing through it alone would hide a change.
  const float shippedHp = shipped->maxHp;
  const std::vector<float> shippedAttacks = shipped->NormalAttacks;
  // Wave 1 of 2 is position 0.5, where the curve gives 0.2, hence the factor 1.2 below.
  GamePlay_Data::MaxWave(2);
  GamePlay_Data::WaveCurrent(1);
  GameSetup::stageSelect(8);
  GameSetup::CurrentLevelProgress = curve;  // choosing the stage chose its own curve
  GameSetup::gameLevel = GameLevel::hard;
  const eng::Template* t = world.templates().add(eng::Template("scaledEnemy", [](eng::SceneObject& o) {
    auto& unit = o.addComponent<BaseObject>();
    unit.IsEnemy = true;
    unit.TeamID = 1;
    o.addComponent<HeathEnemy>().MaxHP = 0;
    o.addComponent<Setup_Enemy>().enemyID = EnemyID::enemy0;
    unit.TypeAttacks.emplace_back(&o.addComponent<BaseAttack>());
  }));
  eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
  world.step(0.02);
  auto* unit = o->getComponent<BaseObject>();
  // Hard x 1.56, stage 8 x 1.32, wave x 1.2. The attack in the next check gets no difficulty
  // factor: the stage adds 0.8 first and the wave multiplies the sum.
  EXPECT_NEAR(unit->Heath->MaxHP, shippedHp * 1.56f * 1.32f * 1.2f, 1e-2);
  EXPECT_NEAR(unit->TypeAttacks[0]->damage.value, -(shippedAttacks[0] + 0.8f) * 1.2f, 1e-4);
  EXPECT_EQ(shipped->maxHp, shippedHp);
  EXPECT_EQ(shipped->NormalAttacks, shippedAttacks);
  EXPECT_EQ(BattleManager::Instance()->GetRenderEnemy(unit->IDObject), nullptr) << "a template without a body";
  const ICharacterInfomation info = o->getComponent<Setup_Enemy>()->GetInformation();
  EXPECT_EQ(info.name, shipped->VisualName);
  // The information shows the scaled attack, but as a positive number.
  EXPECT_NEAR(info.damage, (shippedAttacks[0] + 0.8f) * 1.2f, 1e-4);
  EXPECT_NEAR(info.attacksPerSecond, 1 / shipped->timeAttack, 1e-6);
  GameSetup::CurrentLevelProgress.reset();
}

}  // namespace
