#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Plays one clip at a time on a channel of the world's AudioSystem. Sound
// runs on real time: the game's time scale neither slows nor pauses it.
// The position and the playing state follow the clock on every backend:
// a clip that is not looped stops at its end and rewinds to 0; a looped one
// wraps around. Disabling or destroying the source stops it.
class AudioSource final : public Component {
 public:
  void setClip(std::shared_ptr<const AudioClip> clip);
  // By name through the AudioSystem; false (and no clip) when it is missing.
  bool setClip(std::string_view name);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  bool loop() const { return loop_; }
  void setLoop(bool loop);
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // From the start (again, when it already plays). Nothing without a clip.
  void play();
  void stop();
  // Keeps the position; resume() goes on from there.
  void pause();
  void resume();

  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(position_); }
  int channel() const { return channel_; }

  void onEnable() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioSystem& system() const;
  void release();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  int channel_ = -1;
};

}  // namespace eng
