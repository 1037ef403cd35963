// A whole battle of stage 2 with the game's own towers: the test builds
// turrets, archers and wizards on the build slots, calls each wave as soon
// as it may, and the towers kill every enemy for its price and win.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "support/LogCapture.h"
#include "app/GameBoot.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"

namespace {

// These battles step in frames of 0.05 s.
bool run(eng::World& world, const std::function<bool()>& done, int frames, double dt = 0.05) {
  return game_boot::run(world, done, frames, dt);
}

TEST(BattleTowers, TowersBuiltOnStage2KillEveryEnemyForItsPriceAndWinTheBattle) {
  testing_support::LogCapture log;
  eng::World world;
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  game_boot::launchBattle(*lm, 3);  // stage 2 carries its hero lesson
  auto spawner = [] { return GamePlay_SpawnEnemies::Instance(); };
  ASSERT_TRUE(run(world, [&] { return world.scenes().activeScene().buildIndex == 2 && spawner() &&
                                      spawner()->IsWaitingForCall(); },
                  800));

  // Every slot gets a tower at its last normal level, turrets, archers and
  // wizards in turn.
  const char* kinds[] = {"turret", "archer", "wizard"};
  int built = 0;
  for (auto& h : Map::Instance()->buildTowerList) {
    BuildTower* slot = h.get();
    if (!slot) continue;
    const std::string key = kinds[built % 3];
    const std::string level = key + "3";
    ASSERT_TRUE(slot->OnSpawnedTower(key, level, nullptr)) << level;
    ++built;
  }
  ASSERT_GT(built, 0);

  // Kills are counted through the gold they pay.
  int paid = 0;
  int kills = 0;
  const int livesAtStart = GamePlay_Data::Healthy();
  GamePlay_Data::Money(0);
  int lastGold = 0;
  bool calling = false;
  GamePlay_Data::OnMoneyChanged().add([&](int gold) {
    if (gold > lastGold && !calling) {
      paid += gold - lastGold;
      ++kills;
    }
    lastGold = gold;
  });
  const int stage = GameDatas::StageCurrent();
  auto won = [&] { return GamePlay_Data::IsEndBattle && GameDatas::StageCurrent() == stage + 1; };
  ASSERT_TRUE(run(world,
                  [&] {
                    if (spawner()->IsWaitingForCall()) {
                      // An early call pays too: kept out of the kill count.
                      calling = true;
                      spawner()->ForceNextWave();
                      calling = false;
                    }
                    return won();
                  },
                  20000))
      << "lives " << GamePlay_Data::Healthy() << ", kills " << kills;
  EXPECT_GE(kills, 10) << "gold " << paid;
  EXPECT_GE(paid, kills * 5) << "each kill pays its price";
  EXPECT_GT(GamePlay_Data::Healthy(), 0);
  EXPECT_GE(GamePlay_Data::Healthy(), livesAtStart - 2) << "the towers hold the road";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
