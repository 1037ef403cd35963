#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
class Button;
class Text;
class SkeletonGraphic;
}  // namespace eng

class BuildPoint;

// The scene loader. It lives on the loading scene's start screen and survives
// every scene load: at start it plays the intro, loads the first real scene
// behind the start screen and waits for a tap; afterwards every scene change
// goes through LoadScene, behind a black overlay with loading tips.
// ActionLoadDone tells the new scene that it is ready.
class LoadingManager : public eng::Component {
 public:
  static constexpr int kTargetFrameRate = 100;
  static constexpr const char* kFirstPlayKey = "fistPlay";
  static constexpr const char* kStartSound = "start_game";
  // Timings of the intro and of a transition, in game seconds.
  static constexpr double kBootDelay = 0.2;
  static constexpr double kIntroDuration = 2.533;
  static constexpr float kSpinnerTurnSeconds = 1.0f;
  static constexpr float kSpinnerHideSeconds = 0.6f;
  static constexpr float kPulseSeconds = 0.6f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr double kOverlayLeadIn = 1.5;
  static constexpr double kAfterLoadDelay = 0.5;
  static constexpr float kOverlayFadeSeconds = 0.9f;

  static constexpr int kSceneLoading = 0;
  static constexpr int kSceneMenu = 1;
  static constexpr int kSceneBattle = 2;
  static constexpr int kSceneLobby = 3;  // the two-team lobby
  static constexpr int kSceneTwoTeam = 4;  // the two-team battle, on top of its lobby

  ~LoadingManager() override;

  // The first loader to wake.
  static LoadingManager* Instance() { return instance; }

  // ---- set by the loading scene
  eng::Handle<eng::Image> imgloadStart;            // the start screen's spinner
  eng::Handle<eng::Button> buttonTapContinute;     // tap to continue
  eng::Handle<eng::Button> buttonSetting;          // the start screen's settings
  eng::Handle<eng::Image> imgContinute;            // the pulsing tap prompt
  eng::Handle<eng::SceneObject> LoadStartObj;      // the start screen
  eng::Handle<eng::Text> verText;                  // the version line
  eng::Handle<eng::SkeletonGraphic> StarAnim;      // "in game", then "idle"
  eng::Handle<eng::Image> loaderObj;               // the covering overlay
  eng::Handle<eng::SceneObject> TipBuildTower;     // the loading tips panel
  eng::Handle<BuildPoint> buildPoint;              // its tips
  float waitingTime = 0.5f;                        // seconds; twice during the first load
  // Shows the settings popup of the start screen (the menu's settings popup,
  // wired by the game so that the loader does not depend on the menu).
  std::function<void()> showSettingPopup;

  // ---- run time
  // Build index of the scene most recently asked for; ReLoadScene's target.
  int _currentSceneIndex = 0;
  // Raised once the new scene is ready: after each transition and at the tap
  // that closes the start screen.
  eng::Event<> ActionLoadDone;
  // The scene load in progress (or the last one).
  std::shared_ptr<eng::AsyncOperation> Loader;

  // Changes scene behind the overlay and records it as the current scene.
  // Refused (logged) while another transition runs.
  void LoadScene(int targetSceneIndex);
  void LoadScene(int targetSceneIndex, eng::LoadSceneMode loadScene);
  // Hides every popup at once and loads the current scene again.
  void ReLoadScene();
  // The transition as a routine, for callers that start it themselves (and
  // keep _currentSceneIndex themselves). Whoever starts it, the transition runs
  // on the loader: the caller's routine only waits for its end, so a caller
  // switched off midway (a board that hides) cannot cut it. A transition
  // asked for while another runs ends at once, logged. A load that fails
  // leaves the player in the scene they were in, with the overlay faded out.
  eng::Routine LoadSceneAsynce(int targetIndex, eng::LoadSceneMode loadScene);
  // True from the start of the intro or of a transition until its overlay
  // has faded out (for the intro: until the tap prompt shows). It clears
  // however the routine ends, also when the loader is switched off midway.
  bool IsLoading() const { return isLoading_; }

  void TapToContinue();
  void OnClickSetting();
  void PlaySoundStart();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  class Busy;
  eng::Routine Boot();
  // The transition proper, run on the loader; `ended` is set when it is over.
  eng::Routine Transition(int targetIndex, eng::LoadSceneMode loadScene, std::shared_ptr<bool> ended);
  void HideTips();
  void FadeOutOverlay();

  static LoadingManager* instance;
  bool isLoading_ = false;
  bool duplicate_ = false;
  eng::TweenHandle spin_, pulse_, fade_;
};

// The loading tips: shown one after another while a transition runs.
class BuildPoint : public eng::Component {
 public:
  static constexpr float kMaxTipDelay = 0.2f;

  std::vector<eng::Handle<eng::SceneObject>> TipTowers;

  // Shows the tips in list order, each after a random pause of at most
  // kMaxTipDelay game seconds (the first at once).
  void Show();
  // Hides every tip.
  void Hide();

 private:
  eng::Routine ShowTips();
  eng::RoutineId routine_;
};

// Two towers being built behind the loading tips.
class TowerLoading : public eng::Component {
 public:
  eng::Handle<eng::SkeletonGraphic> towerBot, towerUp;
  // Names of the skeleton data the towers may show.
  std::vector<std::string> SkeletonDataAssets;

  // Gives each tower a skeleton drawn at random from SkeletonDataAssets.
  void RandomTower();
  void PlayAnimBuidTowerBot();
  void PlayAnimBuidTowerUp();
};

// Loads a scene directly, without overlay or ActionLoadDone.
class LoadSceneController : public eng::Component {
 public:
  int Index = 0;
  void OnPlayScene();
  void NextScene();
  void ResetScene();
};
