#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/notify/LocalNotification.h"

namespace notify {

// Desktop notifications over the session bus. The bus call blocks, so the
// notifications are shown by a worker thread of the notifier's own; the
// game thread only queues them and collects the ones the desktop refused.
// Destroying the notifier drops what is still queued and joins the worker.
class DesktopNotifier {
 public:
  // A notifier when the desktop can take notifications: a session bus is
  // named, the game has a window and the library starts; else nullptr.
  static std::unique_ptr<DesktopNotifier> Open(const std::string& appName);
  // Whether a desktop may be used at all (before the library is tried).
  static bool DesktopAvailable();

  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Queues the notification; its icons are resolved to packaged files here.
  void Show(const LocalNotification& n);
  // The notifications the desktop failed to show since the last call.
  std::vector<LocalNotification> TakeFailed();

 private:
  struct Job {
    LocalNotification n;
    std::string iconPath;
    std::string imagePath;
  };
  DesktopNotifier();
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<LocalNotification> failed_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace notify
