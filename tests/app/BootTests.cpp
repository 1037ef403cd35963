/*
 * Checks how the game starts, both as a separate headless process and as a world stepped inside
 * the test. The process tests pass a temporary data folder to the binary, then judge the run by
 * its exit code, its log text, its screenshot and the preferences left in that folder. Because
 * those preferences decide which scene follows loading, several tests run the game twice on one
 * folder and compare the two logs. The in-process test skips the binary and drives the start
 * screen's objects directly.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "engine/core/AppServices.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "menu/PopupSettingsMenu.h"
#include "engine/core/Prefs.h"
#include "foundation/FoundationServices.h"
#include "services/Consent.h"

namespace fs = std::filesystem;

namespace {

// Runs the game; its console output goes to `out`.
int runGame(const std::string& args, const fs::path& out) {
  // The dummy SDL drivers let the game run on a machine with no display or sound device.
  std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + VARDEL_BINARY + " " + args +
                    " > " + out.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  // std::system returns a wait status, not an exit code, so it has to be unpacked. A shell that
  // did not exit normally gives -1, which the callers' comparison with 0 rejects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string, so a later search for a log line fails
// instead of throwing.
std::string readAll(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The process id keeps test processes running side by side apart, and the name does the same for
// tests within one process. A leftover folder is removed first, since old preferences would turn a
// first run into a later one.
fs::path freshDir(const char* name) {
  fs::path d = fs::temp_directory_path() / (std::string("vardel-boot-") + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The default of -1 tells a key that was never saved from a stored value.
int firstPlay(const fs::path& dataDir) {
  eng::Prefs prefs;
  prefs.open(dataDir);
  return prefs.getInt("fistPlay", -1);
}

// 400 frames at 100 per second: past the intro and the first load.
constexpr const char* kFrames = "--headless --frames 400 --seed 1 --data-dir ";

TEST(Boot, FirstRunReachesTheBattleAndLaterRunsTheMenu) {
  fs::path dir = freshDir("runs");
  fs::path out = dir / "out.txt";

  ASSERT_EQ(runGame(kFrames + dir.string(), out), 0);
  std::string log = readAll(out);
  size_t loading = log.find("Scene 0 \"Loading\" loaded");
  size_t battle = log.find("Scene 2 \"GamePlay\" loaded");
  ASSERT_NE(loading, std::string::npos) << log;
  ASSERT_NE(battle, std::string::npos) << log;
  EXPECT_LT(loading, battle);
  EXPECT_EQ(log.find("Scene 1 "), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  EXPECT_EQ(firstPlay(dir), 1);

  // Same folder, so the saved value now leads to the menu. The shell's redirect truncates the
  // output file, so the log read next holds the second run alone.
  ASSERT_EQ(runGame(kFrames + dir.string(), out), 0);
  log = readAll(out);
  EXPECT_NE(log.find("Scene 0 \"Loading\" loaded"), std::string::npos) << log;
  EXPECT_NE(log.find("Scene 1 \"Menu\" loaded"), std::string::npos) << log;
  EXPECT_EQ(log.find("Scene 2 "), std::string::npos) << log;
  EXPECT_EQ(firstPlay(dir), 1);
  fs::remove_all(dir);
}

// Counts the bright pixels (text is drawn white) in a box of the image,
// top-left origin.
int brightPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Uint32 px = 0;
      // Rows are `pitch` bytes apart, which may be more than width times 4. With a pitch of 5120,
      // pixel (10, 2) starts at byte 2 * 5120 + 10 * 4 = 10280. The format must have 4 bytes per
      // pixel.
      std::memcpy(&px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
      Uint8 r, g, b, a;
      SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
      if (r > 200 && g > 200 && b > 200) ++n;
    }
  return n;
}

TEST(Boot, StartScreenShotShowsTheVersionLine) {
  fs::path dir = freshDir("shot");
  fs::path shot = dir / "start.png";
  // The ad consent question answered beforehand, so that its first-run
  // dialog does not cover the start screen.
  {
    eng::Prefs prefs;
    ASSERT_TRUE(prefs.open(dir));
    setFoundationPrefs(&prefs);
    consent::Store(consent::Answer::Accepted);
    // The pointer is cleared before `prefs` goes out of scope, so no global is left pointing at a
    // dead object.
    setFoundationPrefs(nullptr);
    // The game reads the answer in another process, so it must be on disk before the launch.
    prefs.commit();
  }
  ASSERT_EQ(runGame(kFrames + dir.string() + " --screenshot " + shot.string(), dir / "out.txt"), 0);
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // The PNG may load in another pixel layout; the conversion gives the 4-byte pixels that
  // brightPixels reads.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(s);
  // The boxes below are fixed pixel positions, valid at this size alone.
  ASSERT_EQ(s->w, 1280);
  ASSERT_EQ(s->h, 720);
  SDL_LockSurface(s);
  // The version line sits at the bottom left; the same strip on the right
  // is plain background.
  EXPECT_GT(brightPixels(s, 0, 660, 320, 715), 100);
  EXPECT_EQ(brightPixels(s, 960, 660, 1280, 715), 0);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(Boot, GameSetUpMakesThePersistentServicesAndTheStartScreenOpensSettings) {
  eng::World world;
  app::registerStartHooks(world);
  app::registerScenes(world);
  world.scenes().loadScene(0);
  LoadingManager* lm = LoadingManager::Instance();
  ASSERT_TRUE(lm);
  ASSERT_TRUE(world.stepUntil([&] { return lm->buttonSetting->gameObject().activeSelf(); }, 1000));
  EXPECT_EQ(world.scenes().activeScene().buildIndex, 2);
  for (const char* name : {"AudioManager-System", "PoolManager-System", "NotificationDevice-System"})
    EXPECT_TRUE(world.find(name)) << name;
  EXPECT_EQ(lm->verText->text(), "Version: " + eng::app::version());

  lm->OnClickSetting();
  world.stepFrames(50);
  SettingsMenuStart* settings = PopupManager::Instance()->InstantiatePopup<SettingsMenuStart>();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->gameObject().activeSelf());
  EXPECT_EQ(settings->verText->text(), "Feedback-Version: " + eng::app::version());
  EXPECT_EQ(settings->language->text(), "English");
  settings->Back();
  world.stepFrames(50);
  EXPECT_FALSE(settings->gameObject().activeSelf());

  int raised = 0;
  // Added just before the tap, so the count covers the tap and nothing from the boot.
  lm->ActionLoadDone.add([&] { ++raised; });
  lm->TapToContinue();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(lm->LoadStartObj->activeSelf());
}

}  // namespace

namespace {

// A store the game cannot write (here: its log files cannot be made, as in a
// read-only folder) still holds the player's progress: the game goes to the
// menu, not the first battle, says it cannot save, and leaves the file alone.
TEST(Boot, AStoreThatCannotBeWrittenIsNotAFirstRun) {
  fs::path dir = freshDir("readonly");
  fs::path out = dir / "out.txt";
  ASSERT_EQ(runGame(kFrames + dir.string(), out), 0);
  ASSERT_EQ(firstPlay(dir), 1);
  // SQLite keeps its write-ahead log and shared memory in these two files. Directories of the same
  // names stop it from creating them, and unlike permission bits this also works when the tests
  // run as root.
  fs::remove(dir / "prefs.sqlite-wal");
  fs::remove(dir / "prefs.sqlite-shm");
  fs::create_directory(dir / "prefs.sqlite-wal");
  fs::create_directory(dir / "prefs.sqlite-shm");
  std::string before = readAll(dir / "prefs.sqlite");

  ASSERT_EQ(runGame(kFrames + dir.string(), out), 0);
  std::string log = readAll(out);
  EXPECT_NE(log.find("Scene 1 \"Menu\" loaded"), std::string::npos) << log;
  EXPECT_EQ(log.find("Scene 2 "), std::string::npos) << log;
  EXPECT_NE(log.find("cannot be written"), std::string::npos) << log;
  EXPECT_NE(log.find("progress_not_saved"), std::string::npos) << log;
  EXPECT_EQ(readAll(dir / "prefs.sqlite"), before);
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
  fs::remove_all(dir);
}

}  // namespace
