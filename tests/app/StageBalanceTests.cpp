// The first stages are winnable by hand with the stage's own starting gold
// and no hero: a plain player builds on the slots over the most road first
// (archers, wizards, a barracks, turrets in turn) as the gold allows, then
// raises the lowest tower a level at a time, calls each wave once the road
// is clear, and wins. Built through the real slots and paid as the tower
// panel pays, so a change to tower, enemy, wave or gold numbers that makes an
// early stage unwinnable fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle/Map.h"
#include "battle_ui/HeroManager.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "app/GameBoot.h"
#include "StageOneByTheHands.h"
#include "support/LogCapture.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/towers/BaseTower.h"

namespace {

constexpr double kDt = 0.05;

// How much road lies within `reach` of a point: sampled along every path's
// centre line.
float roadNear(eng::Vec3 at, float reach) {
  float length = 0;
  const Map::WayTable* ways = Map::GetPaths();
  if (!ways) return 0;
  for (const auto& [way, byMove] : *ways)
    for (const auto& [move, paths] : byMove)
      for (const PathLanes& path : paths) {
        if (path.empty()) continue;
        const Lane& centre = path.front();
        for (size_t i = 1; i < centre.size(); ++i) {
          const eng::Vec3 a = centre[i - 1], b = centre[i];
          const float piece = eng::Vec2::distance(a.xy(), b.xy()) / 20;
          for (int k = 0; k < 20; ++k) {
            const float t = (k + 0.5f) / 20;
            const eng::Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            if (eng::Vec2::distance(p, at.xy()) < reach) length += piece;
          }
        }
      }
  return length;
}

// The slots as a player takes them: the ones over the most road first.
std::vector<BuildTower*> slots() {
  std::vector<std::pair<float, BuildTower*>> ranked;
  for (auto& h : Map::Instance()->buildTowerList)
    if (BuildTower* s = h.get()) ranked.emplace_back(roadNear(s->transform().position(), 3.0f), s);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<BuildTower*> out;
  for (const auto& r : ranked) out.push_back(r.second);
  return out;
}

bool roadClear(eng::World& world) {
  for (HeathObject* h : world.findObjectsOfType<HeathObject>()) {
    const BaseObject* unit = h->BaseObject.get();
    if (unit && unit->IsEnemy && !h->isDeath) return false;
  }
  return true;
}

// The normal level after `name` in its tree; empty at the last one.
std::string nextNormal(const BuildTowerConfig& c, const std::string& name) {
  bool found = false;
  for (const auto& [level, data] : c.NormalDatas) {
    if (found) return level;
    found = level == name;
  }
  return {};
}

// One step of the plain player; true when it bought something.
bool buyOne(const std::vector<BuildTower*>& all, int& built) {
  static const char* kinds[] = {"archer", "wizard", "trooper", "archer", "turret"};
  const int gold = GamePlay_Data::Money();
  // An empty slot first, in the slots' order.
  for (BuildTower* slot : all) {
    if (!slot->Towers.empty()) continue;
    const std::string kind = kinds[built % 5];
    const BuildTowerConfig* c = CollectionManager::Instance().GetConfig(kind);
    if (!c) return false;
    const int price = tower_panel::BuildPrice(c->TowerID);
    if (price < 0 || gold < price) return false;
    if (!slot->OnSpawnedTower(kind, c->GetFirstNameBuildTower(), slot->PivotSpawn.get())) return false;
    GamePlay_Data::Money(gold - price);
    ++built;
    return true;
  }
  // Then the lowest tower one normal level up.
  BuildTower* best = nullptr;
  int bestLevel = 99;
  for (BuildTower* slot : all) {
    BaseTower* t = slot->Towers.empty() ? nullptr : slot->Towers[0].get();
    const BuildTowerConfig* c = t ? CollectionManager::Instance().GetConfig(t->Key) : nullptr;
    if (!c || nextNormal(*c, t->ConfigName).empty()) continue;
    const int level = c->ConvertLevel(t->ConfigName).x;
    if (level < bestLevel) bestLevel = level, best = slot;
  }
  if (!best) return false;
  BaseTower* t = best->Towers[0].get();
  const BuildTowerConfig* c = CollectionManager::Instance().GetConfig(t->Key);
  const std::string next = nextNormal(*c, t->ConfigName);
  const int price = tower_panel::PriceOf(c->TowerID, c->ConvertLevel(next));
  if (price < 0 || gold < price) return false;
  if (!best->ChangeOrUpgrade(0, t->Key, next)) return false;
  GamePlay_Data::Money(gold - price);
  return true;
}

class StageBalance : public ::testing::TestWithParam<int> {};

TEST_P(StageBalance, WonByHandWithTheStartingGoldAndNoHero) {
  const int stageNumber = GetParam();
  testing_support::LogCapture log;
  // Towers alone: the battle takes no hero.
  HeroManager::deckOverride = std::vector<HeroID>{};
  struct DeckBack {
    ~DeckBack() { HeroManager::deckOverride.reset(); }
  } deckBack;
  eng::World world;
  LoadingManager* lm = game_boot::bootPastTapPrompt(world);
  ASSERT_TRUE(lm);
  game_boot::launchBattle(*lm, stageNumber);
  // The stage-2 lesson's hints are followed as they come.
  stage_one::Player tutorials{world, kDt};
  ASSERT_TRUE(game_boot::run(world,
                             [&] {
                               tutorials.assist();
                               return world.scenes().activeScene().buildIndex == 2 && game_boot::waveWaitingForCall();
                             },
                             800, kDt));
  ASSERT_EQ(GamePlay_Data::Money(), GameSetup::Money()) << "no bonus: the stage's own starting gold";
  EXPECT_EQ(GameSetup::Money(), 450);
  std::vector<BuildTower*> all = slots();
  ASSERT_FALSE(all.empty());

  const int stage = GameDatas::StageCurrent();
  auto won = [&] { return GamePlay_Data::IsEndBattle && GameDatas::StageCurrent() == stage + 1; };
  int built = 0;
  std::string story;  // lives and gold at each call, for the failure message
  for (int frame = 0; frame < 60000 && !GamePlay_Data::IsEndBattle; ++frame) {
    tutorials.assist();
    while (buyOne(all, built)) {
    }
    if (game_boot::waveWaitingForCall() && roadClear(world) &&
        GamePlay_SpawnEnemies::Instance()->ForceNextWave()) {
      story += " w" + std::to_string(GamePlay_Data::WaveCurrent() + 1) + ": lives " +
               std::to_string(GamePlay_Data::Healthy()) + " gold " + std::to_string(GamePlay_Data::Money()) + ";";
    }
    world.step(kDt);
  }
  ASSERT_TRUE(won()) << "stage " << stageNumber << " lost at wave " << GamePlay_Data::WaveCurrent() << "/"
                     << GamePlay_Data::MaxWave() << ", lives " << GamePlay_Data::Healthy() << ", built " << built
                     << ";" << story;
  EXPECT_GT(GameDatas::GetStarsStage(stage, GameLevel::normal), 0) << "the stars are stored";
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Stage 1 is the tutorial's scripted battle with its own hero (won in the
// tutorial's whole-game test); the balance is measured from stage 2.
INSTANTIATE_TEST_SUITE_P(FirstStages, StageBalance, ::testing::Values(2, 3),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
