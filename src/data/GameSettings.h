#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAsset.h"

// Developer test switches, from the asset "GameSettings" (all off in a normal
// build). A missing or unreadable asset is logged and reads as all off.
class GameSettings : public DataAsset {
 public:
  static constexpr std::string_view kAssetName = "GameSettings";
  // Vertical radius of every elliptic range over its horizontal radius.
  static constexpr float RatioY = 0.85f;

  bool openMap = false;                // every stage counts as unlocked
  bool testService = false;
  bool fullUpgradeTowerPoint = false;  // badges default to 9999

  static GameSettings& Instance();
  static bool OpenMap() { return Instance().openMap; }
  static bool TestService() { return Instance().testService; }
  static bool FullUpgradeTowerPoint() { return Instance().fullUpgradeTowerPoint; }

  static std::shared_ptr<GameSettings> FromJson(const Json& object, std::string source = std::string(kAssetName));
  // Replaces the loaded settings (tests); nullptr loads the asset again.
  static void SetInstance(std::shared_ptr<GameSettings> settings);
};

// Administrator names, from the asset "AccountSettings".
class AccountSettings : public DataAsset {
 public:
  static constexpr std::string_view kAssetName = "AccountSettings";

  std::vector<std::string> admins;

  static AccountSettings& Instance();
  static const std::vector<std::string>& Admins() { return Instance().admins; }

  static std::shared_ptr<AccountSettings> FromJson(const Json& object, std::string source = std::string(kAssetName));
  static void SetInstance(std::shared_ptr<AccountSettings> settings);
};
