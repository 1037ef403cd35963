// A battle won the quick way, for the whole-game tests that need a win: every
// enemy on the road falls a moment after it appears and every wave is called
// at once, so the battle is won with all its lives; then the victory board's
// way home.
#pragma once

#include <functional>

#include "StageOneByTheHands.h"
#include "app/GameBoot.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "battle_ui/EndBoards.h"
#include "engine/core/World.h"
#include "foundation/LoadingManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "support/MouseClicks.h"
#include "support/ShownPopup.h"
#include "units/BaseObject.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"

namespace battle_wins {

inline constexpr double kDt = 0.05;

inline bool winBattle(eng::World& world) {
  stage_one::Player tutorials{world, kDt};  // the tutorials' hints followed
  return game_boot::run(world,
                        [&] {
                          tutorials.assist();
                          for (MoveFollowPath* w : world.findObjectsOfType<MoveFollowPath>()) {
                            BaseObject* unit = w->BaseObject.get();
                            HeathObject* heath = unit ? unit->Heath.get() : nullptr;
                            if (heath && !heath->isDeath && !w->isEndPath) heath->KillUnit();
                          }
                          if (game_boot::waveWaitingForCall()) GamePlay_SpawnEnemies::Instance()->ForceNextWave();
                          return test_support::shownPopup<PopupVictory>() != nullptr;
                        },
                        30000, kDt);
}

// Home on an end board may bring an interstitial once the pacing allows;
// without a window the test ad closes by itself when its countdown ends.
// Waits until no ad covers the game.
inline bool waitOutTestAd(eng::World& world) {
  return game_boot::run(
      world,
      [] {
        ads::LocalAdNetwork* net = ads::LocalAdNetwork::Instance();
        return !net || !net->showing();
      },
      600, kDt);
}

// The win, then Home on the victory board once its stars and cells have
// come in, until the menu is up and no ad covers it.
inline bool winAndGoHome(eng::World& world, test_support::Mouse& mouse, LoadingManager& lm) {
  if (!winBattle(world)) return false;
  game_boot::run(world, [] { return false; }, 40, kDt);
  PopupVictory* victory = test_support::shownPopup<PopupVictory>();
  if (!victory || !mouse.click(victory->gameObject(), "ButtonHome")) return false;
  return game_boot::run(world, [&] { return world.scenes().activeScene().buildIndex == 1 && !lm.IsLoading(); }, 600,
                        kDt) &&
         waitOutTestAd(world);
}

}  // namespace battle_wins
