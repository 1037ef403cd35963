/*
 * Exercises the audio manager from its creation by a start hook through pack loading, volumes,
 * sound effects, music fades and the components that trigger sounds. The fixture builds a world
 * with two scenes, lets the hook create the manager on the first step, and captures log messages
 * for later checks. Tests call the static operations, advance the world in 60ths of a second, and
 * then read the state of the sources in the manager's sound and music lists. A key stays blocked
 * for a short while after a request, and the component tests use that block as evidence that a
 * sound was asked for. Music needs a little over a second to reach its full volume, which is why
 * many tests first run 1.1 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "foundation/AudioManager.h"
#include "foundation/SavePrefs.h"
#include "foundation/SoundComponents.h"

namespace fs = std::filesystem;

namespace {

// Length of one frame as run() steps it; the fade tests build their tolerances from it.
constexpr float kFrame = 1.0f / 60;

class AudioTest : public ::testing::Test {
 protected:
  // Logging is subscribed before the world steps, so messages logged while the manager loads its
  // packs are captured too. The search for "Exist key" messages in the shipped packs depends on
  // that order.
  void SetUp() override {
    eng::log::setConsoleEnabled(false);
    logToken = eng::log::subscribe([this](eng::LogLevel, const std::string& m) { messages.push_back(m); });
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().registerScene(2, "GamePlay", [](eng::World&, const eng::Scene&) {});
    world.addStartHook(&AudioManager::CreateInstance);
    world.scenes().loadScene(1);
    world.step();  // start hooks: the manager with the packaged packs
  }
  void TearDown() override {
    eng::log::unsubscribe(logToken);
    eng::log::setConsoleEnabled(true);
  }

  AudioManager& manager() { return *AudioManager::Instance(); }
  // Seconds are rounded to whole frames at 60 per second: 0.05 becomes 3 frames and 1.1 becomes
  // 66.
  void run(double seconds) { world.stepFrames(static_cast<int>(std::lround(seconds * 60))); }
  // Matches a whole message, not a part of it, so expected texts must be spelled out in full.
  bool logged(const std::string& m) const {
    for (const auto& s : messages)
      if (s == m) return true;
    return false;
  }
  // The load is asynchronous, so the world is stepped until the new scene is active or the limit
  // of 20 is reached. A failed ASSERT here leaves only this helper; the calling test carries on.
  void loadScene(int index) {
    world.scenes().loadSceneAsync(index);
    ASSERT_TRUE(world.stepUntil([&] { return world.scenes().activeScene().buildIndex == index; }, 20));
  }
  // Throws when no source exists at that index, so a track must have been played first.
  eng::AudioSource* music(size_t i) { return manager().listAudioSourceMusic.at(i).get(); }

  eng::World world;
  std::vector<std::string> messages;
  int logToken = 0;
};

// ---------------------------------------------------------------- set-up

TEST_F(AudioTest, EverySoundTheGamePlaysByNameIsInTheShippedPacks) {
  // Names the battle, its boards and the menu play through PlaySoundStatic.
  for (const char* name : {"start_game", "click", "click_ui", "coin", "collect_coin", "build", "build_success",
                           "upgrade_tower_complete", "sell_tower", "explosion", "shoot", "wave_start", "first_wave",
                           "last_wave", "victory", "sound_defeat", "sound_get_item"}) {
    // A key can exist while its clip has no playable length, so both the pack and the length are
    // checked.
    const AudioPackClip* pack = manager().FindPack(name);
    ASSERT_NE(pack, nullptr) << name;
    EXPECT_GT(manager().GetTrackLengthStatic(name), 0) << name;
  }
  // ... each in one pack only: a name in two packs keeps the first.
  for (const auto& m : messages) EXPECT_EQ(m.find("Exist key"), std::string::npos) << m;
}

TEST_F(AudioTest, TheStartHookMakesOnePersistentManagerWithItsPacks) {
  eng::SceneObject* system = world.find("AudioManager-System");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getComponent<AudioManager>(), &manager());
  EXPECT_NE(system->transform().find("SoundParent"), nullptr);
  EXPECT_NE(system->transform().find("MusicParent"), nullptr);

  // The packaged packs: sounds that play once, menu music that loops.
  const AudioPackClip* start = manager().FindPack("start_game");
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->loop);
  const AudioPackClip* menu = manager().FindPack("music_menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->loop);
  EXPECT_GT(AudioManager::GetTrackLengthStatic("music_menu"), 1.0f);

  // Three things that could leave a second manager or lose the first: a repeated create call, a
  // component added by hand, and a scene change. Afterwards there is still one, on the same object
  // and with its children.
  AudioManager::CreateInstance();
  world.createObject("Copy").addComponent<AudioManager>();
  loadScene(2);
  EXPECT_EQ(world.findObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(world.find("AudioManager-System"), system);
  EXPECT_NE(system->transform().find("MusicParent"), nullptr);
}

TEST_F(AudioTest, ADuplicateKeyKeepsTheFirstPack) {
  auto& audio = world.service<eng::AudioSystem>();
  auto pack = [&](const char* key, const char* clip) {
    return std::make_shared<const AudioPackClip>(AudioPackClip{key, audio.clip(clip), false});
  };
  // The packaged manager has to go first, because a second one does not survive beside it.
  // Immediate destruction makes room before the next line adds the replacement.
  world.destroyImmediate(&manager().gameObject());
  world.createObject("Mine").addComponent<AudioManager>(
      std::vector<std::shared_ptr<const AudioPackClip>>{pack("hit", "coin"), pack("hit", "explosion")});
  EXPECT_TRUE(logged("Exist key hit"));
  EXPECT_EQ(manager().FindPack("hit")->audioClip->name(), "coin");
  EXPECT_EQ(manager().FindPack("start_game"), nullptr);  // given packs replace the packaged ones
}

// Of the five entries, two survive. A missing "audioClip", a clip that cannot be found and a value
// that is not an object each drop the entry, while a "loop" of the wrong type only falls back to
// false. The unparsable second file adds nothing and does not stop the first from loading.
TEST(AudioPacks, MalformedEntriesAreLoggedAndSkipped) {
  const fs::path root = fs::temp_directory_path() / "vardel_audio_packs_test";
  // Clears what an aborted run may have left; copy_file reports an error when its target already
  // exists.
  fs::remove_all(root);
  fs::create_directories(root / "AudioPacks");
  fs::create_directories(root / "audio");
  fs::copy_file(fs::path(VARDEL_TEST_DIR) / ".." / "assets" / "audio" / "click.wav", root / "audio" / "click.wav");
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // LoadAll reads it.
  std::ofstream(root / "AudioPacks" / "Pack.json") << R"({
    "ok": { "audioClip": "click", "loop": true },
    "noClip": { "loop": false },
    "missing": { "audioClip": "not_there" },
    "badLoop": { "audioClip": "click", "loop": "yes" },
    "number": 3
  })";
  std::ofstream(root / "AudioPacks" / "Broken.json") << "{ not json";

  eng::log::setConsoleEnabled(false);
  eng::World world(eng::WorldConfig{.headless = true, .dataDir = {}, .assetRoot = root});
  auto packs = AudioPackClip::LoadAll(world.assets(), world.service<eng::AudioSystem>());
  // Switched back on before the first ASSERT, since a failing one returns at once and would leave
  // the console silent for later tests.
  eng::log::setConsoleEnabled(true);
  ASSERT_EQ(packs.size(), 2u);
  // Packs keep the order of the file; sorted by name, "badLoop" would come before "ok".
  EXPECT_EQ(packs[0]->name, "ok");
  EXPECT_TRUE(packs[0]->loop);
  EXPECT_EQ(packs[1]->name, "badLoop");
  EXPECT_FALSE(packs[1]->loop);
  fs::remove_all(root);
}

// ---------------------------------------------------------------- volumes

TEST_F(AudioTest, VolumesDefaultToFullSoundAndThreeQuarterMusic) {
  EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 1.0f);
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.75f);
  AudioManager::PlayMusicStatic("music_menu");
  eng::AudioSource* sound = AudioManager::PlaySoundStatic("click");
  // Runs past the one-second fade-in; before that the music is still below its target volume.
  run(1.1);
  EXPECT_FLOAT_EQ(music(0)->volume(), 0.75f);
  EXPECT_FLOAT_EQ(sound->volume(), 1.0f);
}

TEST_F(AudioTest, SettingAVolumeSavesItAndAppliesItToThatKindAtOnce) {
  AudioManager::PlayMusicStatic("music_menu");
  AudioManager::PlaySoundStatic("click");
  AudioManager::PlaySoundStatic("coin");
  run(1.1);

  AudioManager::SetVolumeMusic(0.5f);
  EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeMusic", -1), 0.5f);
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.5f);
  // Each loop covers one list, which shows that a change of music volume leaves sound sources at
  // 1.0, whether playing or finished.
  for (auto& h : manager().listAudioSourceMusic) EXPECT_FLOAT_EQ(h->volume(), 0.5f);
  for (auto& h : manager().listAudioSourceSound) EXPECT_FLOAT_EQ(h->volume(), 1.0f);

  AudioManager::SetVolumeSound(0.25f);
  EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound", -1), 0.25f);
  for (auto& h : manager().listAudioSourceSound) EXPECT_FLOAT_EQ(h->volume(), 0.25f);
  // A sound started after the change takes the saved volume as well.
  EXPECT_FLOAT_EQ(AudioManager::PlaySoundStatic("build")->volume(), 0.25f);
}

TEST_F(AudioTest, OutOfRangeVolumesAreKeptWithinZeroToOne) {
  // Writing the preference directly goes around the setter, so this tests the limit applied on
  // reading: 7 reads as 1, and a NaN reads as full volume.
  SavePrefs::SetFloat("VolumeMusic", 7.0f);  // a corrupt entry
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 1.0f);
  SavePrefs::SetFloat("VolumeSound", std::nanf(""));
  EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 1.0f);
  AudioManager::SetVolumeSound(-2);
  // The setter limits before it saves, so the stored value is 0 and not -2.
  EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound", -1), 0.0f);
}

// ---------------------------------------------------------------- sounds

TEST_F(AudioTest, TheSameSoundStartsOnceWithinATenthOfASecondOfRealTime) {
  // With the time scale at 0, a block counted in scaled time would never end.
  world.setTimeScale(0);  // the block runs on real time
  eng::AudioSource* first = AudioManager::PlaySoundStatic("click");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(AudioManager::PlaySoundStatic("click"), nullptr);
  EXPECT_NE(AudioManager::PlaySoundStatic("coin"), nullptr);         // another key is free
  EXPECT_NE(AudioManager::PlaySoundStatic("click", true), nullptr);  // overlap ignores the block
  run(0.05);
  EXPECT_EQ(AudioManager::PlaySoundStatic("click"), nullptr);
  // Together with the earlier 0.05 s this makes 0.2 s, well past the 0.1 s block.
  run(0.15);
  EXPECT_NE(AudioManager::PlaySoundStatic("click"), nullptr);
}

TEST_F(AudioTest, AnUnknownSoundPlaysNothingQuietly) {
  messages.clear();
  EXPECT_EQ(AudioManager::PlaySoundStatic("no_such_sound"), nullptr);
  EXPECT_EQ(AudioManager::PlaySoundStatic(""), nullptr);
  EXPECT_TRUE(messages.empty());
  // The block is set before the pack is known to exist, so even a key without one is held back,
  // though no source is created for it.
  EXPECT_TRUE(manager().IsSoundBlocked("no_such_sound"));  // blocked like any key
  EXPECT_TRUE(manager().listAudioSourceSound.empty());
}

TEST_F(AudioTest, FinishedSoundSourcesAreReusedAndPlayingOnesAreNot) {
  eng::AudioSource* a = AudioManager::PlaySoundStatic("click");
  eng::AudioSource* b = AudioManager::PlaySoundStatic("explosion");
  EXPECT_NE(a, b);
  run(0.2);  // the click (0.04 s) is over, the explosion (0.7 s) is not
  // The new sound takes over the source of the finished click, so a pointer kept from an earlier
  // call may by now be playing something else.
  EXPECT_EQ(AudioManager::PlaySoundStatic("coin"), a);
  EXPECT_EQ(manager().listAudioSourceSound.size(), 2u);
  // Sound sources are components on the one soundParent object, not objects of their own.
  EXPECT_EQ(&a->gameObject(), manager().soundParent.get());
}

TEST_F(AudioTest, ClearAudioStopsSoundsButNotMusic) {
  AudioManager::PlayMusicStatic("music_menu");
  eng::AudioSource* s = AudioManager::PlaySoundStatic("explosion");
  AudioManager::ClearAudio();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(music(0)->isPlaying());
}

TEST_F(AudioTest, PauseHoldsEverySourceAndUnPauseResumes) {
  AudioManager::PlayMusicStatic("music_menu");
  eng::AudioSource* s = AudioManager::PlaySoundStatic("explosion");
  run(0.1);
  // PauseMusic holds only the music; the explosion plays on until Pause holds everything.
  AudioManager::PauseMusic();
  EXPECT_TRUE(music(0)->isPaused());
  EXPECT_TRUE(s->isPlaying());
  AudioManager::Pause();
  EXPECT_TRUE(s->isPaused());
  const float at = s->time();
  run(0.2);
  EXPECT_FLOAT_EQ(s->time(), at);
  // A paused source is not free.
  EXPECT_NE(AudioManager::PlaySoundStatic("coin"), s);
  // One UnPause resumes both kinds, including the music that PauseMusic had stopped earlier.
  AudioManager::UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(music(0)->isPlaying());
}

// ---------------------------------------------------------------- music

TEST_F(AudioTest, NewMusicCrossFadesOverOneSecondOfRealTime) {
  AudioManager::PlayMusicStatic("music_menu");
  run(1.1);
  eng::AudioSource* menu = music(0);
  ASSERT_TRUE(menu->isPlaying());
  EXPECT_FLOAT_EQ(menu->volume(), 0.75f);

  world.setTimeScale(0);  // the fade runs on real time
  AudioManager::PlayMusicStatic("music_battle");
  // The old track has to keep sounding while it fades, so the new one needs a second source.
  ASSERT_EQ(manager().listAudioSourceMusic.size(), 2u);  // two streams
  eng::AudioSource* battle = music(1);
  // Despite its name, this handle points to the newest track as soon as it starts.
  EXPECT_EQ(manager().oldAudioSourceMusic.get(), battle);
  EXPECT_TRUE(battle->isPlaying());
  EXPECT_EQ(battle->clip()->name(), "music_battle");

  // The fade level grows by each frame's real time: new = level * 0.75,
  // old = (1 - level) * 0.75.
  double elapsed = 0;
  for (double at : {0.25, 0.5, 0.75}) {
    // Only the difference is run, because time adds up over the loop: each pass is 0.25 s, or 15
    // frames.
    run(at - elapsed);
    elapsed = at;
    SCOPED_TRACE(at);
    // At 0.25 s the new track should be near 0.1875 and the old one near 0.5625. The tolerance of
    // one and a half frames of fade, 0.01875, allows for the frame on which the fade begins.
    EXPECT_NEAR(battle->volume(), at * 0.75, 0.75 * kFrame * 1.5);
    EXPECT_NEAR(menu->volume(), (1 - at) * 0.75, 0.75 * kFrame * 1.5);
    EXPECT_TRUE(menu->isPlaying());
  }
  // Brings the total to 1.05 s, just past the end of the fade, where the old source is stopped and
  // not merely silent.
  run(0.3);
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_FLOAT_EQ(battle->volume(), 0.75f);  // exactly the music volume, not beyond
  EXPECT_TRUE(battle->isPlaying());

  // The stopped source is the free one for the next track.
  AudioManager::PlayMusicStatic("music_victory");
  // The two sources take turns, so the list does not grow with each change of track.
  EXPECT_EQ(manager().oldAudioSourceMusic.get(), menu);
  EXPECT_EQ(manager().listAudioSourceMusic.size(), 2u);
}

TEST_F(AudioTest, MusicWithoutAPackFadesTheCurrentTrackOut) {
  AudioManager::SetVolumeMusic(0.6f);
  AudioManager::PlayMusicStatic("music_menu");
  run(1.1);
  // The cast selects the overload that takes a pack rather than a name. A null pack means fade to
  // silence, whereas an unknown name leaves the music alone.
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  run(0.5);
  // Halfway through the fade the level is 0.6 * (1 - 0.5) = 0.3.
  EXPECT_NEAR(music(0)->volume(), 0.3f, 0.6f * kFrame * 1.5);
  run(0.6);
  EXPECT_FALSE(music(0)->isPlaying());
  for (auto& h : manager().listAudioSourceMusic) EXPECT_FALSE(h->isPlaying());
}

TEST_F(AudioTest, AnUnknownMusicKeyIsLoggedAndTheMusicGoesOn) {
  AudioManager::PlayMusicStatic("music_menu");
  run(1.1);
  AudioManager::PlayMusicStatic("music_nowhere");
  EXPECT_TRUE(logged("Not exist key music_nowhere"));
  run(0.5);
  EXPECT_FLOAT_EQ(music(0)->volume(), 0.75f);
  // Still one source: the unknown key was turned down before a second was made for a cross-fade.
  EXPECT_EQ(manager().listAudioSourceMusic.size(), 1u);

  messages.clear();
  // The length query logs the same message and answers 0, so callers cannot tell an unknown key
  // from an empty clip by the number alone.
  EXPECT_EQ(AudioManager::GetTrackLengthStatic("music_nowhere"), 0.0f);
  EXPECT_TRUE(logged("Not exist key music_nowhere"));
}

TEST_F(AudioTest, LoopingMusicPlaysOnAfterASceneLoadOnlyToTheEndOfItsClip) {
  AudioManager::PlayMusicStatic("music_battle");  // loops
  const float length = AudioManager::GetTrackLengthStatic("music_battle");
  run(1.1);
  eng::AudioSource* paused = AudioManager::PlaySoundStatic("explosion");
  run(0.1);
  // Paused after 0.1 s of a 0.7 s clip, so the zero time seen after the load comes from a rewind
  // and not from the clip ending.
  paused->pause();
  loadScene(2);
  // The scene load takes the loop flag off the source, while the pack itself is marked as looping.
  EXPECT_FALSE(music(0)->loop());
  EXPECT_TRUE(music(0)->isPlaying());
  EXPECT_FALSE(paused->isPaused());  // a paused source is rewound and free again
  EXPECT_EQ(paused->time(), 0.0f);
  // The track is already more than a second in, so one more full length is sure to pass its end.
  run(length);
  EXPECT_FALSE(music(0)->isPlaying());
}

// ---------------------------------------------------------------- without a manager

TEST(AudioWithoutManager, StaticOperationsDoNothing) {
  // No start hook is registered in this world, so there is no manager to find.
  eng::World world;
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_EQ(AudioManager::PlaySoundStatic("click"), nullptr);
  AudioManager::PlayMusicStatic("music_menu");
  EXPECT_EQ(AudioManager::GetTrackLengthStatic("music_menu"), 0.0f);
  AudioManager::ClearAudio();
  AudioManager::Pause();
  AudioManager::UnPause();
  AudioManager::PauseMusic();
  // Volumes live in the saved preferences, which is why setting and reading them works without a
  // manager.
  AudioManager::SetVolumeMusic(0.4f);  // still saved for when there is one
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.4f);
}

// ---------------------------------------------------------------- sound components

TEST_F(AudioTest, SounderPlaysByItsChance) {
  struct Case {
    int percentage;
    bool plays;
  };
  // The two extremes are the chances with a certain outcome, so twenty repeats must all agree and
  // the test does not depend on random numbers.
  for (Case c : {Case{100, true}, Case{0, false}}) {
    SCOPED_TRACE(c.percentage);
    for (int i = 0; i < 20; ++i) {
      eng::SceneObject& o = world.createObject("Sounder");
      // Added while inactive, so that the name, chance and delay are set before activation starts
      // the delay.
      o.setActive(false);
      Sounder& s = o.addComponent<Sounder>();
      s.soundName = "coin";
      s.percentage = c.percentage;
      s.timeDelay = 0.05f;
      o.setActive(true);
      EXPECT_FALSE(manager().IsSoundBlocked("coin"));  // not before the delay
      run(0.1);
      EXPECT_EQ(manager().IsSoundBlocked("coin"), c.plays);
      // Lets the block on "coin" run out, or the check before the delay would fail on the next
      // pass.
      run(0.2);
      world.destroy(&o);
    }
  }
}

TEST_F(AudioTest, SoundButtonPlaysOnClickAndToggleChange) {
  eng::SceneObject& o = world.createObject("Button");
  eng::Button& button = o.addComponent<eng::Button>();
  eng::Toggle& toggle = o.addComponent<eng::Toggle>();
  // SoundButton is added while the object is off, so its sound name is set before it becomes
  // active next to the button and toggle.
  o.setActive(false);
  o.addComponent<SoundButton>().soundName = "click";
  o.setActive(true);
  button.onClick.invoke();
  EXPECT_TRUE(manager().IsSoundBlocked("click"));
  // Without this wait the block left by the button click would still be there, and the toggle
  // check would prove nothing.
  run(0.2);
  toggle.setIsOn(true);
  EXPECT_TRUE(manager().IsSoundBlocked("click"));
}

TEST_F(AudioTest, SkeletonSoundsFollowAnimationStartsAndEvents) {
  eng::SceneObject& o = world.createObject("Knight");
  eng::SceneObject& body = world.createObject("Body", &o.transform());
  eng::SkeletonAnimation& skeleton = body.addComponent<eng::SkeletonAnimation>("hero_knight");
  o.setActive(false);
  auto& sounds = o.addComponent<SkeletonAnimationSounds>();
  // "attack" appears twice to show that the search does not stop at the first match; "idle" is
  // there to show that other animations stay silent.
  sounds.soundAnimationStarts = {{"attack", "shoot"}, {"idle", "coin"}, {"attack", "build"}};
  sounds.soundAnimationEvents = {{"hit", "explosion"}, {"step", "click"}};
  o.setActive(true);
  world.step();
  // The skeleton sits on a child object and was never assigned, so the component found it by
  // itself.
  ASSERT_EQ(sounds.skeletonAnimation.get(), &skeleton);

  skeleton.setAnimation(0, "attack", false);
  world.step();
  EXPECT_TRUE(manager().IsSoundBlocked("shoot"));
  EXPECT_TRUE(manager().IsSoundBlocked("build"));  // every matching entry
  EXPECT_FALSE(manager().IsSoundBlocked("coin"));
  EXPECT_FALSE(manager().IsSoundBlocked("explosion"));
  run(0.3);  // the "hit" event at 0.3 s
  EXPECT_TRUE(manager().IsSoundBlocked("explosion"));
  // The "step" entry stays silent, as sounds follow the named event and not the passing of time in
  // the animation.
  EXPECT_FALSE(manager().IsSoundBlocked("click"));
}

TEST_F(AudioTest, MusicSliderAtHalfItsMaximumSetsHalfVolume) {
  AudioManager::PlayMusicStatic("music_menu");
  // Lets the fade-in finish, so that the later volume check reads a settled value.
  run(1.1);
  eng::SceneObject& o = world.createObject("MusicSlider");
  eng::Slider& slider = o.addComponent<eng::Slider>();
  slider.setRange(0, 10);
  o.addComponent<MusicVolumeCatcher>();
  eng::SceneObject& p = world.createObject("SoundSlider");
  eng::Slider& soundSlider = p.addComponent<eng::Slider>();
  soundSlider.setRange(0, 4);
  p.addComponent<SoundVolumeCatcher>();

  // The volume is the value as a share of the slider's maximum: 5 of 10 gives 0.5, and 1 of 4
  // below gives 0.25.
  slider.setValue(5);
  EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeMusic", -1), 0.5f);
  EXPECT_FLOAT_EQ(music(0)->volume(), 0.5f);
  soundSlider.setValue(1);
  EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 0.25f);
}

}  // namespace
