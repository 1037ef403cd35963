#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game executable.
struct Args {
  bool headless = false;
  int frames = -1;  // -1: run until quit
  std::string dataDir;
  std::string assetsDir;
  std::string screenshot;
  std::optional<uint64_t> seed;
  std::vector<std::string> errors;
};

Args parseArgs(int argc, char** argv);

}  // namespace app
