/*
 * Covers the way of a text from table file to lookup: tables are parsed by language column, merged
 * into one dictionary per language, and read by GetText, which falls back to the default language
 * and then to a "Have no key" message. The current language comes from the saved choice, else from
 * the device. The manager keeps what it has loaded, so the cases call Reload, directly or through
 * useTables, after changing an asset or source. The last cases run on real asset folders.
 */
#include "foundation/LanguageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/FoundationServices.h"
#include "foundation/LanguageFixture.h"

using language::LanguageAssets;
using language::LanguageManager;
using language::TextAsset;

namespace {

// The rows mix line endings and include blank ones, a repeated key, an empty last column and a key
// with no columns at all. The doubled backslash puts a backslash and an n into the table, not a
// line break.
const TextAsset kTable{"texts",
                       "KEY\tEnglish\tFrench\r\n"
                       "hello\tHello\tBonjour\r\n"
                       "two\tone\\nline\t\r\n"
                       "\r\n"
                       "   \t \r\n"
                       "quoted\tsay \"hi\"\tdis \"salut\"\r\n"
                       "star\ta[*]b\tc[*]d\r\n"
                       "hello\tIgnored\tIgnoré\n"
                       "lonely\r\n"};

}  // namespace

TEST_F(LanguageTest, TablesAreReadByLanguageColumn) {
  useTables({kTable});
  EXPECT_EQ(LanguageManager::GetText("hello", "English"), "Hello");
  EXPECT_EQ(LanguageManager::GetText("hello", "French"), "Bonjour");  // a repeated key keeps its first text
  EXPECT_EQ(LanguageManager::GetText("two", "English"), "one\nline");
  // The trailing tab is trimmed away: French has no text and shows the English one.
  EXPECT_EQ(LanguageManager::GetText("two", "French"), "one\nline");
  EXPECT_TRUE(wasLogged("texts: the row of key \"two\""));
  // Double quotes are dropped from texts, and the mark [*] in the star row becomes a line break.
  EXPECT_EQ(LanguageManager::GetText("quoted", "English"), "say hi");
  EXPECT_EQ(LanguageManager::GetText("quoted", "French"), "dis salut");
  EXPECT_EQ(LanguageManager::GetText("star", "French"), "c\nd");
  EXPECT_EQ(LanguageManager::GetText("lonely", "English"), "Have no key lonely");
  EXPECT_EQ(LanguageManager::GetText("missing", "French"), "Have no key missing");
  EXPECT_EQ(LanguageManager::GetText("hello", "Klingon"), "Hello");  // an unknown language: the default
  auto& dict = asset->DictionaryLanguage();
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.begin()->first, "English");
  // A missing text is left out, not stored as empty, and that is what lets the lookup go on to
  // English.
  EXPECT_FALSE(dict.at("French").contains("two"));
}

TEST_F(LanguageTest, RepeatedLanguagesAndKeysAcrossTablesKeepTheFirstText) {
  useTables({kTable,
             {"more", "KEY\tFrench\tFrench\tGerman\nhello\tSalut\tCoucou\tHallo\nnew\tNouveau\tNeuf\tNeu\n"}});
  EXPECT_EQ(LanguageManager::GetText("hello", "French"), "Bonjour");
  EXPECT_TRUE(wasLogged("Exist key French"));
  EXPECT_TRUE(wasLogged("hello"));
  // The second French column is ignored without shifting those after it: "new" stays Nouveau, and
  // German still reads Hallo from its own column.
  EXPECT_EQ(LanguageManager::GetText("new", "French"), "Nouveau");
  EXPECT_EQ(LanguageManager::GetText("hello", "German"), "Hallo");
  EXPECT_EQ(LanguageManager::GetText("two", "German"), "one\nline");
}

TEST_F(LanguageTest, TheDeviceLanguageStartsAndTheSavedChoiceWins) {
  useTables({kTable});
  // The device language may be set after the reload because it is asked for only when the language
  // is first needed.
  device = "French";
  EXPECT_EQ(LanguageManager::language(), "French");
  EXPECT_EQ(LanguageManager::GetText("hello"), "Bonjour");
  EXPECT_FALSE(store.hasKey("Language"));  // the default is not saved

  int changes = 0;
  auto key = LanguageManager::onChangeLanguage().add([&] { ++changes; });
  LanguageManager::language("English");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(store.getString("Language"), "English");
  EXPECT_EQ(LanguageManager::GetText("hello"), "Hello");
  // Reloading forgets the choice in memory. The device still says French, so English can only come
  // from the store.
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::language(), "English");
  // The callback holds a reference to the local counter and must not outlive this test.
  LanguageManager::onChangeLanguage().remove(key);

  device = "German";  // no region entry: the default language
  // With the saved English still present, the check below would pass without the device language
  // being consulted.
  store.deleteAll();
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::language(), "English");
}

TEST_F(LanguageTest, WithoutALanguageAssetEveryTextIsItsKey) {
  asset = nullptr;
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::GetLanguageAssets(), nullptr);
  EXPECT_EQ(LanguageManager::GetText("version"), "Have no key version");
}

TEST_F(LanguageTest, ABadAssetIsLeftOutWithAnError) {
  // Two broken language assets sort before the good one.
  namespace fs = std::filesystem;
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path root = fs::path(testing::TempDir()) / ("bad_language_asset_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "languages");
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // the assets are read.
  auto write = [&](const char* name, const std::string& text) { std::ofstream(root / "languages" / name) << text; };
  write("a_broken.json", "{\"textAssets\": [\"languages/texts.tsv\"");
  write("b_wrong.json", "{\"textAssets\": \"languages/texts.tsv\", \"languageDefault\": \"English\"}");
  write("c_good.json", "{\"textAssets\": [\"languages/texts.tsv\"], \"languageDefault\": \"English\"}");
  write("texts.tsv", "KEY\tEnglish\nhello\tHello\n");
  eng::Assets assets(root.string());

  auto all = LanguageAssets::LoadAll(assets);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all.front()->DictionaryLanguage().at("English").at("hello"), "Hello");
  EXPECT_TRUE(wasLogged("malformed JSON")) << "the broken asset";
  EXPECT_TRUE(wasLogged("Language asset \"languages/b_wrong\": \"textAssets\" is not a list of table names; left out"));

  // The game's own lookup takes the good asset, not a broken one before it.
  setFoundationAssets(&assets);
  // An empty source sends the manager to the foundation assets set just above.
  LanguageManager::SetLanguageAssetsSource({});
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::GetText("hello"), "Hello");
  // The foundation holds the address of a local object, so it is cleared before that object goes.
  setFoundationAssets(nullptr);
  fs::remove_all(root);
}

TEST_F(LanguageTest, TheShippedTablesAreCompleteInEveryLanguage) {
  eng::Assets assets(VARDEL_ASSET_DIR);
  auto all = LanguageAssets::LoadAll(assets);
  ASSERT_EQ(all.size(), 1u);
  LanguageAssets& shipped = *all.front();
  EXPECT_EQ(shipped.languageDefault, "English");
  const auto& dict = shipped.DictionaryLanguage();
  ASSERT_GE(dict.size(), 2u);
  // Keys are collected over all languages, so one that is missing from a single language, even the
  // default, is noticed.
  std::set<std::string> keys;
  for (const auto& [lang, texts] : dict)
    for (const auto& [k, t] : texts) keys.insert(k);
  for (const char* k : {"version", "day", "feedback", "languageName", "notice", "confirm", "continue",
                        "notice_notEnoughGem", "notice_notEnoughCrystal", "notice_confirmWatchAds", "wave", "normal",
                        "hard", "veryHard"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const auto& [lang, texts] : dict) {
    for (const auto& k : keys) {
      const std::string* t = texts.tryGet(k);
      EXPECT_TRUE(t && !t->empty()) << lang << " lacks " << k;
    }
  }
  // The message is evaluated only when the check fails, and then the log has a first entry.
  EXPECT_TRUE(logged.empty()) << logged.front();
  asset = all.front();
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::GetText("languageName", "French"), "Français");
  EXPECT_EQ(LanguageManager::GetText("day", "English"), "Day");
}

TEST_F(LanguageTest, AuthoringPickersListTheShippedKeysAndLanguages) {
  eng::Assets shipped(VARDEL_ASSET_DIR);
  setFoundationAssets(&shipped);
  // The pickers fill their lists while being constructed, so the assets can be withdrawn straight
  // afterwards.
  language::KeyAttribute keys;
  language::LanguageAttribute languages;
  setFoundationAssets(nullptr);
  EXPECT_EQ(languages.languages, (std::vector<std::string>{"English", "French"}));
  ASSERT_FALSE(keys.keys.empty());
  for (const char* shippedKey : {"confirm", "version", "day"})
    EXPECT_NE(std::find(keys.keys.begin(), keys.keys.end(), shippedKey), keys.keys.end()) << shippedKey;
  EXPECT_TRUE(std::is_sorted(keys.keys.begin(), keys.keys.end(), [](const std::string& a, const std::string& b) {
    std::string la = a, lb = b;
    // The cast keeps bytes above 127 from reaching tolower as negative values, which would be
    // undefined behaviour.
    for (auto& c : la) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : lb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return la < lb;
  }));
  eng::Assets empty(testing::TempDir());
  setFoundationAssets(&empty);
  EXPECT_TRUE(language::KeyAttribute().keys.empty());
  setFoundationAssets(nullptr);
}

namespace {

TEST_F(LanguageTest, AnEmptyTableIsLoggedAndGivesNoTexts) {
  // These are no text at all, only blank lines, a header without a language, and a lone UTF-8 byte
  // order mark.
  for (const char* text : {"", "\n\n", "KEY\n", "\xEF\xBB\xBF"}) {
    // Each input has to log its own error; without clearing, the first one's message would satisfy
    // the rest.
    logged.clear();
    auto d = LanguageAssets::GetTextFromFile(TextAsset{"languages/empty", text});
    EXPECT_TRUE(d.empty()) << text;
    EXPECT_TRUE(wasLogged("languages/empty: the language table")) << text;
  }
}

}  // namespace
