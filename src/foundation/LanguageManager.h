#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Dictionary.h"

namespace eng {
class Assets;
}

// Every visible text, by key, in the player's language.
namespace language {

// One tab-separated table: row 0 names the languages (cell 0 is the key
// column's title), every further row is a key and its text per language.
struct TextAsset {
  std::string name;
  std::string text;
};

// The language a device language (as AppServices names it: "French") starts in.
struct RegionDefault {
  std::string region;
  std::string language;
};

using LanguageTexts = Dictionary<std::string, std::string>;          // key -> text
using LanguageDictionary = Dictionary<std::string, LanguageTexts>;  // language -> texts

// The language data asset: its tables, merged in list order, and the language
// defaults. Packaged as every "*.json" in the assets folder "languages"
// ({"textAssets": [names of the .tsv tables], "languageDefault": "English",
// "regionDefaults": [{"region": "French", "language": "French"}]}).
class LanguageAssets {
 public:
  static constexpr std::string_view kFolder = "languages";

  std::vector<TextAsset> textAssets;
  std::string languageDefault;
  std::vector<RegionDefault> regionDefaults;

  // The merged tables, parsed on first use.
  const LanguageDictionary& DictionaryLanguage();
  // The language of the first region entry that is the device's language,
  // else languageDefault.
  std::string LanguageDefault() const;
  // Parses and merges every table: a language is made on first sight; a key a
  // language already has keeps its first text (and is logged when the repeat
  // comes from a later table).
  void LoadData();
  static LanguageDictionary GetTextFromFile(const TextAsset& textAsset);
  // The text split at line feeds, empty rows kept (a leading byte-order mark
  // dropped).
  static std::vector<std::string> ReadAllLines(const TextAsset& textAsset);

  // Every packaged language asset, in name order; one that cannot be read is
  // logged and left out.
  static std::vector<std::shared_ptr<LanguageAssets>> LoadAll(const eng::Assets& assets);

 private:
  LanguageDictionary dictionaryLanguage;
  bool loaded_ = false;
};

namespace Extension {
// Adds each entry of `d` whose key `dic` lacks; logs the keys it already has.
void AddRange(LanguageTexts& dic, const LanguageTexts& d);
}  // namespace Extension

// For the authoring tools' pickers: the keys of the first language of the
// first language asset, in dictionary order of letters (case folded, lower
// case first on a tie), and the language names. Empty without an asset.
struct KeyAttribute {
  KeyAttribute();
  std::vector<std::string> keys;
};
struct LanguageAttribute {
  LanguageAttribute();
  std::vector<std::string> languages;
};

// The device's language as AppServices names it; tests put in their own.
std::string SystemLanguage();
void SetSystemLanguageSource(std::function<std::string()> source);

class LanguageManager {
 public:
  // The language asset, found on first use: the first packaged one (or the
  // source's, see SetLanguageAssetsSource); nullptr when there is none.
  static LanguageAssets* GetLanguageAssets();
  // The player's language: the saved "Language", else the default language.
  static std::string language();
  // Chooses the player's language: saves it as "Language" and raises
  // onChangeLanguage.
  static void language(std::string_view value);
  static std::string GetText(std::string_view key);
  static std::string GetText(std::string_view key, std::string_view language);
  // Forgets the asset and the language; both are fetched again on next use.
  static void Reload();
  static eng::Event<>& onChangeLanguage();

  // Where the asset comes from: by default LanguageAssets::LoadAll of the
  // foundation's assets. An empty function restores that.
  static void SetLanguageAssetsSource(std::function<std::shared_ptr<LanguageAssets>()> source);
};

}  // namespace language
