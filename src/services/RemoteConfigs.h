#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/DateTime.h"
#include "foundation/scene/Singleton.h"

// Starts the remote-configuration service, fetches the ad settings once per
// run and hands them to the ad facade (AdManager::SetConfig) on the main
// thread; also records the date of the first launch. Until the settings have
// been applied the facade runs on its own defaults (interstitial, app-open,
// banner and completion rewarded ads off).
//
// The service behind it is chosen by ServiceSettings "remoteConfig"; "local"
// is a JSON object of string values: the data folder's file named by
// remoteSettings "file" (default "RemoteConfig.json"), else the packaged
// asset "RemoteConfig". Its answer arrives on the next frame, never inside the
// call that asked.
class RemoteConfigs : public Singleton<RemoteConfigs> {
 public:
  static constexpr const char* kObjectName = "RemoteConfigs-System";
  static constexpr const char* kAssetName = "RemoteConfig";
  static constexpr const char* kDefaultFile = "RemoteConfig.json";
  static constexpr const char* kFetchedNotice = "REMOTE_FEATCHED";
  // Plain entries of the preference store (not the encoded save entries).
  static constexpr const char* FirstLaunchKey = "FirstLaunchDate";
  static constexpr const char* DayCountKey = "DayCount";
  // Inactivity after which analytics counts a new visit.
  static constexpr int kSessionTimeoutMinutes = 30;

  // The remote keys, in the order they are read.
  static constexpr const char* kIntervalKey = "show_interstitial_ads_interval";
  static constexpr const char* kFirstOffsetKey = "m_firstInterstitialOffset";
  static constexpr const char* kAdsEnabledKey = "in_game_ads_enabled";
  static constexpr const char* kLatestVersionKey = "latest_version";
  static constexpr const char* kInterstitialKey = "in_game_interstitia_enabled";
  static constexpr const char* kAoaKey = "in_game_aoa_enabled";
  static constexpr const char* kRewardKey = "in_game_reward_enabled";
  static constexpr const char* kBannerKey = "in_game_banner_enabled";
  static constexpr const char* kClickHomeKey = "in_game_click_home_enabled";
  static constexpr const char* kClickRetryLoseKey = "in_game_retry_lose_enabled";
  static constexpr const char* kClickReplayWinKey = "in_game_replay_win_enabled";
  static constexpr const char* kClickContinueKey = "in_game_continute_enabled";
  static constexpr const char* kLevelShowAdsKey = "in_game_level_show_ads";

  enum class DependencyStatus { Available, Unavailable };
  enum class FetchStatus { Success, Failure, Pending };

  // One fetch: done once its answer has been read.
  struct FetchTask {
    bool IsCompleted = false;
  };
  // A message of the messaging service (the local service sends none).
  struct Message {
    std::string From;
  };

  // ---- as the service leaves them
  bool serviceApp = false;  // the service's dependencies were found available
  bool ingame_ads_enable = false;
  float secondary_interstitial_duration = 0;  // not used
  float first_interstitial_duration = 0;
  float m_firstInterstitialOffset = 0;
  std::string latest_version;

  // Start hook: makes the persistent "RemoteConfigs-System" object unless a
  // RemoteConfigs exists.
  static void CreateInstance();

  // Checks the service's dependencies; when available, SetupService. Also
  // where the messaging handlers would be subscribed.
  void InitService();
  // Writes the first-launch date (today, yyyy-MM-dd) and a day count of 1
  // when no first-launch date is stored, and saves the store at once.
  void SetupDay();
  void SetupService();
  // Asks the service for the configuration; FetchComplete runs with the task
  // on the next frame.
  std::shared_ptr<FetchTask> FetchDataAsync();
  void FetchComplete(const FetchTask& task);
  // Whole days from the stored first-launch date to now. A stored date that
  // does not read as yyyy-MM-dd is replaced by today's (0 days).
  int GetDaysSinceFirstLaunch();
  void OnTokenReceived(const void* sender, std::string_view token);
  void OnMessageReceived(const void* sender, const Message& message);

  FetchStatus LastFetchStatus() const { return lastFetchStatus_; }
  // The days counted by SetupDay on a run after the first (0 on the first).
  int DaysSinceFirstLaunch() const { return daysSinceFirstLaunch_; }

  // Today's local date as the first-launch entry writes it.
  static std::string DateText(const DateTime& date);
  // "yyyy-MM-dd" read back; nullopt for anything else.
  static std::optional<DateTime> ParseDate(std::string_view text);
  // A decimal integer (optional sign, digits, blanks around); nullopt else.
  static std::optional<int> ParseDecimal(std::string_view text);
  // The remote text of a switch: "true"/"false", "1"/"0", "yes"/"no",
  // "on"/"off" in any case, blanks around; nullopt for anything else.
  static std::optional<bool> ParseBool(std::string_view text);

 protected:
  void OnInitialize() override;

 private:
  // Reads the fetched values of the local service; false (logged) when
  // there is none to read or it is malformed.
  bool FetchLocal();
  // Reads the keys, hands them to the ad facade and posts the notice.
  void ApplyKeys();
  std::optional<std::string> Value(const char* key) const;
  bool ReadBool(const char* key) const;
  std::optional<int> ReadDecimal(const char* key) const;

  FetchStatus lastFetchStatus_ = FetchStatus::Pending;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
  int daysSinceFirstLaunch_ = 0;
};
