// The whole game with the local analytics service: battles played from the
// menu, and the analytics file in the data folder read back. Stage 3 is won
// as the frontier (its start, "level_passed" and the record's two "level_3"
// events), replayed and won below the frontier (nothing more), and stage 4 is
// lost and left for home ("level_failed" and the "level_4" pair).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleWins.h"
#include "app/GameBoot.h"
#include "battle/GamePlay_Data.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/boards/PopupSettingsGamePlay.h"
#include "battle_ui/HeroManager.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/PopupConfirm.h"
#include "menu/stage/PopupSelectStage.h"
#include "services/ServiceSettings.h"
#include "support/LogCapture.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/combat/PerkManager.h"
#include "units/perks/Perk.h"
#include "foundation/ExtensionMethods.h"

namespace fs = std::filesystem;

namespace {

using test_support::shownPopup;

constexpr double kDt = 0.05;

using test_support::Mouse;
using Json = nlohmann::ordered_json;

int activeScene(eng::World& world) { return world.scenes().activeScene().buildIndex; }

// The battle-level events of the file, in order: the level's start, pass,
// failure, restart and quit, and the record's "level_<n>" summaries.
std::vector<Json> levelEvents(const fs::path& file) {
  std::vector<Json> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    Json e = Json::parse(line, nullptr, false);
    if (e.is_discarded() || !e.contains("name")) {
      ADD_FAILURE() << "not an event line: " << line;
      continue;
    }
    const std::string name = e["name"];
    if (name.rfind("level_", 0) == 0) events.push_back(std::move(e));
  }
  return events;
}

Json text(const std::string& name, const std::string& value) {
  return Json{{"name", name}, {"type", "text"}, {"value", value}};
}
Json integer(const std::string& name, int64_t value) {
  return Json{{"name", name}, {"type", "integer"}, {"value", value}};
}

class AnalyticsPlay : public ::testing::Test {
 protected:
  AnalyticsPlay()
      : dir(fs::temp_directory_path() / ("vardel_analytics_play_" + std::to_string(::getpid()))),
        world(makeWorld(dir)) {
    eng::Renderer& renderer = world.service<eng::Renderer>();
    EXPECT_TRUE(renderer.open(world, true, 1280, 720));
    renderer.setDrawing(false);
    world.prefs().setInt("fistPlay", 1);  // a returning player: the menu first
  }
  ~AnalyticsPlay() override {
    ServiceSettings::SetInstance(nullptr);
    eng::app::setDataDir({});
    fs::remove_all(dir);
  }
  // A fresh data folder, which the service settings are read from too (none
  // there: the packaged ones, with the local analytics service).
  static eng::WorldConfig makeWorld(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::app::setDataDir(dir);
    ServiceSettings::SetInstance(nullptr);
    return eng::WorldConfig{.headless = true, .dataDir = dir, .assetRoot = {}};
  }

  bool inMenu() {
    return game_boot::run(world, [&] { return activeScene(world) == 1 && !lm->IsLoading(); }, 600, kDt);
  }
  bool battleReady() {
    return game_boot::run(world,
                          [&] {
                            return activeScene(world) == 2 && game_boot::waveWaitingForCall() && !lm->IsLoading() &&
                                   !GamePlay_Data::IsEndBattle;
                          },
                          1200, kDt);
  }
  // From the menu's play button to the stage popup's: the frontier stage.
  bool playFromMenu() {
    game_boot::run(world, [] { return false; }, 10, kDt);
    PopupManager::Instance()->HideAllPopup();
    if (!mouse.click(world.findObjectsOfType<eng::Button>(), "ButtonPlay")) return false;
    game_boot::run(world, [] { return shownPopup<PopupSelectStage>() != nullptr; }, 40, kDt);
    game_boot::run(world, [] { return false; }, 10, kDt);
    PopupSelectStage* popup = shownPopup<PopupSelectStage>();
    return popup && mouse.click(popup->gameObject(), "ButtonPlay") && battleReady();
  }
  // Every enemy on the road falls as it appears and every wave is called
  // early, until the battle is won (`toTheBoard`: until the victory board
  // shows); returns the early calls made.
  int winBattle(bool toTheBoard = true) {
    int early = 0;
    const bool won = game_boot::run(world,
                                    [&] {
                                      for (MoveFollowPath* w : world.findObjectsOfType<MoveFollowPath>()) {
                                        BaseObject* unit = w->BaseObject.get();
                                        HeathObject* heath = unit ? unit->Heath.get() : nullptr;
                                        if (heath && !heath->isDeath && !w->isEndPath) heath->KillUnit();
                                      }
                                      if (game_boot::waveWaitingForCall() &&
                                          GamePlay_SpawnEnemies::Instance()->ForceNextWave())
                                        ++early;
                                      return toTheBoard ? shownPopup<PopupVictory>() != nullptr
                                                        : GamePlay_Data::IsEndBattle;
                                    },
                                    30000, kDt);
    return won ? early : -1;
  }
  bool home(eng::SceneObject& board) {
    game_boot::run(world, [] { return false; }, 40, kDt);
    return mouse.click(board, "ButtonHome") && inMenu() && battle_wins::waitOutTestAd(world);
  }

  testing_support::LogCapture log;
  fs::path dir;
  eng::World world;
  LoadingManager* lm = nullptr;
  Mouse mouse{world};
};

TEST_F(AnalyticsPlay, TheFileHoldsEachBattlesLevelEventsInOrderAndAReplayBelowTheFrontierSendsNone) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(3);
  lm->TapToContinue();
  ASSERT_TRUE(inMenu()) << (log.errors.empty() ? "" : log.errors.front());
  const fs::path file = dir / "analytics.jsonl";

  // Stage 3, the frontier, won with every life.
  ASSERT_TRUE(playFromMenu());
  ASSERT_EQ(GameSetup::stageSelect(), 3);
  const int early = winBattle();
  ASSERT_GT(early, 0);
  const int waves = GamePlay_Data::MaxWave();
  const int lives = GamePlay_Data::Healthy();
  HeroManager* heroManager = HeroManager::Instance();
  ASSERT_TRUE(heroManager);
  const std::vector<HeroID> heroes = heroManager->heroIDs;
  std::vector<std::string> owned;
  ASSERT_TRUE(PerkManager::Instance());
  for (const auto& [id, handle] : PerkManager::Instance()->pool)
    if (const Perk* perk = handle.get())
      owned.push_back(ExtensionMethods::ToStringCached(id) + "_" + std::to_string(perk->currentLevel));
  ASSERT_FALSE(heroes.empty());

  std::vector<Json> events = levelEvents(file);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0]["name"], "level_Play_Choose");
  EXPECT_EQ(events[0]["parameters"], Json::array({text("level_Start", "3")}));
  EXPECT_EQ(events[1]["name"], "level_passed");
  EXPECT_EQ(events[1]["parameters"], Json::array({text("level", "3"), text("time_spent", "0"), text("star", "3")}));
  auto summary = [&](const std::string& x) {
    Json p = Json::array({text(x + "_State", x), integer(x + "_waveEnd", waves), integer(x + "_hpEnd", lives),
                          integer(x + "_ForceCallWave", early)});
    for (HeroID hero : heroes) p.push_back(text(x + "_Heroes", std::string(ExtensionMethods::ToStringCached(hero))));
    return p;
  };
  // No tower was built and no card taken: the perks listed are those owned
  // from the start (the legendary one, the heroes' passives), by level.
  auto withoutPerks = [](Json p) {
    Json kept = Json::array();
    for (auto& e : p)
      if (e["name"].get<std::string>().find("_Perks") == std::string::npos) kept.push_back(e);
    return kept;
  };
  EXPECT_EQ(events[2]["name"], "level_3");
  EXPECT_EQ(withoutPerks(events[2]["parameters"]), summary("Total"));
  EXPECT_EQ(events[3]["name"], "level_3");
  EXPECT_EQ(withoutPerks(events[3]["parameters"]), summary("Win"));
  // The perks end the list with every owned one's final level.
  std::vector<std::string> perksSent;
  for (auto& e : events[3]["parameters"])
    if (e["name"] == "Win_Perks") perksSent.push_back(e["value"]);
  ASSERT_GE(perksSent.size(), owned.size());
  EXPECT_EQ(std::vector<std::string>(perksSent.end() - static_cast<std::ptrdiff_t>(owned.size()), perksSent.end()),
            owned);
  EXPECT_EQ(GameDatas::StageCurrent(), 4);
  PopupVictory* victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  ASSERT_TRUE(home(victory->gameObject()));

  // Stage 3 again, below the frontier, won: no pass and no record.
  GameSetup::stageSelect(3);
  lm->LoadScene(LoadingManager::kSceneBattle);
  ASSERT_TRUE(battleReady());
  ASSERT_GT(winBattle(), 0);
  EXPECT_EQ(levelEvents(file).size(), 4u);
  victory = shownPopup<PopupVictory>();
  ASSERT_TRUE(victory);
  ASSERT_TRUE(home(victory->gameObject()));

  // Stage 4, the frontier, lost to a blow bigger than the lives left, and
  // left for home: the failure at its wave, then the record, lives at 0.
  ASSERT_TRUE(playFromMenu());
  ASSERT_EQ(GameSetup::stageSelect(), 4);
  const int wave = GamePlay_Data::WaveCurrent();
  GamePlay_Data::Healthy(-3);
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupDefeat>() != nullptr; }, 100, kDt));
  PopupDefeat* defeat = shownPopup<PopupDefeat>();
  ASSERT_TRUE(home(defeat->gameObject()));
  events = levelEvents(file);
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[4]["name"], "level_Play_Choose");
  EXPECT_EQ(events[4]["parameters"], Json::array({text("level_Start", "4")}));
  EXPECT_EQ(events[5]["name"], "level_failed");
  EXPECT_EQ(events[5]["parameters"], Json::array({text("level_failed", "4_" + std::to_string(wave))}));
  EXPECT_EQ(events[6]["name"], "level_4");
  EXPECT_EQ(events[7]["name"], "level_4");
  const Json& lose = events[7]["parameters"];
  ASSERT_GE(lose.size(), 4u);
  EXPECT_EQ(lose[0], text("Lose_State", "Lose"));
  EXPECT_EQ(lose[1], integer("Lose_waveEnd", wave));
  EXPECT_EQ(lose[2], integer("Lose_hpEnd", 0));
  EXPECT_EQ(lose[3], integer("Lose_ForceCallWave", 0));
  EXPECT_EQ(events[6]["parameters"][0], text("Total_State", "Total"));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Won at the frontier, then paused in the moments before the victory board
// and played again: the restart is reported, the record is not sent again.
TEST_F(AnalyticsPlay, PlayAgainFromThePauseBoardAfterAWinSendsNoSecondRecord) {
  lm = game_boot::bootToTapPrompt(world);
  ASSERT_TRUE(lm);
  GameDatas::StageCurrent(3);
  lm->TapToContinue();
  ASSERT_TRUE(inMenu());
  ASSERT_TRUE(playFromMenu());
  ASSERT_GT(winBattle(false), 0);
  ASSERT_FALSE(shownPopup<PopupVictory>());
  const int waves = GamePlay_Data::WaveCurrent();

  GamePlay_UIControll* hud = GamePlay_UIControll::Instance();
  ASSERT_TRUE(hud && hud->Settings);
  mouse.click(*hud->Settings);
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupSettingsGamePlay>() != nullptr; }, 40, kDt));
  ASSERT_TRUE(mouse.click(shownPopup<PopupSettingsGamePlay>()->gameObject(), "ButtonPlayAgain"));
  ASSERT_TRUE(game_boot::run(world, [] { return shownPopup<PopupConfirm>() != nullptr; }, 40, kDt));
  ASSERT_TRUE(mouse.click(shownPopup<PopupConfirm>()->gameObject(), "ButtonConfirm"));
  ASSERT_TRUE(battleReady());

  const std::vector<Json> events = levelEvents(dir / "analytics.jsonl");
  std::vector<std::string> names;
  for (const Json& e : events) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"level_Play_Choose", "level_passed", "level_3", "level_3",
                                             "level_restart"}));
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[3]["parameters"][0], text("Win_State", "Win"));
  // Reported with the highest unlocked stage, which the win has raised.
  EXPECT_EQ(events[4]["parameters"],
            Json::array({text("level_restart", "4"), text("wave", std::to_string(waves))}));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
