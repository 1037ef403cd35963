/*
 * Picks and runs the battle's music once the loader reports the scene ready. OnLoadingDone chooses
 * between the tutorial theme and the playlist, and PlayMusic keeps the playlist going by starting
 * itself again after its waits. The loader subscription is tracked in subscribed_, so onDisable
 * removes only what onEnable added.
 */
#include "battle/GamePlayMusicController.h"

#include "battle/GamePlay_SpawnEnemies.h"
#include "data/GameSetup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/LoadingManager.h"

void GamePlayMusicController::awake() {
  instance_ = this;
  if (!controller) controller = getComponent<GamePlay_SpawnEnemies>();
}

void GamePlayMusicController::onEnable() {
  if (LoadingManager* loader = LoadingManager::Instance()) {
    loader->ActionLoadDone.add(this, &GamePlayMusicController::OnLoadingDone);
    subscribed_ = true;
  }
}

void GamePlayMusicController::onDisable() {
  if (!subscribed_) return;
  if (LoadingManager* loader = LoadingManager::Instance())
    loader->ActionLoadDone.remove(this, &GamePlayMusicController::OnLoadingDone);
  subscribed_ = false;
}

void GamePlayMusicController::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

// The result follows the order of kBattleTracks and takes the first matching pack for a key; a key
// without a pack is left out, and without an audio manager the list is empty.
std::vector<std::shared_ptr<const AudioPackClip>> GamePlayMusicController::FindBattleTracks() {
  std::vector<std::shared_ptr<const AudioPackClip>> out;
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return out;
  for (const std::string& key : kBattleTracks)
    for (const auto& pack : audio->listPackAudioClip)
      if (pack && pack->name == key) {
        out.push_back(pack);
        break;
      }
  return out;
}

void GamePlayMusicController::OnLoadingDone() {
  if (GameSetup::IsTutorialBegin())
    AudioManager::PlayMusicStatic(kTutorialTheme);
  else
    PlayManualMusicBackground();
}

void GamePlayMusicController::PlayManualMusicBackground() { startRoutine(PlayMusic()); }

eng::Routine GamePlayMusicController::PlayMusic() {
  if (soundTracks.empty()) soundTracks = FindBattleTracks();
  if (soundTracks.empty()) {
    eng::log::error("GamePlayMusicController: no battle tracks; the battle plays without music.");
    co_return;
  }
  auto track = soundTracks[static_cast<size_t>(eng::random().range(0, static_cast<int>(soundTracks.size())))];
  AudioManager::PlayMusicStatic(track.get());
  // A pack without a clip counts as zero seconds, so only the pause separates it from the next
  // pick.
  double length = track->audioClip ? track->audioClip->length() : 0.0;
  co_await eng::waitRealSeconds(length);
  GamePlay_SpawnEnemies* spawner = controller.get();
  if (spawner && !spawner->canEndGame) AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  co_await eng::waitRealSeconds(length);
  co_await eng::waitSeconds(kPauseBetweenTracks);
  // A new routine takes over for the next pick and this one ends; soundTracks is already filled by
  // then, so the packs are not searched again.
  startRoutine(PlayMusic());
}

void HandleAudio::PlayAudioName(const std::string& Codename) {
  if (isMusic)
    AudioManager::PlayMusicStatic(Codename);
  else
    AudioManager::PlaySoundStatic(Codename);
}
