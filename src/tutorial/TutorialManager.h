#pragma once
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"

class AnimatorUIForSkeleton;
class BoardBattleRapBegin;
class BoardMove_Tus;
class MapBeginTutorial;
class Setup_Hero;
namespace eng {
class LineRenderer;
class RectTransform;
}  // namespace eng

// Drives stage 1 as a scripted battle in nine steps. One manager at a time,
// kept across scene loads, made from the packaged object "TutorialManager" on
// first use; the battle's end boards destroy it when the player leaves them.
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
  // Map control stays blocked until the drag lesson.
  bool IsLockControll_TusBegin() const { return StepTus < 6; }

  void awake() override;
  void onDestroy() override;

 protected:
  // Starts the routine of a step (1 to MaxStepTus).
  virtual void StartStep(int step);

 private:
  static inline eng::Handle<TutorialManager> instance_;
};
