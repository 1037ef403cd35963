#pragma once
#include <functional>
#include <string>
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class AnimatorUIForSkeleton;
class BoardBattleRapBegin;
class BoardMove_Tus;
class MapBeginTutorial;
class HeathObject;
class HeroSkillUI_SkillManager;
class Setup_Hero;
class TutorialStepsHost;
namespace eng {
class LineRenderer;
class RectTransform;
}  // namespace eng

// Drives stage 1 as a scripted battle in nine steps. One manager at a time,
// kept across scene loads, made from the packaged object "TutorialManager" on
// first use; the battle's end boards destroy it when the player leaves them.
// The steps run as routines on a helper object of the battle scene, so they
// stop with the battle; every wait also ends once the wave loop has handed
// over the win, and a defeat stops the steps for good.
class TutorialManager : public eng::Component {
 public:
  static constexpr const char* kTemplateName = "TutorialManager";

  // The step in progress: 0 before the start, 1 to MaxStepTus while running.
  int StepTus = 0;
  int MaxStepTus = 9;
  // Set by the wave loop once the last wave of stage 1 is cleared.
  bool EndLevelOne = false;

  // Set on the packaged object: the talk board of the hero-versus-boss
  // exchange, the pointing hand on the tutorial's canvas (its rect and the
  // canvas rect that world points are turned into), the drag lesson's board,
  // the line drawn from the hero to the map hand, and the drag hint's ease.
  eng::Handle<BoardBattleRapBegin> DialogBattleRap;
  eng::Handle<AnimatorUIForSkeleton> Hand;
  eng::Handle<eng::RectTransform> HandRect;
  eng::Handle<eng::RectTransform> Canvas;
  eng::Handle<BoardMove_Tus> BoardMoveTus;
  eng::Handle<eng::LineRenderer> tusDragLine;
  eng::Ease TweenHandDragMove = eng::Ease::InOutQuad;
  float TimeHandDragMove = 5;

  // Found in the first step: the hero Arden and the opening cast on the map.
  eng::Handle<Setup_Hero> MainHero;
  eng::Handle<MapBeginTutorial> mapTus;
  // The running tweens of the map hand (drag hint) and of the UI hand (slide).
  eng::TweenHandle tweenHand;
  eng::TweenHandle tweenHandVect;

  // How close the dragged hero must come to the boss, and how long after the
  // drag the boss sets off at the latest (game seconds).
  static constexpr float kBossNearDistance = 4.5f;
  static constexpr float kBossWalkDeadline = 2.5f;
  // The queen's tower stops sliding right of this x.
  static constexpr float kTowerEndX = 17;
  static constexpr const char* kEnemySkillLesson = "enemy9";

  // The live manager, made when there is none (a destroyed one counts as none).
  static TutorialManager* Instance();
  // The live manager or nullptr; never makes one.
  static TutorialManager* Existing() { return instance_.get(); }
  // Destroys the manager's object when one is alive.
  static void DestroyInstance();

  // On stage 1: back to step 0, then the first step.
  void StartTutorial();
  // Moves on to the step after the current one; a call for a step older than
  // the current one is ignored, so no step starts twice.
  void NextTus(int step);
  // The wave loop has cleared stage 1's last wave: the last step finishes
  // the battle (at once when no step runs any more).
  void OnWavesWon();
  // Map control stays blocked until the drag lesson.
  bool IsLockControll_TusBegin() const { return StepTus < 6; }

  // The anchored position that puts a UI rect's pivot on a screen point.
  static eng::Vec2 AnchoredAt(const eng::RectTransform& rect, eng::Vec2 screen);
  // Where a UI rect's pivot is on the screen.
  static eng::Vec2 PivotOnScreen(const eng::RectTransform& rect);
  // The UI hand's tip over the screen point of a map point.
  void SetHandToPos(eng::Vec3 worldPos);
  // The map point under a UI element's centre (through the camera "main").
  static eng::Vec2 GetWorldPositionOfUIElement(const eng::Transform& uiElement);
  // Whether the wave loop has handed the stage-1 win over, or the battle has
  // ended otherwise: every wait of the steps ends then.
  bool BattleOver() const;
  // The enemy the skill lesson is about, while the lesson waits for it.
  HeathObject* SkillLessonEnemy() const;
  // Whether the stage's waves bring an enemy of that name.
  static bool WavesBring(const std::string& enemy);
  // Whether a step routine is running (false after a defeat stopped them,
  // and once the last step has shown the victory).
  bool StepRunning() const;

  void awake() override;
  void onDestroy() override;

 protected:
  // Starts the routine of a step (1 to MaxStepTus).
  virtual void StartStep(int step);

 private:
  friend class TutorialStepsHost;
  eng::Routine OnStep(int step);
  eng::Routine OnStep1();
  eng::Routine OnStep2();
  eng::Routine OnStep3();
  eng::Routine OnStep4();
  eng::Routine OnStep5();
  eng::Routine OnStep6();
  eng::Routine OnStep7();
  eng::Routine OnStep8();
  eng::Routine OnStep9();
  eng::Routine Victory();
  eng::Routine PlayMusicBossAwake();
  eng::Routine AnimationHandDrag();
  eng::Routine AnimationHandTut2(eng::Vec2 start, eng::Vec2 target);
  // A wait-until that also ends with the battle.
  eng::detail::WaitAwaiter until(std::function<bool()> condition);
  // One charge for the lesson when the hero has none.
  void TopUpSkill(HeroSkillUI_SkillManager* button);
  void StopHandSlide();
  // Stops every routine of the steps; the game clock and the camera are
  // given back when the tutorial held them.
  void StopSteps();
  void ShowUIHand(bool show);
  TutorialStepsHost* Host();

  eng::Handle<TutorialStepsHost> host_;
  eng::Handle<HeathObject> unit9_;
  eng::RoutineId stepRoutine_, handDrag_, handSlide_, bossMusic_;
  bool stepRunning_ = false;
  bool frozeClock_ = false;
  bool pausedCamera_ = false;
  static inline eng::Handle<TutorialManager> instance_;
};

// The battle-scene object the tutorial's routines run on: it dies with the
// battle, and stops the steps when the battle is lost.
class TutorialStepsHost : public eng::Component {
 public:
  eng::Handle<TutorialManager> manager;
  void lateUpdate() override;
  void onDestroy() override;
};
