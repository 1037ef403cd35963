/*
 * Drives the remote settings service inside a small test world and checks what reaches the ads
 * facade. Most tests write a settings file to a private data folder, let the service wake, and
 * step one frame, because the answer arrives a frame after the request. They then compare the
 * facade's fields, the count of fetched notices, the stored preferences and the logged errors. The
 * clock, data folder, service settings and event listener are set up by the fixture, and the
 * global ones are put back afterwards. A test that starts the service again first destroys the
 * previous object, while the facade and its values live on from round to round.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/LogCapture.h"
#include "engine/core/AppServices.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "foundation/EventData.h"
#include "foundation/EventDispatcher.h"
#include "services/AdManager.h"
#include "services/RemoteConfigs.h"
#include "services/ServiceSettings.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Every key as a player's configuration would have it, all switches off.
Json allKeys() {
  // All values are texts, numbers and switches included, because an entry of another JSON type is
  // left out when the file is read. The general ads key stays "true" here; only the single formats
  // and placements are off.
  return Json{{"show_interstitial_ads_interval", "45"}, {"m_firstInterstitialOffset", "15"},
              {"in_game_ads_enabled", "true"},          {"latest_version", "1.2.3"},
              {"in_game_interstitia_enabled", "false"}, {"in_game_aoa_enabled", "false"},
              {"in_game_reward_enabled", "false"},      {"in_game_banner_enabled", "false"},
              {"in_game_click_home_enabled", "false"},  {"in_game_retry_lose_enabled", "false"},
              {"in_game_replay_win_enabled", "false"},  {"in_game_continute_enabled", "false"},
              {"in_game_level_show_ads", "0"}};
}

// 2026-03-10 22:30 UTC on a device two hours ahead: the local date is the 11th.
const eng::DeviceClock::TimePoint kNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) +
                                         std::chrono::hours(22) + std::chrono::minutes(30);

// Gives each test its own world, ads facade and data folder. The service itself is not made here,
// so that a test can first write its file, settings or preferences and then call start().
class RemoteConfigsTest : public ::testing::Test {
 protected:
  // Everything the service looks at when it wakes has to stand before start(): the clock for the
  // launch date, the data folder for the file, the settings for the file name, and the facade that
  // takes the values.
  RemoteConfigsTest() {
    // The world takes ownership of the clock, so a plain pointer is kept first to move time
    // forward later.
    auto c = std::make_unique<eng::ManualClock>(kNow, std::chrono::hours(2));
    clock = c.get();
    world.setClock(std::move(c));
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("vardel-remote-" + std::to_string(::getpid()));
    // A settings file left from an earlier run would be read in place of the packaged asset, so
    // the folder starts empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Kept before it is replaced, so that the destructor can put the process-wide folder back.
    oldDataDir = eng::app::dataDir();
    eng::app::setDataDir(dir);
    ServiceSettings::SetInstance(std::make_shared<ServiceSettings>());
    ads = &world.createObject("Ads").addComponent<AdManager>();
    // The callback writes to this fixture, and the key is the fixture's address; the destructor
    // removes the listener with the same key before the object is gone.
    EventDispatcher::AddListener<EventData>(RemoteConfigs::kFetchedNotice, eng::CallbackKey{this},
                                            [this](const EventData&) { ++fetchedNotices; });
  }
  // Undoes the process-wide changes. This body runs while the world still exists, since members
  // are destroyed after it.
  ~RemoteConfigsTest() override {
    EventDispatcher::RemoveListener<EventData>(RemoteConfigs::kFetchedNotice, eng::CallbackKey{this});
    ServiceSettings::SetInstance(nullptr);
    eng::app::setDataDir(oldDataDir);
    fs::remove_all(dir);
  }

  void writeConfig(const std::string& text, const std::string& name = RemoteConfigs::kDefaultFile) {
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the service can look for it. Opening it also empties an older file, which lets later
    // rounds replace the settings.
    std::ofstream(dir / name) << text;
  }
  void writeConfigJson(const Json& values) { writeConfig(values.dump()); }
  // The service starting as at boot: the object wakes and sets itself up.
  RemoteConfigs& start() {
    // Overwrites the pointer to an earlier service without destroying it. A test that starts twice
    // must destroy the old object first, while the pointer still leads to it.
    remote = &world.createObject(RemoteConfigs::kObjectName).addComponent<RemoteConfigs>();
    return *remote;
  }
  // Starts with `values` and lets the answer arrive.
  void apply(const Json& values) {
    // The file must exist before the service wakes, and one frame must pass after that before the
    // values are in the facade.
    writeConfigJson(values);
    start();
    world.step(0.1);
  }

  // Owns the clock, the facade and the service, so the plain pointers below are valid only as long
  // as their objects live in it. It is declared first and therefore destroyed last.
  eng::World world;
  eng::ManualClock* clock = nullptr;
  fs::path dir, oldDataDir;
  AdManager* ads = nullptr;
  RemoteConfigs* remote = nullptr;
  // Counts how often the service announced fetched settings; a failed or refused fetch must leave
  // it at 0.
  int fetchedNotices = 0;
};

// ---- first launch

TEST_F(RemoteConfigsTest, FirstRunWritesTheLocalLaunchDateAndADayCountOfOneLaterRunsLeaveThem) {
  start();
  // 22:30 UTC plus two hours is 00:30 on the next day, so a date taken from UTC would read
  // 2026-03-10 and fail here.
  EXPECT_EQ(world.prefs().getString("FirstLaunchDate"), "2026-03-11");
  EXPECT_EQ(world.prefs().getInt("DayCount", -1), 1);
  EXPECT_FALSE(world.prefs().dirty()) << "saved at once";
  EXPECT_EQ(remote->DaysSinceFirstLaunch(), 0);

  // Two days and a bit later, the next run.
  world.destroyImmediate(&remote->gameObject());
  // 00:30 on the 11th plus 50 hours is 02:30 on the 13th, which makes two days since the first
  // launch.
  clock->advance(std::chrono::hours(50));
  start();
  EXPECT_EQ(world.prefs().getString("FirstLaunchDate"), "2026-03-11");
  EXPECT_EQ(world.prefs().getInt("DayCount", -1), 1);
  EXPECT_EQ(remote->DaysSinceFirstLaunch(), 2);
  EXPECT_EQ(remote->GetDaysSinceFirstLaunch(), 2);
}

TEST_F(RemoteConfigsTest, AStoredLaunchDateThatDoesNotReadIsReplacedByToday) {
  // The samples cover plain nonsense, a month and a day that do not exist, another field order,
  // and a date without its leading zeros. A date must have the exact year-month-day form and also
  // exist in the calendar.
  for (const char* stored : {"garbage", "2026-13-01", "2026-02-30", "11/03/2026", "2026-3-1", ""}) {
    world.prefs().setString("FirstLaunchDate", stored);
    // A new capture for each round, so the single error expected below belongs to this value
    // alone.
    testing_support::LogCapture log;
    RemoteConfigs& r = start();
    EXPECT_EQ(r.DaysSinceFirstLaunch(), 0) << stored;
    EXPECT_EQ(world.prefs().getString("FirstLaunchDate"), "2026-03-11") << stored;
    EXPECT_EQ(log.errors.size(), 1u) << stored;
    world.destroyImmediate(&r.gameObject());
  }
  // An entry of another kind (an integer) reads the same way.
  world.prefs().deleteKey("FirstLaunchDate");
  // The key is deleted first, so that only an integer entry is left under the name. The number has
  // today's digits, yet the date is written anew as text.
  world.prefs().setInt("FirstLaunchDate", 20260311);
  testing_support::LogCapture log;
  EXPECT_EQ(start().DaysSinceFirstLaunch(), 0);
  EXPECT_EQ(world.prefs().getString("FirstLaunchDate"), "2026-03-11");
}

// ---- delivery

TEST_F(RemoteConfigsTest, ThePackagedSettingsArriveOnTheNextFrameNotInTheCallThatAsked) {
  start();  // no file in the data folder: the packaged asset
  // Checked before any frame has passed: waking only asks for the settings, so the facade must
  // still be untouched and the status Pending.
  EXPECT_FALSE(ads->Isset);
  EXPECT_EQ(fetchedNotices, 0);
  EXPECT_EQ(remote->LastFetchStatus(), RemoteConfigs::FetchStatus::Pending);
  world.step(0.1);
  EXPECT_EQ(remote->LastFetchStatus(), RemoteConfigs::FetchStatus::Success);
  EXPECT_TRUE(ads->Isset);
  EXPECT_EQ(fetchedNotices, 1);
  // The packaged values.
  EXPECT_TRUE(ads->ShouldShowAds);
  EXPECT_FLOAT_EQ(ads->InterstitialInterval, 60);
  EXPECT_FLOAT_EQ(ads->InterstitialShowFirstOffset, 30);
  EXPECT_TRUE(ads->InterstitialEnabled);
  EXPECT_TRUE(ads->AOAEnabled);
  EXPECT_TRUE(ads->RewardEnabled);
  EXPECT_FALSE(ads->BannerlEnabled);
  EXPECT_EQ(ads->LevelShowAds, 3);
  EXPECT_EQ(remote->latest_version, "0.1.0");
  // Once per run.
  world.stepFrames(5);
  // Five more frames bring no second notice, so the result is handed out once and not on each
  // update.
  EXPECT_EQ(fetchedNotices, 1);
}

TEST_F(RemoteConfigsTest, TheDataFoldersFileComesBeforeThePackagedOne) {
  Json values = allKeys();
  // 30 differs from the packaged 60, and the interstitial switch is off here but on in the
  // packaged asset, so the checks show which file was read.
  values["show_interstitial_ads_interval"] = "30";
  apply(values);
  EXPECT_FLOAT_EQ(ads->InterstitialInterval, 30);
  EXPECT_FALSE(ads->InterstitialEnabled);
  EXPECT_EQ(remote->latest_version, "1.2.3");
}

TEST_F(RemoteConfigsTest, TheFileNamedInTheSettingsIsReadAndANameWithAFolderIsRefused) {
  auto settings = std::make_shared<ServiceSettings>();
  // The settings object stays shared with this test, which changes its file name in place in the
  // rounds below.
  settings->remoteSettings = Json{{"file", "Mine.json"}};
  ServiceSettings::SetInstance(settings);
  Json values = allKeys();
  values["in_game_level_show_ads"] = "7";
  writeConfig(values.dump(), "Mine.json");
  start();
  world.step(0.1);
  EXPECT_EQ(ads->LevelShowAds, 7);

  // A name reaching out of the data folder falls back to the usual file.
  for (const char* name : {"../Mine.json", "/tmp/Mine.json", "sub\\Mine.json", ".."}) {
    settings->remoteSettings = Json{{"file", name}};
    world.destroyImmediate(&remote->gameObject());
    // The usual file says 5 while Mine.json still says 7, so the value tells which of the two was
    // read.
    values["in_game_level_show_ads"] = "5";
    writeConfigJson(values);
    testing_support::LogCapture log;
    start();
    world.step(0.1);
    EXPECT_EQ(ads->LevelShowAds, 5) << name;
    ASSERT_FALSE(log.errors.empty()) << name;
    // The refusal has to be the first error logged, before the usual file is tried.
    EXPECT_NE(log.errors[0].find("not a plain file name"), std::string::npos) << log.errors[0];
  }
}

// ---- the key table

TEST_F(RemoteConfigsTest, NumbersGoToTheirPlacesInTheFacade) {
  Json values = allKeys();
  // The numbers differ from each other and from the facade's starting values, so two swapped
  // places would show.
  values["show_interstitial_ads_interval"] = "30";
  values["m_firstInterstitialOffset"] = "7";
  values["in_game_level_show_ads"] = "4";
  values["in_game_ads_enabled"] = "false";
  apply(values);
  ASSERT_TRUE(ads->Isset);
  EXPECT_FLOAT_EQ(ads->InterstitialInterval, 30);
  EXPECT_FLOAT_EQ(ads->InterstitialShowFirstOffset, 7);
  EXPECT_EQ(ads->LevelShowAds, 4);
  // The general ads key is off, yet the settings as a whole still count as delivered.
  EXPECT_FALSE(ads->ShouldShowAds);
  // This field carries the value of the interval key, 30, and not the first offset, which is 7.
  EXPECT_FLOAT_EQ(remote->first_interstitial_duration, 30);
  EXPECT_FLOAT_EQ(remote->m_firstInterstitialOffset, 7);
  EXPECT_FALSE(remote->ingame_ads_enable);
}

// Each switch key on its own turns on the switch of its name and no other:
// this holds the order of the parameters into SetConfig.
TEST_F(RemoteConfigsTest, EachSwitchKeySetsItsOwnSwitch) {
  // Ties a key to the facade field it must reach. The pointer to member lets one loop read any of
  // the fields.
  struct Case {
    const char* key;
    bool AdManager::*field;
  };
  const std::vector<Case> cases = {
      {"in_game_interstitia_enabled", &AdManager::InterstitialEnabled},
      {"in_game_aoa_enabled", &AdManager::AOAEnabled},
      {"in_game_reward_enabled", &AdManager::RewardEnabled},
      {"in_game_banner_enabled", &AdManager::BannerlEnabled},
      {"in_game_click_home_enabled", &AdManager::ShowIntersitialClickHome},
      {"in_game_retry_lose_enabled", &AdManager::ShowIntersitialClickReTryLose},
      {"in_game_replay_win_enabled", &AdManager::ShowIntersitialClickRePlayWin},
      {"in_game_continute_enabled", &AdManager::ShowIntersitialClickContinue},
  };
  for (const Case& on : cases) {
    Json values = allKeys();
    values[on.key] = "true";
    // In the first round there is no service yet; later ones remove the previous one so that
    // apply() starts afresh. The facade stays, so a switch turned on in one round must be turned
    // off again by the next.
    if (remote) world.destroyImmediate(&remote->gameObject());
    apply(values);
    ASSERT_TRUE(ads->Isset) << on.key;
    // Compares the addresses of the texts, not their letters. That works because both cases come
    // from the same table, so only an entry compared with itself matches. All fields are read for
    // each key, so a switch that is wrongly turned on shows as well.
    for (const Case& c : cases) EXPECT_EQ(ads->*c.field, c.key == on.key) << on.key << " -> " << c.key;
  }
}

// The three number keys are checked before anything is handed over: one that cannot be read holds
// back the whole set, the readable values included.
TEST_F(RemoteConfigsTest, ANumberKeyMissingOrNotADecimalIntegerLeavesEverySwitchOff) {
  struct Case {
    const char* key;
    std::optional<std::string> value;  // nullopt: left out
  };
  // The refused forms are letters, a fraction, a unit after the digits, an exponent, a missing key
  // and a number too large for an int.
  const std::vector<Case> cases = {
      {"in_game_level_show_ads", "abc"},         {"in_game_level_show_ads", "4.5"},
      {"in_game_level_show_ads", std::nullopt},  {"in_game_level_show_ads", ""},
      {"show_interstitial_ads_interval", "30s"}, {"show_interstitial_ads_interval", std::nullopt},
      {"m_firstInterstitialOffset", "1e3"},      {"m_firstInterstitialOffset", "99999999999"},
  };
  for (const Case& c : cases) {
    Json values = allKeys();
    // These switches ask to be on, so finding them off below shows that the set was held back and
    // not merely that it said "false".
    for (const char* k : {"in_game_interstitia_enabled", "in_game_aoa_enabled", "in_game_reward_enabled",
                          "in_game_banner_enabled"})
      values[k] = "true";
    if (c.value)
      values[c.key] = *c.value;
    else
      values.erase(c.key);
    const std::string label = std::string(c.key) + " = " + c.value.value_or("(missing)");
    if (remote) world.destroyImmediate(&remote->gameObject());
    testing_support::LogCapture log;
    apply(values);
    EXPECT_FALSE(ads->Isset) << label;
    EXPECT_FALSE(ads->InterstitialEnabled || ads->AOAEnabled || ads->RewardEnabled || ads->BannerlEnabled) << label;
    // 45 and 15 are also what the facade holds before any settings arrive, as the rounds with an
    // unreadable or missing interval or offset show. No round here applies anything, so the values
    // hold through the loop.
    EXPECT_FLOAT_EQ(ads->InterstitialInterval, 45) << label;
    EXPECT_FLOAT_EQ(ads->InterstitialShowFirstOffset, 15) << label;
    EXPECT_EQ(ads->LevelShowAds, 0) << label;
    EXPECT_EQ(fetchedNotices, 0) << label;
    // One error for each bad set, and it names the key at fault.
    ASSERT_EQ(log.errors.size(), 1u) << label;
    EXPECT_NE(log.errors[0].find(c.key), std::string::npos) << log.errors[0];
  }
}

TEST_F(RemoteConfigsTest, NegativeIntervalsAndOffsetsCountAsZero) {
  Json values = allKeys();
  // The minus sign is accepted when the text is read, and the value is raised to 0 afterwards. So
  // -30 gives an interval of 0 and the set still counts as delivered.
  values["show_interstitial_ads_interval"] = "-30";
  values["m_firstInterstitialOffset"] = "-15";
  values["in_game_level_show_ads"] = "-2";
  apply(values);
  ASSERT_TRUE(ads->Isset);
  EXPECT_FLOAT_EQ(ads->InterstitialInterval, 0);
  EXPECT_FLOAT_EQ(ads->InterstitialShowFirstOffset, 0);
  EXPECT_EQ(ads->LevelShowAds, -2);  // a stage threshold, not a duration: kept
}

TEST_F(RemoteConfigsTest, SwitchesReadTrueFalseOneZeroYesNoOnOffInAnyCaseAndAnythingElseAsOff) {
  struct Case {
    const char* text;
    bool on;
  };
  // Letter case and surrounding spaces do not matter. "2" is not taken as on, although it is a
  // number other than zero.
  for (const Case& c : std::vector<Case>{{"true", true}, {"TRUE", true}, {" True ", true}, {"1", true},
                                         {"yes", true}, {"on", true}, {"false", false}, {"0", false},
                                         {"No", false}, {"off", false}, {"maybe", false}, {"2", false},
                                         {"", false}}) {
    Json values = allKeys();
    values["in_game_reward_enabled"] = c.text;
    if (remote) world.destroyImmediate(&remote->gameObject());
    testing_support::LogCapture log;
    apply(values);
    ASSERT_TRUE(ads->Isset) << "a switch that does not read stops nothing: " << c.text;
    EXPECT_EQ(ads->RewardEnabled, c.on) << c.text;
    // The condition asks whether the text could be read, not whether it means on. "false" reads
    // well and logs nothing; "maybe" cannot be read, so the switch is off and one error is logged.
    EXPECT_EQ(log.errors.size(), RemoteConfigs::ParseBool(c.text) ? 0u : 1u) << c.text;
  }
}

TEST_F(RemoteConfigsTest, DecimalIntegersAsTheKeysAcceptThem) {
  EXPECT_EQ(RemoteConfigs::ParseDecimal("30"), 30);
  EXPECT_EQ(RemoteConfigs::ParseDecimal(" 30 "), 30);
  EXPECT_EQ(RemoteConfigs::ParseDecimal("+7"), 7);
  EXPECT_EQ(RemoteConfigs::ParseDecimal("-7"), -7);
  EXPECT_EQ(RemoteConfigs::ParseDecimal("007"), 7);
  // The last sample is one more than the largest 32-bit signed integer, so it is refused and not
  // wrapped round or cut to the limit. Spaces are allowed around the number but not inside it.
  for (const char* bad : {"", " ", "abc", "3.0", "0x10", "1 2", "+-1", "2147483648"})
    EXPECT_EQ(RemoteConfigs::ParseDecimal(bad), std::nullopt) << bad;
}

// ---- failures

TEST_F(RemoteConfigsTest, AMalformedFileIsAFailedFetchAndTheDefaultsStay) {
  // The first text is not JSON at all. The other two are valid JSON but hold a list and a single
  // text where an object with keys is needed, and they count as failures too.
  for (const char* text : {"{ not json", "[\"a\", \"b\"]", "\"text\""}) {
    if (remote) world.destroyImmediate(&remote->gameObject());
    writeConfig(text);
    testing_support::LogCapture log;
    start();
    world.step(0.1);
    EXPECT_EQ(remote->LastFetchStatus(), RemoteConfigs::FetchStatus::Failure) << text;
    EXPECT_FALSE(ads->Isset) << text;
    EXPECT_EQ(fetchedNotices, 0) << text;
    // Two errors for each text, the second being the general report of the failed fetch. Their
    // order matters to the check below.
    ASSERT_EQ(log.errors.size(), 2u) << text;
    EXPECT_EQ(log.errors[1], "FetchComplete was unsuccessful\nLastFetchStatus: Failure");
  }
}

TEST_F(RemoteConfigsTest, AValueThatIsNotATextIsLeftOutAndReadsAsMissing) {
  Json values = allKeys();
  values["in_game_level_show_ads"] = 3;  // a number, not the text "3"
  testing_support::LogCapture log;
  apply(values);
  EXPECT_FALSE(ads->Isset);
  EXPECT_EQ(log.errors.size(), 2u);  // left out, then missing
}

TEST_F(RemoteConfigsTest, AServiceThisBuildDoesNotHaveIsLoggedAndNothingIsFetched) {
  auto settings = std::make_shared<ServiceSettings>();
  settings->remoteConfig = "cloud";
  ServiceSettings::SetInstance(settings);
  testing_support::LogCapture log;
  start();
  // One frame is enough for an answer from the local file, so a status that is still Pending after
  // three shows that no fetch was begun.
  world.stepFrames(3);
  EXPECT_FALSE(remote->serviceApp);
  EXPECT_EQ(remote->LastFetchStatus(), RemoteConfigs::FetchStatus::Pending);
  EXPECT_FALSE(ads->Isset);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Unavailable"), std::string::npos) << log.errors[0];
  // The first launch is recorded all the same.
  EXPECT_EQ(world.prefs().getString("FirstLaunchDate"), "2026-03-11");
}

TEST_F(RemoteConfigsTest, AnUnfinishedFetchIsLoggedAndNotApplied) {
  start();
  testing_support::LogCapture log;
  // A task made with no arguments is not completed. Handing it in directly reaches the branch that
  // the local fetch does not take by itself.
  remote->FetchComplete(RemoteConfigs::FetchTask{});
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "RemoteConfigs Retrieval hasn't finished.");
  EXPECT_FALSE(ads->Isset);
}

TEST_F(RemoteConfigsTest, MessagingHandlersLogTheSenderButNeverTheToken) {
  start();
  // Started after the service, so that only the lines of the two handlers are captured and can be
  // checked by position.
  testing_support::LogCapture log;
  remote->OnTokenReceived(nullptr, "secret-token-123");
  remote->OnMessageReceived(nullptr, RemoteConfigs::Message{"news@studio"});
  ASSERT_EQ(log.lines.size(), 2u);
  // The line itself must be there, as the count above requires, but without the token's text.
  EXPECT_EQ(log.lines[0].second.find("secret-token-123"), std::string::npos);
  EXPECT_EQ(log.lines[1].second, "Received a new message from: news@studio");
}

TEST_F(RemoteConfigsTest, TheStartHookMakesOnePersistentObject) {
  // Called directly and not through start(), so the fixture's own pointer stays empty. The second
  // call must find the first object and add nothing.
  RemoteConfigs::CreateInstance();
  RemoteConfigs::CreateInstance();
  EXPECT_EQ(world.findObjectsOfType<RemoteConfigs>().size(), 1u);
  EXPECT_TRUE(world.find(RemoteConfigs::kObjectName));
  EXPECT_TRUE(RemoteConfigs::Exists());
}

}  // namespace
