#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine log. Every message also reaches the log-received subscribers
// (the on-screen debug log, tests).
namespace log {
void write(LogLevel level, std::string_view message);
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warning(std::string_view m) { write(LogLevel::Warning, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }
template <class... A> void info(fmt::format_string<A...> f, A&&... a) { write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void warning(fmt::format_string<A...> f, A&&... a) { write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void error(fmt::format_string<A...> f, A&&... a) { write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

using Listener = std::function<void(LogLevel, const std::string&)>;
// Returns a token for unsubscribe().
int subscribe(Listener listener);
void unsubscribe(int token);
// Silences the console output (tests that provoke errors on purpose).
void setConsoleEnabled(bool enabled);
}  // namespace log

}  // namespace eng
