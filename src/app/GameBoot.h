// Steps the whole-game tests and the battle benchmarks share: frames stepped
// by the caller, the app booted as main does, a battle launched as the stage
// popup launches one.
#pragma once

#include <functional>

#include "app/Game.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "foundation/LoadingManager.h"
#include "services/Consent.h"

namespace game_boot {

// Steps frames of `dt` seconds (game time follows the time scale) until `done`.
inline bool run(eng::World& world, const std::function<bool()>& done, int frames, double dt = 0.1) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    world.step(dt);
  }
  return done();
}

// Draws offscreen at a screen size, frames only where a test asks (the last
// one kept for reading). False when no such target opens.
inline bool drawOffscreen(eng::World& world, int width, int height) {
  eng::Renderer& renderer = world.service<eng::Renderer>();
  if (!renderer.open(world, true, width, height)) return false;
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);
  return true;
}

// Boots the app as main does and waits for the start screen's tap prompt.
// Unless `askConsent`, an unanswered ad consent question is answered (accepted)
// beforehand, so the first-run consent dialog stays away.
inline LoadingManager* bootToTapPrompt(eng::World& world, bool askConsent = false) {
  if (!askConsent && consent::Stored() == consent::Answer::Unknown) consent::Store(consent::Answer::Accepted);
  app::registerStartHooks(world);
  app::registerScenes(world);
  world.scenes().loadScene(0);
  LoadingManager* lm = LoadingManager::Instance();
  if (!lm) return nullptr;
  bool prompt = run(world, [&] { return lm->buttonTapContinute && lm->buttonTapContinute->gameObject().activeSelf(); },
                    200);
  return prompt ? lm : nullptr;
}

// A returning player's start: boots as main does and taps past the start
// screen's prompt. Null when the prompt never came.
inline LoadingManager* bootPastTapPrompt(eng::World& world, bool askConsent = false) {
  world.prefs().setInt("fistPlay", 1);
  LoadingManager* lm = bootToTapPrompt(world, askConsent);
  if (lm) lm->TapToContinue();
  return lm;
}

inline bool waveWaitingForCall() {
  auto* spawner = GamePlay_SpawnEnemies::Instance();
  return spawner && spawner->IsWaitingForCall();
}

// The stage popup's part: `stage` at normal difficulty, no bonus; then the battle.
inline void launchBattle(LoadingManager& lm, int stage) {
  GameSetup::stageSelect(stage);
  GameSetup::gameLevel = GameLevel::normal;
  GameSetup::gameMode = GameMode::normal;
  GameSetup::bonus = 0;
  GameDatas::StageCurrent(stage);
  lm.LoadScene(2);
}

}  // namespace game_boot
