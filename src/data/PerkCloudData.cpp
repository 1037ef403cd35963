/*
 * Turns authored perk values into typed tables and reads them back for rules and description
 * texts. Content objects pass through readPerkDatas, which drops numbers outside their parameter's
 * bounds, and then through ApplyData, which sorts each text into the bool, int, float or string
 * table; spreadsheet rows go to ApplyData directly, with no bounds check. A parameter sits in one
 * table at most, so the typed getters find it only under the type its text had, while GetNumber
 * accepts int or float. The ConfigTypeValue getters at the end are separate: they share the
 * parsers but keep their own locked caches.
 */
#include "data/PerkCloudData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"
#include "foundation/TextFormat.h"

namespace {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && enum_detail::isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && enum_detail::isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<bool> parseBool(std::string_view text) {
  std::string_view t = trimmed(text);
  if (enum_detail::equalsIgnoreCase(t, "true")) return true;
  if (enum_detail::equalsIgnoreCase(t, "false")) return false;
  return std::nullopt;
}

// Succeeds only if the whole trimmed text is one int: "12" and "+12" pass, while "5.0", "12a",
// blank text and numbers too large for an int give nullopt. ApplyData relies on this strictness to
// pass such texts on to the float parser.
std::optional<int> parseInt(std::string_view text) {
  std::string_view t = trimmed(text);
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

// Decimal writing only ("5.0", "-0.25", "1e3"); no hex, infinities or NaN.
std::optional<float> parseFloat(std::string_view text) {
  std::string_view t = trimmed(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // std::from_chars also reads "inf" and "nan" in this format, hence the isfinite test; the end
  // test refuses trailing characters.
  if (ec != std::errc() || end != t.data() + t.size() || t.empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Returns a pointer into the table, valid only while that entry stays there, or nullptr after
// logging the failure text with the parameter's name. The typed getters turn nullptr into 0, false
// or empty text.
template <class V>
const V* findEntry(const Dictionary<ParameterPerk, V>& table, ParameterPerk parameter, const char* failure) {
  if (const V* v = table.tryGet(parameter)) return v;
  eng::log::error("{}{}", failure, ExtensionMethods::ToStringCached(parameter));
  return nullptr;
}

constexpr const char* kFailedGet = "Failed Get Float Data: ";

std::string green(const std::string& number) { return "<color=#00FF00FF>" + number + "</color>"; }

// The sane values of a parameter, by what the battle does with it. A
// duration of 0 or less is an instant effect and a target count of -1 means
// every target in reach.
Bounds parameterBounds(ParameterPerk parameter) {
  switch (parameter) {
    // A Damage may be written as the hit it is (below 0 it hurts, as the
    // stun shell's); a skill's damage is an amount.
    case ParameterPerk::Damage: return Bounds{-bounds::kDamage.hi, bounds::kDamage.hi};
    case ParameterPerk::DamageSkill: return bounds::kDamage;
    case ParameterPerk::GoldEarn: return bounds::kPrice;
    case ParameterPerk::HP:
    case ParameterPerk::RestoreHp:
    case ParameterPerk::RegenHp: return bounds::kHitPoints;
    case ParameterPerk::RangeAOE: return bounds::kRange;
    case ParameterPerk::ReloadRate:
    case ParameterPerk::GapRate: return bounds::kSeconds;
    case ParameterPerk::DurationLife:
    case ParameterPerk::DurationEffect: return bounds::kInstantOrSeconds;
    case ParameterPerk::Quantity: return Bounds{0, 1000};
    case ParameterPerk::Targets: return Bounds{-1, 1000};
    case ParameterPerk::CDR: return Bounds{0, 1};  // a share of the cooldown taken off
    // A parameter without a case of its own lands here, so a new one that isn't a factor needs a
    // case, or its values are checked against the wrong range.
    default: return bounds::kFactor;               // ratios and multipliers
  }
}

// Bounds of a value added per level: it may also lower the value, by as much.
Bounds incrementBounds(Bounds b) { return {std::min(b.lo, -b.hi), b.hi}; }

// The number a value table entry holds, written as a number or as its text.
std::optional<double> numberIn(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  std::string_view t = trimmed(value.get_ref<const std::string&>());
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double d = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d, std::chars_format::general);
  if (t.empty() || end != t.data() + t.size()) return std::nullopt;
  // A number that doesn't fit a double counts as infinity, so it's still treated as a number and
  // fails a finite range instead of passing as plain text.
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  if (ec != std::errc()) return std::nullopt;
  return d;
}

// An authored value table: an object of "Parameter": value, each value typed
// as its text would be in the sheet (5 an int, 5.0 a float, true a bool). A
// number outside its parameter's bounds is logged and left out.
PerkDatas readPerkDatas(const ContentReader& owner, std::string_view key, bool increments) {
  PerkDatas datas;
  const Json* table = owner.member(key);
  // A missing table is normal and gives empty values without a log; a table of the wrong type is
  // logged.
  if (!table) return datas;
  std::string source = owner.source() + "." + std::string(key);
  if (!table->is_object()) {
    eng::log::error("{}: not an object; no values", source);
    return datas;
  }
  Dictionary<std::string, std::string> configs;
  for (const auto& [name, value] : table->items()) {
    if (std::optional<double> number = numberIn(value)) {
      std::optional<ParameterPerk> parameter;
      // An unknown name isn't reported here. It has no range to be checked against, so it goes on
      // to ApplyData, which names it in its error.
      try {
        parameter = ExtensionMethods::ToEnum<ParameterPerk>(name);
      } catch (const EnumParseError&) {
      }
      if (parameter) {
        Bounds range = parameterBounds(*parameter);
        if (increments) range = incrementBounds(range);
        if (!range.contains(*number)) {
          eng::log::error("{}: \"{}\" is {}, not {}; left out", source, name, JsonParse::dump(value), range.text());
          continue;
        }
      }
    }
    if (value.is_string()) configs.add(name, value.get<std::string>());
    else if (value.is_number() || value.is_boolean()) configs.add(name, value.dump());
    else eng::log::error("{}: \"{}\" is not a number, bool or text; left out", source, name);
  }
  std::string error;
  if (!datas.ApplyData(configs, &error)) eng::log::error("{}: {}; the values after it are left out", source, error);
  return datas;
}

}  // namespace

// Adds to what the tables already hold and stops at the first bad entry, returning false with the
// reason in error when that isn't null. Entries added before the stop are kept, so a caller that
// wants all or nothing must discard the object itself.
bool PerkDatas::ApplyData(const Dictionary<std::string, std::string>& configs, std::string* error) {
  for (const auto& [name, text] : configs) {
    std::optional<ParameterPerk> parameter;
    try {
      parameter = ExtensionMethods::ToEnum<ParameterPerk>(name);
    } catch (const EnumParseError&) {
    }
    if (!parameter) {
      if (error) *error = "\"" + name + "\" is no perk parameter";
      return false;
    }
    ParameterPerk p = *parameter;
    // All four tables are searched because the same parameter could arrive with another type.
    // Values left from an earlier call count too, so refilling an object needs empty tables first.
    if (StringDatas.contains(p) || IntDatas.contains(p) || FloatDatas.contains(p) || BoolDatas.contains(p)) {
      if (error) *error = "the parameter " + ExtensionMethods::ToStringCached(p) + " is given twice";
      return false;
    }
    // The order decides the type, from the strictest parser to the loosest. "5" would also parse
    // as a float, so int must come first; "3000000000" doesn't fit an int and becomes a float.
    // Text that no parser accepts is stored as it came, blanks included.
    if (auto b = parseBool(text)) BoolDatas.add(p, *b);
    else if (auto i = parseInt(text)) IntDatas.add(p, *i);
    else if (auto f = parseFloat(text)) FloatDatas.add(p, *f);
    else StringDatas.add(p, text);
  }
  return true;
}

// Looks in the float table only: a value authored as 5 is an int, so it's logged as missing here
// and reads as 0. Use GetNumber where either writing may occur.
float PerkDatas::GetFloatData(ParameterPerk parameter) const {
  const float* v = findEntry(FloatDatas, parameter, kFailedGet);
  return v ? *v : 0.f;
}
int PerkDatas::GetIntData(ParameterPerk parameter) const {
  const int* v = findEntry(IntDatas, parameter, kFailedGet);
  return v ? *v : 0;
}
std::string PerkDatas::GetStringData(ParameterPerk parameter) const {
  const std::string* v = findEntry(StringDatas, parameter, kFailedGet);
  return v ? *v : std::string();
}
bool PerkDatas::GetBoolData(ParameterPerk parameter) const {
  const bool* v = findEntry(BoolDatas, parameter, kFailedGet);
  return v ? *v : false;
}

// Ints are looked up first, but the order has no effect on the result, since ApplyData never
// stores one parameter in both tables.
float PerkDatas::GetNumber(ParameterPerk parameter) const {
  if (const int* i = IntDatas.tryGet(parameter)) return static_cast<float>(*i);
  if (const float* f = FloatDatas.tryGet(parameter)) return *f;
  eng::log::error("Failed Get Number Data: {}", ExtensionMethods::ToStringCached(parameter));
  return 0.f;
}

// Lists numbers for display, ints before floats, leaving out bools and strings. Parameters in
// perksRatio are shown as percentages, so 0.2 becomes 20. GetDescribe pairs two such lists by
// position, so a change of order here changes which numbers are added together.
std::vector<float> PerkDatas::GetValues() const {
  auto isRatio = [this](ParameterPerk p) { return std::find(perksRatio.begin(), perksRatio.end(), p) != perksRatio.end(); };
  std::vector<float> values;
  for (const auto& [p, v] : IntDatas) values.push_back(isRatio(p) ? static_cast<float>(v) * 100.f : static_cast<float>(v));
  for (const auto& [p, v] : FloatDatas) values.push_back(isRatio(p) ? v * 100.f : v);
  return values;
}

bool PerkCloudData::UpdateData(const PerkCloud& onwer, std::string* error) {
  // This conversion stands outside the try below, so if it throws, the exception reaches the
  // caller before any field has changed.
  perkId = ExtensionMethods::ToEnum<PerkID>(onwer.perkName);
  VisualName = onwer.VisualName;
  Describe = onwer.Describe;
  isPeakCanEarn = onwer.isPeakCanEarn;
  try {
    typePerk = ExtensionMethods::ToEnum<TypePerk>(onwer.TypePerk);
  } catch (const EnumParseError&) {
    // The fields assigned above already hold the new row by now, while the kind, the limits and
    // the value tables are still the old ones.
    if (error) *error = "\"" + onwer.TypePerk + "\" is no perk kind";
    return false;
  }
  Onwer = onwer.Owner;
  LevelMax = onwer.LevelMax;
  CanUse = onwer.CanUse;
  Weight = onwer.Weight;
  // The tables are emptied because ApplyData refuses a parameter that is already present; without
  // this, a second update with the same row would fail.
  ValueBase = PerkDatas();
  ValueLevel = PerkDatas();
  ValueUpgrade = PerkDatas();
  // The first table that fails ends the chain, so error keeps that table's message and the tables
  // after it stay empty.
  return ValueBase.ApplyData(onwer.ValueBase, error) && ValueLevel.ApplyData(onwer.ValueLevel, error) &&
         ValueUpgrade.ApplyData(onwer.ValueUpgrade, error);
}

// Fills the perk's text with up to two green numbers, each the base plus level times growth. A
// base of 0.2 and a growth of 0.05 on a ratio parameter give 20 + 5 * 3 = 35 at level 3. Both
// tables must list their parameters at matching positions, and a position missing from either one
// leaves its placeholder text empty.
std::string PerkCloudData::GetDescribe(int level) const {
  std::vector<float> b = ValueBase.GetValues();
  std::vector<float> l = ValueLevel.GetValues();
  std::string a, second;
  auto valueAt = [&](size_t i) { return green(fmt::format("{}", b[i] + l[i] * static_cast<float>(level))); };
  if (b.size() >= 1 && l.size() >= 1) a = valueAt(0);
  if (b.size() >= 2 && l.size() >= 2) second = valueAt(1);
  return FormatText(language::LanguageManager::GetText(ExtensionMethods::ToStringCached(perkId)), a, second);
}

void PerkCloudData::Read(ContentReader& r) {
  r.field("name", name)
      .field("perkId", perkId)
      .field("typePerk", typePerk)
      .field("Source", Source)
      .field("CanUse", CanUse)
      .field("Onwer", Onwer)
      .field("IconPerk", IconPerk)
      .field("VisualName", VisualName)
      .field("Describe", Describe)
      .field("isPeakCanEarn", isPeakCanEarn)
      .field("LevelMax", LevelMax, Bounds{0, 100})
      .field("Weight", Weight, bounds::kWeight);
  ValueBase = readPerkDatas(r, "ValueBase", false);
  // Growth per level may be negative, so this table alone is read with the widened bounds.
  ValueLevel = readPerkDatas(r, "ValueLevel", true);
  ValueUpgrade = readPerkDatas(r, "ValueUpgrade", false);
}

// ---- Config caches

namespace {

// Keeps the first value parsed for a key and ignores the text of later calls: after "a" with "5",
// asking for "a" with "7" still returns 5. Keys must therefore be unique to one setting within a
// getter.
template <class T>
class FirstValueCache {
 public:
  template <class Parse>
  T get(const std::string& key, const std::string& val, Parse parse) {
    // Held across lookup, parse and insert, so two threads asking for a new key can't both parse
    // it. The parse callback must not call the same cache again, or it would lock this mutex
    // twice.
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    // If the parse throws, nothing is stored and the lock is released, so a later call with the
    // same key parses its own text.
    T value = parse(val);
    values_.emplace(key, value);
    return value;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, T> values_;
};

// Turns a parser's nullopt into std::invalid_argument, so the cached getters either return a real
// value or throw, unlike the PerkDatas getters, which log and return a default.
template <class T, class Parse>
T require(const std::string& val, Parse parse, const char* kind) {
  if (auto v = parse(val)) return *v;
  throw std::invalid_argument("\"" + val + "\" is not " + kind);
}

}  // namespace

std::string ConfigTypeValue::GetStringCached(const std::string& key, const std::string& val) {
  static FirstValueCache<std::string> cache;
  return cache.get(key, val, [](const std::string& v) { return v; });
}
int ConfigTypeValue::GetIntCached(const std::string& key, const std::string& val) {
  // Each getter has its own cache, so one key can hold an int here and a float in GetFloatCached
  // without conflict.
  static FirstValueCache<int> cache;
  return cache.get(key, val, [](const std::string& v) { return require<int>(v, parseInt, "an integer"); });
}
float ConfigTypeValue::GetFloatCached(const std::string& key, const std::string& val) {
  static FirstValueCache<float> cache;
  return cache.get(key, val, [](const std::string& v) { return require<float>(v, parseFloat, "a number"); });
}
bool ConfigTypeValue::GetBoolCached(const std::string& key, const std::string& val) {
  static FirstValueCache<bool> cache;
  return cache.get(key, val, [](const std::string& v) { return require<bool>(v, parseBool, "true or false"); });
}

// Reads with the plain bounds, not the per-level ones, so a Quantity of -5 is logged and left out.
PerkDatas ReadPerkDatas(const ContentReader& owner, std::string_view key) { return readPerkDatas(owner, key, false); }
