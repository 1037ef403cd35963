/*
 * Reads the ad configuration as a table of texts, turns it into typed settings and passes them to
 * the ad manager; it also keeps the first-launch date. Initialization starts the fetch, which
 * fills fetched_ at once but reports a frame later through FetchComplete(). Success there copies
 * fetched_ to active_, the table the Read functions look in, and ApplyKeys() parses it. A failure
 * on the way is logged and leaves the ad manager's settings as they were.
 */
#include "services/RemoteConfigs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/AppServices.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/EventData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FoundationServices.h"
#include "services/AdManager.h"
#include "services/ServiceSettings.h"

namespace {

// The casts matter: std::isspace is undefined for a negative char, which bytes of UTF-8 text can
// be.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

const char* statusName(RemoteConfigs::FetchStatus s) {
  switch (s) {
    case RemoteConfigs::FetchStatus::Success: return "Success";
    case RemoteConfigs::FetchStatus::Failure: return "Failure";
    case RemoteConfigs::FetchStatus::Pending: return "Pending";
  }
  // Reached only by a value outside the enum. With no default in the switch, a compiler can still
  // warn when a new status has no case.
  return "Unknown";
}

// The file name of the data folder's configuration: a plain name only, so a
// setting can never point the game at another folder.
std::string configFileName() {
  const nlohmann::ordered_json& section = ServiceSettings::Instance().remoteSettings;
  // On a JSON value that is not an object, find() returns end(), so a malformed section also leads
  // to the default name.
  auto it = section.find("file");
  if (it == section.end()) return RemoteConfigs::kDefaultFile;
  if (!it->is_string()) {
    eng::log::error("ServiceSettings: remoteSettings \"file\" is not a text; \"{}\" is used", RemoteConfigs::kDefaultFile);
    return RemoteConfigs::kDefaultFile;
  }
  const std::string name = it->get<std::string>();
  // Separators are refused anywhere in the name: "ads.json" passes, while "conf/ads.json" and
  // "C:ads.json" fall back to the default.
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
  if (!plain) {
    eng::log::error("ServiceSettings: remoteSettings \"file\" \"{}\" is not a plain file name; \"{}\" is used", name,
                    RemoteConfigs::kDefaultFile);
    return RemoteConfigs::kDefaultFile;
  }
  return name;
}

// The values of a configuration object: texts only; anything else is left
// out (and logged), so it reads as missing.
bool readValues(const nlohmann::ordered_json& object, const std::string& source,
                std::map<std::string, std::string, std::less<>>& into) {
  if (!object.is_object()) {
    eng::log::error("RemoteConfigs: {} is not a JSON object; the ad defaults stay", source);
    return false;
  }
  // Cleared only once the input is known to be an object, so a rejected one leaves the earlier
  // values in place.
  into.clear();
  for (auto it = object.begin(); it != object.end(); ++it) {
    // Numbers and booleans are not converted: 30 without quotes is dropped and later reported as
    // missing, while "30" is kept.
    if (it->is_string())
      into[it.key()] = it->get<std::string>();
    else
      eng::log::error("RemoteConfigs: {}: \"{}\" is not a text; it is left out", source, it.key());
  }
  return true;
}

}  // namespace

void RemoteConfigs::CreateInstance() {
  if (Exists() || eng::world().findObjectOfType<RemoteConfigs>(true)) return;
  eng::SceneObject& o = eng::world().createObject(kObjectName);
  eng::world().dontDestroyOnLoad(o);
  o.addComponent<RemoteConfigs>();
}

// The fetch started by InitService() reports on a later frame, so the day count from SetupDay() is
// already set when the ad settings are applied.
void RemoteConfigs::OnInitialize() {
  Singleton<RemoteConfigs>::OnInitialize();
  InitService();
  SetupDay();
}

void RemoteConfigs::InitService() {
  // The local service needs nothing further; another name in the settings is
  // a service this build does not have.
  const std::string& service = ServiceSettings::Instance().remoteConfig;
  // The name must match exactly. With another one no fetch starts, serviceApp is not set here and
  // no configuration reaches the ad manager.
  const DependencyStatus status = service == "local" ? DependencyStatus::Available : DependencyStatus::Unavailable;
  if (status == DependencyStatus::Available) {
    serviceApp = true;
    SetupService();
  } else {
    eng::log::error("Could not resolve all remote configuration dependencies: Unavailable (service \"{}\")", service);
  }
  // The messaging handlers (OnTokenReceived, OnMessageReceived) would be
  // subscribed here; the local service has no messages to deliver.
}

void RemoteConfigs::OnTokenReceived(const void* sender, std::string_view token) {
  (void)sender;
  (void)token;  // never written out
  eng::log::info("Received Registration Token");
}

void RemoteConfigs::OnMessageReceived(const void* sender, const Message& message) {
  (void)sender;
  eng::log::info("Received a new message from: {}", message.From);
}

std::string RemoteConfigs::DateText(const DateTime& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day());
}

std::optional<DateTime> RemoteConfigs::ParseDate(std::string_view text) {
  // The length is tested first, which makes the fixed positions below valid to index. "2024-03-09"
  // passes and "2024-3-9" does not.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](size_t at, size_t len) -> std::optional<int> {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  std::optional<int> y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  // Local midnight of that day, matching DateText(), which writes the date from the local clock
  // and drops the time.
  return DateTime::fromParts(*y, *m, *d, 0, 0, 0, 0, DateTimeKind::Local);
}

std::optional<int> RemoteConfigs::ParseDecimal(std::string_view text) {
  text = trim(text);
  // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand. The check
  // after it stops "+-5" from being read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be consumed: " +12 " gives 12, but "12px" and "1.5" stop early and are
  // refused. A number too large for int is refused through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Case and outer spaces are ignored, so " Yes " is true. Other words, and numbers such as "2",
// give no value, which lets ReadBool() report them apart from a real false.
std::optional<bool> RemoteConfigs::ParseBool(std::string_view text) {
  std::string t(trim(text));
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off") return false;
  return std::nullopt;
}

void RemoteConfigs::SetupDay() {
  eng::Prefs& prefs = foundationPrefs();
  // The presence of the date key alone marks a first run. Saving at once keeps the date if the
  // game stops early.
  if (!prefs.hasKey(FirstLaunchKey)) {
    prefs.setString(FirstLaunchKey, DateText(DateTime::now()));
    prefs.setInt(DayCountKey, 1);
    prefs.save();
    daysSinceFirstLaunch_ = 0;
    return;
  }
  // Later runs only count the days; the day count keeps its first 1.
  daysSinceFirstLaunch_ = GetDaysSinceFirstLaunch();
}

int RemoteConfigs::GetDaysSinceFirstLaunch() {
  eng::Prefs& prefs = foundationPrefs();
  const std::string stored = prefs.getString(FirstLaunchKey);
  const DateTime now = DateTime::now();
  std::optional<DateTime> first = ParseDate(stored);
  if (!first) {
    // A damaged entry would otherwise stay unreadable for good: start the
    // count again from today.
    const std::string today = DateText(now);
    eng::log::error("RemoteConfigs: the stored \"{}\" \"{}\" is not a yyyy-MM-dd date; it is replaced by {}",
                    FirstLaunchKey, stored, today);
    prefs.setString(FirstLaunchKey, today);
    prefs.save();
    return 0;
  }
  // Counting from midnight makes this a difference of calendar dates: a first launch at 23:50 on
  // the 9th counts as 1 day at 00:10 on the 10th. A clock set before the stored date gives zero or
  // a negative count.
  return static_cast<int>((now.ticks() - first->ticks()) / DateTime::kTicksPerDay);
}

void RemoteConfigs::SetupService() {
  // A hosted analytics service would be told here to count a new visit after
  // kSessionTimeoutMinutes without use; the local one counts no visits.
  FetchDataAsync();
}

bool RemoteConfigs::FetchLocal() {
  const std::string fileName = configFileName();
  const std::filesystem::path own = eng::app::dataDir() / fileName;
  std::error_code ec;
  // A file in the data folder takes precedence over the packaged asset. If it exists but cannot be
  // used, the fetch fails; the asset is not tried instead. The error_code overload keeps a file
  // system error from throwing.
  if (std::filesystem::exists(own, ec)) {
    std::ifstream in(own);
    // The last argument turns parse exceptions off; bad input comes back as a discarded value,
    // tested below.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(in, nullptr, false);
    if (object.is_discarded()) {
      eng::log::error("RemoteConfigs: {} is not valid JSON; the ad defaults stay", own.string());
      return false;
    }
    return readValues(object, own.string(), fetched_);
  }
  std::optional<nlohmann::ordered_json> asset = foundationAssets().loadJson(kAssetName);
  if (!asset) {
    eng::log::error("RemoteConfigs: no {} in the data folder and the asset \"{}\" could not be loaded; the ad "
                    "defaults stay",
                    fileName, kAssetName);
    return false;
  }
  return readValues(*asset, kAssetName, fetched_);
}

std::shared_ptr<RemoteConfigs::FetchTask> RemoteConfigs::FetchDataAsync() {
  auto task = std::make_shared<FetchTask>();
  lastFetchStatus_ = FetchStatus::Pending;
  // Always a fresh read (no cached answer); the answer comes on the next
  // frame, on the main thread.
  const bool ok = FetchLocal();
  // Everything the coroutine needs is passed as a parameter, because parameters are copied into
  // its frame. Captures would live in the temporary lambda, which is gone before the routine
  // resumes on the next frame. The shared task also stays alive when the caller drops the returned
  // pointer, as SetupService() does.
  eng::world().startRoutine(*this, [](RemoteConfigs* self, std::shared_ptr<FetchTask> t, bool ok) -> eng::Routine {
    co_await eng::nextFrame();
    self->lastFetchStatus_ = ok ? FetchStatus::Success : FetchStatus::Failure;
    // Has to be set before the call below, since FetchComplete() turns away an unfinished task.
    // Callers receive the task while this is still pending.
    t->IsCompleted = true;
    self->FetchComplete(*t);
  }(this, task, ok));
  return task;
}

void RemoteConfigs::FetchComplete(const FetchTask& task) {
  if (!task.IsCompleted) {
    eng::log::error("RemoteConfigs Retrieval hasn't finished.");
    return;
  }
  if (lastFetchStatus_ != FetchStatus::Success) {
    eng::log::error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", statusName(lastFetchStatus_));
    return;
  }
  // Values become visible to the Read functions only here, so a failed fetch leaves the last
  // activated table in use.
  active_ = fetched_;  // activation
  ApplyKeys();
}

std::optional<std::string> RemoteConfigs::Value(const char* key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

// A missing key is a warning and an unreadable one an error, yet both read as false. Unlike a bad
// number, neither stops ApplyKeys().
bool RemoteConfigs::ReadBool(const char* key) const {
  std::optional<std::string> text = Value(key);
  if (!text) {
    eng::log::warning("RemoteConfigs: \"{}\" is missing; it reads as false", key);
    return false;
  }
  std::optional<bool> v = ParseBool(*text);
  if (!v) {
    eng::log::error("RemoteConfigs: \"{}\" = \"{}\" is not true or false; it reads as false", key, *text);
    return false;
  }
  return *v;
}

// An empty result tells ApplyKeys() to stop; the cause, missing or not a number, is already logged
// here.
std::optional<int> RemoteConfigs::ReadDecimal(const char* key) const {
  std::optional<std::string> text = Value(key);
  std::optional<int> v = text ? ParseDecimal(*text) : std::nullopt;
  if (!v)
    eng::log::error("RemoteConfigs: \"{}\" is {}; the ad settings are not applied and the defaults stay", key,
                    text ? fmt::format("\"{}\", not a decimal integer", *text) : std::string("missing"));
  return v;
}

void RemoteConfigs::ApplyKeys() {
  // Read in the table's order; a numeric key that does not read stops here.
  std::optional<int> interval = ReadDecimal(kIntervalKey);
  if (!interval) return;
  // Negative pacing would make every request show an ad: none below 0.
  first_interstitial_duration = static_cast<float>(std::max(0, *interval));
  std::optional<int> offset = ReadDecimal(kFirstOffsetKey);
  if (!offset) return;
  m_firstInterstitialOffset = static_cast<float>(std::max(0, *offset));
  // An absent switch turns its feature off: a table holding just the three numbers is still
  // applied, with all ads switches false.
  ingame_ads_enable = ReadBool(kAdsEnabledKey);
  latest_version = Value(kLatestVersionKey).value_or("");
  const bool interstitial = ReadBool(kInterstitialKey);
  const bool aoa = ReadBool(kAoaKey);
  const bool reward = ReadBool(kRewardKey);
  const bool banner = ReadBool(kBannerKey);
  const bool clickHome = ReadBool(kClickHomeKey);
  const bool clickRetryLose = ReadBool(kClickRetryLoseKey);
  const bool clickReplayWin = ReadBool(kClickReplayWinKey);
  const bool clickContinue = ReadBool(kClickContinueKey);
  // The last of the three required numbers. Neither SetConfig() nor the notice below is reached
  // unless all of them parse.
  std::optional<int> levelShowAds = ReadDecimal(kLevelShowAdsKey);
  if (!levelShowAds) return;
  eng::log::info("RemoteConfigs: {} = {}", kLevelShowAdsKey, *levelShowAds);

  AdManager* ads = AdManager::Instance();
  if (!ads) {
    eng::log::error("RemoteConfigs: there is no AdManager to apply the ad settings to");
    return;
  }
  // The four click switches go in the reverse of the order they were read. They are all bool, so
  // the compiler would not notice two of them swapped; check the parameter order when adding one.
  ads->SetConfig(ingame_ads_enable, first_interstitial_duration, m_firstInterstitialOffset, interstitial, aoa, reward,
                 banner, clickContinue, clickReplayWin, clickRetryLose, clickHome, *levelShowAds);
  // Sent after SetConfig(), so a listener finds the ad manager already configured. It is not sent
  // when an earlier step returned.
  EventDispatcher::DispatchEvent<EventData>(kFetchedNotice, EventData());
}
