#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BattleScene.h"
#include "battle/BuildTower.h"
#include "battle/DirectManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/WaveHooks.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/QuestValue.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"
#include "foundation/popups/PopupNotice.h"
#include "foundation/SceneObjectExtension.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/towers/BaseTower.h"
#include "units/MoveObject.h"

namespace {

// ------------------------------------------------------------ pack rules

struct PackCase {
  int count;
  int lanes;
  std::vector<int> lanesTaken;
  std::vector<float> delays;  // with timeSpawnGroup 3 and timeSpawn 0.5
};

TEST(WavePacks, RowsFillLanesAndShortRowsStayCentred) {
  const std::vector<PackCase> cases{
      {5, 3, {0, 1, 2, 1, 2}, {3.5f, 0, 0, 0.5f, 0}},
      {4, 2, {0, 1, 0, 1}, {3.5f, 0, 0.5f, 0}},
      {4, 3, {0, 1, 2, 0}, {3.5f, 0, 0, 0.5f}},
      {2, 3, {1, 2}, {3.5f, 0}},
      {3, 4, {0, 1, 2}, {3.5f, 0, 0}},
  };
  for (const PackCase& c : cases) {
    DataSpawnEnemy::Wave::Group g;
    g.count = c.count;
    g.timeSpawnGroup = 3;
    g.timeSpawn = 0.5f;
    auto packs = GamePlay_SpawnEnemies::BuildGroupPacks(nullptr, g, 1, c.lanes, MovementType::road);
    ASSERT_EQ(packs.size(), c.lanesTaken.size()) << c.count << " on " << c.lanes;
    for (size_t i = 0; i < packs.size(); ++i) {
      EXPECT_EQ(packs[i].laneIndex, c.lanesTaken[i]) << c.count << " on " << c.lanes << ", pack " << i;
      EXPECT_FLOAT_EQ(packs[i].timeSpawn, c.delays[i]) << c.count << " on " << c.lanes << ", pack " << i;
      EXPECT_EQ(packs[i].pathIndex, 1);
    }
  }
  DataSpawnEnemy::Wave::Group none;
  none.count = 0;
  EXPECT_TRUE(GamePlay_SpawnEnemies::BuildGroupPacks(nullptr, none, 0, 3, MovementType::road).empty());
}

TEST(WavePacks, DrawnPathsWidenAsTheBattleGoesOn) {
  struct Case {
    int stage, wave, maxWave, limit;  // limit 0: any path
  };
  for (Case c : {Case{12, 2, 10, 1}, Case{12, 4, 10, 2}, Case{12, 6, 10, 0}, Case{45, 1, 10, 1},
                 Case{45, 3, 10, 4}, Case{45, 6, 10, 0}})
    EXPECT_EQ(GamePlay_SpawnEnemies::DrawLimit(c.stage, c.wave, c.maxWave), c.limit)
        << "stage " << c.stage << " wave " << c.wave;
}

// ------------------------------------------------------------ a battle of stage 2

// The battle scene of stage 2 with the shipped content, run headless at a
// high frame delta. The end boards are stand-ins that count their showings.
class StageTwoBattle : public ::testing::Test {
 protected:
  StageTwoBattle() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(2);
    GameDatas::StageCurrent(2);
    GamePlay_Data::IsEndBattle = false;
    DataSpawnEnemy::ClearPackaged();
    WaveHooks::Clear();
    BattleHooks::showDefeatBoard = [this](std::any) { ++defeats; };
    BattleHooks::showVictoryBoard = [this](std::any) { ++victories; };
    WaveHooks::showNextWave = [this] { ++banners; };
    PopupManager::CreateInstance();
    RegisterFoundationPopups(world);
  }
  ~StageTwoBattle() override {
    WaveHooks::Clear();
    DataSpawnEnemy::ClearPackaged();  // a test may have changed the loaded waves
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    DataTrackLevel::onTrackingEnd = nullptr;
    setFoundationPrefs(nullptr);
  }

  // Builds the scene and raises the scene-ready signal's work.
  void start() {
    BattleScene::Build(world);
    world.step(0.02);
    spawner = GamePlay_SpawnEnemies::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->Setup();
  }
  // Frames of 0.1 game seconds until `done` or `seconds` of game time.
  bool run(const std::function<bool()>& done, double seconds) {
    int frames = static_cast<int>(seconds * 10);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.step(0.1);
    }
    return done();
  }
  std::vector<MoveFollowPath*> walkers() { return world.findObjectsOfType<MoveFollowPath>(); }
  // Takes every walking enemy off the field as if killed.
  void removeEnemies() {
    for (MoveFollowPath* w : walkers()) {
      SceneObjectExtension::Despawn(&w->gameObject(), true);
      GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
    }
  }
  Direct* firstMarker() {
    DirectManager* m = DirectManager::Instance();
    if (!m || m->directObjs.empty() || !m->directObjs.front()) return nullptr;
    return m->directObjs.front()->getComponent<Direct>();
  }
  bool waitingForCall() { return spawner->IsWaitingForCall(); }
  // Every wave called as soon as it is prepared, every enemy taken off the
  // field as if killed, until the battle ends.
  bool clearEveryWave(double seconds) {
    return run([&] {
      removeEnemies();
      if (waitingForCall()) spawner->ForceNextWave();
      return GamePlay_Data::IsEndBattle;
    }, seconds);
  }
  // What a battle stores for good when it ends.
  struct Stored {
    int stars, frontier, wins;
    bool operator==(const Stored&) const = default;
  };
  static Stored stored(int stage) {
    return {GameDatas::GetStarsStage(stage, GameLevel::normal), GameDatas::StageCurrent(),
            QuestValue::countStageWin()};
  }
  // The notice on screen, or "" when none is.
  static std::string notice() {
    auto* popup = dynamic_cast<PopupNotice*>(PopupManager::Instance()->FindInstance(typeid(PopupNotice)));
    return popup && popup->gameObject().activeInHierarchy() ? popup->desText : std::string();
  }
  static bool logged(const testing_support::LogCapture& log, const std::string& part) {
    for (const auto& e : log.errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  eng::Prefs store;
  eng::World world;
  GamePlay_SpawnEnemies* spawner = nullptr;
  int defeats = 0, victories = 0, banners = 0;
};

TEST_F(StageTwoBattle, FirstWaveIsAnnouncedForEightySecondsAndCalledByItsCountdownForFree) {
  testing_support::LogCapture log;
  start();
  ASSERT_TRUE(run([&] { return waitingForCall(); }, 5));
  EXPECT_EQ(GamePlay_Data::MaxWave(), 6);
  Direct* marker = firstMarker();
  ASSERT_NE(marker, nullptr);
  EXPECT_FLOAT_EQ(marker->time, 80);
  // Stage 2's one road: one marker, its enemies counted.
  EXPECT_EQ(DirectManager::Instance()->directObjs.size(), 1u);
  ASSERT_EQ(marker->enemyDatas.size(), 1u);
  EXPECT_EQ(marker->enemyDatas.front().second, 5);
  int gold = GamePlay_Data::Money();
  ASSERT_FALSE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 79));
  ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 2));
  EXPECT_EQ(GamePlay_Data::Money(), gold);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 5);
  EXPECT_TRUE(DirectManager::Instance()->directObjs.empty());
  EXPECT_EQ(banners, 1);
  // The next waves count down 40 s.
  run([&] { return !walkers().empty(); }, 5);
  removeEnemies();
  run([&] { removeEnemies(); return waitingForCall(); }, 10);
  ASSERT_NE(firstMarker(), nullptr);
  EXPECT_FLOAT_EQ(firstMarker()->time, 40);
}

// After three waves called from the HUD (100 gold each), a call from a
// marker's second tap pays 50 + 20 x 3 and one from the preview 100 + 20 x 3.
TEST_F(StageTwoBattle, EarlyCallsPayByTheWavesAlreadyCalled) {
  testing_support::LogCapture log;
  for (bool fromPreview : {false, true}) {
    SCOPED_TRACE(fromPreview ? "preview" : "marker");
    if (fromPreview) {
      // A fresh battle scene in the same world.
      world.scenes().loadScene(0);
      world.step(0.02);
      GamePlay_Data::IsEndBattle = false;
    }
    start();
    ASSERT_TRUE(run([&] { return waitingForCall(); }, 5));
    int gold = GamePlay_Data::Money();
    for (int w = 1; w <= 3; ++w) {
      ASSERT_TRUE(spawner->ForceNextWave());
      EXPECT_FALSE(spawner->ForceNextWave()) << "a second press before the wave is called pays nothing";
      ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == w; }, 2));
    }
    EXPECT_EQ(GamePlay_Data::Money(), gold + 300);
    EXPECT_EQ(GamePlay_Data::Instance()->DataTrackLevel.ForceCallWave, 3);
    ASSERT_TRUE(run([&] { removeEnemies(); return waitingForCall(); }, 60));
    Direct* marker = firstMarker();
    ASSERT_NE(marker, nullptr);
    gold = GamePlay_Data::Money();
    if (fromPreview) {
      DirectShowEnemiesController::Show(marker);
      EXPECT_TRUE(marker->IsSelected());
      EXPECT_TRUE(DirectShowEnemiesController::Instance()->Select());
      EXPECT_EQ(GamePlay_Data::Money(), gold + 160);
    } else {
      DirectShowEnemiesController::Show(marker);
      DirectShowEnemiesController::Show(marker);
      EXPECT_EQ(GamePlay_Data::Money(), gold + 110);
    }
    // The wave is called: another call from the preview finds nothing to call.
    EXPECT_FALSE(DirectShowEnemiesController::Instance()->Select());
    EXPECT_FALSE(marker->CollectBonus());
    ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 4; }, 1));
    EXPECT_EQ(GamePlay_Data::Money(), gold + (fromPreview ? 160 : 110));
  }
}

TEST_F(StageTwoBattle, AfterTheLastWaveTheHudCallDoesNothing) {
  testing_support::LogCapture log;
  start();
  ASSERT_TRUE(run([&] { return waitingForCall(); }, 5));
  for (int w = 1; w <= 6; ++w) {
    ASSERT_TRUE(spawner->ForceNextWave());
    ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == w; }, 2));
  }
  int gold = GamePlay_Data::Money();
  EXPECT_FALSE(spawner->ForceNextWave());
  EXPECT_EQ(GamePlay_Data::Money(), gold);
  world.step(0.1);
  EXPECT_FALSE(spawner->BntCallEnemy->activeSelf());
}

// The scripted player builds a tower, calls the first wave early and lets
// every enemy through: the castle falls, no stars, the frontier stays.
TEST_F(StageTwoBattle, LettingEnemiesThroughEndsInDefeat) {
  testing_support::LogCapture log;
  world.templates().add(eng::Template("archer1", [](eng::SceneObject& o) {
    o.addComponent<BaseObject>();
    o.addComponent<Setup_Tower>().TowerID = TowerID::archer;
    o.addComponent<BaseTower>().ID = TowerID::archer;
  }));
  start();
  ASSERT_TRUE(run([&] { return waitingForCall(); }, 5));
  Map* map = spawner->CurrentMap();
  ASSERT_NE(map, nullptr);
  ASSERT_FALSE(map->buildTowerList.empty());
  BuildTower* slot = map->buildTowerList.front().get();
  ASSERT_NE(slot, nullptr);
  EXPECT_NE(slot->OnSpawnedTower("archer", "archer1", slot->PivotSpawn.get()), nullptr);
  EXPECT_EQ(slot->Towers.size(), 1u);

  int lives = GamePlay_Data::Healthy();
  ASSERT_GT(lives, 0);
  DirectShowEnemiesController::Show(firstMarker());
  DirectShowEnemiesController::Show(firstMarker());
  ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 1));
  // The first enemy to reach the castle takes one life.
  ASSERT_TRUE(run([&] { return GamePlay_Data::Healthy() < lives; }, 300));
  EXPECT_EQ(GamePlay_Data::Healthy(), lives - 1);
  ASSERT_TRUE(run([&] {
    if (waitingForCall()) spawner->ForceNextWave();
    return GamePlay_Data::IsEndBattle;
  }, 1500));
  EXPECT_EQ(GamePlay_Data::Healthy(), 0);
  EXPECT_EQ(defeats, 1);
  run([] { return false; }, 5);
  EXPECT_EQ(victories, 0);
  EXPECT_EQ(GameDatas::GetStarsStage(2, GameLevel::normal), 0);
  EXPECT_EQ(GameDatas::StageCurrent(), 2);
}

// With every enemy taken off the field by the test, the battle is won with
// three stars, stored; the frontier and the won-stage counter move on.
TEST_F(StageTwoBattle, ClearingEveryWaveEndsInVictoryWithStarsStored) {
  testing_support::LogCapture log;
  int wins = QuestValue::countStageWin();
  start();
  ASSERT_TRUE(run([&] {
    removeEnemies();
    if (waitingForCall()) spawner->ForceNextWave();
    return GamePlay_Data::IsEndBattle;
  }, 600));
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 6);
  EXPECT_EQ(victories, 0) << "the board waits 2 s";
  ASSERT_TRUE(run([&] { return victories == 1; }, 3));
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(GamePlay_Data::Instance()->currentStar, 3);
  EXPECT_EQ(GameDatas::GetStarsStage(2, GameLevel::normal), 3);
  EXPECT_EQ(GameDatas::StageCurrent(), 3);
  EXPECT_EQ(QuestValue::countStageWin(), wins + 1);
}

// Enemies whose template cannot be spawned leave the count, so the battle
// ends; but a battle that never put an enemy on the field is not won: no
// board, no stars, no frontier, no won stage; the player is told.
TEST_F(StageTwoBattle, ABattleWhoseEnemiesAllFailToSpawnEndsWithoutAResult) {
  testing_support::LogCapture log;
  for (int i = 0; i < 90; ++i)
    world.templates().add(eng::Template("Enemy_enemy" + std::to_string(i), [](eng::SceneObject&) {}));
  const Stored before = stored(2);
  start();
  ASSERT_TRUE(run([&] {
    if (waitingForCall()) spawner->ForceNextWave();
    return GamePlay_Data::IsEndBattle;
  }, 120));
  EXPECT_EQ(GamePlay_Data::WaveCurrent(), 6);
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  EXPECT_EQ(spawner->SpawnedEnemies(), 0);
  run([] { return false; }, 5);
  EXPECT_EQ(victories, 0);
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(stored(2), before);
  EXPECT_NE(notice().find("Stage 2 "), std::string::npos) << notice();
  EXPECT_TRUE(logged(log, "Null Enemy for spawn wave: "));
  EXPECT_TRUE(logged(log, "stage 2 cannot be played"));
}

// Stage 11 ships wave data but no map: the battle stops at once, before any
// countdown, and stores nothing. So does a stage without wave data.
TEST_F(StageTwoBattle, AStageWithoutPathsOrWaveDataStopsAtOnceAndStoresNothing) {
  for (int stage : {11, 97}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    testing_support::LogCapture log;
    if (stage != 11) {
      world.scenes().loadScene(0);
      world.step(0.02);
      GamePlay_Data::IsEndBattle = false;
    }
    GameSetup::stageSelect(stage);
    GameDatas::StageCurrent(stage);
    const Stored before = stored(stage);
    start();
    ASSERT_TRUE(run([] { return GamePlay_Data::IsEndBattle; }, 3));
    EXPECT_FALSE(waitingForCall());
    EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0);
    run([] { return false; }, 100);
    EXPECT_EQ(GamePlay_Data::WaveCurrent(), 0) << "no wave is called";
    EXPECT_EQ(victories, 0);
    EXPECT_EQ(stored(stage), before);
    EXPECT_NE(notice().find("Stage " + std::to_string(stage) + " "), std::string::npos) << notice();
    EXPECT_TRUE(logged(log, stage == 11 ? "its map has no paths" : "has no wave data"));
  }
}

// The tutorial hides the markers while it talks; their countdown goes on and
// calls the wave.
TEST_F(StageTwoBattle, HiddenMarkersStillCallTheWaveWhenTheirCountdownEnds) {
  testing_support::LogCapture log;
  start();
  ASSERT_TRUE(run([&] { return waitingForCall(); }, 5));
  DirectManager* markers = DirectManager::Instance();
  Direct* marker = firstMarker();
  ASSERT_NE(marker, nullptr);
  markers->UpdateAllDirect(false);
  EXPECT_FALSE(marker->gameObject().activeInHierarchy());
  EXPECT_TRUE(markers->isActiveAndEnabled());
  run([] { return false; }, 10);
  markers->UpdateAllDirect(true);
  EXPECT_TRUE(marker->gameObject().activeInHierarchy());
  ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 75));
  EXPECT_GT(GamePlay_Data::CountEnemies(), 0);
}

// Drawn paths go into the loaded wave data: playing the stage again in the
// same run sends every group the way it went the first time.
TEST_F(StageTwoBattle, DrawnPathsAreKeptInTheWaveDataForAReplay) {
  testing_support::LogCapture log;
  GameSetup::stageSelect(8);
  GameDatas::StageCurrent(8);
  auto data = DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(8));
  ASSERT_TRUE(data);
  for (auto& wave : data->waves)
    for (auto& group : wave.groups) group.pathIndexNormal = -1;

  // The paths each wave's packs take, as they are prepared.
  auto playRecordingPaths = [&] {
    std::vector<std::vector<int>> taken;
    start();
    run([&] {
      if (waitingForCall() && taken.size() < static_cast<size_t>(GamePlay_Data::WaveCurrent()) + 1) {
        taken.emplace_back();
        for (const EnemyPack& p : spawner->enemyPacks) taken.back().push_back(p.pathIndex);
      }
      removeEnemies();
      if (waitingForCall()) spawner->ForceNextWave();
      return GamePlay_Data::IsEndBattle;
    }, 900);
    return taken;
  };
  auto first = playRecordingPaths();
  ASSERT_EQ(first.size(), data->waves.size());
  std::vector<std::vector<int>> written;
  for (const auto& wave : data->waves) {
    written.emplace_back();
    for (const auto& group : wave.groups) {
      EXPECT_GE(group.pathIndexNormal, 0) << "the draw is written back";
      for (int i = 0; i < group.count; ++i) written.back().push_back(group.pathIndexNormal);
    }
  }
  EXPECT_EQ(first, written);

  world.scenes().loadScene(0);
  world.step(0.02);
  GamePlay_Data::IsEndBattle = false;
  EXPECT_EQ(DataSpawnEnemy::LoadPackaged(DataSpawnEnemy::NormalAssetName(8)), data) << "kept for the run";
  EXPECT_EQ(playRecordingPaths(), first);
}

// Stage 1 is the tutorial's: it starts the waves itself, calls the first one
// without markers and finishes the win.
TEST_F(StageTwoBattle, OnStageOneTheTutorialHoldsTheWavesAndTheWin) {
  testing_support::LogCapture log;
  int tutorialStarts = 0, handOvers = 0;
  std::vector<bool> locks;
  WaveHooks::startTutorial = [&] { ++tutorialStarts; };
  WaveHooks::lockUI = [&](bool unlock) { locks.push_back(unlock); };
  WaveHooks::endLevelOne = [&] { ++handOvers; };
  GameSetup::stageSelect(1);
  store.deleteAll();  // a new player: stage 1 is the frontier
  start();
  EXPECT_EQ(tutorialStarts, 1);
  EXPECT_EQ(locks, std::vector<bool>{false});
  run([] { return false; }, 5);
  EXPECT_FALSE(waitingForCall()) << "the waves wait for the tutorial";
  spawner->StartIESpawn();
  ASSERT_TRUE(run([&] { return waitingForCall(); }, 5));
  EXPECT_EQ(firstMarker(), nullptr);
  ASSERT_TRUE(clearEveryWave(900));
  run([] { return false; }, 5);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(victories, 0);
  EXPECT_EQ(GameDatas::StageCurrent(), 1);
}

TEST(Quaternion2DTest, SignedAnglesBetweenDirections) {
  EXPECT_NEAR(Quaternion2D::FromToRotation({0, 1}, {-1, 0}), 90, 1e-3);
  EXPECT_NEAR(Quaternion2D::FromToRotation({0, 1}, {1, 0}), -90, 1e-3);
  EXPECT_NEAR(Quaternion2D::FromToRotation({0, 1}, {0, -2}), 180, 1e-3);
  EXPECT_EQ(Quaternion2D::FromToRotation({0, 1}, {0, 0}), 0);
}

TEST(DirectMerge, PathsLeavingOneEntranceShareAMarker) {
  auto a = std::make_shared<EnemyDatabase>();
  auto b = std::make_shared<EnemyDatabase>();
  std::vector<DirectData> datas{
      {MovementType::road, {{1, 2, 0}, {5, 2, 0}}, {{a, 3}}},
      {MovementType::air, {{1, 2, 0}, {1, 9, 0}}, {{a, 2}, {b, 1}}},
      {MovementType::road, {{7, 7, 0}, {5, 2, 0}}, {{b, 4}}},
  };
  auto kept = DirectManager::MergeByEntrance(datas);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].type, MovementType::road);
  ASSERT_EQ(kept[0].enemies.size(), 2u);
  EXPECT_EQ(kept[0].enemies[0].second, 5);
  EXPECT_EQ(kept[0].enemies[1].second, 1);
  EXPECT_EQ(kept[1].enemies[0].second, 4);
}

}  // namespace
