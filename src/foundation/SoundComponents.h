#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

// Plays `soundName` when its button is clicked or its toggle changes.
class SoundButton : public eng::Component {
 public:
  std::string soundName;

  void OnClick();
  void awake() override;

 private:
  void OnToggle(bool) { OnClick(); }
};

// Plays `soundName` `timeDelay` seconds of game time after it is enabled,
// with a chance of `percentage` in 100.
class Sounder : public eng::Component {
 public:
  float timeDelay = 0;
  std::string soundName;
  int percentage = 100;

  void Play();
  void onEnable() override;
};

// Plays sounds when animations start and when animation events fire on the
// skeletons of its object and its descendants.
class SkeletonAnimationSounds : public eng::Component {
 public:
  struct SoundAnimation {
    std::string name;  // animation
    std::string sound;
  };
  struct SoundAnimationEvent {
    std::string name;  // event
    std::string sound;
  };

  std::vector<SoundAnimation> soundAnimationStarts;
  std::vector<SoundAnimationEvent> soundAnimationEvents;
  eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
  eng::Handle<eng::SkeletonGraphic> skeletonGraphic;

  void awake() override;
  void start() override;

 private:
  void OnAnimationStart(const eng::AnimationEvent& e);
  void OnAnimationEvent(const eng::AnimationEvent& e);
};

// On a slider: each value v sets the music volume to v / max.
class MusicVolumeCatcher : public eng::Component {
 public:
  float max = 1;

  void awake() override;

 private:
  void OnValueChanged(float value);
};

// On a slider: each value v sets the sound volume to v / max.
class SoundVolumeCatcher : public eng::Component {
 public:
  float max = 1;

  void awake() override;

 private:
  void OnValueChanged(float value);
};
