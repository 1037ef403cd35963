/*
 * Shows a world's stage path from the saved progress and replays what changed since it was last
 * shown. WorldMap::Setup fills the path, numbers its markers and sets each one up; a marker
 * compares its stars with the count shown before and may ask LevelSelectManager to replay the next
 * stage's unlock. The replay on the path is WorldMap::SetupUnlockNextStage, then FillNext, then
 * the next marker's UnlockComplete. These steps are routines spread over many frames, so handles
 * are fetched again after a wait.
 */
#include "menu/worldmap/WorldMap.h"

#include <algorithm>
#include <string>

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Animator.h"
#include "foundation/AudioManager.h"
#include "foundation/FoundationServices.h"
#include "engine/core/Random.h"
#include "menu/worldmap/BoardSelectWorldMap.h"

namespace {

// An empty handle is skipped, so markers and bosses work with parts left unassigned.
void setActive(const eng::Handle<eng::SceneObject>& h, bool active) {
  if (eng::SceneObject* o = h.get()) o->setActive(active);
}

// Same order as StageTarget::stars, because StageTarget::Setup uses one index for both.
constexpr GameLevel kLevels[3] = {GameLevel::normal, GameLevel::hard, GameLevel::veryHard};

}  // namespace

// ---------------------------------------------------------------- lock

void LockSkeleton::awake() {
  if (!skeleton) skeleton = getComponent<eng::SkeletonGraphic>();
}

void LockSkeleton::Play(const char* name, bool loop) {
  if (eng::SkeletonGraphic* s = skeleton.get()) s->setAnimation(0, name, loop);
}

std::string LockSkeleton::Current() const {
  const eng::SkeletonGraphic* s = skeleton.get();
  return s ? std::string(s->currentAnimation(0)) : std::string();
}

// ---------------------------------------------------------------- stars

void Stars::Setup(int star) {
  // A count of zero or less hides the whole row; one above the row's size shows all of it.
  for (size_t i = 0; i < starObjs.size(); ++i)
    if (eng::SceneObject* o = starObjs[i].get()) o->setActive(static_cast<int>(i) < star);
}

int Stars::Shown() const {
  int n = 0;
  for (const auto& s : starObjs)
    if (const eng::SceneObject* o = s.get(); o && o->activeSelf()) ++n;
  return n;
}

eng::RoutineId Stars::Show(int oldStar, int star, std::function<void()> callback) {
  return startRoutine(Play(oldStar, star, std::move(callback)));
}

eng::Routine Stars::Play(int oldStar, int star, std::function<void()> callback) {
  Setup(oldStar);
  co_await eng::waitSeconds(1);
  for (int i = std::max(oldStar, 0); i < static_cast<int>(starObjs.size()); ++i) {
    eng::SceneObject* o = starObjs[static_cast<size_t>(i)].get();
    const bool shown = i < star;
    if (o) o->setActive(shown);
    if (!shown) continue;
    if (eng::Transform* holder = o ? o->transform().parent() : nullptr)
      if (eng::Animator* a = holder->gameObject().getComponent<eng::Animator>()) a->setTrigger(kPopTrigger);
    AudioManager::PlaySoundStatic("star");
    co_await eng::waitSeconds(0.2);
  }
  co_await eng::waitSeconds(0.25);
  if (callback) callback();
}

// ---------------------------------------------------------------- stage marker

void StageTarget::Select() {
  if (GameDatas::StageCurrent() < stage) return;
  if (LevelSelectManager* m = LevelSelectManager::Instance()) m->SelectStage(*this);
}

void StageTarget::Setup(int StageCurrent, int StarNormal, int StarHell, int StarNightmare, ShowStageType) {
  const int S = stage, C = StageCurrent;
  // With highest stage 7, stage 7 is current, stage 8 is locked and stage 6 wears a badge.
  setActive(currentObj, S == C);
  setActive(lockObj, S > C);
  // A passed stage wears the one badge of the hardest difficulty it has
  // stars at (very hard stars without hard ones too).
  const bool passed = S < C;
  (void)StarNormal;
  setActive(normalObj, passed && StarHell == 0 && StarNightmare == 0);
  setActive(hellObj, passed && StarHell > 0 && StarNightmare == 0);
  setActive(nightmareObj, passed && StarNightmare > 0);

  for (int d = 0; d < 3; ++d) {
    const GameLevel level = kLevels[d];
    const int star = GameDatas::GetStarsStage(S, level);
    // The old count must be read before the write below, or it would always equal the new one and
    // no star would ever fill in.
    const int old = GameDatas::GetStarsOldStage(S, level);
    GameDatas::SetStarsOldStage(S, level, star);  // from now on they count as shown
    Stars* row = stars[static_cast<size_t>(d)].get();
    if (!row) continue;
    // Stage 7 going from 1 to 3 stars animates while the highest stage is 8; with highest stage 9
    // the stars show at once.
    if (old < star && row->gameObject().activeSelf() && C == S + 1) {
      std::function<void()> callback;
      if (level == GameLevel::normal) {
        // C - 1 is this marker's own stage here. Only the normal row asks, so one Setup starts at
        // most one replay.
        if (LevelSelectManager* m = LevelSelectManager::Instance()) m->SetupUnlockNextStage(C - 1);
        callback = [] { AudioManager::PlaySoundStatic("stage_target_apear"); };
      }
      row->Show(old, star, std::move(callback));
    } else {
      row->Setup(star);
    }
  }
  if (eng::Text* t = stageTexts.get()) t->setText(std::to_string(S));
}

void StageTarget::SetupUnlockNextStage() {
#ifdef VARDEL_DEV
  eng::log::info("SetupUnlockNextStage");
#endif
  // Setup has already shown this marker as the current stage, so its locked look is put back for
  // the replay.
  setActive(lockObj, true);
  setActive(currentObj, false);
}

void StageTarget::UnlockComplete() { startRoutine(PlayUnlock()); }

eng::Routine StageTarget::PlayUnlock() {
  co_await eng::endOfFrame();
  LockSkeleton* lock = LockAnim.get();
  if (lock) {
    lock->gameObject().setActive(true);
    lock->PlayUnlock();
  }
  co_await eng::waitSeconds(1.1);
  if ((lock = LockAnim.get())) lock->gameObject().setActive(false);
  setActive(lockObj, false);
  // Comes last, once the lock is gone: enabling the mark is what starts StageTargetCurrent's
  // appear animation.
  setActive(currentObj, true);
}

// ---------------------------------------------------------------- world path

void WorldMap::Setup(ShowStageType type) {
  const int s = GameDatas::StageCurrent();
  // Must run before the markers are set up: one of them can start the replay, which puts the fill
  // back to the won stage, and a later fill would overwrite that.
  FillStage(s);
  for (size_t i = 0; i < stageTargets.size(); ++i)
    if (StageTarget* t = stageTargets[i].get()) t->stage = StageStart + static_cast<int>(i);
  for (const auto& h : stageTargets) {
    StageTarget* t = h.get();
    if (!t) continue;
    t->Setup(s, GameDatas::GetStarsStage(t->stage, GameLevel::normal),
             GameDatas::GetStarsStage(t->stage, GameLevel::hard),
             GameDatas::GetStarsStage(t->stage, GameLevel::veryHard), type);
  }
  // Standing on the world's first stage: the world opens (on every arrival).
  if (s == StageStart)
    if (SelectWorldItem* item = gameObject().getComponentInParent<SelectWorldItem>()) item->Unlock();
}

// A stage before this world leaves the fill as it is, and one past its last marker fills the whole
// path.
void WorldMap::FillStage(int stage) {
  eng::Image* image = ImageFillStage.get();
  if (!image || stage < StageStart) return;
  if (stage > LastStage()) {
    image->setFillAmount(1);
    return;
  }
  const size_t i = static_cast<size_t>(stage - StageStart);
  if (i < stageFills.size()) image->setFillAmount(stageFills[i]);
}

float WorldMap::Fill() const {
  const eng::Image* image = ImageFillStage.get();
  return image ? image->fillAmount() : 0;
}

void WorldMap::SetupUnlockNextStage(int stage) {
  if (stage >= LastStage()) return;
  FillStage(stage);
  // Winning stage 7 in a world that starts at 6 gives index 2, the marker of stage 8.
  startRoutine(FillNext(stage - StageStart + 1));
}

eng::Routine WorldMap::FillNext(int n) {
  co_await eng::endOfFrame();  // every marker has been set up by now
  if (n < 0 || n >= static_cast<int>(stageTargets.size())) co_return;
  const size_t i = static_cast<size_t>(n);
  if (StageTarget* t = stageTargets[i].get()) t->SetupUnlockNextStage();
  // Outlasts the fill-in of three new stars, which takes 1 + 3 * 0.2 + 0.25 = 1.85 s, so the path
  // grows after them.
  co_await eng::waitSeconds(kFillPause);
  const float f0 = Fill();
  // Without a fill value for this marker the path stays where it is, but the lock still opens.
  const float f1 = i < stageFills.size() ? stageFills[i] : f0;
  float elapsed = 0;
  while (elapsed < kFillSeconds) {
    elapsed += eng::time().deltaTime;
    if (eng::Image* image = ImageFillStage.get()) image->setFillAmount(f0 + eng::clamp01(elapsed / kFillSeconds) * (f1 - f0));
    co_await eng::nextFrame();
  }
  if (eng::Image* image = ImageFillStage.get()) image->setFillAmount(f1);
  if (StageTarget* t = stageTargets[i].get()) t->UnlockComplete();
}

std::vector<StageTarget*> WorldMap::GetStages() const {
  std::vector<StageTarget*> out;
  // Dead handles are left out, so an index here need not match the position on the path.
  for (const auto& h : stageTargets)
    if (StageTarget* t = h.get()) out.push_back(t);
  return out;
}

StageTarget* WorldMap::GetLastStage() const { return stageTargets.empty() ? nullptr : stageTargets.back().get(); }

WorldMap* WorldMap::CurrentMap() {
  const int s = GameDatas::StageCurrent();
  for (const auto& h : stageTargets)
    if (const StageTarget* t = h.get(); t && t->stage == s) return this;
  return nullptr;
}

// ---------------------------------------------------------------- decorations

void BossTarget::start() {
  // Read once at start. While the boss stage is itself the current one, neither picture shows.
  const int current = GameDatas::StageCurrent();
  setActive(previosObj, stage < current);
  setActive(nextObj, current < stage);
}

void StageTargetCurrent::awake() {
  if (!skeleton) skeleton = getComponent<eng::SkeletonGraphic>();
}

void StageTargetCurrent::onEnable() {
  if (skeleton) startRoutine(Apear());
}

eng::Routine StageTargetCurrent::Apear() {
  eng::SkeletonGraphic* s = skeleton.get();
  // Track 1 plays over the idle loop on track 0; if the animation can't be set, the idle loop
  // simply goes on.
  if (!s || !s->setAnimation(1, stateApear, false)) co_return;
  co_await eng::waitSeconds(s->animationDuration(stateApear));
  // Back to the idle loop underneath.
  if ((s = skeleton.get())) s->state().clearTrack(1);
}

void WorldMapElement::awake() {
  if (!skeleton) skeleton = getComponent<eng::SkeletonGraphic>();
}

void WorldMapElement::start() { startRoutine(Loop()); }

eng::Routine WorldMapElement::Loop() {
  while (eng::SkeletonGraphic* s = skeleton.get()) {
    s->setAnimation(0, stateIdle, true);
    co_await eng::waitSeconds(foundationRandom().range(5.0f, 10.0f));
    // The skeleton may have been destroyed during the 5 to 10 s wait.
    if (!(s = skeleton.get())) break;
    s->setAnimation(0, stateAction, false);
    // A missing action still waits a frame, so the loop never spins.
    co_await eng::waitSeconds(std::max(0.0f, s->animationDuration(stateAction)));
  }
}
