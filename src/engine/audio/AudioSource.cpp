/*
 * Plays a clip by keeping its own clock and borrowing a channel from the AudioSystem while it
 * sounds. play() takes the channel, update() advances position_ and decides when the clip ends or
 * wraps, and stop() gives the channel back. A paused source keeps its channel, so resume() can go
 * on with it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

AudioSystem& AudioSource::system() const { return World::current().service<AudioSystem>(); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again does not interrupt it.
  if (clip == clip_) return;
  if (playing_) stop();
  clip_ = std::move(clip);
}

bool AudioSource::setClip(std::string_view name) {
  setClip(system().clip(name));
  return clip_ != nullptr;
}

// The running channel is not told; update() applies the new value when position_ next reaches the
// clip's end.
void AudioSource::setLoop(bool loop) { loop_ = loop; }

void AudioSource::setVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (channel_ >= 0) system().setChannelVolume(channel_, volume_);
}

void AudioSource::play() {
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    log::warning("A disabled audio source on \"{}\" cannot play", name());
    return;
  }
  AudioSystem& s = system();
  if (channel_ < 0) channel_ = s.acquireChannel();
  if (channel_ < 0) return;
  s.stopChannel(channel_);
  s.startChannel(channel_, *clip_, loop_, volume_);
  playing_ = true;
  paused_ = false;
  position_ = 0;
}

void AudioSource::stop() {
  release();
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  system().pauseChannel(channel_);
}

void AudioSource::resume() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  system().resumeChannel(channel_);
}

// The world or its audio system may already be gone during teardown; then there is nothing to
// release and only channel_ is reset.
void AudioSource::release() {
  if (channel_ < 0) return;
  if (World* w = World::currentOrNull())
    if (auto* s = w->findService<AudioSystem>()) s->releaseChannel(channel_);
  channel_ = -1;
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::update() {
  if (!playing_ || paused_ || !clip_) return;
  const double length = clip_->length();
  position_ += World::current().time().unscaledDeltaTime;
  if (position_ < length) return;
  // A length of 0 also stops here, since fmod by 0 would turn position_ into NaN.
  if (!loop_ || length <= 0) {
    stop();
    return;
  }
  // Keeps the overshoot: at 2.1 seconds into a 2-second clip the position becomes 0.1.
  position_ = std::fmod(position_, length);
  // Looping was switched on after the clip had started once: start it again.
  AudioSystem& s = system();
  if (!s.channelBusy(channel_)) s.startChannel(channel_, *clip_, true, volume_);
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace eng
