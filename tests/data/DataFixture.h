/*
 * Gives each data test its own starting state: the constructor points the foundation at a private
 * store and the shipped assets and resets the shared instances, and the destructor undoes this.
 * Helpers then install small tables for one test, and listen records events. Errors logged during
 * the test gather in one list that tests count, so a test with several steps clears it between
 * them.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"

// A fresh in-memory store, the shipped assets, switches off, the battle
// set-up at its start values, an empty event bus, and the log captured.
class DataTest : public ::testing::Test {
 protected:
  DataTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    setFoundationAssets(&shipped);
    ResourcesData::SetInstance(nullptr);
    GameSettings::SetInstance(std::make_shared<GameSettings>());
    AccountSettings::SetInstance(nullptr);
    EventDispatcher::SceneManager_sceneUnloaded({});
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::bonus = 0;
    VardelCloudSetting::SetInstance(nullptr);
    DataSpawnEnemy::ClearPackaged();
    GameSetup::stageSelect(1);
    eng::log::setConsoleEnabled(false);
    // Subscribed last, so errors logged by the set-up above are not counted.
    logToken = eng::log::subscribe([this](eng::LogLevel level, const std::string& message) {
      if (level == eng::LogLevel::Error) errors.push_back(message);
    });
  }
  // The log callback and the foundation were given addresses inside this object. They are released
  // here, in the body, while the members still exist.
  ~DataTest() override {
    if (textsSet) {
      language::LanguageManager::SetLanguageAssetsSource(nullptr);
      language::LanguageManager::Reload();
    }
    eng::log::unsubscribe(logToken);
    eng::log::setConsoleEnabled(true);
    EventDispatcher::SceneManager_sceneUnloaded({});
    ResourcesData::SetInstance(nullptr);
    VardelCloudSetting::SetInstance(nullptr);
    DataSpawnEnemy::ClearPackaged();
    GameSettings::SetInstance(nullptr);
    AccountSettings::SetInstance(nullptr);
    setFoundationAssets(nullptr);
    setFoundationPrefs(nullptr);
  }

  static void useRegistry(const char* json) { ResourcesData::SetInstance(ResourcesData::FromJson(Json::parse(json))); }
  static void useCloud(const char* json) {
    VardelCloudSetting::SetInstance(VardelCloudSetting::FromJson(Json::parse(json)));
  }
  // Language tables of one language from tab-separated "key\ttext" lines.
  void useTexts(const std::string& lines) {
    auto assets = std::make_shared<language::LanguageAssets>();
    assets->languageDefault = "English";
    // The header row is added here, so callers pass only data lines; a line with hi, a tab and
    // Hello gives the key hi the English text Hello.
    assets->textAssets.push_back({"texts", "Key\tEnglish\n" + lines});
    // The lambda keeps a share of the assets, so they outlive this call.
    language::LanguageManager::SetLanguageAssetsSource([assets] { return assets; });
    language::LanguageManager::Reload();
    textsSet = true;
  }
  static void useSettings(bool openMap, bool fullUpgradeTowerPoint) {
    auto settings = std::make_shared<GameSettings>();
    settings->openMap = openMap;
    settings->fullUpgradeTowerPoint = fullUpgradeTowerPoint;
    GameSettings::SetInstance(settings);
  }

  // Records every post of `id` with its argument.
  std::vector<std::any>& listen(EventID id) {
    // Map entries do not move when others are added, so the reference held by the callback and the
    // caller stays valid as more events are listened for.
    auto& heard = posts[static_cast<int>(id)];
    EventDispatcher::AddEvent(id, eng::CallbackKey::tag(this, static_cast<uintptr_t>(id)),
                              [&heard](const EventParam& p) { heard.push_back(p); });
    return heard;
  }

  eng::Prefs store;
  eng::Assets shipped{VARDEL_ASSET_DIR};
  std::vector<std::string> errors;
  std::map<int, std::vector<std::any>> posts;
  int logToken = 0;
  bool textsSet = false;
};
