/*
 * Queues reminders with a UTC due time and hands them over from update() once the clock reaches
 * it. The first component to run awake() claims the static instance pointer; start() then
 * registers the channel, settles where deliveries go and may queue the gift reminder. From there
 * update() moves due entries out of the pending list into Deliver(), which picks the test sink,
 * the desktop or the in-game notice, in that order.
 */
#include "services/NotificationDevice.h"

#include <algorithm>

#include "data/GameDatas.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/popups/NotificationManager.h"
#include "services/notify/DesktopNotifier.h"

NotificationDevice* NotificationDevice::instance = nullptr;

NotificationDevice::NotificationDevice() = default;

// Does the same work as onDestroy(), so it must stay harmless when run a second time: the list is
// then empty, the notifier gone and the pointer no longer this object's.
NotificationDevice::~NotificationDevice() {
  StopBackend();
  if (instance == this) instance = nullptr;
}

void NotificationDevice::CreateInstance() {
  if (instance || eng::world().findObjectOfType<NotificationDevice>(true)) return;
  eng::world().createObject(kObjectName).addComponent<NotificationDevice>();
}

void NotificationDevice::ScheduleNotification(const std::string& title, const std::string& message, int delaySeconds) {
  if (!instance) {
    eng::log::warning("No notification device: the reminder \"{}\" is dropped", title);
    return;
  }
  instance->Schedule(title, message, delaySeconds);
}

DateTime NotificationDevice::timeTarget() const { return GameDatas::timeThankYou(); }
void NotificationDevice::timeTarget(DateTime value) { GameDatas::timeThankYou(value); }
DateTime NotificationDevice::now() const { return DateTime::now(); }

void NotificationDevice::RegisterAndroidChannel() {
  // Both start() and Schedule() come through here, so a reminder queued before start() still finds
  // a channel, and the later call changes nothing.
  if (channel_) return;
  channel_ = notify::DefaultChannel();
  eng::log::info("Notification channel \"{}\" registered: {}, {}, importance {}", channel_->id, channel_->name,
                 channel_->description, channel_->importance);
}

bool NotificationDevice::Windowed() {
  if (windowed) return windowed();
  eng::World* w = eng::World::currentOrNull();
  return w && !w->config().headless;
}

const char* NotificationDevice::deliveryName() const { return desktop_ ? "desktop" : inGame_ ? "notice" : "log"; }

void NotificationDevice::awake() {
  // A second device removes its own object and leaves the pointer to the first. Until it is gone,
  // the instance checks in start(), update() and onDestroy() keep it from acting or clearing that
  // pointer.
  if (instance && instance != this) {
    eng::world().destroy(&gameObject());
    return;
  }
  instance = this;
  eng::world().dontDestroyOnLoad(gameObject());
}

void NotificationDevice::start() {
  if (instance != this) return;
  RegisterAndroidChannel();
  inGame_ = Windowed();
  // Needs inGame_ from the line above: without a window, or with a test sink set, no desktop
  // notifier is opened.
  if (!desktop_ && !deliverOverride && inGame_) desktop_ = notify::DesktopNotifier::Open("Vardel");
  eng::log::info("Notifications are delivered {}", desktop_  ? "to the desktop"
                                                   : inGame_ ? "in the game"
                                                             : "to the log (no window to show them in)");
  // load() is true while the gift's time lies ahead, so the reminder is queued only when the gift
  // can already be claimed.
  if (!load()) Schedule(kGiftTitle, kGiftMessage, kStartDelaySeconds);
}

void NotificationDevice::Schedule(const std::string& title, const std::string& message, int delaySeconds) {
  RegisterAndroidChannel();
  notify::LocalNotification n;
  n.title = title;
  n.text = message;
  n.channelId = channel_->id;
  n.importance = channel_->importance;
  // Held in UTC: a change of time zone or summer time moves no reminder.
  n.fireTime = DateTime::utcNow().addSeconds(std::max(delaySeconds, 0));
  eng::log::info("Notification \"{}\" scheduled in {} s", title, std::max(delaySeconds, 0));
  pending_.push_back(std::move(n));
}

void NotificationDevice::update() {
  if (instance != this) return;
  if (desktop_) {
    // Handled before the empty-list return below, since a desktop failure can turn up when no
    // reminder is pending any more.
    for (const notify::LocalNotification& n : desktop_->TakeFailed()) {
      eng::log::warning("The desktop did not show the notification \"{}\"; shown in the game", n.title);
      ShowInGame(n);
    }
  }
  if (pending_.empty()) return;
  // Due on the device clock: a clock set back only delays a reminder.
  const DateTime at = DateTime::utcNow();
  // Waiting reminders move to the front and due ones to the back, both keeping their order. With
  // delays of 5, 1 and 3 seconds looked at after 3, the 5 stays and 1 then 3 are delivered.
  auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                   [&](const notify::LocalNotification& n) { return n.fireTime > at; });
  if (due == pending_.end()) return;
  // Due reminders leave pending_ before the first delivery, so a sink that schedules another one
  // can grow the list without disturbing this loop.
  std::vector<notify::LocalNotification> fired(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
  pending_.erase(due, pending_.end());
  for (const notify::LocalNotification& n : fired) Deliver(n);
}

void NotificationDevice::Deliver(const notify::LocalNotification& n) {
  if (deliverOverride) {
    deliverOverride(n);
  } else if (desktop_) {
    desktop_->Show(n);
    eng::log::info("Notification \"{}\" sent to the desktop", n.title);
  } else {
    ShowInGame(n);
  }
}

void NotificationDevice::ShowInGame(const notify::LocalNotification& n) {
  // A world without a window has nobody to read a notice, and the notice
  // would take the next tap meant for the game: the log line is enough.
  if (inGame_) NotificationManager::PushNotice(notify::NoticeText(n));
  eng::log::info("Notification: {}", notify::NoticeText(n));
}

void NotificationDevice::StopBackend() {
  pending_.clear();
  desktop_.reset();
}

void NotificationDevice::onDestroy() {
  StopBackend();
  if (instance == this) instance = nullptr;
}
