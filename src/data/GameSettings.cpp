/*
 * Holds one shared instance each of the game settings and the account settings, loaded from their
 * assets at the first Instance call. Both go through the same loader, which fills an empty holder
 * and otherwise returns what is there. SetInstance swaps the holder's content, so a reference from
 * Instance must not be kept across it.
 */
#include "data/GameSettings.h"

#include "engine/core/Assets.h"
#include "foundation/FoundationServices.h"

namespace {

// Loads a settings asset on first use; a missing or unreadable one is logged
// and replaced by the defaults (switches off) rather than leaving callers
// with nothing.
template <class T>
T& loaded(std::shared_ptr<T>& held) {
  if (!held) {
    if (std::optional<Json> asset = foundationAssets().loadJson(T::kAssetName)) {
      held = T::FromJson(*asset);
    } else {
      // The defaults are then held like a loaded asset, so the failure is logged once and loading
      // is not tried again until SetInstance clears the holder.
      eng::log::error("{}: the asset could not be loaded; using the defaults", T::kAssetName);
      held = std::make_shared<T>();
    }
  }
  return *held;
}

// A static inside a function is created at its first use, so the holder is ready even for a caller
// that runs during static initialisation.
std::shared_ptr<GameSettings>& heldGameSettings() {
  static std::shared_ptr<GameSettings> settings;
  return settings;
}
std::shared_ptr<AccountSettings>& heldAccountSettings() {
  static std::shared_ptr<AccountSettings> settings;
  return settings;
}

}  // namespace

GameSettings& GameSettings::Instance() { return loaded(heldGameSettings()); }
void GameSettings::SetInstance(std::shared_ptr<GameSettings> settings) { heldGameSettings() = std::move(settings); }

std::shared_ptr<GameSettings> GameSettings::FromJson(const Json& object, std::string source) {
  auto settings = std::make_shared<GameSettings>();
  settings->name = std::string(kAssetName);
  ContentReader r(object, source);
  // A wrong asset still gives a usable object, never a null pointer, which loaded relies on when
  // it dereferences the result.
  if (!r.isObject()) {
    eng::log::error("{}: not an object; using the defaults", source);
    return settings;
  }
  r.field("openMap", settings->openMap)
      .field("testService", settings->testService)
      .field("fullUpgradeTowerPoint", settings->fullUpgradeTowerPoint);
  return settings;
}

AccountSettings& AccountSettings::Instance() { return loaded(heldAccountSettings()); }
void AccountSettings::SetInstance(std::shared_ptr<AccountSettings> settings) {
  heldAccountSettings() = std::move(settings);
}

std::shared_ptr<AccountSettings> AccountSettings::FromJson(const Json& object, std::string source) {
  auto settings = std::make_shared<AccountSettings>();
  settings->name = std::string(kAssetName);
  ContentReader r(object, source);
  if (!r.isObject()) {
    eng::log::error("{}: not an object; using the defaults", source);
    return settings;
  }
  r.field("admins", settings->admins);
  return settings;
}
