/*
 * Checks how TimeOnline turns an HTTP Date header into a DateTime, and what callers get when no
 * usable header arrives. The tests run real requests against a loopback server, while a manual
 * clock fixes the device time, so the expected values are exact. Blocking reads return or throw in
 * the calling thread. The callback forms answer while the world is being stepped, so those tests
 * pump frames until the result is in. Endpoint and reachability belong to TimeOnline itself rather
 * than to the world, so the fixture puts them back after each test.
 */
#include "foundation/net/TimeOnline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "foundation/net/LoopbackServer.h"
#include "foundation/net/NetFixture.h"
#include "support/LogCapture.h"

namespace {

using testing_support::CannedResponse;
using testing_support::LoopbackServer;

// A world whose device clock reads 2030-05-01 12:00:00 UTC in a zone 7 hours ahead.
class TimeOnlineTest : public ::testing::Test {
 protected:
  // The clock has to be set before any read, since the fallback answers and the local conversions
  // are compared with it. The seven hour offset makes local and UTC results differ, so mixing them
  // up fails a test.
  void SetUp() override {
    world.setClock(std::make_unique<eng::ManualClock>(std::chrono::system_clock::time_point(std::chrono::seconds(1903867200)),
                                                      std::chrono::hours(7)));
    saved = TimeOnline::Endpoint();
  }
  // Without this, a later test would inherit an endpoint whose server has gone, or the offline
  // answer.
  void TearDown() override {
    TimeOnline::SetEndpoint(saved);
    TimeOnline::SetReachability({});
  }
  // Serves every request with the given Date header (none when empty).
  static LoopbackServer::Handler dateHeader(std::string date) {
    // The date is captured by value because the server calls the handler after this function has
    // returned.
    return [date](const testing_support::SeenRequest&) {
      CannedResponse c;
      if (!date.empty()) c.headers = {{"Date", date}};
      c.chunks = {"<html></html>"};
      return c;
    };
  }
  // 12:00 UTC plus the zone's seven hours gives 19:00, the value expected from the device clock
  // wherever no online time is used.
  DateTime deviceLocal() const { return *DateTime::fromParts(2030, 5, 1, 19, 0, 0, 0, DateTimeKind::Local); }

  eng::World world;
  std::string saved;
};

// The parser accepts one fixed layout. The bad strings each break one rule: weekday that doesn't
// fit the date, one-digit day, lower-case month, other zone, hour 24, 31 November, the older
// dashed form, trailing space, empty text and a letter in the year.
TEST_F(TimeOnlineTest, HttpDatesParseExactly) {
  const auto d = TimeOnline::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, *DateTime::fromParts(1994, 11, 6, 8, 49, 37));
  EXPECT_EQ(d->kind(), DateTimeKind::Utc);
  EXPECT_TRUE(TimeOnline::ParseHttpDate("Tue, 29 Dec 2026 23:59:59 GMT"));
  for (const char* bad : {"Mon, 06 Nov 1994 08:49:37 GMT",  // 6 November 1994 was a Sunday
                          "Sun, 6 Nov 1994 08:49:37 GMT", "Sun, 06 nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 UTC",
                          "Sun, 06 Nov 1994 24:00:00 GMT", "Sun, 31 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                          "Sun, 06 Nov 1994 08:49:37 GMT ", "", "Sun, 06 Nov 19a4 08:49:37 GMT"}) {
    EXPECT_FALSE(TimeOnline::ParseHttpDate(bad)) << bad;
  }
}

TEST_F(TimeOnlineTest, BlockingReadsTakeTheDateHeader) {
  LoopbackServer server(dateHeader("Sun, 06 Nov 1994 08:49:37 GMT"));
  ASSERT_TRUE(TimeOnline::SetEndpoint(server.url("/")));
  const DateTime utc = TimeOnline::UTCValue();
  EXPECT_EQ(utc, *DateTime::fromParts(1994, 11, 6, 8, 49, 37));
  // The blocking UTC read carries no kind, unlike ParseHttpDate, which marks its result Utc. Code
  // that branches on kind() depends on this difference.
  EXPECT_EQ(utc.kind(), DateTimeKind::Unspecified);
  // The same instant in the device's zone, seven hours on.
  const DateTime local = TimeOnline::Value();
  EXPECT_EQ(local, *DateTime::fromParts(1994, 11, 6, 15, 49, 37));
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
  // Two reads make two requests, so the first answer isn't kept for the second.
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(TimeOnlineTest, OfflineBlockingReadsGiveTheDeviceLocalTimeWithoutARequest) {
  LoopbackServer server(dateHeader("Sun, 06 Nov 1994 08:49:37 GMT"));
  TimeOnline::SetEndpoint(server.url("/"));
  // Reachability is asked before any connection is made. The server is up and would answer 1994,
  // so a request sent by mistake would show in both the values and the count.
  TimeOnline::SetReachability([] { return false; });
  // Local time for both, the UTC form included.
  EXPECT_EQ(TimeOnline::UTCValue(), deviceLocal());
  EXPECT_EQ(TimeOnline::Value(), deviceLocal());
  EXPECT_EQ(server.requestCount(), 0u);
}

// A missing header, an unreadable one and a refused connection all throw in the blocking forms.
// The callback forms handle the same failures by falling back to the device clock.
TEST_F(TimeOnlineTest, BlockingReadsFailLoudlyOnABadAnswer) {
  {
    LoopbackServer server(dateHeader(""));
    TimeOnline::SetEndpoint(server.url("/"));
    EXPECT_THROW(TimeOnline::UTCValue(), std::runtime_error);
  }
  {
    LoopbackServer server(dateHeader("yesterday"));
    TimeOnline::SetEndpoint(server.url("/"));
    EXPECT_THROW(TimeOnline::Value(), std::runtime_error);
  }
  {
    // The server exists just long enough to supply an address. Leaving the block destroys it, so
    // the later read finds nothing listening.
    LoopbackServer gone([](const testing_support::SeenRequest&) { return CannedResponse{}; }, 0);
    TimeOnline::SetEndpoint(gone.url("/"));
  }
  EXPECT_THROW(TimeOnline::UTCValue(), std::runtime_error);  // nothing listens there now
}

TEST_F(TimeOnlineTest, AsyncFormsAnswerOnTheMainThread) {
  LoopbackServer server(dateHeader("Sun, 06 Nov 1994 08:49:37 GMT"));
  TimeOnline::SetEndpoint(server.url("/"));
  const auto mainThread = std::this_thread::get_id();
  // The callbacks write to these locals by reference, so the wait below must see both answers
  // before the test goes on to read them.
  std::optional<DateTime> utc, local;
  bool onMain = true;
  TimeOnline::GetValueUTC([&](DateTime d) {
    utc = d;
    onMain = onMain && std::this_thread::get_id() == mainThread;
  });
  TimeOnline::GetValue([&](DateTime d) {
    local = d;
    onMain = onMain && std::this_thread::get_id() == mainThread;
  });
  TimeOnline::GetValue(nullptr);  // no callback: nothing to call
  // Stepping the world is what delivers the answers. The wait counts real time because the request
  // runs over a real socket, which the manual clock doesn't move.
  ASSERT_TRUE(testing_support::stepUntilReal(world, [&] { return utc && local; }));
  EXPECT_TRUE(onMain);
  EXPECT_EQ(*utc, *DateTime::fromParts(1994, 11, 6, 8, 49, 37));
  EXPECT_EQ(*local, *DateTime::fromParts(1994, 11, 6, 15, 49, 37));
}

TEST_F(TimeOnlineTest, AsyncFormsFallBackToTheDeviceClock) {
  testing_support::LogCapture log;
  LoopbackServer server(dateHeader("not a date"));
  std::optional<DateTime> noAnswer, badHeader;
  {
    LoopbackServer gone([](const testing_support::SeenRequest&) { return CannedResponse{}; }, 0);
    TimeOnline::SetEndpoint(gone.url("/"));
  }
  TimeOnline::GetValueUTC([&](DateTime d) { noAnswer = d; });
  // The first answer is awaited before the endpoint changes, which keeps the two failures apart.
  ASSERT_TRUE(testing_support::stepUntilReal(world, [&] { return noAnswer.has_value(); }));
  TimeOnline::SetEndpoint(server.url("/"));
  TimeOnline::GetValueUTC([&](DateTime d) { badHeader = d; });
  ASSERT_TRUE(testing_support::stepUntilReal(world, [&] { return badHeader.has_value(); }));
  EXPECT_EQ(*noAnswer, deviceLocal());
  EXPECT_EQ(*badHeader, deviceLocal());
  // One warning for the refused connection and one for the unreadable header.
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(TimeOnlineTest, TheEndpointMustBeAnHttpAddress) {
  testing_support::LogCapture log;
  const std::string before = TimeOnline::Endpoint();
  // A refused address returns false, logs one error and leaves the earlier endpoint in force.
  EXPECT_FALSE(TimeOnline::SetEndpoint("file:///etc/hosts"));
  EXPECT_EQ(TimeOnline::Endpoint(), before);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
