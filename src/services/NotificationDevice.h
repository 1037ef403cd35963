#pragma once
#include <string>

#include "engine/core/SceneObject.h"

// The device's local notifications. One persistent object per run, made by
// the start hook; the reminders it schedules come with the notification
// channel itself.
class NotificationDevice : public eng::Component {
 public:
  static constexpr const char* kObjectName = "NotificationDevice-System";

  ~NotificationDevice() override;
  static NotificationDevice* Instance() { return instance; }
  // Start hook: makes the persistent "NotificationDevice-System" object
  // unless a notification device exists.
  static void CreateInstance();

  // Schedules one reminder `delaySeconds` from now on the game's channel.
  static void ScheduleNotification(const std::string& title, const std::string& message, int delaySeconds);

  void awake() override;
  void onDestroy() override;

 private:
  static NotificationDevice* instance;
};
