/*
 * Connects UI controls, timers and skeleton animations to the audio manager. The components hook
 * their listeners up in awake or start, and the handlers then pass a sound name or a volume to
 * AudioManager's static calls. The volume sliders share one helper that supplies the divisor
 * turning a slider value into a volume.
 */
#include "foundation/SoundComponents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/FoundationServices.h"

// ---------------------------------------------------------------- SoundButton

void SoundButton::awake() {
  // Button and toggle are both optional; an object carrying both plays the sound for either.
  if (eng::Button* b = getComponent<eng::Button>()) b->onClick.add(this, &SoundButton::OnClick);
  if (eng::Toggle* t = getComponent<eng::Toggle>()) t->onValueChanged.add(this, &SoundButton::OnToggle);
}

void SoundButton::OnClick() { AudioManager::PlaySoundStatic(soundName); }

// ---------------------------------------------------------------- Sounder

void Sounder::onEnable() {
  // Drops a play still waiting from an earlier enable; otherwise switching the object off and on
  // within the delay could play the sound twice.
  cancelInvokes();
  invoke([this] { Play(); }, timeDelay);
}

void Sounder::Play() {
  // The comparison is strict: at a percentage of 30 a draw of 29 plays and a draw of 30 does not,
  // and at 0 nothing plays.
  if (foundationRandom().range(0, 100) < percentage) AudioManager::PlaySoundStatic(soundName);
}

// ---------------------------------------------------------------- SkeletonAnimationSounds

void SkeletonAnimationSounds::awake() {
  skeletonAnimation = getComponentInChildren<eng::SkeletonAnimation>(true);
  skeletonGraphic = getComponentInChildren<eng::SkeletonGraphic>(true);
}

void SkeletonAnimationSounds::start() {
  auto listen = [this](eng::AnimationState& state) {
    state.onStart.add(this, &SkeletonAnimationSounds::OnAnimationStart);
    state.onEvent.add(this, &SkeletonAnimationSounds::OnAnimationEvent);
  };
  // Either handle may be empty; when both skeleton kinds are found, both feed the same handlers.
  if (eng::SkeletonAnimation* s = skeletonAnimation.get()) listen(s->state());
  if (eng::SkeletonGraphic* g = skeletonGraphic.get()) listen(g->state());
}

void SkeletonAnimationSounds::OnAnimationStart(const eng::AnimationEvent& e) {
  // The loop does not stop at a match, so several entries for one animation all play.
  for (const SoundAnimation& s : soundAnimationStarts)
    if (s.name == e.animation) AudioManager::PlaySoundStatic(s.sound);
}

void SkeletonAnimationSounds::OnAnimationEvent(const eng::AnimationEvent& e) {
  for (const SoundAnimationEvent& s : soundAnimationEvents)
    if (s.name == e.name) AudioManager::PlaySoundStatic(s.sound);
}

// ---------------------------------------------------------------- volume sliders

namespace {
// The slider's maximum, or 1 (logged) when there is no slider or its
// maximum cannot divide.
float sliderMax(eng::Component& c, eng::Slider* slider) {
  if (!slider) {
    eng::log::error("Volume slider \"{}\" has no slider", c.gameObject().name());
    return 1;
  }
  // Written as a negated comparison so that NaN is refused as well, which a test for <= 0 would
  // let through.
  if (!(slider->maxValue() > 0)) {
    eng::log::error("Volume slider \"{}\" has a maximum of {}; 1 is used", c.gameObject().name(),
                    slider->maxValue());
    return 1;
  }
  return slider->maxValue();
}
}  // namespace

void MusicVolumeCatcher::awake() {
  eng::Slider* slider = getComponent<eng::Slider>();
  // Read once, before the listener is added, so the handler divides by a positive number. A
  // maximum changed later is not picked up. With a maximum of 10, a value of 5 gives a volume of
  // 0.5.
  max = sliderMax(*this, slider);
  if (slider) slider->onValueChanged.add(this, &MusicVolumeCatcher::OnValueChanged);
}

void MusicVolumeCatcher::OnValueChanged(float value) { AudioManager::SetVolumeMusic(value / max); }

void SoundVolumeCatcher::awake() {
  eng::Slider* slider = getComponent<eng::Slider>();
  max = sliderMax(*this, slider);
  if (slider) slider->onValueChanged.add(this, &SoundVolumeCatcher::OnValueChanged);
}

void SoundVolumeCatcher::OnValueChanged(float value) { AudioManager::SetVolumeSound(value / max); }
