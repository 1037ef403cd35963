#pragma once
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// A panel that closes at the next tap outside it: a press of the mouse
// button, or a finger on the screen, that does not land on the panel (or on
// anything below it) switches it off. Taps in its first second after it opens
// are ignored, so the tap that opened it cannot close it again.
class AutoDisable : public eng::Component {
 public:
  static constexpr double kGraceSeconds = 1.0;

  // The game time from which a tap closes the panel.
  double target = 0;

  void onEnable() override;
  void lateUpdate() override;

 private:
  bool IsOverThis(eng::Vec2 screen) const;
};
