#include <gtest/gtest.h>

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

TEST_F(BattleMusic, StageOnePlaysTheTutorialThemeAndNoPlaylist) {
  testing_support::LogCapture log;
  GameSetup::stageSelect(1);
  size_t before = world.runningRoutines();
  music->OnLoadingDone();
  world.step(0.02);
  EXPECT_EQ(playing(), "music_menu");
  for (int i = 0; i < 20; ++i) world.step(0.1);  // the cross-fade is over
  EXPECT_EQ(world.runningRoutines(), before);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(BattleMusic, OtherStagesPlayTheBattlePlaylistUntilTheSceneEnds) {
  testing_support::LogCapture log;
  GameSetup::stageSelect(2);
  ASSERT_FALSE(GamePlayMusicController::FindBattleTracks().empty());
  music->OnLoadingDone();
  world.step(0.02);
  EXPECT_EQ(playing(), "music_battle");
  float length = music->soundTracks.front()->audioClip->length();
  ASSERT_GT(length, 0);
  // Two lengths of real time and 5 s of game time later a track is drawn
  // again: the playlist is still running.
  for (int i = 0; i < static_cast<int>((2 * length + 6) / 0.1); ++i) world.step(0.1);
  EXPECT_GE(world.runningRoutines(), 1u);
  EXPECT_EQ(playing(), "music_battle");
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
