/*
 * Reads the system clock and the local time zone; both methods are virtual so that another clock
 * can replace them.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace eng {

DeviceClock::TimePoint DeviceClock::utcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds DeviceClock::utcOffset(TimePoint at) const {
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, daylight saving included: 7200 for UTC+2.
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace eng
