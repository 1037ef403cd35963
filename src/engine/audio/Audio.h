#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace eng {

// A loaded sound: its name (the file name below the audio folder, without
// extension) and its length. On the null backend it carries no samples.
class AudioClip {
 public:
  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 private:
  friend class AudioSystem;
  std::string name_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

// Format facts read from a sound file's header, without decoding it.
struct AudioFileInfo {
  float length = 0;  // seconds
  int frequency = 0;
  int channels = 0;
};
// WAV (PCM or float) and Ogg Vorbis. False, with `error` set, when the file
// is missing or malformed.
bool readAudioFileInfo(const std::filesystem::path& path, AudioFileInfo& info, std::string& error);

enum class AudioBackend {
  Mixer,  // SDL_mixer on a sound device
  Null,   // no device: silent, but positions and playing states keep time
};

// The world's sound output: the clips by name and the mixer channels the
// audio sources play on. Every source has a channel of its own while it
// plays, so any number of sounds and music tracks play at once (two music
// tracks cross-fade by their own volumes).
//
// Made on first use through World::service<AudioSystem>(): a headless world,
// SDL_AUDIODRIVER=dummy or a device that fails to open give the null backend.
class AudioSystem {
 public:
  AudioSystem();
  explicit AudioSystem(AudioBackend wanted);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioBackend backend() const { return backend_; }

  // A clip by name from the assets' "audio" folder ("music_menu" is
  // "audio/music_menu.wav" or ".ogg"); loaded once and kept. A missing or
  // malformed clip logs one error and gives nullptr.
  std::shared_ptr<const AudioClip> clip(std::string_view name);
  // The names of every clip file in the folder, sorted.
  std::vector<std::string> clipNames() const;

  // ---- channels, used by AudioSource
  // A free channel (more are made when all are taken); -1 when none can be.
  int acquireChannel();
  void releaseChannel(int channel);
  int channelsInUse() const { return inUse_; }
  // Starts `clip` from its beginning on `channel`.
  void startChannel(int channel, const AudioClip& clip, bool loop, float volume);
  void stopChannel(int channel);
  void pauseChannel(int channel);
  void resumeChannel(int channel);
  void setChannelVolume(int channel, float volume);
  // Whether the device still plays the channel (the null backend: whether
  // it was started and not stopped).
  bool channelBusy(int channel) const;

 private:
  bool openMixer();
  void closeMixer();

  AudioBackend backend_ = AudioBackend::Null;
  bool sdlAudio_ = false;
  bool mixerOpen_ = false;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // nullptr: failed once
  std::vector<bool> taken_;
  std::vector<bool> nullBusy_;
  int inUse_ = 0;
};

}  // namespace eng
