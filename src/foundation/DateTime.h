#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class DeviceClock;
}

// Whether a date is a local time, a UTC time or neither (the zero date).
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time of day in 100-nanosecond ticks from 0001-01-01 00:00:00,
// the way saved dates count. The zero date (year 1) means "available now" and
// is what an absent or unreadable saved date reads as. Dates compare by their
// ticks only, whatever their kind.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks are clamped.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}
  // A calendar date; nullopt when a field is out of its range.
  static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int64_t fractionTicks = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime minValue() { return DateTime(); }
  static constexpr DateTime maxValue() { return DateTime(kMaxTicks); }
  // Now, as a local time of the foundation's clock (or the given one).
  static DateTime now();
  static DateTime now(const eng::DeviceClock& clock);
  static DateTime utcNow();

  constexpr int64_t ticks() const { return ticks_; }
  constexpr DateTimeKind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
  int minute() const { return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond)); }
  int second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }
  int64_t fractionTicks() const { return ticks_ % kTicksPerSecond; }
  // Midnight of the same day, same kind.
  DateTime date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

  DateTime addTicks(int64_t ticks) const;
  DateTime addSeconds(double seconds) const;
  DateTime addDays(double days) const;

  // A local time as UTC and back, through the clock's offset; an unspecified
  // time counts as local for toUtc and as UTC for toLocal.
  DateTime toUtc(const eng::DeviceClock& clock) const;
  DateTime toLocal(const eng::DeviceClock& clock) const;
  DateTime toUtc() const;
  DateTime toLocal() const;

  // The ISO 8601 round-trip text: 2025-03-01T18:30:05.1234567+07:00 for a local
  // time (up to seven fraction digits, trailing zeros and an empty fraction
  // dropped), a final Z for UTC, no suffix for an unspecified time.
  std::string toRoundTripString() const;
  std::string toRoundTripString(const eng::DeviceClock& clock) const;
  // Reads that text back: a text with an offset becomes the local time of the
  // clock, one with Z a UTC time, one without either an unspecified time.
  // nullopt for anything else, or a date that leaves years 1 to 9999.
  static std::optional<DateTime> parseRoundTrip(std::string_view text);
  static std::optional<DateTime> parseRoundTrip(std::string_view text, const eng::DeviceClock& clock);
  // A more forgiving read: also a blank in place of the T, and a date alone.
  static std::optional<DateTime> parseGeneral(std::string_view text);

  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
