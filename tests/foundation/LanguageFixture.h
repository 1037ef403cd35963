/*
 * Points the process-wide language services at objects owned by one test, and detaches them before
 * those objects die. A test or derived fixture calls useTables to supply its tables, then looks
 * through the captured log with wasLogged.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageManager.h"

// Language tables of the test's own, an in-memory preference store, a device
// language the test chooses, and the log captured.
class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest() {
    store.openInMemory();
    setFoundationPrefs(&store);
    token = eng::log::subscribe([this](eng::LogLevel, const std::string& m) { logged.push_back(m); });
    eng::log::setConsoleEnabled(false);
    language::SetSystemLanguageSource([this] { return device; });
    // The source reads the member at each call, so a test can swap asset and only has to call
    // Reload.
    language::LanguageManager::SetLanguageAssetsSource([this] { return asset; });
    language::LanguageManager::Reload();
  }
  ~LanguageTest() override {
    // Both sources capture this, so they are emptied before the reload and before the members go.
    language::LanguageManager::SetLanguageAssetsSource({});
    language::SetSystemLanguageSource({});
    language::LanguageManager::Reload();
    eng::log::setConsoleEnabled(true);
    eng::log::unsubscribe(token);
    setFoundationPrefs(nullptr);
  }
  void useTables(std::vector<language::TextAsset> tables) {
    asset = std::make_shared<language::LanguageAssets>();
    asset->textAssets = std::move(tables);
    // English fills in for texts a language lacks; a device language without a region entry also
    // ends up there.
    asset->languageDefault = "English";
    asset->regionDefaults = {{"Vietnamese", "Vietnamese"}, {"French", "French"}};
    language::LanguageManager::Reload();
  }
  bool wasLogged(const std::string& text) const {
    for (const auto& m : logged)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }

  eng::Prefs store;
  std::shared_ptr<language::LanguageAssets> asset;
  std::string device = "English";
  std::vector<std::string> logged;
  int token = 0;
};
