#pragma once
#include <string>

#include "foundation/DateTime.h"

namespace notify {

// A notification channel as the device keeps it. Importance on the
// platform's scale: none 0, low 2, default 3, high 4.
struct Channel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

// The game's one channel; every notification is sent on it.
inline Channel DefaultChannel() { return {"default", "Default Channel", "Generic notifications", 3}; }

// One scheduled notification. The icons are names of pictures packaged with
// the game ("notify/<name>.png").
struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon = "icon_0";
  std::string largeIcon = "icon_1";
  std::string channelId = "default";
  int importance = 3;
  DateTime fireTime;  // UTC, on the device clock
};

// What the in-game notice shows: "<title>: <text>".
inline std::string NoticeText(const LocalNotification& n) { return n.title + ": " + n.text; }

class DesktopNotifier;

}  // namespace notify
