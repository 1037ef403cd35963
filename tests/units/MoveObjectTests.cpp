#include <gtest/gtest.h>

#include <any>

#include "battle/BattleHooks.h"
#include "battle/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"

namespace {

// Walkers reaching the castle on a short lane, in a battle with 20 lives and
// two enemies still to deal with.
class WalkerAtTheCastle : public ::testing::Test {
 protected:
  WalkerAtTheCastle() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect(3);
    GamePlay_Data::IsEndBattle = false;
    BattleHooks::showDefeatBoard = [this](std::any) { ++defeats; };
    world.createObject("GamePlay_Data").addComponent<GamePlay_Data>();
    world.step(0.02);
    GamePlay_Data::Healthy(20);
    GamePlay_Data::CountEnemies(2);
  }
  ~WalkerAtTheCastle() override {
    BattleHooks::showDefeatBoard = nullptr;
    setFoundationPrefs(nullptr);
  }
  MoveFollowPath& walker(bool boss, bool enemy = true) {
    auto& o = world.createObject("Enemy");
    o.addComponent<BaseObject>().IsEnemy = enemy;
    auto& w = o.addComponent<MoveFollowPath>();
    w.isBoss = boss;
    w.speed = 10;
    w.StartInit({{0, 0, 0}, {1, 0, 0}}, WayID{});
    return w;
  }
  eng::Prefs store;
  eng::World world;
  int defeats = 0;
};

TEST_F(WalkerAtTheCastle, AnEnemyTakesOneLifeAndLeavesTheCount) {
  testing_support::LogCapture log;
  walker(false);
  for (int i = 0; i < 5; ++i) world.step(0.1);
  EXPECT_EQ(GamePlay_Data::Healthy(), 19);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
  EXPECT_EQ(defeats, 0);
  // Gone once the castle hit has shown.
  world.stepUntil([&] { return world.findObjectsOfType<MoveFollowPath>().empty(); }, 100);
  EXPECT_TRUE(world.findObjectsOfType<MoveFollowPath>().empty());
  EXPECT_EQ(GamePlay_Data::Healthy(), 19) << "a life is taken once";
}

TEST_F(WalkerAtTheCastle, ABossTakesEveryLifeAndTheBattleIsLost) {
  testing_support::LogCapture log;
  walker(true);
  for (int i = 0; i < 5; ++i) world.step(0.1);
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  EXPECT_EQ(defeats, 1);
  EXPECT_TRUE(GamePlay_Data::IsEndBattle);
}

TEST_F(WalkerAtTheCastle, AWalkerOfThePlayersSideCostsALifeButIsNotCounted) {
  testing_support::LogCapture log;
  walker(false, false);
  for (int i = 0; i < 5; ++i) world.step(0.1);
  EXPECT_EQ(GamePlay_Data::Healthy(), 19);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 2);
}

}  // namespace
