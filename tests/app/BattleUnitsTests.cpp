// A battle of stage 2 with its real units: the enemies of the first wave walk
// their lanes, one is stopped by a soldier standing on its road, and scripted
// hits kill it for its price in gold.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Game.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/SceneObjectExtension.h"
#include "support/LogCapture.h"
#include "app/GameBoot.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

namespace {

// These battles step in frames of 0.05 s.
bool run(eng::World& world, const std::function<bool()>& done, int frames, double dt = 0.05) {
  return game_boot::run(world, done, frames, dt);
}

BaseObject* firstWalkingEnemy(eng::World& world) {
  for (BaseObject* unit : world.findObjectsOfType<BaseObject>())
    if (unit->IsEnemy && unit->isAwakedUnit && !unit->IsDeath() && unit->PathWalker()) return unit;
  return nullptr;
}

// A soldier that holds its ground: it engages what comes within 2.5 and
// never strikes, so that the test's hits are the only ones.
void buildSoldier(eng::SceneObject& o) {
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.CanHunting = true;
  unit.RangeHunting = 2.5f;
  unit.ConfigRangeAttack = 0.6f;
  unit.CanAttack = false;
  auto& heath = o.addComponent<HeathObject>();
  heath.Immortal = true;
  auto& agent = o.addComponent<eng::NavMeshAgent>();
  agent.setAvoidance(false);
  agent.setRadius(0.2f);
  auto& move = o.addComponent<MoveObject>();
  move.Agent = &agent;
  move.ConfigSpeedMoving = 1;
  unit.Heath = &heath;
  unit.Movement = &move;
}

TEST(BattleUnits, EnemiesWalkStopAtABlockingSoldierAndPayTheirPriceWhenKilled) {
  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  game_boot::launchBattle(*lm, 4);  // stage 2 carries its hero lesson
  auto waiting = [] { return GamePlay_SpawnEnemies::Instance() && GamePlay_SpawnEnemies::Instance()->IsWaitingForCall(); };
  ASSERT_TRUE(run(world, [&] { return world.scenes().activeScene().buildIndex == 2 && waiting(); }, 800));
  GamePlay_SpawnEnemies::Instance()->ForceNextWave();

  // The first enemy out walks its lane.
  BaseObject* found = nullptr;
  ASSERT_TRUE(run(world, [&] { return (found = firstWalkingEnemy(world)) != nullptr; }, 400));
  eng::Handle<BaseObject> enemy = found;
  const eng::Vec2 start = enemy->transform().position().xy();
  run(world, [] { return false; }, 20);
  ASSERT_TRUE(enemy);
  const eng::Vec2 later = enemy->transform().position().xy();
  EXPECT_GT(eng::Vec2::distance(start, later), 0.3f) << "it walks";

  // A soldier on its road, a little ahead of it.
  MoveFollowPath* walker = enemy->PathWalker();
  eng::Vec2 ahead = walker->currentTarget.xy() - later;
  const float gap = std::sqrt(ahead.x * ahead.x + ahead.y * ahead.y);
  ASSERT_GT(gap, 0.01f);
  const eng::Vec2 post = later + ahead * (std::min(gap, 1.5f) / gap);
  eng::Template soldierTemplate("TestSoldier", buildSoldier);
  eng::SceneObject* soldier = SceneObjectExtension::Spawn(&soldierTemplate, {post.x, post.y, 0},
                                                          &Map::Instance()->transform());
  ASSERT_TRUE(soldier);

  // It stops at the soldier and stays there.
  ASSERT_TRUE(run(world, [&] { return enemy && !enemy->AllEnemySeeMe.empty(); }, 200));
  run(world, [] { return false; }, 40);
  ASSERT_TRUE(enemy);
  const eng::Vec2 stopped = enemy->transform().position().xy();
  run(world, [] { return false; }, 40);
  ASSERT_TRUE(enemy);
  EXPECT_LT(eng::Vec2::distance(enemy->transform().position().xy(), stopped), 0.05f) << "it stands at the soldier";
  EXPECT_LT(eng::Vec2::distance(stopped, soldier->transform().position().xy()), 1.5f);

  // Scripted hits kill it; its price is paid and it leaves the count.
  HeathObject* heath = enemy->Heath.get();
  ASSERT_GT(heath->KillPrice, 0);
  const int gold = GamePlay_Data::Money();
  const int count = GamePlay_Data::CountEnemies();
  while (!heath->isDeath) heath->UpdateHp(DamageData(-25));
  EXPECT_EQ(GamePlay_Data::Money(), gold + heath->KillPrice);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
  run(world, [] { return false; }, 40);
  EXPECT_FALSE(enemy) << "the dead enemy is removed";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
