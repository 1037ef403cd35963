#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Assets;
}

// A clip with a loop flag, named by its sound key. The game's packs are JSON
// files in "AudioPacks/", each mapping sound keys to clips of the "audio"
// folder:
//
//   { "click": { "audioClip": "click", "loop": false },
//     "music_menu": { "audioClip": "music_menu", "loop": true } }
struct AudioPackClip {
  std::string name;  // the sound key
  std::shared_ptr<const eng::AudioClip> audioClip;
  bool loop = false;

  static constexpr const char* kFolder = "AudioPacks";
  // Every pack clip of every pack file in the folder (files in name order,
  // entries in authored order). A malformed entry, or one whose clip does
  // not load, is logged and left out.
  static std::vector<std::shared_ptr<const AudioPackClip>> LoadAll(const eng::Assets& assets,
                                                                   eng::AudioSystem& audio);
};

// The persistent sound service ("AudioManager-System"): sounds and music by
// key at the saved volumes. Sounds play on a pool of sound sources, music on
// a pool of music sources; a new music track cross-fades with the current
// one over one second of real time. The same sound key does not start twice
// within 0.1 s of real time. The static operations do nothing (or give
// nullptr / 0) while there is no manager.
class AudioManager : public eng::Component {
 public:
  static constexpr const char* kObjectName = "AudioManager-System";
  static constexpr const char* kVolumeSoundKey = "VolumeSound";
  static constexpr const char* kVolumeMusicKey = "VolumeMusic";
  static constexpr float kVolumeSoundDefault = 1.0f;
  static constexpr float kVolumeMusicDefault = 0.75f;
  static constexpr double kRepeatBlockSeconds = 0.1;
  static constexpr float kFadeSpeed = 1.0f;  // fade level per second of real time

  // Packs left empty: every packaged pack is loaded when the manager wakes.
  AudioManager() = default;
  explicit AudioManager(std::vector<std::shared_ptr<const AudioPackClip>> packs)
      : listPackAudioClip(std::move(packs)) {}
  ~AudioManager() override;

  static AudioManager* Instance() { return instance; }
  // Start hook: makes "AudioManager-System" unless a manager exists.
  static void CreateInstance();

  // ---- saved volumes, 0..1
  static float VolumeSound();
  // Every sound source takes the volume at once; it is saved.
  static void SetVolumeSound(float value);
  static float VolumeMusic();
  static void SetVolumeMusic(float value);

  // ---- sounds
  // The sound of `keyName`; the source that plays it, or nullptr when the key
  // is unknown or (without `overlap`) was started less than 0.1 s ago.
  static eng::AudioSource* PlaySoundStatic(std::string_view keyName, bool overlap = false);
  static eng::AudioSource* PlaySoundStatic(const AudioPackClip* audioPackClip);
  // A free sound source plays `audioClip` at VolumeSound() * volumeScale.
  eng::AudioSource* PlaySound(std::shared_ptr<const eng::AudioClip> audioClip, bool loop, float volumeScale = 1.0f);

  // ---- music
  // Cross-fades to the music of `keyName`; an unknown key logs "Not exist key ".
  static void PlayMusicStatic(std::string_view keyName);
  // nullptr fades the current music out.
  static void PlayMusicStatic(const AudioPackClip* audioPackClip);
  void PlayMusic(std::shared_ptr<const eng::AudioClip> audioClip, bool loop, float volumeScale);
  // Seconds; 0 (and "Not exist key " logged) for an unknown key.
  static float GetTrackLengthStatic(std::string_view keyName);

  // ---- all sources
  // Stops every playing sound (music goes on).
  static void ClearAudio();
  static void Pause();
  static void UnPause();
  static void PauseMusic();
  // Stops every source that is not playing (a paused one is rewound).
  void Clean();
  void UnLoop();
  void CleanAudio(eng::SceneObject& parent);
  void AudioUnLoopHandle(eng::SceneObject& parent);
  void AudioPauseHandle(eng::SceneObject& parent, bool pause);
  // After a scene load: Clean, then UnLoop.
  void SceneManager_sceneLoaded(const eng::Scene& scene, eng::LoadSceneMode mode);

  // The pack of a key, or nullptr.
  const AudioPackClip* FindPack(std::string_view keyName) const;
  // The key is blocked by the repeat block.
  bool IsSoundBlocked(std::string_view keyName) const;

  eng::Handle<eng::SceneObject> soundParent;  // "SoundParent"
  eng::Handle<eng::SceneObject> musicParent;  // "MusicParent"
  std::vector<eng::Handle<eng::AudioSource>> listAudioSourceSound;
  std::vector<eng::Handle<eng::AudioSource>> listAudioSourceMusic;
  std::vector<std::shared_ptr<const AudioPackClip>> listPackAudioClip;
  // The music source of the current (or last) track.
  eng::Handle<eng::AudioSource> oldAudioSourceMusic;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct SoundBlock {
    std::string key;
    double until = 0;  // real time
  };

  eng::AudioSource* GetAudioFree(std::vector<eng::Handle<eng::AudioSource>>& listAudioSource,
                                 eng::SceneObject& parent);
  eng::Routine CrossFade(eng::Handle<eng::AudioSource> next);
  template <class F> void ForEachSource(F&& f);

  static AudioManager* instance;
  std::unordered_map<std::string, std::shared_ptr<const AudioPackClip>, StringHash, std::equal_to<>>
      dictionaryAudioClip;
  std::vector<SoundBlock> soundsPlaying;
  bool subscribed_ = false;
};
