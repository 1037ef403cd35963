/*
 * Plays sounds and music by key through two growing pools of audio sources, with volumes kept in
 * the saved preferences. On waking, the one live manager indexes its packs by key; the static
 * calls look a key up there, take an idle source from the matching pool and start it. Sounds start
 * at once, while music goes through a cross-fade routine that remembers the source of the last
 * track. Sounds and music share the rule for what counts as an idle source, and the stop and
 * clean-up calls are built around it. Repeat blocks and fades run on unscaled time, so game time
 * scaling does not affect them.
 */
#include "foundation/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/FoundationServices.h"
#include "foundation/SavePrefs.h"

// ---------------------------------------------------------------- packs

std::vector<std::shared_ptr<const AudioPackClip>> AudioPackClip::LoadAll(const eng::Assets& assets,
                                                                         eng::AudioSystem& audio) {
  std::vector<std::shared_ptr<const AudioPackClip>> out;
  for (auto& [file, json] : assets.loadAllJson(kFolder)) {
    if (!json.is_object()) {
      eng::log::error("Audio pack \"{}\" is not an object of sound keys; it is skipped", file);
      continue;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
      const std::string& key = it.key();
      const auto& entry = it.value();
      // For an entry that is no object this is end(); the checks below run in an order that never
      // dereferences it.
      auto clipName = entry.is_object() ? entry.find("audioClip") : entry.end();
      if (key.empty() || !entry.is_object() || clipName == entry.end() || !clipName->is_string()) {
        eng::log::error("Audio pack \"{}\": entry \"{}\" needs an \"audioClip\" name; it is skipped", file, key);
        continue;
      }
      AudioPackClip pack;
      pack.name = key;
      // A missing "loop" quietly means false. One of the wrong type is logged, but the clip is
      // still kept.
      if (auto loop = entry.find("loop"); loop != entry.end()) {
        if (loop->is_boolean()) {
          pack.loop = loop->get<bool>();
        } else {
          eng::log::error("Audio pack \"{}\": \"loop\" of \"{}\" is not true or false; it does not loop", file, key);
        }
      }
      pack.audioClip = audio.clip(clipName->get<std::string>());  // a missing clip is logged there
      if (!pack.audioClip) {
        eng::log::error("Audio pack \"{}\": \"{}\" has no clip; it is skipped", file, key);
        continue;
      }
      out.push_back(std::make_shared<const AudioPackClip>(std::move(pack)));
    }
  }
  return out;
}

// ---------------------------------------------------------------- manager

AudioManager* AudioManager::instance = nullptr;

AudioManager::~AudioManager() {
  // Compared with this, so that destroying a surplus manager leaves the live one registered.
  if (instance == this) instance = nullptr;
}

void AudioManager::CreateInstance() {
  if (instance) return;
  eng::world().createObject(kObjectName).addComponent<AudioManager>();
}

void AudioManager::awake() {
  // A second manager removes its whole object and returns before creating parents or loading
  // packs.
  if (instance && instance != this) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance = this;
  eng::world().dontDestroyOnLoad(gameObject());

  // Both parents are children of this persistent object, so pooled sources outlive scene changes
  // with it.
  soundParent = eng::world().createObject("SoundParent", &transform());
  musicParent = eng::world().createObject("MusicParent", &transform());

  if (listPackAudioClip.empty())
    listPackAudioClip = AudioPackClip::LoadAll(foundationAssets(), eng::world().service<eng::AudioSystem>());
  dictionaryAudioClip.clear();
  for (const auto& pack : listPackAudioClip) {
    if (!pack) continue;
    // The first pack with a key wins: if two files both define "click", the one earlier in the
    // list is used and the other only logged.
    if (dictionaryAudioClip.count(pack->name)) {
      eng::log::warning("Exist key {}", pack->name);
      continue;
    }
    dictionaryAudioClip.emplace(pack->name, pack);
  }
  soundsPlaying.reserve(16);
}

void AudioManager::start() {
  // A surplus manager may still get here before its destruction takes effect; it must not
  // subscribe.
  if (instance != this) return;
  eng::world().scenes().sceneLoaded.add(this, &AudioManager::SceneManager_sceneLoaded);
  subscribed_ = true;
}

void AudioManager::onDestroy() {
  if (subscribed_) {
    // The world may already be gone during shutdown, in which case there is no list to leave.
    if (eng::World* w = eng::World::currentOrNull())
      w->scenes().sceneLoaded.remove(this, &AudioManager::SceneManager_sceneLoaded);
    subscribed_ = false;
  }
  if (instance == this) instance = nullptr;
}

void AudioManager::update() {
  if (soundsPlaying.empty()) return;
  const double now = eng::time().unscaledTime;
  // Expired blocks are dropped only here; IsSoundBlocked tests presence, not time. A key started
  // at 12.0 is free again from the first update at 12.1 or later.
  std::erase_if(soundsPlaying, [now](const SoundBlock& b) { return now >= b.until; });
}

// ---------------------------------------------------------------- volumes

namespace {
float savedVolume(const char* key, float fallback) {
  float v = SavePrefs::GetFloat(key, fallback);
  // Checked before the clamp, because std::clamp lets NaN through. A saved music volume of NaN
  // reads as 0.75, one of 1.7 as 1.
  if (!std::isfinite(v)) return fallback;
  return std::clamp(v, 0.0f, 1.0f);
}
float sanitizedVolume(const char* key, float value) {
  // Unlike a bad saved value, a bad new value becomes silence rather than the default.
  if (!std::isfinite(value)) {
    eng::log::error("{} cannot be {}; it is set to 0", key, value);
    return 0.0f;
  }
  return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

float AudioManager::VolumeSound() { return savedVolume(kVolumeSoundKey, kVolumeSoundDefault); }
float AudioManager::VolumeMusic() { return savedVolume(kVolumeMusicKey, kVolumeMusicDefault); }

void AudioManager::SetVolumeSound(float value) {
  value = sanitizedVolume(kVolumeSoundKey, value);
  // Without a manager there are no sources to update, but the volume is still saved for later.
  if (instance)
    for (auto& h : instance->listAudioSourceSound)
      if (eng::AudioSource* s = h.get()) s->setVolume(value);
  SavePrefs::SetFloat(kVolumeSoundKey, value);
}

void AudioManager::SetVolumeMusic(float value) {
  value = sanitizedVolume(kVolumeMusicKey, value);
  if (instance)
    for (auto& h : instance->listAudioSourceMusic)
      if (eng::AudioSource* s = h.get()) s->setVolume(value);
  SavePrefs::SetFloat(kVolumeMusicKey, value);
}

// ---------------------------------------------------------------- sounds

const AudioPackClip* AudioManager::FindPack(std::string_view keyName) const {
  // The transparent hash lets a string_view be looked up without building a string. The returned
  // pointer is borrowed from the dictionary, so it must not outlive the entry.
  auto it = dictionaryAudioClip.find(keyName);
  return it == dictionaryAudioClip.end() ? nullptr : it->second.get();
}

bool AudioManager::IsSoundBlocked(std::string_view keyName) const {
  return std::any_of(soundsPlaying.begin(), soundsPlaying.end(),
                     [keyName](const SoundBlock& b) { return b.key == keyName; });
}

eng::AudioSource* AudioManager::GetAudioFree(std::vector<eng::Handle<eng::AudioSource>>& listAudioSource,
                                             eng::SceneObject& parent) {
  for (const auto& h : listAudioSource) {
    eng::AudioSource* s = h.get();
    // A paused source is not playing either, but its time is past 0. Testing both keeps a track
    // paused at 3.2 s from being taken over and losing its place.
    if (s && !s->isPlaying() && s->time() == 0) return s;
  }
  // No idle source, so the pool grows by one; it ends up as large as the most sources ever needed
  // at once.
  eng::AudioSource& s = parent.addComponent<eng::AudioSource>();
  listAudioSource.emplace_back(s);
  return &s;
}

eng::AudioSource* AudioManager::PlaySoundStatic(std::string_view keyName, bool overlap) {
  AudioManager* m = instance;
  if (!m) return nullptr;
  // With overlap the call neither checks a block nor leaves one, so it does not hold back a later
  // call without overlap.
  if (!overlap) {
    // Every key is blocked for a moment, known or not.
    if (m->IsSoundBlocked(keyName)) return nullptr;
    m->soundsPlaying.push_back({std::string(keyName), eng::time().unscaledTime + kRepeatBlockSeconds});
  }
  if (keyName.empty()) return nullptr;
  const AudioPackClip* pack = m->FindPack(keyName);
  return pack ? PlaySoundStatic(pack) : nullptr;
}

eng::AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip* audioPackClip) {
  // This overload knows no repeat block; callers that pass a pack directly can start it as often
  // as they like.
  if (!instance || !audioPackClip || !audioPackClip->audioClip) return nullptr;
  return instance->PlaySound(audioPackClip->audioClip, audioPackClip->loop);
}

eng::AudioSource* AudioManager::PlaySound(std::shared_ptr<const eng::AudioClip> audioClip, bool loop,
                                          float volumeScale) {
  eng::SceneObject* parent = soundParent.get();
  if (!parent) return nullptr;
  eng::AudioSource* s = GetAudioFree(listAudioSourceSound, *parent);
  s->setPlayOnAwake(false);
  s->setLoop(loop);
  // Scaled from the saved volume: 0.8 saved with a scale of 0.5 plays at 0.4.
  s->setVolume(VolumeSound() * volumeScale);
  s->setClip(std::move(audioClip));
  s->play();
  return s;
}

// ---------------------------------------------------------------- music

void AudioManager::PlayMusicStatic(std::string_view keyName) {
  AudioManager* m = instance;
  if (!m) return;
  const AudioPackClip* pack = m->FindPack(keyName);
  if (!pack) {
    eng::log::warning("Not exist key {}", keyName);
    return;
  }
  PlayMusicStatic(pack);
}

void AudioManager::PlayMusicStatic(const AudioPackClip* audioPackClip) {
  AudioManager* m = instance;
  if (!m) return;
  // Null still takes a source, one without a clip. It becomes the "next" track, which makes the
  // fade take the old music down to silence.
  if (audioPackClip)
    m->PlayMusic(audioPackClip->audioClip, audioPackClip->loop, 1.0f);
  else
    m->PlayMusic(nullptr, false, 1.0f);
}

void AudioManager::PlayMusic(std::shared_ptr<const eng::AudioClip> audioClip, bool loop, float volumeScale) {
  eng::SceneObject* parent = musicParent.get();
  if (!parent) return;
  // The current track is playing and so not idle, which gives the new one a source of its own to
  // fade against.
  eng::AudioSource* s = GetAudioFree(listAudioSourceMusic, *parent);
  s->setPlayOnAwake(false);
  s->setLoop(loop);
  s->setClip(std::move(audioClip));
  s->setVolume(VolumeMusic() * volumeScale);
  startRoutine(CrossFade(eng::Handle<eng::AudioSource>(s)));
}

// The new source fades in while the one before it fades out, both from the
// music volume of the moment; then the old one stops.
eng::Routine AudioManager::CrossFade(eng::Handle<eng::AudioSource> next) {
  // The old source is read and replaced with no wait in between, so a track requested during this
  // fade finds this one as its predecessor.
  eng::Handle<eng::AudioSource> old = oldAudioSourceMusic;
  oldAudioSourceMusic = next;
  // Once the last track's source is idle, the pool may hand out the same one again. It must then
  // only fade in, not be faded down and stopped as well.
  const bool distinct = !(old == next);
  if (eng::AudioSource* n = next.get()) {
    // Silenced before play, so the track does not open at full volume.
    n->setVolume(0);
    n->play();
  }
  float level = 0;
  while (level < 1) {
    // Capped at 1, so the track ends exactly at the music volume.
    level = std::min(1.0f, level + eng::time().unscaledDeltaTime * kFadeSpeed);
    // Read every frame, so a volume changed during the fade is followed. At 0.75 and level 0.25
    // the new source gets 0.1875 and the old one 0.5625.
    const float volume = VolumeMusic();
    // Handles are resolved anew after each wait, as either source may have been destroyed
    // meanwhile.
    if (eng::AudioSource* n = next.get(); n && n->clip()) n->setVolume(level * volume);
    if (eng::AudioSource* o = old.get(); o && distinct && o->clip()) o->setVolume((1 - level) * volume);
    co_await eng::nextFrame();
  }
  if (eng::AudioSource* o = old.get(); o && distinct) o->stop();
}

float AudioManager::GetTrackLengthStatic(std::string_view keyName) {
  AudioManager* m = instance;
  if (!m) return 0;
  const AudioPackClip* pack = m->FindPack(keyName);
  if (!pack || !pack->audioClip) {
    eng::log::warning("Not exist key {}", keyName);
    return 0;
  }
  return pack->audioClip->length();
}

// ---------------------------------------------------------------- all sources

template <class F>
void AudioManager::ForEachSource(F&& f) {
  // Destroyed sources stay in the lists as dead handles, so each one is checked before use.
  for (auto* list : {&listAudioSourceSound, &listAudioSourceMusic})
    for (const auto& h : *list)
      if (eng::AudioSource* s = h.get()) f(*s);
}

void AudioManager::ClearAudio() {
  if (!instance) return;
  // Paused sounds are passed over and keep their position, so UnPause can still resume them.
  for (const auto& h : instance->listAudioSourceSound)
    if (eng::AudioSource* s = h.get(); s && s->isPlaying()) s->stop();
}

void AudioManager::Pause() {
  if (instance) instance->ForEachSource([](eng::AudioSource& s) { s.pause(); });
}

void AudioManager::UnPause() {
  if (instance) instance->ForEachSource([](eng::AudioSource& s) { s.resume(); });
}

void AudioManager::PauseMusic() {
  if (!instance) return;
  // There is no matching resume for music alone; UnPause resumes the sounds too.
  for (const auto& h : instance->listAudioSourceMusic)
    if (eng::AudioSource* s = h.get()) s->pause();
}

void AudioManager::Clean() {
  ForEachSource([](eng::AudioSource& s) {
    // Stopping a paused source rewinds it to 0, which makes it idle for GetAudioFree again.
    if (!s.isPlaying()) s.stop();
  });
}

void AudioManager::UnLoop() {
  // Nothing is cut off: a looping source plays its current pass to the end and then falls silent.
  ForEachSource([](eng::AudioSource& s) { s.setLoop(false); });
}

namespace {
template <class F>
void forEachSourceOn(eng::SceneObject& parent, F&& f) {
  std::vector<eng::AudioSource*> sources;
  // Reaches the sources found on the given object, whether or not they belong to the manager's
  // pools.
  parent.getComponents<eng::AudioSource>(sources);
  for (eng::AudioSource* s : sources) f(*s);
}
}  // namespace

void AudioManager::CleanAudio(eng::SceneObject& parent) {
  forEachSourceOn(parent, [](eng::AudioSource& s) {
    if (!s.isPlaying()) s.stop();
  });
}

void AudioManager::AudioUnLoopHandle(eng::SceneObject& parent) {
  forEachSourceOn(parent, [](eng::AudioSource& s) { s.setLoop(false); });
}

void AudioManager::AudioPauseHandle(eng::SceneObject& parent, bool pause) {
  forEachSourceOn(parent, [pause](eng::AudioSource& s) {
    if (pause)
      s.pause();
    else
      s.resume();
  });
}

void AudioManager::SceneManager_sceneLoaded(const eng::Scene&, eng::LoadSceneMode) {
  // Paused sources are given up first. Whatever still plays carries over into the new scene, but
  // without its loop, so old music ends by itself unless a new track replaces it.
  Clean();
  UnLoop();
}
