// The ground of a two-team battle test: an in-memory save, the battle set up
// as the lobby sets it (stage 6, normal mode and difficulty, stage 6 open),
// fresh wave data and bot records, the foundation popups, and end boards that
// only count their showings. Everything is put back when it goes.
#pragma once

#include <any>

#include "battle/BattleHooks.h"
#include "battle/GamePlay_Data.h"
#include "battle/WaveHooks.h"
#include "battle/pvp/DataBot.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"

struct TwoTeamStage {
  TwoTeamStage() {
    store.openInMemory();
    setFoundationPrefs(&store);
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    GameSetup::stageSelect(6);
    GameDatas::StageCurrent(6);
    GamePlay_Data::IsEndBattle = false;
    DataSpawnEnemy::ClearPackaged();
    bot_records::ClearLoaded();
    WaveHooks::Clear();
    BattleHooks::showDefeatBoard = [this](std::any) { ++defeats; };
    BattleHooks::showVictoryBoard = [this](std::any) { ++victories; };
    PopupManager::CreateInstance();
    RegisterFoundationPopups(world);
  }
  ~TwoTeamStage() {
    WaveHooks::Clear();
    DataSpawnEnemy::ClearPackaged();
    bot_records::ClearLoaded();
    BattleHooks::showDefeatBoard = nullptr;
    BattleHooks::showVictoryBoard = nullptr;
    setFoundationPrefs(nullptr);
  }
  TwoTeamStage(const TwoTeamStage&) = delete;
  TwoTeamStage& operator=(const TwoTeamStage&) = delete;

  eng::Prefs store;
  eng::World world;
  int defeats = 0, victories = 0;
};
