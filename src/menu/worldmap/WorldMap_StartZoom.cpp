/*
 * Waits for the loading manager's done signal, then plays the particles, eases the camera out from
 * a close view and starts the menu music, the last two as separate routines. onEnable and
 * onDisable pair the subscription through listening_, and zoomed_ lets the signal start the
 * sequence once. FollowZoom repeats each change of the camera's size on the map's scale.
 */
#include "menu/worldmap/WorldMap_StartZoom.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/FoundationServices.h"
#include "foundation/LoadingManager.h"

void WorldMap_StartZoom::awake() { instance = this; }

void WorldMap_StartZoom::onDestroy() {
  // Leaves the signal first, so the loader keeps no callback into a destroyed component.
  onDisable();
  // A newer component may have taken the slot in awake; its entry must survive this one's end.
  if (instance == this) instance = nullptr;
}

void WorldMap_StartZoom::onEnable() {
  // It runs once per scene: after the first signal it no longer listens.
  if (zoomed_ || listening_) return;
  if (LoadingManager* loader = LoadingManager::Instance()) {
    loader->ActionLoadDone.add(this, &WorldMap_StartZoom::OnLoadDone);
    listening_ = true;
  }
}

void WorldMap_StartZoom::onDisable() {
  if (!listening_) return;
  if (LoadingManager* loader = LoadingManager::Instance()) loader->ActionLoadDone.remove(this, &WorldMap_StartZoom::OnLoadDone);
  listening_ = false;
}

void WorldMap_StartZoom::OnLoadDone() {
  onDisable();
  zoomed_ = true;
  if (!cameraView) cameraView = eng::Camera::main();
  if (eng::ParticleSystem* p = clould.get()) p->play();
  startRoutine(Zoom());
  PlayManualMusicBackground();
}

void WorldMap_StartZoom::PlayManualMusicBackground() { startRoutine(Music()); }

void WorldMap_StartZoom::FollowZoom(float size, float target) {
  eng::Transform* v = view.get();
  if (!v || size <= 0) return;
  // With target 5 and size 3.5, k is about 1.43; it falls to 1 as size reaches 5.
  const float k = target / size;
  v->setLocalScale({k, k, 1});
}

eng::Routine WorldMap_StartZoom::Zoom() {
  zooming_ = true;
  co_await eng::endOfFrame();
  eng::Camera* cam = cameraView.get();
  if (!cam) {
    zooming_ = false;
    co_return;
  }
  const float s = cam->orthographicSize;
  cam->orthographicSize = kStartZoom * s;
  FollowZoom(cam->orthographicSize, s);
  // The handle is resolved again after the wait, since the camera can go away between frames.
  while ((cam = cameraView.get()) && cam->orthographicSize != s) {
    co_await eng::nextFrame();
    if (!(cam = cameraView.get())) break;
    const float step = kZoomSpeed * eng::time().deltaTime;
    const float size = cam->orthographicSize;
    // The last step lands exactly on s; without that the != test above might never end the loop.
    // From 3.5 to 5 at 3 units per second takes about 0.5 s.
    cam->orthographicSize = std::abs(s - size) <= step ? s : size + (s > size ? step : -step);
    FollowZoom(cam->orthographicSize, s);
  }
  zooming_ = false;
}

eng::Routine WorldMap_StartZoom::Music() {
  while (true) {
    AudioManager* audio = AudioManager::Instance();
    const AudioPackClip* track = audio ? audio->FindPack(soundTracks) : nullptr;
    if (!track) {
      AudioManager::PlayMusicStatic(soundTracks);  // logs the missing key
      co_return;
    }
    AudioManager::PlayMusicStatic(track);
    // A pack without a clip waits 0 s here, so only the random pause separates the rounds.
    co_await eng::waitRealSeconds(track->audioClip ? track->audioClip->length() : 0.0f);
    co_await eng::waitSeconds(foundationRandom().range(8.0f, 15.0f));
  }
}
