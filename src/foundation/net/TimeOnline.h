#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/DateTime.h"

// The current time read from the Date header of an HTTP response, with the
// device clock as the fall-back when the internet is unreachable.
class TimeOnline {
 public:
  // Blocking: the Date header's time as a plain date (the server's UTC
  // reading). With the internet unreachable: the device's local time, and no
  // request. Throws std::runtime_error when the request fails or the header is
  // missing or malformed.
  static DateTime UTCValue();
  // Blocking: the same instant in the device's time zone (offline: local time).
  static DateTime Value();
  // Asynchronous forms; `onLoaded` runs on the main thread in a later frame
  // with the time, or with the device's local time when no usable answer came.
  static void GetValueUTC(std::function<void(DateTime)> onLoaded);
  static void GetValue(std::function<void(DateTime)> onLoaded);

  // "Sun, 06 Nov 1994 08:49:37 GMT" (the HTTP date form) as a UTC time;
  // nullopt for any other text.
  static std::optional<DateTime> ParseHttpDate(std::string_view text);

  // The server asked for the time (an http(s) address; a setting).
  static const std::string& Endpoint();
  // False when the address is not accepted (the old one stays).
  static bool SetEndpoint(std::string url);
  // How the device reports reachability (reachable when unset).
  static void SetReachability(std::function<bool()> isReachable);
  static double timeoutSeconds;

 private:
  enum class Style { Plain, AsUtc };
  static DateTime GetTime(Style style);
  static void GetTimeAsync(std::function<void(DateTime)> onLoaded, Style style);
  static DateTime Convert(DateTime utc, Style style);
};
