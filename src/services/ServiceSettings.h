#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// Which service stands behind the analytics, ad and remote-configuration
// facades, and each service's own settings (ad unit ids, test devices,
// support addresses, ...). Read from "ServiceSettings.json" in the player's
// data folder when there is one, else from the packaged asset of that name;
// a missing or malformed file is logged and gives the defaults (the local
// services).
struct ServiceSettings {
  static constexpr const char* kAssetName = "ServiceSettings";

  std::string analytics = "local";     // "local": JSON lines in the data folder and the log; "log": the log only
  std::string adNetwork = "local";     // "local": the game's own test ads; "none": no network
  std::string remoteConfig = "local";  // "local": a JSON file of string values
  // Each service's own section, read by that service ({} when absent).
  nlohmann::ordered_json analyticsSettings = nlohmann::ordered_json::object();
  nlohmann::ordered_json adsSettings = nlohmann::ordered_json::object();
  nlohmann::ordered_json remoteSettings = nlohmann::ordered_json::object();
  // The menu's outside links: "storePage" (https address of the store's page
  // of an application), "applicationId" (ours on that store), "supportMail"
  // (the feedback mail's recipients, separated by ';') and "productName"
  // (the name on the feedback mail's subject). Read by the menu's Link.
  nlohmann::ordered_json linkSettings = nlohmann::ordered_json::object();

  // Loaded on first use.
  static const ServiceSettings& Instance();
  // Tests put their own settings in place; nullptr loads afresh on next use.
  static void SetInstance(std::shared_ptr<ServiceSettings> settings);
  static std::shared_ptr<ServiceSettings> FromJson(const nlohmann::ordered_json& object, const std::string& source);
};
