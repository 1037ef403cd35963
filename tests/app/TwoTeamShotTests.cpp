// The two-team battle drawn headless: the game booted as main boots it, the
// lobby loaded and the two-team battle on top of it by the lobby's match,
// towers built on both teams' slots, both teams' heroes on the field and the
// first wave called; once enemies walk both halves the frame is drawn and
// saved ("vardel-two-team-shot/two_team.png" in the temporary folder, for a
// look). Then the end boards' buttons: a replay stands the battle up again
// on its own, and Home goes back to the menu with the two-team mode off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "battle/BuildTower.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle/pvp/BuildTowerPVP.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PlayerPvP.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/HeroManagerPVP.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/PopupManager.h"
#include "menu/lobby/OnlineManager.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"

namespace {

namespace fs = std::filesystem;

bool loadedOnly(eng::World& world, std::vector<int> indices) {
  std::vector<int> have;
  for (const eng::Scene& s : world.scenes().loadedScenes()) have.push_back(s.buildIndex);
  std::sort(have.begin(), have.end());
  std::sort(indices.begin(), indices.end());
  return have == indices;
}

// The two-team battle is up: registry, map, both teams' heroes, and the
// first wave waiting for its call.
bool battleUp(LoadingManager& lm) {
  auto* spawner = GamePlay_SpawnEnemies::Instance();
  HeroManagerPVP* heroes = HeroManagerPVP::InstancePVP();
  return !lm.IsLoading() && PlayerPvP::IsOn() && MapPVP::InstancePVP() && heroes && heroes->BotsTeam.count(0) &&
         heroes->BotsTeam.count(1) && spawner && spawner->IsWaitingForCall();
}

// Enemies walking on each half of the map (team 0 below the middle).
std::pair<int, int> enemiesByHalf(eng::World& world) {
  int below = 0, above = 0;
  for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
    const BaseObject* unit = h->BaseObject.get();
    if (!unit || !unit->IsEnemy || h->isDeath || !unit->gameObject().activeInHierarchy()) continue;
    (unit->transform().position().y < 0 ? below : above) += 1;
  }
  return {below, above};
}

TEST(TwoTeamShot, BothHalvesWithTowersAndHeroesThenReplayAndHome) {
  testing_support::LogCapture log;
  eng::World world;
  eng::Renderer& renderer = world.service<eng::Renderer>();
  ASSERT_TRUE(renderer.open(world, true, 1280, 720));
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);  // only the frame that is saved is drawn
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  PopupManager::Instance()->HideAllPopup();

  // The lobby, then the match's load of the battle on top of it.
  lm->LoadScene(LoadingManager::kSceneLobby);
  ASSERT_TRUE(game_boot::run(world, [&] { return !lm->IsLoading() && loadedOnly(world, {3}); }, 400, 0.05));
  OnlineManager* lobby = world.findObjectOfType<OnlineManager>();
  ASSERT_TRUE(lobby);
  lobby->ClickMatch();
  ASSERT_TRUE(game_boot::run(world, [&] { return battleUp(*lm); }, 800, 0.05));
  EXPECT_TRUE(loadedOnly(world, {3, 4}));
  EXPECT_FALSE(lobby->Cam->activeInHierarchy()) << "the lobby's screen stays over the battle";

  // Towers on the first slots of both teams.
  MapPVP* map = MapPVP::InstancePVP();
  const char* levels[] = {"archer2", "turret2", "wizard2"};
  auto build = [&](std::vector<eng::Handle<BuildTower>>& slots) {
    int built = 0;
    for (auto& h : slots) {
      BuildTower* slot = h.get();
      if (!slot || !slot->Towers.empty() || built >= 3) continue;
      const std::string level = levels[built];
      ASSERT_TRUE(slot->OnSpawnedTower(level.substr(0, level.size() - 1), level, nullptr)) << level;
      ++built;
    }
  };
  build(map->buildTowerList);
  build(map->buildTowerListEnemy);

  auto* spawner = GamePlay_SpawnEnemies::Instance();
  spawner->ForceNextWave();
  ASSERT_TRUE(game_boot::run(
      world,
      [&] {
        GamePlay_Data::Healthy(20);
        const auto [below, above] = enemiesByHalf(world);
        return below >= 2 && above >= 2;
      },
      1200, 0.05));
  // A little way down the lanes, the build's range displays gone.
  game_boot::run(world, [] { return false; }, 60, 0.05);

  renderer.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-two-team-shot";
  fs::create_directories(out);
  ASSERT_TRUE(renderer.saveScreenshot(out / "two_team.png"));
  renderer.setDrawing(false);

  // Both halves hold their own team's towers and heroes.
  int towers[2] = {0, 0};
  for (BuildTowerPVP* slot : world.findObjectsOfType<BuildTowerPVP>())
    if (BuildTower* b = slot->build.get(); b && !b->Towers.empty() && slot->TeamPVP >= 0 && slot->TeamPVP <= 1) {
      towers[slot->TeamPVP] += 1;
      EXPECT_EQ(b->transform().position().y < 0, slot->TeamPVP == 0) << slot->ObjectID;
    }
  EXPECT_GE(towers[0], 3);
  EXPECT_GE(towers[1], 3);
  HeroManagerPVP* heroes = HeroManagerPVP::InstancePVP();
  for (int team : {0, 1}) {
    ASSERT_FALSE(heroes->BotsTeam.at(team).empty()) << team;
    for (auto& h : heroes->BotsTeam.at(team)) {
      BaseObject* unit = h->Target.get();
      ASSERT_TRUE(unit);
      EXPECT_EQ(unit->transform().position().y < 0, team == 0) << unit->IDObject;
      EXPECT_EQ(PlayerPvP::Instance()->GetTeamPvp(unit), h.get());
    }
  }
  EXPECT_EQ(heroes->portraits.size(), heroes->BotsTeam.at(0).size());

  // A replay (the defeat or pause board's) loads the battle on its own; it
  // stands up again, both teams' heroes and the first wave's call included.
  EndBoards::ReloadBattle();
  ASSERT_TRUE(game_boot::run(world, [&] { return lm->IsLoading(); }, 50, 0.05));
  ASSERT_TRUE(game_boot::run(world, [&] { return battleUp(*lm) && GamePlay_Data::WaveCurrent() == 0; }, 800, 0.05));
  EXPECT_TRUE(loadedOnly(world, {4}));
  EXPECT_EQ(GameSetup::stageSelect(), 6);

  // Home: the menu alone, the two-team mode off.
  EndBoards::LoadMenu();
  ASSERT_TRUE(game_boot::run(world, [&] { return !lm->IsLoading() && loadedOnly(world, {1}); }, 800, 0.05));
  EXPECT_FALSE(PlayerPvP::IsOn());
  EXPECT_FALSE(HeroManagerPVP::InstancePVP());
  EXPECT_TRUE(log.errors.empty()) << log.errors.size() << " errors, the first: " << log.errors.front();
}

}  // namespace
