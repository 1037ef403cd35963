/*
 * Finds the service settings on the first request and keeps them in one process-wide pointer that
 * Instance and SetInstance share. Whatever source is read goes through FromJson, which starts from
 * a default object and overwrites a member when its key is present with the right type, so a bad
 * entry costs its own value and no other. The service names are stored as written; whether a name
 * is a known one is for the code that picks the service to judge.
 */
#include "services/ServiceSettings.h"

#include <fstream>

#include "engine/core/AppServices.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "foundation/FoundationServices.h"

namespace {

// A function-local static is built on the first call, so start-up order does not matter. An empty
// pointer means "load on next use".
std::shared_ptr<ServiceSettings>& held() {
  static std::shared_ptr<ServiceSettings> settings;
  return settings;
}

std::shared_ptr<ServiceSettings> load() {
  const std::filesystem::path own = eng::app::dataDir() / (std::string(ServiceSettings::kAssetName) + ".json");
  // The error_code form does not throw; a failed check counts as "no file" and leads to the
  // packaged asset.
  std::error_code ec;
  if (std::filesystem::exists(own, ec)) {
    std::ifstream in(own);
    // The last argument turns parse exceptions off, so bad text gives a discarded value. Valid
    // JSON that is not an object, such as a list, does not reach the asset: FromJson turns it into
    // the defaults.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!object.is_discarded()) return ServiceSettings::FromJson(object, own.string());
    eng::log::error("{}: not valid JSON; the packaged service settings are used", own.string());
  }
  if (std::optional<nlohmann::ordered_json> asset = foundationAssets().loadJson(ServiceSettings::kAssetName))
    return ServiceSettings::FromJson(*asset, ServiceSettings::kAssetName);
  eng::log::error("{}: the asset could not be loaded; the local services are used", ServiceSettings::kAssetName);
  return std::make_shared<ServiceSettings>();
}

void readName(const nlohmann::ordered_json& object, const char* key, std::string& into, const std::string& source) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // On entry `into` holds the default, which is why the log can name the value that stays in
  // force.
  if (it->is_string())
    into = it->get<std::string>();
  else
    eng::log::error("{}: \"{}\" is not a text; \"{}\" is used", source, key, into);
}

void readSection(const nlohmann::ordered_json& object, const char* key, nlohmann::ordered_json& into,
                 const std::string& source) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // The section is replaced whole, not merged key by key.
  if (it->is_object())
    into = *it;
  else
    eng::log::error("{}: \"{}\" is not an object; its defaults are used", source, key);
}

}  // namespace

const ServiceSettings& ServiceSettings::Instance() {
  // The reference is good until SetInstance replaces the held object, so ask again rather than
  // keep it.
  if (!held()) held() = load();
  return *held();
}

void ServiceSettings::SetInstance(std::shared_ptr<ServiceSettings> settings) { held() = std::move(settings); }

std::shared_ptr<ServiceSettings> ServiceSettings::FromJson(const nlohmann::ordered_json& object,
                                                           const std::string& source) {
  auto settings = std::make_shared<ServiceSettings>();
  if (!object.is_object()) {
    eng::log::error("{}: not an object; the local services are used", source);
    return settings;
  }
  readName(object, "analytics", settings->analytics, source);
  readName(object, "adNetwork", settings->adNetwork, source);
  readName(object, "remoteConfig", settings->remoteConfig, source);
  readSection(object, "analyticsSettings", settings->analyticsSettings, source);
  readSection(object, "adsSettings", settings->adsSettings, source);
  readSection(object, "remoteSettings", settings->remoteSettings, source);
  readSection(object, "linkSettings", settings->linkSettings, source);
  return settings;
}
