#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class AnimatorUIForSkeleton;
class Camera_Movement;
class Camera_Zoom;
namespace eng {
class RectTransform;
}

// A pointing hand on the UI with a line stretching from it toward what it
// points at. While it is shown the battle camera cannot be dragged, slid or
// zoomed.
class Hand : public eng::Component {
 public:
  static constexpr float kLineHeight = 65;

  std::string stateDown = "click";
  std::string stateUp = "upp";
  eng::Handle<eng::RectTransform> line;
  eng::Handle<AnimatorUIForSkeleton> animate;
  eng::Handle<Camera_Movement> cameraMovement;
  eng::Handle<Camera_Zoom> cameraZoom;

  // Shows the hand tapping at `position` as seen by the camera `cameraID`
  // (turned into the "ui" camera's world).
  void Hint(std::string_view cameraID, eng::Vec3 position);
  // Shows the hand; nothing more.
  void Hint(std::string_view cameraID, eng::Vec3 position1, eng::Vec3 position2);
  // The hand and the line's start at `position`, the line reaching `target`.
  void SetHandPosition(eng::Vec3 position, eng::Vec3 target);
  // Hides the hand and folds the line away.
  void TurnOff();

  void awake() override;
  void start() override;

 private:
  eng::Routine TapLoop(eng::Vec3 at);
  void Play(const std::string& anim);
  float Length(const std::string& anim) const;
  bool Hidden() const;
  // Joins the camera controllers' tests (once).
  void Register();
  eng::RoutineId loop_;
  bool registered_ = false;
};
