/*
 * Turns the command line into an Args value, reading left to right so that a repeated option keeps
 * its last valid value. Problems don't stop the parsing: they collect in errors, and the caller
 * decides what to do.
 */
#include "app/Args.h"

#include <charconv>
#include <cstring>

namespace app {

Args parseArgs(int argc, char** argv) {
  Args a;
  // Takes the next word whatever it looks like: after --data-dir, a following --headless becomes
  // the directory.
  auto value = [&](int& i, const char* flag) -> const char* {
    if (i + 1 >= argc) {
      a.errors.push_back(std::string(flag) + " needs a value");
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!std::strcmp(arg, "--headless")) {
      a.headless = true;
    } else if (!std::strcmp(arg, "--frames")) {
      if (const char* v = value(i, arg)) {
        int n = 0;
        auto [p, ec] = std::from_chars(v, v + std::strlen(v), n);
        // *p is the first unread character, so 12x is refused even though 12 was read; overflow
        // and empty text show up in ec.
        if (ec != std::errc() || *p || n < 0) a.errors.push_back(std::string("bad --frames ") + v);
        else a.frames = n;
      }
    } else if (!std::strcmp(arg, "--seed")) {
      if (const char* v = value(i, arg)) {
        uint64_t n = 0;
        auto [p, ec] = std::from_chars(v, v + std::strlen(v), n);
        if (ec != std::errc() || *p) a.errors.push_back(std::string("bad --seed ") + v);
        else a.seed = n;
      }
    } else if (!std::strcmp(arg, "--data-dir")) {
      if (const char* v = value(i, arg)) a.dataDir = v;
    } else if (!std::strcmp(arg, "--assets")) {
      if (const char* v = value(i, arg)) a.assetsDir = v;
    } else if (!std::strcmp(arg, "--screenshot")) {
      if (const char* v = value(i, arg)) a.screenshot = v;
    } else {
      a.errors.push_back(std::string("unknown argument ") + arg);
    }
  }
  return a;
}

}  // namespace app
