#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Keyframe animation of small UI effects: a controller of named states, each
// playing one clip of keyed curves; triggers ("Open", "Close") move between
// states, a state without a loop can move on by itself when its clip ends,
// and clips raise named events at chosen times.

enum class AnimProperty {
  PositionX, PositionY,  // local position
  ScaleX, ScaleY,
  Scale,      // x and y together
  RotationZ,  // local degrees
  Active,     // the object is active while the value is above 0.5
  Custom,     // AnimCurve::apply
};

struct Keyframe {
  float time = 0;  // seconds into the clip
  float value = 0;
};

// Values between keys are linear; before the first key and after the last
// the nearest key holds.
struct AnimCurve {
  std::string path;  // a child path below the animator's object, "" for itself
  AnimProperty property = AnimProperty::PositionX;
  std::vector<Keyframe> keys;  // sorted by time
  std::function<void(SceneObject&, float)> apply;  // for Custom
  float evaluate(float t) const;
};

// The alpha of a component of type T (alpha()/setAlpha()) on the curve's object.
template <class T>
AnimCurve alphaCurve(std::string path, std::vector<Keyframe> keys) {
  AnimCurve c;
  c.path = std::move(path);
  c.property = AnimProperty::Custom;
  c.keys = std::move(keys);
  c.apply = [](SceneObject& o, float v) {
    if (T* t = o.getComponent<T>()) t->setAlpha(v);
  };
  return c;
}

struct AnimEvent {
  float time = 0;
  std::string name;
};

struct AnimClip {
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimCurve> curves;
  std::vector<AnimEvent> events;
};

struct AnimState {
  std::string name;
  AnimClip clip;
  float speed = 1;
};

struct AnimTransition {
  std::string from;     // "" from any state
  std::string to;
  std::string trigger;  // "" when the `from` clip (not looped) has ended
};

struct AnimatorController {
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  std::string defaultState;  // "" for the first state
  const AnimState* find(std::string_view name) const;
};

class Animator final : public Component {
 public:
  // Enters the default state at once.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Set until a transition takes it (or resetTrigger).
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  // Jumps to a state; false (logged) when the controller has none of that name.
  bool play(std::string_view state, float normalizedTime = 0);
  const std::string& currentState() const;
  bool isInState(std::string_view name) const { return current_ && current_->name == name; }
  float stateTime() const { return time_; }
  float normalizedTime() const;
  bool stateEnded() const { return ended_; }

  // Real time: runs while the game is paused.
  void setUnscaled(bool realTime = true) { unscaled_ = realTime; }
  void setSpeed(float speed) { speed_ = speed; }

  // Clip events by name; then the end of a state's clip (not looped) by the
  // state's name.
  Event<const std::string&> onEvent;
  Event<const std::string&> onStateEnd;

  // Advances by `dt` seconds: what lateUpdate does each frame.
  void advance(float dt);
  void lateUpdate() override;

 private:
  void enter(const AnimState& state, float time);
  void apply();
  bool takeTriggerTransition();
  void fireEvents(float from, float to, bool includeFrom);
  SceneObject* curveTarget(size_t i);

  std::shared_ptr<const AnimatorController> controller_;
  const AnimState* current_ = nullptr;
  float time_ = 0;
  bool ended_ = false;
  bool unscaled_ = false;
  float speed_ = 1;
  std::vector<std::string> triggers_;
  std::vector<Handle<SceneObject>> targets_;  // per curve of the current clip
};

}  // namespace eng
