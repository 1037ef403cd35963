#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"

class AnimatorForSkeleton;
class BuildTower;
class HeathObject;
class HeroSkillUI_SkillManager;
class SkillActiveController;
namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng

// The stage-2 hero lesson, placed on the stage-2 map and played every time
// stage 2 is: a second tower added to the first slot with the horse guide,
// then the game frozen on a scripted enemy while the hero MoonFang calls for
// help, a hero skill fired on it, MoonFang lent for the battle (and unlocked
// for good) and its skill taught on another enemy. Real time while frozen.
class TutorialMapTwo : public eng::Component {
 public:
  static constexpr const char* kTemplateName = "Map2";
  static constexpr const char* kLessonEnemy = "enemy31";
  // Text keys of the two speeches.
  static constexpr const char* kHelpMeKey = "lesson_helpMe";
  static constexpr const char* kLetMeHelpKey = "lesson_letMeHelp";

  // The lesson's slot and the map's other slots.
  eng::Handle<BuildTower> buildTower;
  std::vector<eng::Handle<BuildTower>> buildTowers;
  // The overlay canvas and the rect canvas points are taken in.
  eng::Handle<eng::SceneObject> UICanvas;
  eng::Handle<eng::RectTransform> UICanvasRect;
  // The tower hint's hand, the horse guide, the skill hints' hand; each may
  // be a bare picture (no animator), then shown and hidden only.
  eng::Handle<AnimatorForSkeleton> HandSkeleton;
  eng::Handle<eng::SceneObject> HandSkeletonObject;
  eng::Handle<AnimatorForSkeleton> NguaSkeleton;
  eng::Handle<eng::SceneObject> NguaObject;
  eng::Handle<AnimatorForSkeleton> Hand;
  eng::Handle<eng::SceneObject> HandObject;
  // The rect both hints move: its pivot is the fingertip.
  eng::Handle<eng::RectTransform> HandRect;
  // The bright cut-out inside the darkening overlay.
  eng::Handle<eng::RectTransform> CutoutRect;
  eng::Handle<eng::SceneObject> HighlightGroup;
  // The hero's two appearances and the parents shown and hidden with them.
  eng::Handle<AnimatorForSkeleton> MoonFangBegin;
  eng::Handle<eng::SceneObject> MoonFangBeginParent;
  eng::Handle<AnimatorForSkeleton> MoonFangEnd;
  eng::Handle<eng::SceneObject> MoonFangEndParent;
  // The speech: its label (its parent is the bubble) and the button that closes it.
  eng::Handle<eng::Text> Talk;
  eng::Handle<eng::SceneObject> NextTalk;
  eng::TweenHandle tweenHandVect;

  // Registers the stage-2 map "Map2": the generated map with the lesson's
  // cast. Registering twice keeps the first.
  static void RegisterMap(eng::Templates& templates);

  // The map point under a UI element's centre (through the camera "main").
  static eng::Vec2 GetWorldPositionOfUIElement(const eng::Transform& uiElement);
  // The enemy the lesson froze the game on (while it is held).
  HeathObject* LessonEnemy() const;
  // Whether the lesson has come to its end.
  bool Done() const { return done_; }

  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  eng::Routine OnStep();
  eng::Routine AnimationHandTut2(eng::Vec2 start, eng::Vec2 target);
  eng::Routine Speech(AnimatorForSkeleton* who, eng::SceneObject* parent, const char* key);
  void StartHandSlide(eng::Vec2 start, eng::Vec2 target);
  void StopHandSlide();
  void Freeze(bool on);
  void PauseCamera(bool on);
  void TopUp(HeroSkillUI_SkillManager* button, SkillActiveController* skill, int below);
  void ShowSlots(bool on);
  // Places the hand's fingertip at a screen point.
  void HandAt(eng::Vec2 screen);

  eng::RoutineId slide_;
  eng::Handle<HeathObject> lessonEnemy_;
  bool froze_ = false;
  bool pausedCamera_ = false;
  bool done_ = false;
};
