#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/GamePlayMusicController.h"
#include "battle/GamePlay_SpawnEnemies.h"
#include "data/GameSetup.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/AudioManager.h"
#include "foundation/FoundationServices.h"
#include "support/LogCapture.h"

namespace {

// The music controller beside a wave spawner, with the shipped audio packs.
class BattleMusic : public ::testing::Test {
 protected:
  BattleMusic() {
    store.openInMemory();
    setFoundationPrefs(&store);
    AudioManager::CreateInstance();
    auto& o = world.createObject("GamePlay_SpawnEnemies");
    o.addComponent<GamePlay_SpawnEnemies>();
    music = &o.addComponent<GamePlayMusicController>();
    world.step(0.02);
  }
  ~BattleMusic() override { setFoundationPrefs(nullptr); }
  std::string playing() const {
    eng::AudioSource* s = AudioManager::Instance()->oldAudioSourceMusic.get();
    return s && s->clip() ? s->clip()->name() : std::string();
  }
  eng::Prefs store;
  eng::World world;
  GamePlayMusicController* music = nullptr;
};

TEST_F(BattleMusic, StageOnePlaysTheTutorialThemeAndOtherStagesThePlaylist) {
  testing_support::LogCapture log;
  for (int stage : {1, 2}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const bool tutorialRuns = stage == 1;
    GameSetup::stageSelect(stage);
    size_t before = world.runningRoutines();
    music->OnLoadingDone();
    world.step(0.02);
    EXPECT_EQ(playing(), tutorialRuns ? "music_menu" : "music_battle");
    for (int i = 0; i < 20; ++i) world.step(0.1);  // the cross-fade is over
    // The tutorial asks for the playlist itself; otherwise the playlist runs.
    if (tutorialRuns)
      EXPECT_EQ(world.runningRoutines(), before);
    else
      EXPECT_GT(world.runningRoutines(), before);
  }
  EXPECT_TRUE(log.errors.empty());
}

// One track of length L: the next draw (a new music source taking over) comes
// after 2 L of real time and then 5 s of game time. A pause during the track
// does not delay it; a pause during the 5 s holds it.
TEST_F(BattleMusic, TheNextTrackComesAfterTwoLengthsOfRealTimeAndFiveGameSeconds) {
  testing_support::LogCapture log;
  GameSetup::stageSelect(2);
  music->OnLoadingDone();
  world.step(0.02);
  ASSERT_EQ(playing(), "music_battle");
  const double length = music->soundTracks.front()->audioClip->length();
  ASSERT_GT(length, 1);
  auto source = [] { return AudioManager::Instance()->oldAudioSourceMusic.get(); };
  auto runFor = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.1 + 0.5); ++i) world.step(0.1);
  };

  // Steps until another source plays, at most `seconds`; true when one did.
  auto untilNextDraw = [&](eng::AudioSource* current, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.1 + 0.5); ++i) {
      world.step(0.1);
      if (source() != current) return true;
    }
    return false;
  };

  // First track: paused in the middle of its first length.
  eng::AudioSource* first = source();
  const double pause = std::min(10.0, length / 2);
  runFor(length / 4);
  world.setTimeScale(0);
  runFor(pause);
  world.setTimeScale(1);
  runFor(2 * length - length / 4 - pause + 4.7);
  EXPECT_EQ(source(), first) << "drawn before 2 L + 5 s";
  ASSERT_TRUE(untilNextDraw(first, 0.6)) << "no new draw at 2 L + 5 s";
  eng::AudioSource* second = source();

  // Second track: paused 1 s into the 5 s wait.
  runFor(2 * length + 1);
  world.setTimeScale(0);
  runFor(10);
  EXPECT_EQ(source(), second) << "the pause must hold the 5 s wait";
  world.setTimeScale(1);
  runFor(3.6);
  EXPECT_EQ(source(), second) << "drawn before the 5 game seconds were over";
  EXPECT_TRUE(untilNextDraw(second, 0.8)) << "no new draw after the 5 game seconds";
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
