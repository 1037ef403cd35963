/*
 * Runs the lobby's wait and the start of the two-team battle. ClickMatch starts the Matching
 * routine and keeps its id in matching_, which is also the only record that a wait is running:
 * IsMatching, the countdown and the stop button all go by it. The routine decides when the battle
 * loads; matchingEnds_ serves only the number on screen.
 */
#include "menu/lobby/OnlineManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/ContentIDs.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#ifdef VARDEL_DEV
#include "engine/input/Input.h"
#endif

namespace {

void setActive(const eng::Handle<eng::SceneObject>& h, bool on) {
  if (eng::SceneObject* o = h.get()) o->setActive(on);
}

bool twoTeamSceneLoaded() {
  // An additive load keeps the lobby's scene too, so the battle has to be looked for among all the
  // loaded ones.
  for (const eng::Scene& s : eng::world().scenes().loadedScenes())
    if (s.buildIndex == LoadingManager::kSceneTwoTeam) return true;
  return false;
}

}  // namespace

bool OnlineManager::IsRecord() const {
  const eng::Toggle* t = Record.get();
  return t && t->isOn();
}

void OnlineManager::ClickMatch() {
  // A second routine would replace the id in matching_, and the first could then no longer be
  // stopped.
  if (IsMatching()) return;
  ShowButtons(true);
  matchingEnds_ = eng::world().time().time + kMatchingSeconds;
  ShowCountdown();
  matching_ = startRoutine(Matching());
}

void OnlineManager::ClickStopMatching() {
  if (matching_) stopRoutine(matching_);
  // Cleared by hand, as IsMatching looks at nothing but this id.
  matching_ = {};
  ShowButtons(false);
}

void OnlineManager::ClickExit() {
  if (LoadingManager* lm = LoadingManager::Instance()) lm->LoadScene(LoadingManager::kSceneMenu);
  else eng::log::error("OnlineManager: no loader to go back to the menu");
}

void OnlineManager::ClickReward() {}

bool OnlineManager::IsMatching() const { return static_cast<bool>(matching_); }

double OnlineManager::MatchingSecondsLeft() const {
  if (!IsMatching()) return 0;
  // The routine may still be waiting for a busy loader after the end time has passed, so the
  // result is held at 0.
  return std::max(0.0, matchingEnds_ - eng::world().time().time);
}

void OnlineManager::update() {
  if (IsMatching()) ShowCountdown();
#ifdef VARDEL_DEV
  // Development shortcut: releasing space leaves for the menu, also from the
  // battle loaded on top of the lobby.
  eng::Input* input = eng::world().findService<eng::Input>();
  if (input && input->getKeyUp(SDLK_SPACE)) ClickExit();
#endif
}

eng::Routine OnlineManager::Matching() {
  co_await eng::waitSeconds(kMatchingSeconds);
  LoadingManager* lm = LoadingManager::Instance();
  if (!lm) {
    eng::log::error("OnlineManager: no loader for the two-team battle; back to the lobby");
    matching_ = {};
    ShowButtons(false);
    co_return;
  }
  // The loader refuses a scene while it is busy: let it finish first.
  co_await eng::waitWhile([] {
    LoadingManager* m = LoadingManager::Instance();
    return m && m->IsLoading();
  });
  // Up to this point the stop button can still cancel. From here IsMatching is false, although the
  // routine itself runs on to check the load.
  matching_ = {};
  // Fetched again, because frames have passed since the first look and the loader may be gone.
  lm = LoadingManager::Instance();
  if (!lm) co_return;
  // Stage and mode are set before the load is asked for, so they are in place when the battle
  // scene comes up.
  GameSetup::stageSelect(kBattleStage);
  GameSetup::gameMode = GameMode::normal;
  lm->LoadScene(LoadingManager::kSceneTwoTeam, eng::LoadSceneMode::Additive);
  setActive(Cam, false);
  // A battle that fails to load leaves the player in the lobby, not on a
  // blank screen.
  co_await eng::nextFrame();
  co_await eng::waitWhile([] {
    LoadingManager* m = LoadingManager::Instance();
    return m && m->IsLoading();
  });
  if (!twoTeamSceneLoaded()) {
    eng::log::error("OnlineManager: the two-team battle did not load; back to the lobby");
    setActive(Cam, true);
    ShowButtons(false);
  }
}

void OnlineManager::ShowButtons(bool matching) {
  setActive(StopMatching, matching);
  setActive(MatchBnt, !matching);
  setActive(RewardBnt, !matching);
  setActive(ExitBnt, !matching);
}

void OnlineManager::ShowCountdown() {
  if (eng::Text* t = MatchingCountdown.get()) {
    // Rounds up, so 5.3 seconds left reads 6. The tiny amount taken off keeps a rounding error
    // such as 5.0000001 from showing 6 instead of 5.
    const int left = static_cast<int>(std::ceil(MatchingSecondsLeft() - 1e-6));
    t->setText(std::to_string(std::max(left, 0)));
  }
}
