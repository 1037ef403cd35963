#pragma once
#include <chrono>
#include <functional>

namespace eng {

// The device's wall clock. Day-based timers read it through World so tests can
// put in a clock of their own.
class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~DeviceClock() = default;
  virtual TimePoint utcNow() const;
  // Offset of local time from UTC at the given instant.
  virtual std::chrono::seconds utcOffset(TimePoint at) const;
  TimePoint localNow() const { return utcNow() + utcOffset(utcNow()); }
};

// A clock that tests move by hand.
class ManualClock : public DeviceClock {
 public:
  explicit ManualClock(TimePoint utc, std::chrono::seconds offset = std::chrono::seconds(0))
      : now_(utc), offset_(offset) {}
  TimePoint utcNow() const override { return now_; }
  std::chrono::seconds utcOffset(TimePoint) const override { return offset_; }
  void set(TimePoint utc) { now_ = utc; }
  void advance(std::chrono::seconds s) { now_ += s; }
  void setOffset(std::chrono::seconds o) { offset_ = o; }

 private:
  TimePoint now_;
  std::chrono::seconds offset_;
};

}  // namespace eng
