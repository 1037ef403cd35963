#include "services/NotificationDevice.h"

#include "engine/core/World.h"

NotificationDevice* NotificationDevice::instance = nullptr;

NotificationDevice::~NotificationDevice() {
  if (instance == this) instance = nullptr;
}

void NotificationDevice::CreateInstance() {
  if (instance || eng::world().findObjectOfType<NotificationDevice>(true)) return;
  eng::world().createObject(kObjectName).addComponent<NotificationDevice>();
}

void NotificationDevice::ScheduleNotification(const std::string&, const std::string&, int) {}

void NotificationDevice::awake() {
  if (instance && instance != this) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance = this;
  eng::world().dontDestroyOnLoad(gameObject());
}

void NotificationDevice::onDestroy() {
  if (instance == this) instance = nullptr;
}
