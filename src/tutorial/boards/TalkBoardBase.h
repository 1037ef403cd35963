#pragma once
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class AnimatorUIForSkeleton;

// A tutorial talk board: a hero portrait comes in, then its speech shows;
// closing sends the portrait out and hides the board.
class TalkBoardBase : public eng::Component {
 public:
  static constexpr float kComeInSeconds = 0.7f;  // game time
  static constexpr float kGoOutSeconds = 0.7f;   // game time

  eng::Handle<AnimatorUIForSkeleton> HeroAnimator;
  eng::Handle<eng::SceneObject> TalkPopup;

  // Starts the closing routine.
  void EndTus();
  // The closing: the portrait leaves, then the speech and the board hide.
  eng::Routine CloseDone();

  // Shown: the portrait comes in, then the speech appears.
  void onEnable() override;

 private:
  eng::Routine ComeIn();
  eng::RoutineId comeIn_;
};
