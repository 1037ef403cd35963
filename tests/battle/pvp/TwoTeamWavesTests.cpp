#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/WaveHooks.h"
#include "battle/pvp/GamePlay_SpawnEnemiesPVP.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle/pvp/PvPScene.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/PopupManager.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/popups/FoundationPopups.h"
#include "support/LogCapture.h"
#include "TwoTeamStage.h"
#include "units/MoveObject.h"
#include "units/towers/BaseTower.h"

namespace {

struct GroupSpec {
  EnemyID id;
  int count;
  float timeSpawnGroup;
  float timeSpawn;
};

std::shared_ptr<DataSpawnEnemy> wavesOf(const std::vector<std::vector<GroupSpec>>& waves) {
  auto data = std::make_shared<DataSpawnEnemy>();
  for (const auto& w : waves) {
    DataSpawnEnemy::Wave wave;
    for (const GroupSpec& g : w) {
      DataSpawnEnemy::Wave::Group group;
      group.enemyID = g.id;
      group.count = g.count;
      group.timeSpawnGroup = g.timeSpawnGroup;
      group.timeSpawn = g.timeSpawn;
      wave.groups.push_back(group);
    }
    data->waves.push_back(wave);
  }
  return data;
}

// Where a walker walks: its side, path and lane, found by its lane's end.
struct Place {
  bool own = false;
  MovementType type = MovementType::road;
  int path = -1, lane = -1;
  bool operator==(const Place&) const = default;
};

// Scene 4's battle content with the shipped map, run headless at 0.1 s a
// frame; the end boards are stand-ins that count their showings.
class TwoTeamBattle : public ::testing::Test, protected TwoTeamStage {
 protected:
  // Builds the content and runs the scene-ready set-up; `waves` in place of
  // the shipped ones when given. `botPlays` false holds the bot's replay, so
  // only the waves act on the field.
  void start(std::shared_ptr<DataSpawnEnemy> waves = nullptr, bool botPlays = false) {
    PvPScene::Build(world);
    world.step(0.02);
    spawner = dynamic_cast<GamePlay_SpawnEnemiesPVP*>(GamePlay_SpawnEnemies::Instance());
    ASSERT_NE(spawner, nullptr);
    spawner->DataLocal = std::move(waves);
    spawner->Setup();
    if (!botPlays)
      if (PlayerPvP* registry = PlayerPvP::Instance()) registry->IsRunning = false;
    ASSERT_NE(spawner->mapPVP, nullptr);
  }
  bool run(const std::function<bool()>& done, double seconds) {
    int frames = static_cast<int>(seconds * 10);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.step(0.1);
    }
    return done();
  }
  std::vector<MoveFollowPath*> walkers() { return world.findObjectsOfType<MoveFollowPath>(); }
  void removeEnemies() {
    for (MoveFollowPath* w : walkers()) {
      SceneObjectExtension::Despawn(&w->gameObject(), true);
      GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
    }
  }
  // Calls the next wave as the HUD's button does and waits for it.
  void callWave() {
    ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall(); }, 10));
    int w = GamePlay_Data::WaveCurrent();
    ASSERT_TRUE(spawner->ForceNextWave());
    ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == w + 1; }, 2));
  }
  Place placeOf(const MoveFollowPath& walker) {
    Place p;
    if (!walker.Paths || walker.Paths->empty()) return p;
    const eng::Vec3 end = walker.Paths->back();
    for (bool own : {true, false}) {
      const Map::WayTable& t = own ? spawner->mapPVP->ways : spawner->mapPVP->waysEnemy;
      for (MovementType type : {MovementType::road, MovementType::air}) {
        const auto* byType = t.tryGet(WayType::normal);
        const auto* paths = byType ? byType->tryGet(type) : nullptr;
        if (!paths) continue;
        for (size_t i = 0; i < paths->size(); ++i)
          for (size_t l = 0; l < (*paths)[i].size(); ++l)
            if ((*paths)[i][l].back() == end)
              return {own, type, static_cast<int>(i), static_cast<int>(l)};
      }
    }
    return p;
  }
  std::vector<Place> places() {
    std::vector<Place> out;
    for (MoveFollowPath* w : walkers()) out.push_back(placeOf(*w));
    return out;
  }
  static size_t countOf(const std::vector<Place>& list, const Place& p) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), p));
  }

  GamePlay_SpawnEnemiesPVP* spawner = nullptr;
};

// Three packs of one wave: six enemies counted at the call, the first pair
// at once (its group's 6 s are not waited), each pair on the same path and
// lane of both halves. Two enemy10 take lanes 1 and 2 of the row, the
// enemy11 after 3 s the centre lane.
TEST_F(TwoTeamBattle, EachPackSpawnsOnePairOnBothTeamsSameLane) {
  testing_support::LogCapture log;
  start(wavesOf({{{EnemyID::enemy10, 2, 5, 1}, {EnemyID::enemy11, 1, 2, 1}}}));
  ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall(); }, 10));
  EXPECT_EQ(GamePlay_Data::MaxWave(), 1);
  EXPECT_TRUE(walkers().empty()) << "a wave waits for its call";
  ASSERT_TRUE(spawner->ForceNextWave());
  ASSERT_TRUE(run([&] { return GamePlay_Data::WaveCurrent() == 1; }, 1));
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 6);
  ASSERT_TRUE(run([&] { return walkers().size() == 4; }, 0.3));
  for (int lane : {1, 2}) {
    SCOPED_TRACE("lane " + std::to_string(lane));
    EXPECT_EQ(countOf(places(), {true, MovementType::road, 0, lane}), 1u);
    EXPECT_EQ(countOf(places(), {false, MovementType::road, 0, lane}), 1u);
  }
  EXPECT_FALSE(run([&] { return walkers().size() > 4; }, 2.7));
  ASSERT_TRUE(run([&] { return walkers().size() == 6; }, 0.6));
  EXPECT_EQ(countOf(places(), {true, MovementType::road, 0, 0}), 1u);
  EXPECT_EQ(countOf(places(), {false, MovementType::road, 0, 0}), 1u);
  for (MoveFollowPath* w : walkers()) {
    EXPECT_EQ(w->wayID.movementType, MovementType::road);
    EXPECT_EQ(w->wayID.index, 0);
  }
}

TEST_F(TwoTeamBattle, FlyersTakeTheAirPathsOfBothTeams) {
  testing_support::LogCapture log;
  auto record = VardelCloudSetting::Instance().GetEnemiesData(EnemyID::enemy11);
  ASSERT_NE(record, nullptr);
  const MovingType was = record->movingType;
  record->movingType = MovingType::Fly;
  start(wavesOf({{{EnemyID::enemy11, 1, 0, 0}}}));
  callWave();
  run([&] { return walkers().size() == 2; }, 0.5);
  record->movingType = was;
  ASSERT_EQ(walkers().size(), 2u);
  const std::vector<Place> all = places();
  EXPECT_EQ(countOf(all, {true, MovementType::air, 0, 0}), 1u);
  EXPECT_EQ(countOf(all, {false, MovementType::air, 0, 0}), 1u);
  for (MoveFollowPath* w : walkers()) EXPECT_EQ(w->wayID.movementType, MovementType::air);
}

// An enemy that cannot be spawned leaves the count at once; the wave goes on
// with its other packs and the battle still ends in a victory.
TEST_F(TwoTeamBattle, AFailedSpawnLeavesTheCountAndTheBattleStillEnds) {
  testing_support::LogCapture log;
  // A template without a walker: it never stands on a lane.
  world.templates().add(eng::Template("Enemy_enemy11", [](eng::SceneObject&) {}));
  start(wavesOf({{{EnemyID::enemy11, 1, 0, 0}, {EnemyID::enemy10, 1, 1, 0}}, {{EnemyID::enemy11, 2, 0, 0}}}));
  callWave();
  ASSERT_TRUE(run([&] { return walkers().size() == 2; }, 3));
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 2) << "4 counted, the enemy11 pair uncounted";
  EXPECT_EQ(spawner->SpawnedEnemies(), 2);
  size_t nulls = 0;
  for (const auto& e : log.errors) nulls += e == "Null Enemy for spawn wave: enemy11";
  EXPECT_EQ(nulls, 2u);
  removeEnemies();
  // A wave none of whose enemies stand: the loop does not hang on it.
  callWave();
  ASSERT_TRUE(run([&] { return GamePlay_Data::IsEndBattle; }, 10));
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
  run([&] { return victories > 0; }, 3);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(defeats, 0);
}

// With no lanes on the other team's side (a map that is not a two-team
// one), the player's half still gets its enemies and the others are not
// counted.
TEST_F(TwoTeamBattle, AMissingLaneOnOneSideUncountsOnlyThatEnemy) {
  testing_support::LogCapture log;
  start(wavesOf({{{EnemyID::enemy10, 2, 0, 0}}}));
  spawner->mapPVP->waysEnemy.clear();
  callWave();
  ASSERT_TRUE(run([&] { return walkers().size() == 2; }, 1));
  EXPECT_EQ(GamePlay_Data::CountEnemies(), 2);
  for (const Place& p : places()) EXPECT_TRUE(p.own);
}

TEST_F(TwoTeamBattle, NoWaveDataStopsTheBattleForMissingContent) {
  testing_support::LogCapture log;
  start(std::make_shared<DataSpawnEnemy>());
  ASSERT_TRUE(run([&] { return GamePlay_Data::IsEndBattle; }, 3));
  EXPECT_EQ(victories, 0);
  bool named = false;
  for (const auto& e : log.errors) named |= e.find("cannot be played") != std::string::npos;
  EXPECT_TRUE(named);
}

// The shipped waves on the shipped map: every wave called from the HUD puts
// the same enemies on both halves, and clearing them wins the battle.
TEST_F(TwoTeamBattle, ShippedWavesRunOnBothHalvesToAVictory) {
  testing_support::LogCapture log;
  start();
  ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall(); }, 10));
  const int waves = GamePlay_Data::MaxWave();
  EXPECT_GE(waves, 6);
  EXPECT_LE(waves, 8);
  int total = 0;
  for (int w = 1; w <= waves; ++w) {
    SCOPED_TRACE("wave " + std::to_string(w));
    callWave();
    const int counted = GamePlay_Data::CountEnemies();
    total += counted;
    EXPECT_GT(counted, 0);
    EXPECT_EQ(counted % 2, 0);
    // Let the whole wave out, then compare the halves.
    ASSERT_TRUE(run([&] { return static_cast<int>(walkers().size()) == counted; }, 90));
    size_t own = 0;
    for (const Place& p : places()) {
      EXPECT_GE(p.path, 0) << "every enemy walks a lane of the map";
      own += p.own;
    }
    EXPECT_EQ(own * 2, walkers().size());
    removeEnemies();
  }
  ASSERT_TRUE(run([&] { return victories > 0; }, 10));
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(spawner->SpawnedEnemies(), total);
  for (const auto& e : log.errors) {
    EXPECT_EQ(e.find("Null Enemy"), std::string::npos) << e;
    EXPECT_EQ(e.find("next-wave markers"), std::string::npos) << "scene 4 has none and needs none: " << e;
  }
}

// The shipped waves against the bot alone: the player's half is cleared by
// hand, the bot plays its records on its own slots, and no enemy gets
// through on its half (lives are shared, so an undefended bot side would
// lose the player's battle).
TEST_F(TwoTeamBattle, TheBotsRecordsHoldTheirHalfAgainstTheShippedWaves) {
  testing_support::LogCapture log;
  start(nullptr, true);
  MapPVP* map = spawner->mapPVP.get();
  const int lives = GamePlay_Data::Healthy();
  ASSERT_GT(lives, 0);
  ASSERT_TRUE(run([&] { return spawner->IsWaitingForCall(); }, 10));
  int leftToCall = GamePlay_Data::MaxWave();
  ASSERT_TRUE(run([&] {
    for (MoveFollowPath* w : walkers())
      if (w->transform().position().y < 0) {
        SceneObjectExtension::Despawn(&w->gameObject(), true);
        GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
      }
    if (spawner->IsWaitingForCall() && spawner->ForceNextWave()) --leftToCall;
    return GamePlay_Data::IsEndBattle;
  }, 900));
  run([&] { return victories + defeats > 0; }, 5);
  EXPECT_EQ(leftToCall, 0);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(GamePlay_Data::Healthy(), lives);
  int botTowers = 0, playerTowers = 0;
  for (auto& slot : map->buildTowerListEnemy) botTowers += slot && !slot->Towers.empty();
  for (auto& slot : map->buildTowerList) playerTowers += slot && !slot->Towers.empty();
  EXPECT_GE(botTowers, 4) << "the bot builds its defence on its own slots";
  EXPECT_EQ(playerTowers, 0) << "and never on the player's";
}

}  // namespace
