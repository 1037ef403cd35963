#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

// Fuzzed input as text, with the log's console kept quiet (every bad input
// logs an error, which is what is expected of it).
inline std::string_view fuzzText(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::setConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  return {reinterpret_cast<const char*>(data), size};
}
