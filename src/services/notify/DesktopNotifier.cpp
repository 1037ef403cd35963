/*
 * Sends notifications to the desktop through libnotify from a worker thread. Open tests the
 * conditions and starts the worker, Show puts a job on the queue, Run takes jobs off one at a
 * time, and TakeFailed hands refused ones back to the caller. The mutex guards the queue, the
 * failed list and the stop flag, and is not held during the library calls.
 */
#include "services/notify/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/AppServices.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace notify {

namespace {

// 2 and below are low, 3 is normal, 4 and above are critical.
NotifyUrgency Urgency(int importance) {
  if (importance <= 2) return NOTIFY_URGENCY_LOW;
  if (importance >= 4) return NOTIFY_URGENCY_CRITICAL;
  return NOTIFY_URGENCY_NORMAL;
}

// The packaged picture of an icon name, as an absolute path; empty when the
// game ships none.
std::string IconPath(const std::string& name) {
  if (name.empty() || !eng::World::currentOrNull()) return {};
  std::filesystem::path p = eng::assets().resolve("notify/" + name + ".png");
  // With an error code, exists and absolute report trouble without throwing.
  std::error_code ec;
  if (p.empty() || !std::filesystem::exists(p, ec)) return {};
  return std::filesystem::absolute(p, ec).string();
}

}  // namespace

bool DesktopNotifier::DesktopAvailable() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus || eng::app::headless()) return false;
  // A world without a window (tests, headless runs) has no desktop either.
  eng::World* w = eng::World::currentOrNull();
  // No world yet counts as having a desktop; only a world set to headless rules it out.
  return !w || !w->config().headless;
}

std::unique_ptr<DesktopNotifier> DesktopNotifier::Open(const std::string& appName) {
  if (!DesktopAvailable()) return nullptr;
  // libnotify is started once for the whole process, so a start made earlier is reused.
  if (!notify_is_initted() && !notify_init(appName.c_str())) {
    eng::log::warning("Desktop notifications could not start; reminders show in the game");
    return nullptr;
  }
  return std::unique_ptr<DesktopNotifier>(new DesktopNotifier());
}

// The thread starts at once and uses the other members. It is declared last in the class so that
// they are all built before it runs.
DesktopNotifier::DesktopNotifier() : worker_([this] { Run(); }) {}

DesktopNotifier::~DesktopNotifier() {
  {
    // The flag changes under the lock so that the worker can't miss the wake between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // The join comes before notify_uninit because the worker may still be inside a library call.
  if (worker_.joinable()) worker_.join();
  if (notify_is_initted()) notify_uninit();
}

void DesktopNotifier::Show(const LocalNotification& n) {
  // Icons are looked up before the lock and on the caller's thread, so the worker gets finished
  // paths and never touches the world or its assets.
  Job job{n, IconPath(n.smallIcon), IconPath(n.largeIcon)};
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::vector<LocalNotification> DesktopNotifier::TakeFailed() {
  std::lock_guard lock(mutex_);
  std::vector<LocalNotification> out;
  out.swap(failed_);
  return out;
}

void DesktopNotifier::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    NotifyNotification* shown =
        notify_notification_new(job.n.title.c_str(), job.n.text.c_str(), job.iconPath.empty() ? nullptr : job.iconPath.c_str());
    notify_notification_set_urgency(shown, Urgency(job.n.importance));
    // The hint takes over the new variant's floating reference, so there is nothing to release
    // here.
    if (!job.imagePath.empty())
      notify_notification_set_hint(shown, "image-path", g_variant_new_string(job.imagePath.c_str()));
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    g_object_unref(G_OBJECT(shown));
    if (ok) continue;
    // Logged by the game thread when it collects the failure: the log is
    // not the worker's to write.
    if (error) g_error_free(error);
    // The lock was let go for the bus call and is taken again for the list; a failure during
    // shutdown is dropped.
    std::lock_guard lock(mutex_);
    if (!stop_) failed_.push_back(std::move(job.n));
  }
}

}  // namespace notify
