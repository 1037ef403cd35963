#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

namespace fs = std::filesystem;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { world.setService(std::make_shared<eng::AudioSystem>(eng::AudioBackend::Null)); }
  eng::AudioSource& source(const char* clip = nullptr) {
    auto& s = world.createObject("source").addComponent<eng::AudioSource>();
    if (clip) {
      EXPECT_TRUE(s.setClip(clip));
    }
    return s;
  }
  void run(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) world.step(dt);
  }
  eng::AudioSystem& audio() { return world.service<eng::AudioSystem>(); }

  eng::World world;
};

using ErrorLog = testing_support::LogCapture;

fs::path tempDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string("vardel-audio-") + name + "-" + std::to_string(::getpid()));
  fs::create_directories(dir / "audio");
  return dir;
}

void writeBytes(const fs::path& p, const std::vector<unsigned char>& bytes) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<std::streamsize>(bytes.size()));
}

// ---------------------------------------------------------------- clips

TEST_F(AudioTest, ShippedClipsLoadByNameWithTheirLengths) {
  auto menu = audio().clip("music_menu");
  auto click = audio().clip("click");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(click);
  EXPECT_FLOAT_EQ(menu->length(), 4.0f);
  EXPECT_NEAR(click->length(), 0.04f, 1e-4);
  EXPECT_EQ(menu->frequency(), 22050);
  EXPECT_EQ(menu->channels(), 1);
  EXPECT_EQ(audio().clip("music_menu"), menu);  // loaded once
  auto names = audio().clipNames();
  for (const char* n : {"start_game", "music_menu", "music_battle"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

TEST_F(AudioTest, MissingOrMalformedClipIsLoggedOnceAndGivesNothing) {
  fs::path root = tempDir("bad");
  writeBytes(root / "audio" / "broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  world.assets().setRoot(root);
  ErrorLog log;
  EXPECT_EQ(audio().clip("broken"), nullptr);
  EXPECT_EQ(audio().clip("nowhere"), nullptr);
  EXPECT_EQ(audio().clip("nowhere"), nullptr);
  EXPECT_EQ(audio().clip("../escape"), nullptr);
  ASSERT_EQ(log.errors.size(), 3u);
  EXPECT_NE(log.errors[0].find("broken.wav"), std::string::npos);
  EXPECT_NE(log.errors[1].find("nowhere"), std::string::npos);
  auto& s = source();
  EXPECT_FALSE(s.setClip("nowhere"));
  s.play();  // nothing to play: no crash, not playing
  EXPECT_FALSE(s.isPlaying());
  fs::remove_all(root);
}

TEST(AudioFileInfoTest, OggVorbisLengthComesFromTheLastPage) {
  // An identification page and a last page with granule 44100 * 3 / 2.
  std::vector<unsigned char> d = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 1, 30};
  const unsigned char ident[] = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
  d.insert(d.end(), std::begin(ident), std::end(ident));
  d.resize(d.size() + 14, 0);
  uint64_t granule = 66150;
  std::vector<unsigned char> last = {'O', 'g', 'g', 'S', 0, 4};
  for (int b = 0; b < 8; ++b) last.push_back(static_cast<unsigned char>(granule >> (8 * b)));
  last.resize(27, 0);
  d.insert(d.end(), last.begin(), last.end());
  fs::path dir = tempDir("ogg");
  fs::path file = dir / "audio" / "tune.ogg";
  writeBytes(file, d);
  eng::AudioFileInfo info;
  std::string error;
  ASSERT_TRUE(eng::readAudioFileInfo(file, info, error)) << error;
  EXPECT_FLOAT_EQ(info.length, 1.5f);
  EXPECT_EQ(info.frequency, 44100);
  EXPECT_EQ(info.channels, 2);
  d[27 + 1] = 'x';  // not Vorbis
  writeBytes(file, d);
  EXPECT_FALSE(eng::readAudioFileInfo(file, info, error));
  fs::remove_all(dir);
}

// ---------------------------------------------------------------- sources on the null backend

TEST_F(AudioTest, SourceKeepsTimeOnRealTimeAndStopsAtTheClipsEnd) {
  world.setTimeScale(0);  // a paused game does not pause sound
  auto& s = source("start_game");  // 0.71 s
  float length = s.clip()->length();
  s.play();
  EXPECT_TRUE(s.isPlaying());
  run(3);
  EXPECT_NEAR(s.time(), 0.3f, 1e-4);
  EXPECT_TRUE(s.isPlaying());
  run(static_cast<int>(length / 0.1f) + 1 - 3);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
  EXPECT_EQ(audio().channelsInUse(), 0);
}

TEST_F(AudioTest, LoopingSourceWrapsAroundAndStopsAtTheEndOnceUnlooped) {
  auto& s = source("music_battle");  // 3 s
  s.setLoop(true);
  s.play();
  run(35);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
  s.setLoop(false);  // plays on to the end of the clip
  run(24);
  EXPECT_TRUE(s.isPlaying());
  run(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PauseKeepsThePositionStopRewinds) {
  auto& s = source("music_menu");
  s.play();
  run(5);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  run(10);
  EXPECT_NEAR(s.time(), 0.5f, 1e-4);
  s.resume();
  run(2);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.7f, 1e-4);
  s.play();  // again from the start
  EXPECT_FLOAT_EQ(s.time(), 0);
  run(1);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
  EXPECT_EQ(s.channel(), -1);
}

TEST_F(AudioTest, TwoMusicTracksCrossFadeOnTheirOwnChannels) {
  auto& a = source("music_menu");
  auto& b = source("music_battle");
  a.setLoop(true);
  b.setLoop(true);
  a.play();
  run(5);
  b.setVolume(0);
  b.play();
  eng::tween::value(0, 1, 1, [&](float level) {
    b.setVolume(level * 0.75f);
    a.setVolume((1 - level) * 0.75f);
  }).setEase(eng::Ease::Linear).setUnscaled().onComplete([&] { a.stop(); });
  run(5);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  EXPECT_NE(a.channel(), b.channel());
  EXPECT_NEAR(a.volume(), 0.375f, 1e-4);
  EXPECT_NEAR(b.volume(), 0.375f, 1e-4);
  run(5);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  EXPECT_FLOAT_EQ(b.volume(), 0.75f);
}

TEST_F(AudioTest, ChannelsAreReusedAndGrowOnDemand) {
  std::vector<eng::AudioSource*> all;
  for (int i = 0; i < 40; ++i) {
    all.push_back(&source("click"));
    all.back()->play();
  }
  EXPECT_EQ(audio().channelsInUse(), 40);
  for (auto* s : all) EXPECT_TRUE(s->isPlaying());
  run(1);  // a 0.04 s click is over
  EXPECT_EQ(audio().channelsInUse(), 0);
}

TEST_F(AudioTest, DisablingOrDestroyingASourceStopsIt) {
  auto& a = source("music_menu");
  auto& b = source("music_menu");
  a.play();
  b.play();
  run(1);
  a.setEnabled(false);
  EXPECT_FALSE(a.isPlaying());
  world.destroy(&b.gameObject());
  run(1);
  EXPECT_EQ(audio().channelsInUse(), 0);
}

TEST_F(AudioTest, VolumeIsClampedToZeroToOne) {
  auto& s = source("click");
  s.setVolume(3);
  EXPECT_FLOAT_EQ(s.volume(), 1);
  s.setVolume(-1);
  EXPECT_FLOAT_EQ(s.volume(), 0);
  s.setVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(s.volume(), 0);
}

TEST(AudioBackendTest, HeadlessWorldGetsTheNullBackend) {
  eng::World world;
  EXPECT_EQ(world.service<eng::AudioSystem>().backend(), eng::AudioBackend::Null);
}

// The SDL_mixer backend, on SDL's dummy driver where there is no sound card.
TEST(AudioBackendTest, MixerPlaysOnItsOwnChannels) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::World world;
    eng::log::setConsoleEnabled(false);
    auto& audio = world.setService(std::make_shared<eng::AudioSystem>(eng::AudioBackend::Mixer));
    eng::log::setConsoleEnabled(true);
    if (audio.backend() != eng::AudioBackend::Mixer) {
      if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
      GTEST_SKIP() << "SDL_mixer could not open the dummy driver";
    }
    auto& a = world.createObject("a").addComponent<eng::AudioSource>();
    auto& b = world.createObject("b").addComponent<eng::AudioSource>();
    ASSERT_TRUE(a.setClip("music_menu"));
    ASSERT_TRUE(b.setClip("music_battle"));
    a.play();
    b.play();
    b.setVolume(0.5f);
    EXPECT_TRUE(Mix_Playing(a.channel()));
    EXPECT_TRUE(Mix_Playing(b.channel()));
    EXPECT_EQ(Mix_Volume(b.channel(), -1), MIX_MAX_VOLUME / 2);
    b.pause();
    EXPECT_TRUE(Mix_Paused(b.channel()));
    b.resume();
    EXPECT_FALSE(Mix_Paused(b.channel()));
    int ch = a.channel();
    a.stop();
    EXPECT_FALSE(Mix_Playing(ch));
  }
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
