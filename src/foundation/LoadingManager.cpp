/*
 * Runs the start screen and the scene changes as coroutines, with tips and a black overlay
 * covering a change. Boot loads the first scene and then shows the tap prompt; later changes go
 * through Transition, which covers the screen, loads, hides the tips, raises ActionLoadDone and
 * fades out. A busy flag, held by a guard object inside these two routines, turns away requests
 * that arrive while one runs. The manager and its overlay outlive scene loads, so a duplicate
 * destroys itself. The small controllers at the end load scenes directly, without overlay or flag.
 */
#include "foundation/LoadingManager.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"
#include "foundation/PopupManager.h"

LoadingManager* LoadingManager::instance = nullptr;

namespace {

void setActive(eng::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}

template <class T>
void setActive(const eng::Handle<T>& h, bool active) {
  if constexpr (std::is_same_v<T, eng::SceneObject>) {
    setActive(h.get(), active);
  } else {
    // A component handle switches the whole object it sits on. An empty handle is skipped, so
    // unset references need no test at the call.
    if (T* c = h.get()) c->gameObject().setActive(active);
  }
}

// The root object of a component's hierarchy (nullptr for an empty handle).
template <class T>
eng::SceneObject* rootOf(const eng::Handle<T>& h) {
  T* t = h.get();
  if (!t) return nullptr;
  return &t->transform().root()->gameObject();
}

// Sets a flag when the routine that holds it is over, however it ends.
class SetOnExit {
 public:
  explicit SetOnExit(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
  SetOnExit(const SetOnExit&) = delete;
  SetOnExit& operator=(const SetOnExit&) = delete;
  ~SetOnExit() {
    if (flag_) *flag_ = true;
  }

 private:
  std::shared_ptr<bool> flag_;
};

}  // namespace

// Holds the loader's busy flag for the life of one of its routines. However
// the routine ends (run through, stopped with the object it ran on, failed)
// the flag clears; a transition cut short also takes its overlay and tips
// away, so the player is not left behind a black screen.
class LoadingManager::Busy {
 public:
  Busy(LoadingManager& manager, bool covers) : manager_(manager), covers_(covers) { manager.isLoading_ = true; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
  ~Busy() {
    LoadingManager* m = manager_.get();
    if (!m) return;
    m->isLoading_ = false;
    // An unfinished routine was cut short. Boot passes covers as false and so leaves the start
    // screen as it is; a manager being destroyed leaves its objects untouched.
    if (covers_ && !finished_ && !m->isDestroying()) {
      m->fade_.kill();
      m->HideTips();
      setActive(m->loaderObj, false);
    }
  }
  void finish() { finished_ = true; }

 private:
  // A handle, since the routine's frame, and this guard with it, can outlive the manager.
  eng::Handle<LoadingManager> manager_;
  bool covers_;
  bool finished_ = false;
};

LoadingManager::~LoadingManager() {
  // The test keeps a duplicate's end from clearing the pointer to the loader that stays.
  if (instance == this) instance = nullptr;
}

void LoadingManager::awake() {
  eng::world().time().targetFrameRate = kTargetFrameRate;
  eng::SceneObject* overlayRoot = rootOf(loaderObj);
  eng::SceneObject* tipsRoot = TipBuildTower ? &TipBuildTower->transform().root()->gameObject() : nullptr;
  eng::SceneObject* ownRoot = &transform().root()->gameObject();
  if (instance && instance != this) {
    // A loading scene loaded again: the loader of the first one stays.
    duplicate_ = true;
    for (eng::SceneObject* o : {overlayRoot, tipsRoot})
      if (o && o != ownRoot) eng::world().destroy(o);
    eng::world().destroy(ownRoot);
    return;
  }
  instance = this;
  eng::world().dontDestroyOnLoad(gameObject());
  for (eng::SceneObject* o : {overlayRoot, tipsRoot})
    if (o && o != ownRoot) eng::world().dontDestroyOnLoad(*o);
}

void LoadingManager::start() {
  // A duplicate must not run a second Boot, should start still reach it before it is destroyed.
  if (duplicate_) return;
  if (eng::Text* t = verText.get()) t->setText(language::LanguageManager::GetText("version") + ": " + eng::app::version());
  startRoutine(Boot());
}

void LoadingManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

eng::Routine LoadingManager::Boot() {
  // Held to the end of Boot, so LoadScene and ReLoadScene refuse requests until the tap prompt is
  // up.
  Busy busy(*this, false);
  co_await eng::waitSeconds(kBootDelay);

  setActive(LoadStartObj, true);
  if (eng::SkeletonGraphic* g = StarAnim.get()) g->setAnimation(0, "in game", false);
  co_await eng::waitSeconds(kIntroDuration);

  if (eng::SkeletonGraphic* g = StarAnim.get()) g->setAnimation(0, "idle", true);
  if (eng::Image* spinner = imgloadStart.get()) {
    spinner->gameObject().setActive(true);
    spin_ = eng::tween::rotate(spinner->transform(), {0, 0, -360}, kSpinnerTurnSeconds, eng::RotateMode::FastBeyond360)
                .setEase(eng::Ease::Linear)
                .setLoops(-1);
  }
  co_await eng::waitSeconds(waitingTime);

  // The very first run plays the first battle (the tutorial); later runs open
  // the menu. The flag is a plain entry of the store.
  eng::Prefs& prefs = eng::world().prefs();
  // A missing entry counts as 0: the first run loads kSceneBattle and stores 1, the second reads 1
  // and loads kSceneMenu.
  const bool firstPlay = prefs.getInt(kFirstPlayKey, 0) == 0;
  if (firstPlay) prefs.setInt(kFirstPlayKey, 1);
  _currentSceneIndex = firstPlay ? kSceneBattle : kSceneMenu;
  Loader = eng::world().scenes().loadSceneAsync(_currentSceneIndex, eng::LoadSceneMode::Single);
  std::shared_ptr<eng::AsyncOperation> op = Loader;
  while (!op->isDone() && !op->failed()) co_await eng::endOfFrame();
  if (op->failed()) {
    eng::log::error("LoadingManager: the first scene ({}) could not be loaded; staying on the start screen",
                    _currentSceneIndex);
    // The first battle was not played: the next start tries it again.
    if (firstPlay) prefs.setInt(kFirstPlayKey, 0);
    _currentSceneIndex = eng::world().scenes().activeScene().buildIndex;
  }
  co_await eng::waitSeconds(waitingTime);

  if (eng::Image* spinner = imgloadStart.get()) {
    eng::TweenHandle shrink =
        eng::tween::scale(spinner->transform(), 0.0f, kSpinnerHideSeconds).setEase(eng::Ease::InBack);
    co_await eng::waitWhile([shrink] { return shrink.isActive(); });
    // Killed after the shrink, so the spinner keeps turning while it goes. It loops without end
    // and would not stop by itself.
    spin_.kill();
    setActive(imgloadStart, false);
  }
  setActive(buttonTapContinute, true);
  setActive(buttonSetting, true);
  if (eng::Image* prompt = imgContinute.get()) {
    pulse_ = eng::tween::scale(prompt->transform(), kPulseScale, kPulseSeconds).setLoops(-1, eng::LoopType::Yoyo);
  }
  busy.finish();
}

void LoadingManager::LoadScene(int targetSceneIndex) { LoadScene(targetSceneIndex, eng::LoadSceneMode::Single); }

void LoadingManager::LoadScene(int targetSceneIndex, eng::LoadSceneMode loadScene) {
  // Refused before _currentSceneIndex changes, so a rejected request does not alter what
  // ReLoadScene will load.
  if (isLoading_) {
    eng::log::warning("LoadingManager: scene {} asked for while another scene loads; ignored", targetSceneIndex);
    return;
  }
  _currentSceneIndex = targetSceneIndex;
  startRoutine(Transition(targetSceneIndex, loadScene, nullptr));
}

void LoadingManager::ReLoadScene() {
  if (isLoading_) {
    eng::log::warning("LoadingManager: reload asked for while a scene loads; ignored");
    return;
  }
  // Popups close once the request is accepted; a refused reload leaves them open.
  if (PopupManager* popups = PopupManager::Instance()) popups->HideAllPopup();
  startRoutine(Transition(_currentSceneIndex, eng::LoadSceneMode::Single, nullptr));
}

// Waits for the transition without owning it: Transition runs as a routine of its own and sets the
// shared flag when it ends, also when it turns the request away, so a busy loader does not leave
// the caller waiting. If no routine could be started, the wait is skipped.
eng::Routine LoadingManager::LoadSceneAsynce(int targetIndex, eng::LoadSceneMode loadScene) {
  auto ended = std::make_shared<bool>(false);
  if (!startRoutine(Transition(targetIndex, loadScene, ended))) co_return;
  // `ended` lives in this frame and the wait only looks at it: g++ 12 destroys
  // the captures of a lambda made in a co_await expression twice, so the
  // lambda must not own a copy.
  const bool* over = ended.get();
  co_await eng::waitUntil([over] { return *over; });
}

eng::Routine LoadingManager::Transition(int targetIndex, eng::LoadSceneMode loadScene, std::shared_ptr<bool> ended) {
  // Declared before busy and so destroyed after it: by the time a waiter sees the flag, isLoading_
  // is clear and the next scene can be asked for.
  SetOnExit signalEnd(std::move(ended));
  if (isLoading_) {
    // Two transitions at once would load twice and fight over the overlay.
    eng::log::warning("LoadingManager: scene {} asked for while another scene loads; ignored", targetIndex);
    co_return;
  }
  Busy busy(*this, true);
  const int stayIndex = eng::world().scenes().activeScene().buildIndex;

  // A game left paused or slowed must not carry its time scale into the transition or the next
  // scene.
  eng::world().setTimeScale(1);
  // A fade still running would go on lowering the alpha that is set to 1 below.
  fade_.kill();
  if (eng::Image* overlay = loaderObj.get()) {
    overlay->gameObject().setActive(true);
    overlay->color = eng::Color(0, 0, 0, 1);
  }
  setActive(TipBuildTower, true);
  if (BuildPoint* tips = buildPoint.get()) tips->Show();
  co_await eng::waitSeconds(kOverlayLeadIn);

  Loader = eng::world().scenes().loadSceneAsync(targetIndex, loadScene);
  std::shared_ptr<eng::AsyncOperation> op = Loader;
  while (!op->isDone() && !op->failed()) co_await eng::endOfFrame();

  if (op->failed()) {
    eng::log::error("LoadingManager: scene {} could not be loaded; staying in scene {}", targetIndex, stayIndex);
    // From scene 1, LoadScene(2) has already set the index to 2; a failed load puts back 1, so a
    // reload targets the scene still shown. ActionLoadDone is not raised on this path.
    _currentSceneIndex = stayIndex;
    HideTips();
  } else {
    co_await eng::waitSeconds(kAfterLoadDelay);
    HideTips();
    ActionLoadDone.invoke();
  }

  FadeOutOverlay();
  eng::TweenHandle fade = fade_;
  co_await eng::waitWhile([fade] { return fade.isActive(); });
  setActive(loaderObj, false);
  busy.finish();
}

void LoadingManager::HideTips() {
  setActive(TipBuildTower, false);
  if (BuildPoint* tips = buildPoint.get()) tips->Hide();
}

void LoadingManager::FadeOutOverlay() {
  eng::Image* overlay = loaderObj.get();
  if (!overlay) return;
  // The tween looks the image up through a handle on each step, so an overlay destroyed in
  // mid-fade is skipped rather than written to.
  eng::Handle<eng::Image> h(overlay);
  fade_ = eng::tween::value(1.0f, 0.0f, kOverlayFadeSeconds, [h](float a) {
            if (eng::Image* img = h.get()) img->color.a = a;
          }).setTarget(*overlay);
}

void LoadingManager::TapToContinue() {
  AudioManager::ClearAudio();
  setActive(LoadStartObj, false);
  pulse_.kill();
  spin_.kill();
  // Boot does not raise this event; for the first scene it waits for the player's tap.
  ActionLoadDone.invoke();
}

void LoadingManager::OnClickSetting() {
  if (showSettingPopup) showSettingPopup();
  else eng::log::warning("LoadingManager: no settings popup to show");
}

void LoadingManager::PlaySoundStart() { AudioManager::PlaySoundStatic(kStartSound); }

// ---- BuildPoint

void BuildPoint::Show() {
  // Stops a round still under way, so two routines do not switch tips at once.
  if (routine_) stopRoutine(routine_);
  routine_ = startRoutine(ShowTips());
}

void BuildPoint::Hide() {
  // Stopped before the tips go off, or the routine would switch on another one afterwards.
  if (routine_) stopRoutine(routine_);
  routine_ = {};
  for (const auto& tip : TipTowers)
    if (eng::SceneObject* o = tip.get()) o->setActive(false);
}

eng::Routine BuildPoint::ShowTips() {
  // A copy, so a change to TipTowers during a wait cannot upset the loop.
  const std::vector<eng::Handle<eng::SceneObject>> tips = TipTowers;
  for (const auto& tip : tips) {
    if (eng::SceneObject* o = tip.get()) o->setActive(true);
    // A random gap of up to kMaxTipDelay makes the tips appear one by one, in list order.
    co_await eng::waitSeconds(foundationRandom().range(0.0f, kMaxTipDelay));
  }
}

// ---- TowerLoading

void TowerLoading::RandomTower() {
  if (SkeletonDataAssets.empty()) return;
  const int n = static_cast<int>(SkeletonDataAssets.size());
  for (eng::SkeletonGraphic* g : {towerBot.get(), towerUp.get()}) {
    if (!g) continue;
    // With 3 assets the index must stay within 0 to 2, so this relies on range leaving out its
    // upper bound. The two parts draw separately and may get the same skeleton.
    g->setSkeletonData(SkeletonDataAssets[static_cast<size_t>(foundationRandom().range(0, n))]);
    g->state().clearTracks();
  }
}

void TowerLoading::PlayAnimBuidTowerBot() {
  if (eng::SkeletonGraphic* g = towerBot.get()) g->setAnimation(0, "build", false);
}

void TowerLoading::PlayAnimBuidTowerUp() {
  if (eng::SkeletonGraphic* g = towerUp.get()) g->setAnimation(0, "build", false);
}

// ---- LoadSceneController

void LoadSceneController::OnPlayScene() { eng::world().scenes().loadSceneAsync(Index); }

void LoadSceneController::NextScene() {
  // Counts in build order: from scene 2 this asks for scene 3.
  eng::world().scenes().loadSceneAsync(eng::world().scenes().activeScene().buildIndex + 1);
}

void LoadSceneController::ResetScene() {
  eng::world().scenes().loadSceneAsync(eng::world().scenes().activeScene().buildIndex);
}
