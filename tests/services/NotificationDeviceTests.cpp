/*
 * Tests the device that delivers local reminders, with a clock the test sets by hand. The fixture
 * records each delivery through a static hook, together with the second it came at. Reminders are
 * scheduled by the device itself at its start, when the gift can be claimed, or through
 * ScheduleNotification, and they come out in the frame after the clock has reached their time. The
 * last test removes the hook to see the ways of delivery that remain without a desktop.
 */
#include "services/NotificationDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/core/AppServices.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "foundation/popups/PopupFixture.h"
#include "foundation/popups/PopupNotice.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using notify::LocalNotification;

// The menu scene with its popups, the device clock in the test's hand and
// every delivered notification recorded with the second it came at.
class NotificationDeviceTest : public PopupScene {
 protected:
  struct Delivered {
    LocalNotification n;
    double at;  // seconds after the test's start
  };

  NotificationDeviceTest() {
    // The world takes ownership of the clock, so the raw pointer is fetched before the move and
    // stays valid as long as the world keeps this clock.
    auto c = std::make_unique<eng::ManualClock>(kStart);
    clock = c.get();
    world.setClock(std::move(c));
    NotificationDevice::deliverOverride = [this](const LocalNotification& n) { delivered.push_back({n, elapsed()}); };
  }
  // All of these are static, and the delivery hook captures this fixture, so they must not outlast
  // it.
  ~NotificationDeviceTest() override {
    NotificationDevice::deliverOverride = nullptr;
    NotificationDevice::windowed = nullptr;
    eng::app::setHeadless(false);
  }

  NotificationDevice& startDevice() {
    NotificationDevice::CreateInstance();
    world.step();  // awake and start
    NotificationDevice* d = NotificationDevice::Instance();
    // Only a non-fatal check is possible here, since the fatal gtest assertions need a function
    // that returns void.
    EXPECT_NE(d, nullptr);
    return *d;
  }
  // Moves the device clock to `seconds` after the start and runs a frame.
  void at(double seconds) {
    // Sets an absolute time and not a step, so a test can also move the clock backwards; negative
    // seconds lie before the start.
    clock->set(kStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(seconds)));
    world.step();
  }
  double elapsed() const { return std::chrono::duration<double>(clock->utcNow() - kStart).count(); }
  DateTime nowPlus(double seconds) const { return DateTime::now().addSeconds(seconds); }

  // A fixed start makes each run see the same times, whatever the machine's clock says.
  static inline const eng::ManualClock::TimePoint kStart =
      std::chrono::system_clock::time_point(std::chrono::sys_days(std::chrono::year{2026} / 3 / 14)) + 9h;
  eng::ManualClock* clock = nullptr;
  std::vector<Delivered> delivered;
};

TEST_F(NotificationDeviceTest, FirstStartRemindsOfTheGiftOnceTwoSecondsLaterOnTheDefaultChannel) {
  testing_support::LogCapture log;
  NotificationDevice& device = startDevice();

  ASSERT_TRUE(device.channel().has_value());
  EXPECT_EQ(device.channel()->id, "default");
  EXPECT_EQ(device.channel()->name, "Default Channel");
  EXPECT_EQ(device.channel()->description, "Generic notifications");
  EXPECT_EQ(device.channel()->importance, 3);
  bool logged = false;
  for (auto& [level, m] : log.lines) logged |= m.find("channel \"default\" registered") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(device.canClaim());

  // The limit is inclusive: nothing at 1.9 s, delivered at exactly 2.0 s.
  at(1.9);
  EXPECT_TRUE(delivered.empty());
  at(2.0);
  ASSERT_EQ(delivered.size(), 1u);
  const LocalNotification& n = delivered[0].n;
  EXPECT_EQ(n.title, "Gift");
  EXPECT_EQ(n.text, "Claim Gift Thank You!");
  EXPECT_EQ(n.smallIcon, "icon_0");
  EXPECT_EQ(n.largeIcon, "icon_1");
  EXPECT_EQ(n.channelId, "default");
  EXPECT_EQ(n.importance, 3);
  at(30);
  at(4000);
  EXPECT_EQ(delivered.size(), 1u);  // once, never again
  EXPECT_TRUE(device.pending().empty());
}

TEST_F(NotificationDeviceTest, StartSchedulesTheGiftReminderOnlyWhenTheGiftIsClaimable) {
  struct Case {
    const char* what;
    std::optional<double> timerFromNow;  // none: never saved
    size_t reminders;
  };
  for (const Case& c : {Case{"never saved", std::nullopt, 1}, Case{"passed", -60.0, 1}, Case{"waiting", 3600.0, 0}}) {
    SCOPED_TRACE(c.what);
    // Back to the start, so that the timers below are measured from the same moment in each round.
    at(0);
    delivered.clear();
    GameDatas::timeThankYou(c.timerFromNow ? nowPlus(*c.timerFromNow) : DateTime::minValue());
    NotificationDevice& device = startDevice();
    // True means the gift is still waiting: it is the one case of the three without a reminder.
    EXPECT_EQ(device.load(), c.reminders == 0);
    at(7200);  // also past a waiting timer: nothing is scheduled later by itself
    EXPECT_EQ(delivered.size(), c.reminders);
    // A device that is still there would stay the only one, and the next round would not get a
    // fresh start.
    world.destroy(&device.gameObject());
    world.step();
  }
}

TEST_F(NotificationDeviceTest, AReminderComesAtItsDelayAndNeitherAClockSetBackNorSummerTimeBringsItEarlier) {
  // A gift timer a day ahead keeps the device's own start reminder out of the counts below.
  GameDatas::timeThankYou(nowPlus(86400));
  startDevice();
  NotificationDevice::ScheduleNotification("Gift", "Claim Gift Thank You!", 1800);
  at(1799);
  EXPECT_TRUE(delivered.empty());
  at(1800);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].at, 1800);

  // Set back an hour after scheduling: the reminder waits for its own time.
  NotificationDevice::ScheduleNotification("Gift", "Claim Gift Thank You!", 1800);  // due at 3600
  // The clock is now 1800 s before the start. At 3599 - 3600 = -1 another 1799 s have gone by, and
  // at 3599 the reminder is still one second early, so only its due time of 3600 counts.
  at(1800 - 3600);
  at(3599 - 3600);
  at(3599);
  EXPECT_EQ(delivered.size(), 1u);
  at(3600);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1].at, 3600);

  // Summer time: local clocks jump an hour ahead, the reminder keeps its time.
  NotificationDevice::ScheduleNotification("Gift", "Claim Gift Thank You!", 1800);  // due at 5400
  // Shifts local time only. Measured by local time, 3601 + 3600 = 7201 would already be past 5400
  // and the reminder would come too early.
  clock->setOffset(1h);
  at(3601);
  at(5399);
  EXPECT_EQ(delivered.size(), 2u);
  at(5400);
  EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(NotificationDeviceTest, OneDevicePerRunAndNothingFiresAfterItIsGone) {
  GameDatas::timeThankYou(nowPlus(86400));
  NotificationDevice& device = startDevice();
  // Two more attempts, one by hand and one through CreateInstance; the first device must remain
  // the only one.
  world.createObject("Another").addComponent<NotificationDevice>();
  NotificationDevice::CreateInstance();
  world.step();
  EXPECT_EQ(NotificationDevice::Instance(), &device);
  EXPECT_EQ(world.findObjectsOfType<NotificationDevice>(true).size(), 1u);

  NotificationDevice::ScheduleNotification("Gift", "Claim Gift Thank You!", 5);
  world.destroy(&device.gameObject());
  world.step();
  EXPECT_EQ(NotificationDevice::Instance(), nullptr);
  testing_support::LogCapture log;
  NotificationDevice::ScheduleNotification("Gift", "Claim Gift Thank You!", 1);  // dropped, said so
  EXPECT_EQ(log.warnings.size(), 1u);
  // Past the due times of both reminders, the one pending when the device went and the one dropped
  // afterwards.
  at(60);
  EXPECT_TRUE(delivered.empty());
}

TEST_F(NotificationDeviceTest, WithoutADesktopTheReminderIsAnInGameNoticeAndALogLineOrTheLineAloneWithoutAWindow) {
  // A session bus is named, but the game runs headless: no desktop is tried.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied before setenv, which may invalidate the text that getenv pointed to.
  const std::string savedBus = bus ? bus : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  eng::app::setHeadless(true);
  // Takes the fixture's recorder away so that the device uses its own way of delivery.
  NotificationDevice::deliverOverride = nullptr;
  for (const bool windowed : {true, false}) {
    SCOPED_TRACE(windowed ? "windowed" : "no window");
    // Each round starts at second 0 again, so that its reminder is due at second 2.
    at(0);
    NotificationDevice::windowed = [windowed] { return windowed; };
    // A new capture for each round, so the count of lines below starts at zero.
    testing_support::LogCapture log;
    NotificationDevice& device = startDevice();
    EXPECT_STREQ(device.deliveryName(), windowed ? "notice" : "log");

    at(2);
    // Returns a notice object in both rounds, so it is the active state that tells whether one was
    // shown.
    PopupNotice* notice = manager().InstantiatePopup<PopupNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->gameObject().activeSelf(), windowed);
    if (windowed) {
      EXPECT_EQ(notice->describeText->text(), "Gift: Claim Gift Thank You!");
      notice->Close();
    }
    size_t lines = 0;
    for (auto& [level, m] : log.lines)
      lines += level == eng::LogLevel::Info && m == "Notification: Gift: Claim Gift Thank You!";
    // Both rounds write the line exactly once; with a window the notice comes in addition to it.
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(log.errors.empty());
    world.destroy(&device.gameObject());
    // Gives the closed notice and the destroyed device time to go before the next round.
    run(0.5);
  }
  NotificationDevice::windowed = nullptr;
  // The pointer is only tested for null here; the text comes from the copy. A variable that was
  // not set before is removed again, not left empty.
  if (bus) setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
  else unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
