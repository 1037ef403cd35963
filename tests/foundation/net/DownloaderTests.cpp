#include "foundation/net/Downloader.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"
#include "foundation/net/LoopbackServer.h"
#include "foundation/net/NetFixture.h"
#include "support/LogCapture.h"

namespace {

using testing_support::CannedResponse;
using testing_support::LoopbackServer;
using testing_support::SeenRequest;

CannedResponse answer(const SeenRequest& r) {
  CannedResponse c;
  if (r.path == "/file") c.chunks = {"level data"};
  else if (r.path == "/page") c.chunks = {"<html><!DOCTYPE html><body>captive portal</body></html>"};
  else if (r.path == "/doctype-lower") c.chunks = {"<!doctype html>"};
  else if (r.path == "/empty") c.chunks = {};
  else if (r.path == "/missing") { c.status = 404; c.chunks = {"level data"}; }
  else if (r.path == "/broken") { c.status = 500; c.chunks = {"oops"}; }
  else if (r.path == "/slow") { c.chunks = {"aaaaa", "bbbbb", "ccccc", "ddddd"}; c.pauseMs = 120; }
  else if (r.path == "/form") c.chunks = {"thanks"};
  return c;
}

class DownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override { downloader = &world.createObject("Downloader").addComponent<Downloader>(); }
  // Runs a download to its end; the callback's value (nullopt inside when it gave nothing).
  std::optional<std::optional<DownloadedData>> download(const std::string& url, std::function<void(float)> onProcess = {}) {
    std::optional<std::optional<DownloadedData>> got;
    EXPECT_TRUE(Downloader::Download(url, std::move(onProcess), [&](std::optional<DownloadedData> d) { got = std::move(d); }));
    EXPECT_TRUE(testing_support::stepUntilReal(world, [&] { return got.has_value(); })) << url;
    return got;
  }

  eng::World world;
  Downloader* downloader = nullptr;
  LoopbackServer server{&answer, 32};
  testing_support::LogCapture log;
};

TEST_F(DownloaderTest, AFileArrivesAsBytesAndText) {
  auto got = download(server.url("/file"));
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->text, "level data");
  EXPECT_EQ(std::string((*got)->bytes.begin(), (*got)->bytes.end()), "level data");
  EXPECT_EQ(Downloader::Instance(), downloader);
}

TEST_F(DownloaderTest, FailuresEmptyBodiesAndWebPagesGiveNothing) {
  for (const char* path : {"/page", "/empty", "/missing", "/broken"}) {
    auto got = download(server.url(path));
    ASSERT_TRUE(got) << path;
    EXPECT_FALSE(*got) << path;
  }
  // The page test matches "<!DOCTYPE" in that case only.
  auto lower = download(server.url("/doctype-lower"));
  ASSERT_TRUE(lower && *lower);
  // Refused addresses and nothing listening fail the same way.
  for (std::string url : {std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/")}) {
    auto got = download(url);
    ASSERT_TRUE(got) << url;
    EXPECT_FALSE(*got) << url;
  }
}

TEST_F(DownloaderTest, ProgressIsHeardOncePerFrameWhileTheTransferRuns) {
  std::vector<uint64_t> frames;
  std::vector<float> values;
  bool finished = false;
  uint64_t finishedFrame = 0;
  Downloader::Download(
      server.url("/slow"),
      [&](float p) {
        frames.push_back(world.time().frameCount);
        values.push_back(p);
        EXPECT_FALSE(finished);
      },
      [&](std::optional<DownloadedData> d) {
        finished = true;
        finishedFrame = world.time().frameCount;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->text, "aaaaabbbbbcccccddddd");
      });
  ASSERT_TRUE(testing_support::stepUntilReal(world, [&] { return finished; }));
  const size_t heard = frames.size();
  ASSERT_GE(heard, 3u);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1) << "call " << i;
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  EXPECT_GE(values.back(), 0.0f);
  EXPECT_LE(values.back(), 1.0f);
  EXPECT_GT(finishedFrame, frames.back());
  world.stepFrames(5);
  EXPECT_EQ(frames.size(), heard);
}

TEST_F(DownloaderTest, UploadsSendTheFormAndReportFailureAsTrue) {
  std::optional<bool> sent, broken, refused;
  Downloader::Upload(server.url("/form"), {{"player", "Ann Lee"}, {"score", "30"}}, [&](bool failed) { sent = failed; });
  Downloader::Upload(server.url("/broken"), {}, [&](bool failed) { broken = failed; });
  Downloader::Upload("ftp://127.0.0.1/", {}, [&](bool failed) { refused = failed; });
  ASSERT_TRUE(testing_support::stepUntilReal(world, [&] { return sent && broken && refused; }));
  EXPECT_FALSE(*sent);
  EXPECT_TRUE(*broken);
  EXPECT_TRUE(*refused);
  bool sawForm = false;
  for (const SeenRequest& r : server.requests())
    if (r.path == "/form") {
      sawForm = true;
      EXPECT_EQ(r.method, "POST");
      EXPECT_EQ(r.body, "player=Ann%20Lee&score=30");
    }
  EXPECT_TRUE(sawForm);
}

TEST_F(DownloaderTest, WithoutAnInstanceNothingRuns) {
  world.destroyImmediate(&downloader->gameObject());
  EXPECT_EQ(Downloader::Instance(), nullptr);
  bool called = false;
  EXPECT_FALSE(Downloader::Download(server.url("/file"), {}, [&](std::optional<DownloadedData>) { called = true; }));
  EXPECT_FALSE(Downloader::Upload(server.url("/form"), {}, [&](bool) { called = true; }));
  world.stepFrames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(server.requestCount(), 0u);
  // A later Downloader takes over.
  auto& next = world.createObject("Downloader 2").addComponent<Downloader>();
  EXPECT_EQ(Downloader::Instance(), &next);
}

TEST_F(DownloaderTest, ALostOwnerStopsItsDownloadWithoutACallback) {
  bool called = false;
  Downloader::Download(server.url("/slow"), {}, [&](std::optional<DownloadedData>) { called = true; });
  world.step();
  world.destroy(&downloader->gameObject());
  world.step();
  testing_support::stepUntilReal(world, [] { return httpService().running() == 0; }, 5);
  world.stepFrames(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(httpService().running(), 0u);
}

}  // namespace
