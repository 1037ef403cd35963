/*
 * Checks the game's command line from outside and inside: three tests start the built binary
 * through the shell and judge it by exit code and the files it leaves, while the last calls the
 * argument parser directly. The runs that write files get a folder of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Args.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

// Gives the game's exit code, or -1 when the shell itself did not exit normally. The dummy drivers
// let it run on a machine without a screen or sound device.
int runGame(const std::string& args) {
  std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + VARDEL_BINARY + " " + args +
                    " > /dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path freshDir(const char* name) {
  fs::path d = fs::temp_directory_path() / (std::string("vardel-runner-") + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(Runner, HeadlessRunStepsItsFramesAndWritesAScreenshot) {
  fs::path dir = freshDir("shot");
  fs::path shot = dir / "shot.png";
  EXPECT_EQ(runGame("--headless --frames 20 --seed 3 --data-dir " + dir.string() + " --screenshot " + shot.string()),
            0);
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream f(shot, std::ios::binary);
  char magic[4] = {};
  f.read(magic, 4);
  // A PNG file starts with a byte outside ASCII followed by these three letters, so the comparison
  // skips the first byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  fs::remove_all(dir);
}

TEST(Runner, ProgressSurvivesARestartAndACorruptStoreIsKeptAsideWhileTheGameStillStarts) {
  fs::path dir = freshDir("store");
  // First run: the first-play flag is written and survives the process.
  ASSERT_EQ(runGame("--headless --frames 600 --data-dir " + dir.string()), 0);
  {
    // The game's process has ended by now, so the value read here must have come from disk.
    eng::Prefs store;
    ASSERT_TRUE(store.open(dir));
    EXPECT_EQ(store.getInt("fistPlay"), 1);
  }
  // A damaged store: the game starts anyway and keeps the damaged file.
  fs::remove(dir / "prefs.sqlite-wal");
  // SQLite's side files go as well, so that nothing of the old store remains beside the damaged
  // one.
  fs::remove(dir / "prefs.sqlite-shm");
  {
    std::ofstream f(dir / "prefs.sqlite", std::ios::binary | std::ios::trunc);
    f << "this is not a database, just some bytes where the store was";
  }
  EXPECT_EQ(runGame("--headless --frames 50 --data-dir " + dir.string()), 0);
  int kept = 0;
  // Finding the prefix at position 0 means the name starts with it; each such file adds 1 to the
  // count.
  for (auto& e : fs::directory_iterator(dir))
    kept += e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
  EXPECT_EQ(kept, 1);
  // A store is back under the usual name, beside the damaged copy.
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));
  fs::remove_all(dir);
}

TEST(Runner, BadArgumentsAreRefusedWithUsage) {
  EXPECT_EQ(runGame("--frames nope"), 2);
  EXPECT_EQ(runGame("--bogus"), 2);
}

TEST(Runner, ArgumentParsing) {
  const char* argv[] = {"vardel", "--headless", "--frames", "12", "--data-dir", "/tmp/x", "--seed", "99"};
  app::Args a = app::parseArgs(8, const_cast<char**>(argv));
  EXPECT_TRUE(a.errors.empty());
  EXPECT_TRUE(a.headless);
  EXPECT_EQ(a.frames, 12);
  EXPECT_EQ(a.dataDir, "/tmp/x");
  // The seed is optional, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(a.seed);
  EXPECT_EQ(*a.seed, 99u);
}

}  // namespace
