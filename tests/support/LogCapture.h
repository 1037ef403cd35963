#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects what the engine log receives while it lives. The console is quiet
// meanwhile (tests that provoke errors on purpose), unless asked otherwise.
class LogCapture {
 public:
  explicit LogCapture(bool quietConsole = true) : quiet_(quietConsole) {
    if (quiet_) eng::log::setConsoleEnabled(false);
    token_ = eng::log::subscribe([this](eng::LogLevel level, const std::string& m) {
      lines.emplace_back(level, m);
      if (level == eng::LogLevel::Error) errors.push_back(m);
      if (level == eng::LogLevel::Warning) warnings.push_back(m);
    });
  }
  ~LogCapture() {
    eng::log::unsubscribe(token_);
    if (quiet_) eng::log::setConsoleEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  size_t count(eng::LogLevel level) const {
    size_t n = 0;
    for (auto& [l, m] : lines) n += l == level;
    return n;
  }

  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  bool quiet_;
  int token_ = 0;
};

}  // namespace testing_support
