#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// The menu's hint pointer: it flies from where it was spawned to a menu
// button, shrinking from six times its size to its own on the way, and goes
// back to the pool two seconds after it has arrived, with a burst of sparks
// (`ParticleEnd`) where it lands. It flies on real time
// and in its parent's layout (the canvas lays UI elements out every frame),
// following the button should it move.
class HintBoard : public eng::Component {
 public:
  static constexpr const char* kTemplateName = "MenuHintPointer";
  static constexpr float kStartScale = 6;
  static constexpr float kStayAfterArrival = 2;  // seconds of game time
  static constexpr float kSpeed = 2600;          // screen units a second

  // The sparks shown on arrival; hidden while it flies.
  eng::Handle<eng::SceneObject> ParticleEnd;

  // Flies to the world position of `posHint`.
  void Hint(eng::Transform& posHint);
  // The flight's progress, 0 to 1: scales the pointer from six times its
  // size down to its own.
  void OnMoving(float progress);

  // The pointer's template (an arrow pointing down at its spot).
  static void Register(eng::World& world);

 private:
  eng::Routine Fly(eng::Handle<eng::Transform> target);
  void OnArrived();
  void Lost();
  eng::RoutineId flight_;
};
