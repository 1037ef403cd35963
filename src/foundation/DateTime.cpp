/*
 * Converts calendar fields and ISO-style text to 100-nanosecond ticks and back, and moves times
 * between local and UTC. Text goes through one parser into fromParts, which checks the calendar;
 * writing runs the other way, from ticks through civil to digits. Ticks count from year 1 and the
 * device clock from 1970, so values passing between them are shifted by kUnixEpochTicks. The
 * clock's offset belongs to a UTC instant, so code starting from a wall time must find that
 * instant first. Overloads without a clock use foundationClock().
 */
#include "foundation/DateTime.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "foundation/FoundationServices.h"

namespace {
using namespace std::chrono;

constexpr int64_t kDaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01
constexpr int64_t kUnixEpochTicks = kDaysTo1970 * DateTime::kTicksPerDay;
// The clock is only asked about instants it can represent (nanosecond clocks
// reach about 292 years either side of 1970); offsets far outside that span
// are the nearest representable one's.
constexpr int64_t kClockSpanTicks = 200LL * 365 * DateTime::kTicksPerDay;

using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

// Clamps before the cast, because the conversion to a finer clock unit multiplies and could
// overflow. The zero date lies 719,162 days before 1970 and is asked about as 73,000 days before.
eng::DeviceClock::TimePoint toTimePoint(int64_t ticks) {
  int64_t unix = ticks - kUnixEpochTicks;
  if (unix < -kClockSpanTicks) unix = -kClockSpanTicks;
  if (unix > kClockSpanTicks) unix = kClockSpanTicks;
  return eng::DeviceClock::TimePoint(duration_cast<system_clock::duration>(Ticks(unix)));
}

int64_t fromTimePoint(eng::DeviceClock::TimePoint tp) {
  return duration_cast<Ticks>(tp.time_since_epoch()).count() + kUnixEpochTicks;
}

int64_t offsetTicks(const eng::DeviceClock& clock, int64_t utcTicks) {
  return duration_cast<Ticks>(clock.utcOffset(toTimePoint(utcTicks))).count();
}

// Whole days are shifted to count from 1970: tick 0 gives day -719,162, which is 0001-01-01. The
// division truncates toward zero, so it finds the right day only for ticks that are not negative,
// which DateTime's constructor ensures.
year_month_day civil(int64_t ticks) {
  return year_month_day{sys_days{days{ticks / DateTime::kTicksPerDay - kDaysTo1970}}};
}

bool inRange(int64_t ticks) { return ticks >= 0 && ticks <= DateTime::kMaxTicks; }

// A cursor over the text being parsed.
struct Reader {
  std::string_view s;
  size_t at = 0;
  bool done() const { return at == s.size(); }
  // Moves on only when the character matches, so callers can try alternatives one after another at
  // the same place.
  bool take(char c) {
    if (at < s.size() && s[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  // Exactly n decimal digits.
  bool digits(int n, int& out) {
    if (at + static_cast<size_t>(n) > s.size()) return false;
    int v = 0;
    for (int i = 0; i < n; ++i) {
      char c = s[at + static_cast<size_t>(i)];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    at += static_cast<size_t>(n);
    out = v;
    return true;
  }
};

enum class Form { RoundTrip, General };

std::optional<DateTime> parse(std::string_view text, const eng::DeviceClock& clock, Form form) {
  Reader r{text};
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!r.digits(4, year) || !r.take('-') || !r.digits(2, month) || !r.take('-') || !r.digits(2, day))
    return std::nullopt;
  int64_t fraction = 0;
  // A blank is tried only in the General form; in the RoundTrip form it leaves hasTime false and
  // the text is refused below.
  bool hasTime = r.take('T') || (form == Form::General && r.take(' '));
  if (hasTime) {
    if (!r.digits(2, hour) || !r.take(':') || !r.digits(2, minute) || !r.take(':') || !r.digits(2, second))
      return std::nullopt;
    if (r.take('.')) {
      int64_t scale = DateTime::kTicksPerSecond;
      int count = 0;
      while (!r.done() && r.s[r.at] >= '0' && r.s[r.at] <= '9') {
        // Digits past the seventh are below a tick and dropped.
        if (count < 7) {
          // Each digit is worth a tenth of the one before: ".05" adds 0 * 1,000,000 and then 5 *
          // 100,000, giving 500,000 ticks.
          scale /= 10;
          fraction += (r.s[r.at] - '0') * scale;
        }
        ++count;
        ++r.at;
      }
      // A point needs at least one digit after it.
      if (count == 0) return std::nullopt;
    }
  } else if (form == Form::RoundTrip) {
    return std::nullopt;
  }
  std::optional<DateTime> wall = DateTime::fromParts(year, month, day, hour, minute, second, fraction);
  if (!wall) return std::nullopt;
  if (r.done()) return wall;
  // A date alone may not carry a suffix, so "2025-03-01Z" is refused.
  if (!hasTime) return std::nullopt;
  if (r.take('Z')) {
    if (!r.done()) return std::nullopt;
    return DateTime(wall->ticks(), DateTimeKind::Utc);
  }
  int sign = r.take('+') ? 1 : (r.take('-') ? -1 : 0);
  int offH, offM;
  if (sign == 0 || !r.digits(2, offH) || !r.take(':') || !r.digits(2, offM) || !r.done()) return std::nullopt;
  if (offH > 14 || offM > 59) return std::nullopt;
  // The offset is how far the wall time is ahead of UTC, hence the subtraction: 18:30 at +07:00 is
  // 11:30 UTC. On a clock at +02:00 the result is then 13:30 local; the text's own offset is not
  // kept.
  int64_t utc = wall->ticks() - sign * (offH * 3600LL + offM * 60LL) * DateTime::kTicksPerSecond;
  // Checked before a DateTime is built, since its constructor would clamp the value silently
  // instead of failing.
  if (!inRange(utc)) return std::nullopt;
  int64_t local = utc + offsetTicks(clock, utc);
  if (!inRange(local)) return std::nullopt;
  return DateTime(local, DateTimeKind::Local);
}
}  // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, DateTimeKind kind) {
  if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || fractionTicks < 0 || fractionTicks >= kTicksPerSecond)
    return std::nullopt;
  year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
  if (month < 1 || day < 1 || !ymd.ok()) return std::nullopt;
  int64_t days = sys_days(ymd).time_since_epoch().count() + kDaysTo1970;
  // The 60LL factors keep the sum in 64 bits. 0001-01-02 00:00:01 is one day plus one second,
  // 864,010,000,000 ticks.
  int64_t ticks = days * kTicksPerDay + ((hour * 60LL + minute) * 60LL + second) * kTicksPerSecond + fractionTicks;
  return DateTime(ticks, kind);
}

DateTime DateTime::now() { return now(foundationClock()); }
DateTime DateTime::now(const eng::DeviceClock& clock) {
  return DateTime(fromTimePoint(clock.localNow()), DateTimeKind::Local);
}
DateTime DateTime::utcNow() { return DateTime(fromTimePoint(foundationClock().utcNow()), DateTimeKind::Utc); }

int DateTime::year() const { return static_cast<int>(civil(ticks_).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(civil(ticks_).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(civil(ticks_).day())); }

// The upper limit is tested by subtracting from kMaxTicks, because adding first could overflow.
DateTime DateTime::addTicks(int64_t ticks) const {
  // Saturates at the ends of the calendar instead of wrapping.
  if (ticks > 0 && ticks_ > kMaxTicks - ticks) return DateTime(kMaxTicks, kind_);
  if (ticks < 0 && ticks_ < -ticks) return DateTime(0, kind_);
  return DateTime(ticks_ + ticks, kind_);
}
DateTime DateTime::addSeconds(double seconds) const {
  double t = std::round(seconds * static_cast<double>(kTicksPerSecond));
  if (!(t == t)) return *this;  // NaN moves nothing
  // Limits are applied while the value is still a double, as casting one beyond the int64_t range
  // is undefined. Infinities end here too.
  if (t >= static_cast<double>(kMaxTicks)) return DateTime(kMaxTicks, kind_);
  if (t <= -static_cast<double>(kMaxTicks)) return DateTime(0, kind_);
  return addTicks(static_cast<int64_t>(t));
}
DateTime DateTime::addDays(double days) const { return addSeconds(days * 86'400.0); }

DateTime DateTime::toUtc(const eng::DeviceClock& clock) const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC instant, which is what is being sought:
  // guess it from the wall time, then correct once.
  int64_t guess = ticks_ - offsetTicks(clock, ticks_);
  // Example: a clock goes from +01:00 to +02:00 at 01:00 UTC and the wall time is 01:30. Read as
  // UTC, 01:30 yields +02:00 and the guess 23:30 of the day before; the offset there is +01:00, so
  // the result is 00:30 UTC.
  return DateTime(ticks_ - offsetTicks(clock, guess), DateTimeKind::Utc);
}
DateTime DateTime::toLocal(const eng::DeviceClock& clock) const {
  if (kind_ == DateTimeKind::Local) return *this;
  // The ticks already stand for a UTC instant, so one lookup is enough.
  return DateTime(ticks_ + offsetTicks(clock, ticks_), DateTimeKind::Local);
}
DateTime DateTime::toUtc() const { return toUtc(foundationClock()); }
DateTime DateTime::toLocal() const { return toLocal(foundationClock()); }

std::string DateTime::toRoundTripString() const { return toRoundTripString(foundationClock()); }
std::string DateTime::toRoundTripString(const eng::DeviceClock& clock) const {
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
  int64_t fraction = fractionTicks();
  if (fraction != 0) {
    // Leading zeros must stay, as they give the digits their place: 500,000 ticks become "0500000"
    // and then ".05". The fraction is not zero, so trimming stops at a digit.
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    out += '.';
    out += digits;
  }
  switch (kind_) {
    case DateTimeKind::Unspecified: break;
    case DateTimeKind::Utc: out += 'Z'; break;
    case DateTimeKind::Local: {
      int64_t utc = toUtc(clock).ticks();
      int64_t minutes = offsetTicks(clock, utc) / (60 * kTicksPerSecond);
      // The sign is taken before the split into hours and minutes; -30 / 60 is 0 and would lose
      // it. -30 is written as -00:30.
      char sign = minutes < 0 ? '-' : '+';
      if (minutes < 0) minutes = -minutes;
      out += fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
      break;
    }
  }
  return out;
}

std::optional<DateTime> DateTime::parseRoundTrip(std::string_view text) {
  return parse(text, foundationClock(), Form::RoundTrip);
}
std::optional<DateTime> DateTime::parseRoundTrip(std::string_view text, const eng::DeviceClock& clock) {
  return parse(text, clock, Form::RoundTrip);
}
// A date alone becomes midnight of that day, with an unspecified kind.
std::optional<DateTime> DateTime::parseGeneral(std::string_view text) {
  return parse(text, foundationClock(), Form::General);
}
