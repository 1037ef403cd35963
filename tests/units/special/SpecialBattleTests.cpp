// Whole battles of shipped stages whose waves hold the special kinds: every
// enemy is struck down a few seconds after it appears, splitters split,
// revivers get up once, and the stage still ends in victory with nothing
// logged as an error.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <unordered_map>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BattleScene.h"
#include "battle/DirectManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/special/BaseMiniBoss.h"
#include "units/special/EnemyAbilities.h"
#include "units/special/SplitEnemies.h"
#include "units/special/UnderGroundObject.h"

namespace {

// Each flag says whether the stage's waves must hold that kind at all. False is checked as
// strictly as true, so a kind that turns up unexpectedly fails the stage too.
struct StageCase {
  int stage;
  bool miniBoss, burrower, splitter, reviver, rusher, disabler;
};

class SpecialBattle : public ::testing::TestWithParam<StageCase> {
 protected:
  // The battle runs on static state: the prefs, the game setup, the packaged waves and the hooks.
  // All of it is set afresh here so that one stage cannot inherit anything from the stage played
  // before it.
  SpecialBattle() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GamePlay_Data::IsEndBattle = false;
    DataSpawnEnemy::ClearPackaged();
    WaveHooks::Clear();
    BattleHooks::showDefeatBoard = [this](std::any) { ++defeats; };
    BattleHooks::showVictoryBoard = [this](std::any) { ++victories; };
    PopupManager::CreateInstance();
    RegisterFoundationPopups(world);
  }
  // The board hooks capture this fixture and the global prefs point to its `store`, so both are
  // cleared here, before the members they refer to are destroyed.
  ~SpecialBattle() override {
    WaveHooks::Clear();
    DataSpawnEnemy::ClearPackaged();
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    setFoundationPrefs(nullptr);
  }

  // Counts each unit once, on the first frame it is seen alive on its lane, except `revived`,
  // which counts revive events.
  struct Seen {
    int miniBosses = 0, burrowers = 0, splitters = 0, revivers = 0, rushers = 0, disablers = 0;
    int revived = 0;
  };

  // Plays `stage`: each enemy is killed once it has walked `grace` seconds,
  // every wave is called as soon as it may be. True when the battle ended.
  bool play(int stage, double grace, Seen& seen) {
    GameSetup::stageSelect(stage);
    GameDatas::StageCurrent(stage);
    BattleScene::Build(world);
    world.step(0.02);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    if (!spawner) return false;
    spawner->Setup();
    std::unordered_map<uint64_t, double> firstSeen;
    // The limit of 20000 frames at 0.05 s is 1000 s of battle; a stage that gets stuck then
    // returns false instead of hanging the run.
    for (int frame = 0; frame < 20000 && !GamePlay_Data::IsEndBattle; ++frame) {
      const double now = world.time().time;
      for (MoveFollowPath* w : world.findObjectsOfType<MoveFollowPath>()) {
        BaseObject* unit = w->BaseObject.get();
        HeathObject* heath = unit ? unit->Heath.get() : nullptr;
        // Dead units are passed over, so a reviver lying on the ground is not killed again until
        // it is up. Units that have reached the end of their lane are left alone as well.
        if (!heath || heath->isDeath || w->isEndPath) continue;
        // Packs both halves of the id into one key: generation 2 and index 7 give (2 << 32) | 7.
        // With the index alone, a new unit that reuses an old index would inherit the earlier
        // unit's time.
        const uint64_t key = (uint64_t(unit->id().generation) << 32) | unit->id().index;
        auto [it, fresh] = firstSeen.try_emplace(key, now);
        if (fresh) {
          eng::SceneObject& o = unit->gameObject();
          seen.miniBosses += dynamic_cast<BaseMiniBoss*>(unit) != nullptr;
          seen.burrowers += dynamic_cast<UnderGroundObject*>(unit) != nullptr;
          seen.splitters += o.getComponent<SpawmPushForward>() != nullptr || o.getComponent<SpawmEnemy>() != nullptr;
          seen.rushers += o.getComponent<AwakeAndMoving>() != nullptr;
          seen.disablers += o.getComponent<DisableTower>() != nullptr;
          if (auto* r = o.getComponent<ReviveUnit>()) {
            ++seen.revivers;
            // Added only on the first sighting, so one revive counts once. The callback holds
            // `seen` by reference, so `seen` has to outlive every frame stepped after this.
            heath->OnRevive.add(eng::CallbackKey::tag(r), [&seen] { ++seen.revived; }, r);
          }
        }
        if (now - it->second >= grace) {
          heath->KillUnit();
          it->second = now;  // a revived enemy walks again for a while
        }
      }
      if (spawner->IsWaitingForCall()) spawner->ForceNextWave();
      world.step(0.05);
    }
    return GamePlay_Data::IsEndBattle;
  }

  eng::Prefs store;
  eng::World world;
  int defeats = 0, victories = 0;
};

TEST_P(SpecialBattle, EndsInVictoryWithEveryEnemyCountedAndNothingLoggedAsAnError) {
  const StageCase& c = GetParam();
  testing_support::LogCapture log;
  Seen seen;
  ASSERT_TRUE(play(c.stage, 2.5, seen)) << "the battle never ended";
  // The victory board may open a little after the battle is flagged as ended, so it gets up to 60
  // * 0.05 = 3 s more.
  for (int i = 0; i < 60 && victories == 0; ++i) world.step(0.05);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  // Compares presence, not numbers: the waves may change how many of a kind they send without
  // breaking this, but not whether they send it.
  EXPECT_EQ(seen.miniBosses > 0, c.miniBoss);
  EXPECT_EQ(seen.burrowers > 0, c.burrower);
  EXPECT_EQ(seen.splitters > 0, c.splitter);
  EXPECT_EQ(seen.revivers > 0, c.reviver);
  EXPECT_EQ(seen.rushers > 0, c.rusher);
  EXPECT_EQ(seen.disablers > 0, c.disabler);
  // Fails both when a reviver stays down and when one gets up twice; in a stage without revivers
  // it is 0 against 0.
  EXPECT_EQ(seen.revived, seen.revivers) << "each reviver got up once";
  // (The next-wave markers find no camera to keep themselves on screen
  // headless; that complaint is theirs.)
  for (const std::string& e : log.errors)
    if (e.find("targetRect") == std::string::npos) ADD_FAILURE() << "logged: " << e;
}

// Together the three stages cover every kind: splitters are in all of them, the mini boss and the
// burrower only in 8, the reviver only in 9, the rusher and the disabler only in 5.
INSTANTIATE_TEST_SUITE_P(ShippedStages, SpecialBattle,
                         ::testing::Values(StageCase{5, false, false, true, false, true, true},
                                           StageCase{8, true, true, true, false, false, false},
                                           StageCase{9, false, false, true, true, false, false}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
