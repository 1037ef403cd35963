/*
 * Turns tab-separated language tables into key lookups and remembers which language is in use. A
 * lookup fetches the language asset once, parses its tables on first need, tries the requested
 * language, then the default one, and ends in a marker text holding the key. The asset, the cached
 * language, the change event and the replaceable sources sit in one process-wide State. Choosing a
 * language updates the cache and the saved preference before listeners are called, so they can
 * read the new value straight away.
 */
#include "foundation/LanguageManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/AppServices.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "foundation/FoundationServices.h"
#include "foundation/JsonParse.h"
#include "foundation/SavePrefs.h"

namespace language {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kNoKey = "Have no key ";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Gives one cell more than there are tabs, so the result is never empty: a row of k, tab, a, tab
// gives "k", "a" and "". The cells are views into the row and last as long as its characters do.
std::vector<std::string_view> splitTabs(std::string_view row) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    size_t tab = row.find('\t', start);
    cells.push_back(row.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cells;
}

// A table cell as it is shown: "\n" written as two characters is a line
// break, quotation marks (left over from the spreadsheet export) go.
std::string cellText(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else if (cell[i] != '"') {
      out += cell[i];
    }
  }
  return out;
}

// "[*]" marks a line break that survives the spreadsheet.
std::string withLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Near the end compare sees fewer than three characters and finds them unequal, so no length
    // test is needed. "A[*]B" gives A, a line break, B.
    if (text.compare(i, 3, "[*]") == 0) {
      out += '\n';
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Reads the packaged assets anew on every call, so each caller gets its own object with its own
// parsed tables.
std::shared_ptr<LanguageAssets> firstPackaged() {
  auto all = LanguageAssets::LoadAll(foundationAssets());
  return all.empty() ? nullptr : all.front();
}

struct State {
  std::shared_ptr<LanguageAssets> assets;
  bool looked = false;  // a missing asset is looked for once until Reload
  std::optional<std::string> languageSave;
  eng::Event<> onChangeLanguage;
  std::function<std::shared_ptr<LanguageAssets>()> source;
  std::function<std::string()> systemLanguage;
};

State& state() {
  // Built on the first call, so it is ready even when another static object's constructor asks for
  // it.
  static State s;
  return s;
}

// The asset's fields, or nullopt (logged) when they are not what they should be.
std::optional<LanguageAssets> readAsset(const std::string& name, const Json& j, const eng::Assets& assets) {
  auto fail = [&](std::string_view why) {
    eng::log::error("Language asset \"{}\": {}; left out", name, why);
    return std::nullopt;
  };
  if (!j.is_object()) return fail("not a JSON object");
  LanguageAssets a;
  auto names = j.find("textAssets");
  if (names == j.end() || !names->is_array()) return fail("\"textAssets\" is not a list of table names");
  auto def = j.find("languageDefault");
  if (def == j.end() || !def->is_string()) return fail("\"languageDefault\" is not a text");
  a.languageDefault = def->get<std::string>();
  auto regions = j.find("regionDefaults");
  if (regions != j.end()) {
    if (!regions->is_array()) return fail("\"regionDefaults\" is not a list");
    for (const Json& r : *regions) {
      if (!r.is_object() || !r.contains("region") || !r.contains("language") || !r["region"].is_string() ||
          !r["language"].is_string())
        return fail("a \"regionDefaults\" entry lacks its \"region\" or \"language\" text");
      a.regionDefaults.push_back({r["region"].get<std::string>(), r["language"].get<std::string>()});
    }
  }
  for (const Json& n : *names) {
    if (!n.is_string()) return fail("a \"textAssets\" entry is not a name");
    std::string tableName = n.get<std::string>();
    std::optional<std::string> text = assets.loadText(tableName);  // a missing table is logged there
    // A table that cannot be loaded costs its own texts only; the asset is kept, whereas a
    // malformed field rejects it whole.
    if (text) a.textAssets.push_back({tableName, std::move(*text)});
  }
  return a;
}

}  // namespace

// ---- LanguageAssets

std::vector<std::string> LanguageAssets::ReadAllLines(const TextAsset& textAsset) {
  // A carriage return before the line feed stays in the row; GetTextFromFile trims it off. The
  // result has at least one row, and a text ending in a line feed gives an empty last row.
  std::string_view text = textAsset.text;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t lf = text.find('\n', start);
    lines.emplace_back(text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

LanguageDictionary LanguageAssets::GetTextFromFile(const TextAsset& textAsset) {
  LanguageDictionary result;
  std::vector<std::string> lines = ReadAllLines(textAsset);
  if (lines.empty() || trim(lines[0]).empty()) {
    eng::log::error("{}: the language table is empty; it gives no texts", textAsset.name);
    return result;
  }
  std::vector<std::string_view> header = splitTabs(trim(lines[0]));
  if (header.size() < 2)
    eng::log::error("{}: the language table's first line names no language; it gives no texts", textAsset.name);
  std::vector<std::string> languages;
  for (size_t c = 1; c < header.size(); ++c) {
    std::string name(header[c]);
    if (result.contains(name))
      eng::log::warning("Exist key " + name);  // both columns fill that language
    else
      result.add(name, {});
    // A repeated name is listed too, because position c - 1 here must match table column c. With
    // the columns key, English, English, both map to English and a row's first text stays.
    languages.push_back(std::move(name));
  }
  for (size_t r = 1; r < lines.size(); ++r) {
    // Trimming also removes trailing tabs, so empty cells at the end of a row count as missing and
    // GetText can fall back to the default language. An empty cell in the middle is stored as an
    // empty text.
    std::string_view row = trim(lines[r]);
    if (row.empty()) continue;
    std::vector<std::string_view> cells = splitTabs(row);
    std::string key(cells[0]);
    for (size_t c = 1; c <= languages.size(); ++c) {
      if (c >= cells.size()) {
        eng::log::warning("{}: the row of key \"{}\" (line {}) has no text for {}", textAsset.name, key, r + 1,
                          languages[c - 1]);
        continue;
      }
      result.at(languages[c - 1]).tryAdd(key, cellText(cells[c]));  // the first text of a key stays
    }
  }
  return result;
}

// A second direct call would merge the same tables again and log their keys as repeats;
// DictionaryLanguage calls it at most once per object.
void LanguageAssets::LoadData() {
  for (const TextAsset& textAsset : textAssets) {
    LanguageDictionary d = GetTextFromFile(textAsset);
    for (const auto& [name, texts] : d) {
      if (LanguageTexts* existing = dictionaryLanguage.tryGet(name))
        Extension::AddRange(*existing, texts);
      else
        dictionaryLanguage.add(name, texts);
    }
  }
  loaded_ = true;
}

const LanguageDictionary& LanguageAssets::DictionaryLanguage() {
  // loaded_ covers tables that gave nothing: without it they would be parsed, and their errors
  // logged, on every lookup.
  if (!loaded_ && dictionaryLanguage.empty()) LoadData();
  return dictionaryLanguage;
}

std::string LanguageAssets::LanguageDefault() const {
  std::string device = SystemLanguage();
  for (const RegionDefault& r : regionDefaults)
    if (r.region == device) return r.language;
  return languageDefault;
}

std::vector<std::shared_ptr<LanguageAssets>> LanguageAssets::LoadAll(const eng::Assets& assets) {
  std::vector<std::shared_ptr<LanguageAssets>> out;
  for (auto& [name, json] : assets.loadAllJson(kFolder)) {
    if (std::optional<LanguageAssets> a = readAsset(name, json, assets))
      out.push_back(std::make_shared<LanguageAssets>(std::move(*a)));
  }
  return out;
}

void Extension::AddRange(LanguageTexts& dic, const LanguageTexts& d) {
  for (const auto& [key, text] : d) {
    if (!dic.tryAdd(key, text)) eng::log::warning("Language tables: repeated key " + key);
  }
}

// ---- authoring pickers

namespace {
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A dictionary order close to the tools' culture-aware one: letters compared
// without case first, then lower case before upper case.
bool dictionaryLess(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]);
  // Equal so far, so the shorter comes first: "Key" before "key1", whatever their case.
  if (a.size() != b.size()) return a.size() < b.size();
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] > b[i];  // 'a' (0x61) before 'A' (0x41)
  return false;
}
}  // namespace

KeyAttribute::KeyAttribute() {
  std::shared_ptr<LanguageAssets> a = firstPackaged();
  if (!a || a->DictionaryLanguage().empty()) return;
  for (const auto& [key, text] : a->DictionaryLanguage().begin()->second) keys.push_back(key);
  std::sort(keys.begin(), keys.end(), dictionaryLess);
}

LanguageAttribute::LanguageAttribute() {
  std::shared_ptr<LanguageAssets> a = firstPackaged();
  if (!a) return;
  for (const auto& [name, texts] : a->DictionaryLanguage()) languages.push_back(name);
}

// ---- the device language

std::string SystemLanguage() {
  auto& source = state().systemLanguage;
  return source ? source() : eng::app::systemLanguage();
}

void SetSystemLanguageSource(std::function<std::string()> source) { state().systemLanguage = std::move(source); }

// ---- LanguageManager

LanguageAssets* LanguageManager::GetLanguageAssets() {
  State& s = state();
  if (!s.assets && !s.looked) {
    // Set before the search, so one that finds nothing is not repeated, nor its error logged
    // again, on later lookups.
    s.looked = true;
    s.assets = s.source ? s.source() : firstPackaged();
    if (!s.assets) eng::log::error("No language asset: every text shows as its key");
  }
  // The pointer is borrowed from the state and may dangle after Reload, so fetch it again rather
  // than keep it.
  return s.assets.get();
}

std::string LanguageManager::language() {
  State& s = state();
  if (!s.languageSave) {
    LanguageAssets* a = GetLanguageAssets();
    // The default is worked out even when a saved value exists, since it is passed as an argument.
    // Without an asset it is an empty name.
    s.languageSave = SavePrefs::GetString(kLanguageKey, a ? a->LanguageDefault() : std::string());
  }
  return *s.languageSave;
}

// Listeners are called even when the value equals the current language, and the name is not
// checked against the tables.
void LanguageManager::language(std::string_view value) {
  State& s = state();
  s.languageSave = std::string(value);
  SavePrefs::SetString(kLanguageKey, value);
  s.onChangeLanguage.invoke();
}

std::string LanguageManager::GetText(std::string_view key) { return GetText(key, language()); }

std::string LanguageManager::GetText(std::string_view key, std::string_view language) {
  LanguageAssets* a = GetLanguageAssets();
  if (!a) return std::string(kNoKey) + std::string(key);
  const LanguageDictionary& dict = a->DictionaryLanguage();
  const std::string k(key);
  std::optional<std::string> fallback;
  auto defaultName = [&]() -> const std::string& {
    if (!fallback) fallback = a->LanguageDefault();
    return *fallback;
  };
  const LanguageTexts* texts = dict.tryGet(std::string(language));
  // A language with no table is replaced by the default here; one that has a table but lacks the
  // key falls through to the second lookup. If French lacks "play" and English is the default, the
  // English text is returned, and if English lacks it too, "Have no key play".
  if (!texts) texts = dict.tryGet(defaultName());
  if (texts)
    if (const std::string* t = texts->tryGet(k)) return withLineBreaks(*t);
  if (const LanguageTexts* d = dict.tryGet(defaultName()))
    if (const std::string* t = d->tryGet(k)) return withLineBreaks(*t);
  return std::string(kNoKey) + k;
}

// No event is raised, so labels on screen keep their text until they are next refreshed. The
// sources and listeners stay in place.
void LanguageManager::Reload() {
  State& s = state();
  s.assets.reset();
  s.looked = false;
  s.languageSave.reset();
}

eng::Event<>& LanguageManager::onChangeLanguage() { return state().onChangeLanguage; }

// Takes effect at the next search for an asset; one already found stays in use until Reload.
void LanguageManager::SetLanguageAssetsSource(std::function<std::shared_ptr<LanguageAssets>()> source) {
  state().source = std::move(source);
}

}  // namespace language
