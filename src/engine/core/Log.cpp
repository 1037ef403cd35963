/*
 * Sends each message to the console through spdlog and then to the subscribed listeners, all kept
 * in one shared state.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <map>
#include <vector>

namespace eng::log {
namespace {
struct State {
  std::map<int, Listener> listeners;
  int next = 1;
  bool console = true;
  int depth = 0;
};
// Built on first use, so logging also works while other static objects are being constructed.
State& state() {
  static State s;
  return s;
}
}  // namespace

void write(LogLevel level, std::string_view message) {
  State& s = state();
  if (s.console) {
    switch (level) {
      case LogLevel::Info: spdlog::info("{}", message); break;
      case LogLevel::Warning: spdlog::warn("{}", message); break;
      case LogLevel::Error: spdlog::error("{}", message); break;
    }
  }
  // Depths 0, 1 and 2 reach the listeners; a message nested deeper goes to the console only.
  if (s.depth > 2) return;  // a listener that logs must not recurse forever
  ++s.depth;
  std::string text(message);
  std::vector<Listener> snapshot;
  snapshot.reserve(s.listeners.size());
  // Calling copies lets a listener subscribe or unsubscribe during the call without upsetting the
  // loop; the change counts from the next message.
  for (auto& [k, l] : s.listeners) snapshot.push_back(l);
  for (auto& l : snapshot) l(level, text);
  --s.depth;
}

int subscribe(Listener listener) {
  State& s = state();
  int token = s.next++;
  s.listeners.emplace(token, std::move(listener));
  return token;
}

void unsubscribe(int token) { state().listeners.erase(token); }

void setConsoleEnabled(bool enabled) { state().console = enabled; }

}  // namespace eng::log
