// The local analytics service: events as JSON lines in the data folder, with
// their parameters in order and typed; a folder that cannot be written costs
// the lines and one logged error, never the game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/DataTrackLevel.h"
#include "engine/core/World.h"
#include "services/Analytics.h"
#include "services/ServiceSettings.h"
#include "services/analytics/LocalAnalytics.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, because getline fails at once; a line that is
// not valid JSON makes parse throw and fails the test. The ordered type keeps the keys as written,
// which the check for "time" as the first key relies on.
std::vector<nlohmann::ordered_json> readLines(const fs::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

class LocalAnalyticsTest : public ::testing::Test {
 protected:
  // The process id and the test name make the folder unique, so test processes running side by
  // side do not share files. Leftovers are removed but the folder is not created here: the service
  // has to cope with a missing one.
  LocalAnalyticsTest() {
    dir = fs::temp_directory_path() /
          ("vardel_analytics_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  // The settings instance and the tracking hook are static and would outlive the test, so both are
  // reset before the next one starts.
  ~LocalAnalyticsTest() override {
    ServiceSettings::SetInstance(nullptr);
    DataTrackLevel::onTrackingEnd = nullptr;
    fs::remove_all(dir);
  }
  void useSettings(const char* json) {
    ServiceSettings::SetInstance(ServiceSettings::FromJson(nlohmann::ordered_json::parse(json), "test"));
  }
  fs::path dir;
};

TEST_F(LocalAnalyticsTest, EventsAreAppendedAsJsonLinesWithOrderedTypedParameters) {
  useSettings(R"({"analytics": "local", "analyticsSettings": {"file": "events.jsonl"}})");
  testing_support::LogCapture log;
  eng::World world(eng::WorldConfig{.headless = true, .dataDir = dir, .assetRoot = {}});
  world.createObject("Analytics").addComponent<Analytics>();
  // Level and wave travel as one text value, joined by an underscore: 9 and "4" become "9_4".
  Analytics::LevelFailed(9, "4");
  DataTrackLevel record;
  record.level = 3;
  record.hp = 20;
  record.Towers = {"Archer_1", "Archer_1"};
  record.TrackingEnd(StateEndLevel::Lose);
  // Three calls give four lines: one for the failed level, two named level_3 for the ended record,
  // and one for the user property.
  Analytics::setMaxLevel(4);

  const auto lines = readLines(dir / "events.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["name"], "level_failed");
  EXPECT_EQ(lines[0]["parameters"],
            nlohmann::ordered_json::parse(R"([{"name": "level_failed", "type": "text", "value": "9_4"}])"));
  EXPECT_EQ(lines[1]["name"], "level_3");
  EXPECT_EQ(lines[2]["name"], "level_3");
  // The parameters are an array of objects, not one object keyed by name, so the two equal towers
  // survive as two entries called Lose_Towers. An object would keep only one of them.
  EXPECT_EQ(lines[2]["parameters"], nlohmann::ordered_json::parse(R"([
    {"name": "Lose_State", "type": "text", "value": "Lose"},
    {"name": "Lose_waveEnd", "type": "integer", "value": 0},
    {"name": "Lose_hpEnd", "type": "integer", "value": 20},
    {"name": "Lose_ForceCallWave", "type": "integer", "value": 0},
    {"name": "Lose_Towers", "type": "text", "value": "Archer_1"},
    {"name": "Lose_Towers", "type": "text", "value": "Archer_1"}])"));
  // The time differs on every run, so it is taken from the line itself and the comparison pins
  // down the rest. A user property has "property" and "value" where an event has "name" and
  // "parameters".
  EXPECT_EQ(lines[3], nlohmann::ordered_json::parse(
                          R"({"time": ")" + lines[3]["time"].get<std::string>() +
                          R"(", "property": "level_max", "value": "4"})"));
  // Each line starts with the time it was sent, in UTC.
  for (const auto& line : lines) {
    ASSERT_TRUE(line["time"].is_string());
    EXPECT_EQ(line.begin().key(), "time");
    const std::string t = line["time"];
    // The length is fixed: 10 characters of date, the T, 8 of time, the dot, 3 digits and the Z
    // make 24.
    EXPECT_EQ(t.size(), 24u) << t;
    EXPECT_EQ(t.back(), 'Z') << t;
  }
  // And each event reaches the log too.
  bool logged = false;
  for (const auto& [level, text] : log.lines) logged |= text == "Analytics: level_failed level_failed=9_4";
  EXPECT_TRUE(logged);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(LocalAnalyticsTest, TimesAreUtcToTheMillisecond) {
  using namespace std::chrono;
  // The whole seconds, 1798584772, give the date and time of day, and the remaining 123
  // milliseconds give the fraction. The default time point below checks that a zero fraction is
  // still padded to three digits.
  const system_clock::time_point t{milliseconds{1798584772123}};
  EXPECT_EQ(analytics::LocalAnalytics::TimeText(t), "2026-12-29T22:52:52.123Z");
  EXPECT_EQ(analytics::LocalAnalytics::TimeText(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
}

TEST_F(LocalAnalyticsTest, TheLogServiceAndAStoreWithoutFolderKeepNoFile) {
  useSettings(R"({"analytics": "log"})");
  {
    // The inner block ends this world before the settings change and the next world is made, so
    // the two cases do not overlap.
    eng::World world(eng::WorldConfig{.headless = true, .dataDir = dir, .assetRoot = {}});
    Analytics::LevelPlayStart(3);
    EXPECT_FALSE(fs::exists(dir / analytics::LocalAnalytics::kDefaultFile));
  }
  useSettings(R"({"analytics": "local"})");
  eng::World inMemory;  // no data folder: the log only
  Analytics::LevelPlayStart(3);
  EXPECT_FALSE(fs::exists(dir / analytics::LocalAnalytics::kDefaultFile));
}

TEST_F(LocalAnalyticsTest, AFileNameThatIsNotPlainFallsBackToTheDefault) {
  struct Case {
    const char* settings;
    const char* file;
    bool error;
  };
  // A missing name is normal and gives the default silently. A name that is present but empty, not
  // a string, absolute or holding a path part gives the same default and an error as well, so
  // events cannot land outside the data folder.
  const Case cases[] = {
      {R"({})", "analytics.jsonl", false},
      {R"({"file": "mine.jsonl"})", "mine.jsonl", false},
      {R"({"file": "../outside.jsonl"})", "analytics.jsonl", true},
      {R"({"file": "/tmp/abs.jsonl"})", "analytics.jsonl", true},
      {R"({"file": "sub/in.jsonl"})", "analytics.jsonl", true},
      {R"({"file": ".."})", "analytics.jsonl", true},
      {R"({"file": ""})", "analytics.jsonl", true},
      {R"({"file": 7})", "analytics.jsonl", true},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so an error logged for one row is not counted for the next.
    testing_support::LogCapture log;
    EXPECT_EQ(analytics::LocalAnalytics::FileName(nlohmann::ordered_json::parse(c.settings)), c.file) << c.settings;
    EXPECT_EQ(!log.errors.empty(), c.error) << c.settings;
  }
}

// A data folder that cannot hold the file (here a plain file stands where
// the folder should be, which no user, root included, can write into): the
// game goes on, with one error in the log.
TEST_F(LocalAnalyticsTest, AnUnwritableFolderLogsOneErrorAndTheGameGoesOn) {
  useSettings(R"({"analytics": "local"})");
  fs::create_directories(dir);
  const fs::path blocked = dir / "blocked";
  // The temporary stream closes at the end of this statement, so the plain file is in place before
  // the world is given its path.
  std::ofstream(blocked) << "not a folder";
  testing_support::LogCapture log;
  eng::World world(eng::WorldConfig{.headless = true, .dataDir = blocked, .assetRoot = {}});
  log.errors.clear();  // the store's own complaint
  world.createObject("Analytics").addComponent<Analytics>();
  Analytics::LevelPlayStart(3);
  Analytics::LevelPassed(3, 0, 3);
  DataTrackLevel record;
  record.TrackingEnd(StateEndLevel::Win);
  int analyticsErrors = 0;
  // rfind with position 0 matches only at the start of the text, so this counts messages that
  // begin with those words. Several events are sent above, yet the sum must be 1: the error is not
  // repeated for each lost line.
  for (const auto& e : log.errors) analyticsErrors += e.rfind("Analytics: cannot write", 0) == 0;
  EXPECT_EQ(analyticsErrors, 1);

  // Called directly, Append reports failure through its result. Missing folders on the way are
  // created, while a plain file in the place of the folder makes it return false.
  analytics::LocalAnalytics service;
  EXPECT_FALSE(service.Append(blocked, "a.jsonl", "{}"));
  EXPECT_TRUE(service.Append(dir / "made" / "on" / "demand", "a.jsonl", "{}"));
  EXPECT_EQ(readLines(dir / "made" / "on" / "demand" / "a.jsonl").size(), 1u);
}

TEST_F(LocalAnalyticsTest, TextThatIsNotUtf8IsWrittenReplacedNotRefused) {
  // The bytes 0xff and 0xfe never occur in UTF-8, and the JSON library by default throws when it
  // writes them. One sits in the parameter's name and one in its value, so both need the
  // replacement; the strict parse below would reject a raw byte.
  const std::string line = analytics::LocalAnalytics::EventLine(
      std::chrono::system_clock::time_point{}, "moreGames", {{"bad\xff", std::string("v\xfe")}});
  const auto parsed = nlohmann::ordered_json::parse(line);
  EXPECT_EQ(parsed["name"], "moreGames");
  EXPECT_EQ(parsed["parameters"][0]["type"], "text");
}

}  // namespace
