/*
 * Turns date text into DateTime through a mutex-guarded cache that lives as long as the process
 * and has no eviction.
 */
#include "foundation/ExtensionMethods.h"

#include <mutex>
#include <unordered_map>

namespace {
// The transparent hash lets a string_view be looked up without building a std::string first.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

DateTime ExtensionMethods::ToDateTimeCached(std::string_view value) {
  static std::mutex mutex;
  static std::unordered_map<std::string, DateTime, TextHash, std::equal_to<>> cache;
  {
    std::lock_guard lock(mutex);
    auto it = cache.find(value);
    if (it != cache.end()) return it->second;
  }
  // Parsing runs outside the lock; if two threads parse the same text, try_emplace keeps the first
  // result.
  std::optional<DateTime> parsed = DateTime::parseGeneral(value);
  if (!parsed) throw DateFormatError("String '" + std::string(value) + "' was not recognized as a valid DateTime.");
  std::lock_guard lock(mutex);
  return cache.try_emplace(std::string(value), *parsed).first->second;
}
