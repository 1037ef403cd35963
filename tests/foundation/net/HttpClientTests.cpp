#include "foundation/net/HttpClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/net/LoopbackServer.h"
#include "foundation/net/NetFixture.h"
#include "support/LogCapture.h"

namespace {

using testing_support::CannedResponse;
using testing_support::LoopbackServer;

TEST(Http, OnlyHttpAddressesOfThePlainFormAreAccepted) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/a/b?c=d#e", true},
      {"HTTPS://Example.COM:8443/x", true},
      {"http://127.0.0.1:8080/time", true},
      {"http://[::1]:80/", true},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"example.com", false},
      {"http://", false},
      {"http:///path", false},
      {"http://user:secret@example.com/", false},
      {"http://exa mple.com/", false},
      {"http://example.com/a b", false},
      {"http://example.com/\r\nX-Injected: 1", false},
      {"http://example.com:0/", false},
      {"http://example.com:70000/", false},
      {"http://example.com:/", false},
      {"http://-bad.com/", false},
      {"http://[::1/", false},
      {"gopher://127.0.0.1:70/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(http::isAcceptedUrl(c.url), c.accepted) << c.url;
  const HttpResponse r = http::get("file:///etc/passwd");
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(r.received());
}

TEST(Http, FormFieldsAreUrlEncoded) {
  EXPECT_EQ(http::encodeForm({{"name", "a b&c"}, {"score", "10"}, {"ü", "="}}), "name=a%20b%26c&score=10&%C3%BC=%3D");
  EXPECT_EQ(http::encodeForm({}), "");
}

TEST(Http, BlockingGetReadsStatusBodyAndHeadersWithoutCase) {
  LoopbackServer server([](const testing_support::SeenRequest& r) {
    CannedResponse c;
    c.status = r.path == "/missing" ? 404 : 200;
    c.headers = {{"X-Answer", "42"}};
    c.chunks = {"hello"};
    return c;
  });
  ASSERT_TRUE(server.ok());
  const HttpResponse r = http::get(server.url("/data"));
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(r.body, "hello");
  ASSERT_NE(r.header("x-answer"), nullptr);
  EXPECT_EQ(*r.header("X-ANSWER"), "42");
  EXPECT_EQ(r.header("date-of-birth"), nullptr);
  EXPECT_TRUE(http::get(server.url("/missing")).failed());
}

TEST(Http, ARequestThatOutlivesItsTimeoutFails) {
  LoopbackServer server([](const testing_support::SeenRequest&) {
    CannedResponse c;
    c.hangMs = 3000;
    c.chunks = {"late"};
    return c;
  });
  const auto before = std::chrono::steady_clock::now();
  const HttpResponse r = http::get(server.url("/slow"), 0.3);
  EXPECT_TRUE(r.failed());
  EXPECT_FALSE(r.error.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

TEST(HttpService, CompletionsRunOnTheMainThreadInAFrame) {
  eng::World world;
  LoopbackServer server([](const testing_support::SeenRequest&) {
    CannedResponse c;
    c.chunks = {"ok"};
    return c;
  });
  const auto mainThread = std::this_thread::get_id();
  std::thread::id calledOn;
  std::string body;
  HttpRequest request;
  request.url = server.url("/x");
  auto transfer = httpService().start(request, [&](const HttpResponse& r) {
    calledOn = std::this_thread::get_id();
    body = r.body;
  });
  // Finished on its worker, but not delivered until a frame runs.
  while (!transfer->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(body.empty());
  world.step();
  EXPECT_EQ(body, "ok");
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_EQ(httpService().running(), 0u);
}

TEST(HttpService, ARefusedAddressEndsAtOnceWithALoggedError) {
  eng::World world;
  testing_support::LogCapture log;
  bool called = false;
  HttpResponse seen;
  HttpRequest request;
  request.url = "file:///etc/passwd";
  httpService().start(request, [&](const HttpResponse& r) {
    called = true;
    seen = r;
  });
  world.step();
  EXPECT_TRUE(called);
  EXPECT_TRUE(seen.failed());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("file:///etc/passwd"), std::string::npos);
}

}  // namespace
