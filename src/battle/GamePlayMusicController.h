#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/AudioManager.h"

class GamePlay_SpawnEnemies;

// The battle's background music: the tutorial theme while the tutorial runs
// stage 1 (until it asks for the playlist), an endless random playlist of
// battle tracks on every other battle. Sits beside the
// wave spawner and starts when the scene is ready.
class GamePlayMusicController : public eng::Component {
 public:
  static constexpr const char* kTutorialTheme = "Tus_NhacNenBegin";
  // The battle playlist's keys in the audio packs.
  static inline const std::vector<std::string> kBattleTracks{"battle_track_1"};
  static constexpr double kPauseBetweenTracks = 5;  // game seconds

  static GamePlayMusicController* Instance() { return instance_.get(); }

  std::vector<std::shared_ptr<const AudioPackClip>> soundTracks;
  eng::Handle<GamePlay_SpawnEnemies> controller;

  // The scene-ready handler.
  void OnLoadingDone();
  // Starts the playlist (the tutorial gives its theme up for it).
  void PlayManualMusicBackground();
  // One track, its two lengths of real time and the pause; then the next.
  eng::Routine PlayMusic();
  // The packs of kBattleTracks that the audio manager has.
  static std::vector<std::shared_ptr<const AudioPackClip>> FindBattleTracks();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<GamePlayMusicController> instance_;
  bool subscribed_ = false;
};

// Plays a named sound or music track for a button or an animation.
class HandleAudio : public eng::Component {
 public:
  std::string AudioName;
  bool isMusic = true;

  void PlayAudio() { PlayAudioName(AudioName); }
  void PlayAudioName(const std::string& Codename);
};
