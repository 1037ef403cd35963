#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/DateTime.h"
#include "services/notify/LocalNotification.h"

// The device's local notifications. One persistent object per run, made by
// the start hook. It registers the game's one channel and holds the
// reminders it schedules until they are due on the device clock; each due
// reminder is delivered once, while the game runs: to the desktop when there
// is a session bus, else as an in-game notice and a log line (the line
// alone when the game has no window). Reminders
// still waiting when the device goes are dropped: nothing fires after the
// game exits.
class NotificationDevice : public eng::Component {
 public:
  static constexpr const char* kObjectName = "NotificationDevice-System";
  // The thank-you gift's reminder.
  static constexpr const char* kGiftTitle = "Gift";
  static constexpr const char* kGiftMessage = "Claim Gift Thank You!";
  static constexpr int kStartDelaySeconds = 2;

  NotificationDevice();
  ~NotificationDevice() override;
  static NotificationDevice* Instance() { return instance; }
  // Start hook: makes the persistent "NotificationDevice-System" object
  // unless a notification device exists.
  static void CreateInstance();

  // Schedules one reminder `delaySeconds` from now on the game's channel.
  // Without a device the reminder is dropped (and logged).
  static void ScheduleNotification(const std::string& title, const std::string& message, int delaySeconds);

  // Tests put a sink here to see what is delivered; unset, the device picks
  // the desktop or the in-game notice when it starts.
  static inline std::function<void(const notify::LocalNotification&)> deliverOverride;
  // Whether the game shows a window (a notice needs someone to read it);
  // unset, the world's own setting. Tests put their answer here.
  static inline std::function<bool()> windowed;

  // When the thank-you gift becomes claimable (the saved timer).
  DateTime timeTarget() const;
  void timeTarget(DateTime value);
  DateTime now() const;
  // The gift is still waiting.
  bool load() const { return now() < timeTarget(); }
  bool canClaim() const { return !load(); }

  void RegisterAndroidChannel();
  void RequestIOSAuthorization() {}

  const std::optional<notify::Channel>& channel() const { return channel_; }
  const std::vector<notify::LocalNotification>& pending() const { return pending_; }
  // Where delivered notifications go: "desktop", "notice" (in the game,
  // with a log line) or "log" (no window: the log line alone).
  const char* deliveryName() const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void Schedule(const std::string& title, const std::string& message, int delaySeconds);
  void Deliver(const notify::LocalNotification& n);
  void ShowInGame(const notify::LocalNotification& n);
  static bool Windowed();
  void StopBackend();

  static NotificationDevice* instance;
  std::optional<notify::Channel> channel_;
  std::vector<notify::LocalNotification> pending_;
  std::unique_ptr<notify::DesktopNotifier> desktop_;
  bool inGame_ = false;
};
