/*
 * Turns the Date header of an HTTP answer into a DateTime, through a blocking path and one that
 * completes in a later frame. Both ask the address held in endpoint(), pass the header through
 * ParseHttpDate and shape the result with Convert. The blocking path asks the reachability
 * callback first and throws on an unusable answer, while the other logs a warning and hands over
 * the device clock. Address, callback and timeout are process-wide settings, read when a request
 * is made.
 */
#include "foundation/net/TimeOnline.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/FoundationServices.h"
#include "foundation/net/HttpClient.h"

namespace {
// A function-local static is built on first use, so static initialisers in other files may already
// call this.
std::string& endpoint() {
  static std::string url = "http://example.com/";
  return url;
}
std::function<bool()>& reachability() {
  static std::function<bool()> fn;
  return fn;
}
// The empty test must come first, because calling an empty std::function throws.
bool reachable() { return !reachability() || reachability()(); }

// Accepts digits only, so a sign or a blank fails; "08" gives 8. Callers pass two or four
// characters, which keeps the sum far inside int.
bool readNumber(std::string_view s, int& out) {
  out = 0;
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}
}  // namespace

double TimeOnline::timeoutSeconds = 10;

const std::string& TimeOnline::Endpoint() { return endpoint(); }

bool TimeOnline::SetEndpoint(std::string url) {
  if (!http::isAcceptedUrl(url)) {
    eng::log::error("TimeOnline: \"{}\" is not an http(s) address; the time server stays {}", url, endpoint());
    return false;
  }
  endpoint() = std::move(url);
  return true;
}

void TimeOnline::SetReachability(std::function<bool()> isReachable) { reachability() = std::move(isReachable); }

std::optional<DateTime> TimeOnline::ParseHttpDate(std::string_view s) {
  // ddd, dd MMM yyyy HH:mm:ss GMT: exactly 29 characters.
  static constexpr std::array<std::string_view, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The length test comes first, so the fixed positions that follow are in range.
  if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' ||
      s[22] != ':' || s.substr(25) != " GMT")
    return std::nullopt;
  // Counts from Sun = 0 to match the remainder in the day-name check below. For 06 Nov 1994,
  // 728237 whole days after 0001-01-01, (728237 + 1) % 7 is 0, which is Sun.
  int weekday = -1;
  for (size_t i = 0; i < days.size(); ++i)
    if (s.substr(0, 3) == days[i]) weekday = static_cast<int>(i);
  int month = 0;
  for (size_t i = 0; i < months.size(); ++i)
    if (s.substr(8, 3) == months[i]) month = static_cast<int>(i) + 1;
  int day, year, hour, minute, second;
  if (weekday < 0 || month == 0 || !readNumber(s.substr(5, 2), day) || !readNumber(s.substr(12, 4), year) ||
      !readNumber(s.substr(17, 2), hour) || !readNumber(s.substr(20, 2), minute) || !readNumber(s.substr(23, 2), second))
    return std::nullopt;
  auto date = DateTime::fromParts(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
  if (!date) return std::nullopt;
  // The day name must be that date's: 0001-01-01 was a Monday.
  if ((date->ticks() / DateTime::kTicksPerDay + 1) % 7 != weekday) return std::nullopt;
  return date;
}

// Plain keeps the ticks and only changes the kind, so the reading stays the UTC one. AsUtc takes
// the input as UTC and returns local time.
DateTime TimeOnline::Convert(DateTime utc, Style style) {
  if (style == Style::Plain) return DateTime(utc.ticks(), DateTimeKind::Unspecified);
  return utc.toLocal(foundationClock());
}

DateTime TimeOnline::GetTime(Style style) {
  if (!reachable()) return DateTime::now(foundationClock());
  const HttpResponse r = http::get(endpoint(), timeoutSeconds);
  // The status code is not judged: an error page such as a 404 still carries a usable Date header.
  if (!r.error.empty() || !r.received())
    throw std::runtime_error("TimeOnline: no answer from " + endpoint() + ": " + r.error);
  const std::string* header = r.header("date");
  if (!header) throw std::runtime_error("TimeOnline: the answer of " + endpoint() + " has no Date header");
  auto utc = ParseHttpDate(*header);
  if (!utc) throw std::runtime_error("TimeOnline: the Date header \"" + *header + "\" is not an HTTP date");
  return Convert(*utc, style);
}

void TimeOnline::GetTimeAsync(std::function<void(DateTime)> onLoaded, Style style) {
  HttpRequest request;
  request.url = endpoint();
  request.timeoutSeconds = timeoutSeconds;
  // The callback and style are captured by value, since the lambda runs after this call has
  // returned.
  httpService().start(std::move(request), [onLoaded = std::move(onLoaded), style](const HttpResponse& r) {
    // Starts as the fall-back, so the failing branches below only have to log.
    DateTime result = DateTime::now(foundationClock());
    if (!r.received()) {
      eng::log::warning("TimeOnline: no answer from {} ({}); the device clock is used", endpoint(), r.error);
    } else if (const std::string* header = r.header("date"); !header) {
      eng::log::warning("TimeOnline: the answer of {} has no Date header; the device clock is used", endpoint());
    } else if (auto utc = ParseHttpDate(*header); !utc) {
      eng::log::warning("TimeOnline: the Date header \"{}\" is not an HTTP date; the device clock is used", *header);
    } else {
      result = Convert(*utc, style);
    }
    if (onLoaded) onLoaded(result);
  });
}

DateTime TimeOnline::UTCValue() { return GetTime(Style::Plain); }
DateTime TimeOnline::Value() { return GetTime(Style::AsUtc); }
void TimeOnline::GetValueUTC(std::function<void(DateTime)> onLoaded) { GetTimeAsync(std::move(onLoaded), Style::Plain); }
void TimeOnline::GetValue(std::function<void(DateTime)> onLoaded) { GetTimeAsync(std::move(onLoaded), Style::AsUtc); }
