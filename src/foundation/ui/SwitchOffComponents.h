#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// Switches `target` (its own object when unset) off when the animation it
// is bound to reaches its end event.
class ObjectAnimatorDisable : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> target;

  void OnEnd();
};

// Switches `target` (its own object by default) off once the particle
// system on its object has stopped.
class ParticleDisableCallback : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> target;

  void awake() override;
  void OnParticleSystemStopped();
};

// Keeps its object's depth on its height: whenever it has moved, its world z
// becomes its world y, so objects lower on the screen are nearer.
class Position2DRuntime : public eng::Component {
 public:
  void update() override;

 private:
  eng::Vec3 left_;  // where it was left last frame
  bool seen_ = false;
};

// On a label under a slider: shows the slider's value as a whole percentage
// of its maximum ("40%").
class SliderValueCatcher : public eng::Component {
 public:
  eng::Handle<eng::Text> text;
  float max = 1;

  void awake() override;
  // The percentage of `value` against `max`, cut towards zero; 0 when the
  // ratio is not a number, clamped to the integer range.
  static int Percent(float value, float max);

 private:
  void OnValueChanged(float value);
};
