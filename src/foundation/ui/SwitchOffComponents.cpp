#include "foundation/ui/SwitchOffComponents.h"

#include <cmath>
#include <limits>

#include "foundation/TextFormat.h"

void ObjectAnimatorDisable::OnEnd() {
  if (!target) target = gameObject();
  target->setActive(false);
}

void ParticleDisableCallback::awake() {
  if (!target) target = gameObject();
  if (eng::ParticleSystem* ps = getComponent<eng::ParticleSystem>())
    ps->onStopped.add(this, &ParticleDisableCallback::OnParticleSystemStopped);
}

void ParticleDisableCallback::OnParticleSystemStopped() {
  if (eng::SceneObject* o = target.get()) o->setActive(false);
}

void Position2DRuntime::update() {
  eng::Transform& t = transform();
  eng::Vec3 p = t.position();
  if (seen_ && p == left_) return;
  if (p.z != p.y) t.setPosition({p.x, p.y, p.y});
  left_ = {p.x, p.y, p.y};
  seen_ = true;
}

void SliderValueCatcher::awake() {
  eng::Slider* slider = gameObject().getComponentInParent<eng::Slider>(true);
  text = getComponent<eng::Text>();
  if (!slider) return;
  max = slider->maxValue();
  slider->onValueChanged.add(this, &SliderValueCatcher::OnValueChanged);
}

int SliderValueCatcher::Percent(float value, float max) {
  double ratio = std::trunc(static_cast<double>(value) / static_cast<double>(max) * 100.0);
  if (std::isnan(ratio)) return 0;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(ratio < lo ? lo : ratio > hi ? hi : ratio);
}

void SliderValueCatcher::OnValueChanged(float value) {
  if (eng::Text* t = text.get()) t->setText(FormatText("{0}%", Percent(value, max)));
}
