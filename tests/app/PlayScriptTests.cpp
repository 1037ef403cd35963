#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void writeScript(const fs::path& file, const std::string& body) {
  fs::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the script is run.
  std::ofstream(file) << "#!/usr/bin/env bash\n" << body;
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The play command in a copy of the checkout whose set-up, build tool and game
// are stand-ins: the stand-in game writes where it was started and its
// arguments.
TEST(PlayScript, StartsTheGameFromTheCallersFolderWithItsArguments) {
  fs::path top = fs::temp_directory_path() / ("vardel-play-" + std::to_string(::getpid()));
  fs::remove_all(top);
  fs::path repo = top / "repo", caller = top / "caller", bin = top / "bin", record = top / "record.txt";
  fs::create_directories(caller);
  fs::create_directories(repo / "scripts");
  fs::copy_file(fs::path(VARDEL_TEST_DIR) / ".." / "scripts" / "play", repo / "scripts" / "play");
  writeScript(repo / "scripts" / "setup", "exit 0\n");
  writeScript(bin / "cmake", "exit 0\n");
  writeScript(repo / "build" / "play" / "src" / "app" / "vardel",
              "pwd -P > \"$RECORD\"\necho \"$@\" >> \"$RECORD\"\n");

  std::string cmd = "cd '" + caller.string() + "' && PATH='" + bin.string() + "':\"$PATH\" RECORD='" +
                    record.string() + "' ../repo/scripts/play --headless --data-dir try-data --screenshot shot.png";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string got = read(record);
  // The script prints its folder with links resolved, so the expected path is made canonical too;
  // the temporary folder may itself be a link.
  EXPECT_EQ(got, fs::canonical(caller).string() + "\n--headless --data-dir try-data --screenshot shot.png\n");
  fs::remove_all(top);
}
