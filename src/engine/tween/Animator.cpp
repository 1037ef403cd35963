/*
 * Plays the states of a shared controller by writing curve values to the object and its children
 * and raising timed events. lateUpdate feeds advance, which takes a triggered transition first,
 * then moves the clock, and at the end of a non-looping clip follows an automatic transition.
 * State changes go through enter. Listeners may change the state from inside an event, so the code
 * compares current_ after each call out and stops if it differs.
 */
#include "engine/tween/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

// Keys must be sorted by time. Outside their range the end values hold; between them it is linear:
// keys (0, 0) and (0.5, 10) give 2 at 0.1.
float AnimCurve::evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The returns above leave t strictly inside the range, so the key found always has one before
  // it.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float span = b.time - a.time;
  return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
}

const AnimState* AnimatorController::find(std::string_view name) const {
  for (const AnimState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // current_ points into the controller's states, so it must not outlive the controller just
  // replaced.
  current_ = nullptr;
  triggers_.clear();
  if (!controller_ || controller_->states.empty()) return;
  const AnimState* first = controller_->defaultState.empty() ? &controller_->states.front()
                                                             : controller_->find(controller_->defaultState);
  if (!first) {
    log::error("Animator on \"{}\": no default state \"{}\"", name(), controller_->defaultState);
    first = &controller_->states.front();
  }
  enter(*first, 0);
}

void Animator::setTrigger(std::string_view name) {
  // A name is held once, so setting it twice before it is used causes one transition.
  if (!isTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
  std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::isTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::play(std::string_view state, float normalizedTime) {
  const AnimState* s = controller_ ? controller_->find(state) : nullptr;
  if (!s) {
    log::error("Animator on \"{}\": no state \"{}\"", name(), state);
    return false;
  }
  // The fraction becomes seconds: 0.5 of a 2-second clip starts at 1.
  enter(*s, std::clamp(normalizedTime, 0.0f, 1.0f) * s->clip.length);
  return true;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  return current_ ? current_->name : kNone;
}

float Animator::normalizedTime() const {
  // No state, or a clip without length, counts as finished.
  if (!current_ || current_->clip.length <= 0) return 1;
  return time_ / current_->clip.length;
}

void Animator::enter(const AnimState& state, float time) {
  current_ = &state;
  time_ = time;
  ended_ = false;
  // Must come before apply(), which indexes targets_ by curve. The pose is set before the events
  // fire, so listeners see the new state in place.
  targets_.assign(state.clip.curves.size(), Handle<SceneObject>{});
  apply();
  fireEvents(time, time, true);
}

// Finds a curve's object by path once and keeps a handle. An empty handle is looked up again on
// the next apply, so a child added later is picked up.
SceneObject* Animator::curveTarget(size_t i) {
  if (SceneObject* o = targets_[i].get()) return o;
  const std::string& path = current_->clip.curves[i].path;
  Transform* t = path.empty() ? &transform() : transform().find(path);
  if (!t) return nullptr;
  targets_[i] = &t->gameObject();
  return &t->gameObject();
}

void Animator::apply() {
  if (!current_) return;
  const auto& curves = current_->clip.curves;
  for (size_t i = 0; i < curves.size(); ++i) {
    const AnimCurve& c = curves[i];
    SceneObject* o = curveTarget(i);
    if (!o || c.keys.empty()) continue;
    float v = c.evaluate(time_);
    Transform& t = o->transform();
    // Each case reads the current vector and changes only its own part, so curves for X and Y can
    // work side by side.
    switch (c.property) {
      case AnimProperty::PositionX: { Vec3 p = t.localPosition(); p.x = v; t.setLocalPosition(p); break; }
      case AnimProperty::PositionY: { Vec3 p = t.localPosition(); p.y = v; t.setLocalPosition(p); break; }
      case AnimProperty::ScaleX: { Vec3 s = t.localScale(); s.x = v; t.setLocalScale(s); break; }
      case AnimProperty::ScaleY: { Vec3 s = t.localScale(); s.y = v; t.setLocalScale(s); break; }
      case AnimProperty::Scale: { Vec3 s = t.localScale(); s.x = s.y = v; t.setLocalScale(s); break; }
      case AnimProperty::RotationZ: { Vec3 e = t.localEulerAngles(); e.z = v; t.setLocalEulerAngles(e); break; }
      case AnimProperty::Active:
        // Never switch off the animator's own object from here: it would stop animating.
        if (o != &gameObject()) o->setActive(v > 0.5f);
        break;
      case AnimProperty::Custom:
        if (c.apply) c.apply(*o, v);
        break;
    }
  }
}

void Animator::fireEvents(float from, float to, bool includeFrom) {
  if (!current_) return;
  const AnimState* state = current_;
  for (const AnimEvent& e : state->clip.events) {
    // The start is normally excluded, so an event at 0.5 fires in the step 0.4 to 0.5 and not
    // again in 0.5 to 0.6.
    bool hit = includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
    if (!hit) continue;
    onEvent.invoke(e.name);
    if (current_ != state) return;  // a listener changed the state
  }
}

// The first fitting transition in list order wins, and an empty from fits every state. The trigger
// is used up only when the target exists; one that fits nothing stays set.
bool Animator::takeTriggerTransition() {
  if (triggers_.empty()) return false;
  for (const AnimTransition& tr : controller_->transitions) {
    if (tr.trigger.empty() || !(tr.from.empty() || tr.from == current_->name) || !isTriggerSet(tr.trigger)) continue;
    const AnimState* to = controller_->find(tr.to);
    if (!to) {
      log::error("Animator on \"{}\": transition to a missing state \"{}\"", name(), tr.to);
      continue;
    }
    resetTrigger(tr.trigger);
    enter(*to, 0);
    return true;
  }
  return false;
}

void Animator::advance(float dt) {
  if (!current_ || !controller_) return;
  if (takeTriggerTransition()) return;
  if (ended_) return;
  const AnimState* state = current_;
  const AnimClip& clip = state->clip;
  float step = dt * speed_ * state->speed;
  // Written this way round so that NaN stops here along with zero and negative steps.
  if (!(step > 0)) return;
  float from = time_;
  float to = time_ + step;
  if (clip.loop && clip.length > 0) {
    // Wrap, raising the events of each pass.
    while (to >= clip.length) {
      // With length 1, time 0.9 and step 0.3, this raises events up to 1, then those at 0, and the
      // call after the loop covers 0 to 0.2.
      fireEvents(from, clip.length, false);
      if (current_ != state) return;
      to -= clip.length;
      from = 0;
      fireEvents(0, 0, true);
      if (current_ != state) return;
    }
    time_ = to;
    fireEvents(from, to, false);
    if (current_ == state) apply();
    return;
  }
  // Looping clips of zero length also come here, as wrapping them would never finish.
  time_ = std::min(to, clip.length);
  apply();
  fireEvents(from, time_, false);
  if (current_ != state || time_ < clip.length) return;
  // Set before the listeners run, so the end is reported once; entering a state clears it.
  ended_ = true;
  onStateEnd.invoke(state->name);
  if (current_ != state) return;
  for (const AnimTransition& tr : controller_->transitions) {
    // Automatic transitions have no trigger and must name the state they leave; here an empty from
    // is no wildcard.
    if (!tr.trigger.empty() || tr.from != state->name) continue;
    if (const AnimState* next = controller_->find(tr.to)) {
      enter(*next, 0);
      return;
    }
  }
}

void Animator::lateUpdate() {
  const TimeState& t = World::current().time();
  advance(unscaled_ ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace eng
