#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentIDs.h"
#include "data/DataAsset.h"
#include "foundation/Dictionary.h"

// A perk's typed numbers: each parameter is a bool, an int, a float or a text,
// decided by how its value was written ("5" is an int, "5.0" a float).
class PerkDatas {
 public:
  Dictionary<ParameterPerk, std::string> StringDatas;
  Dictionary<ParameterPerk, int> IntDatas;
  Dictionary<ParameterPerk, float> FloatDatas;
  Dictionary<ParameterPerk, bool> BoolDatas;
  // Parameters written as fractions and shown as percentages.
  std::vector<ParameterPerk> perksRatio{ParameterPerk::Size,          ParameterPerk::Ratio,      ParameterPerk::SpeedAtk,
                                        ParameterPerk::CDR,           ParameterPerk::IncreasesRaio,
                                        ParameterPerk::RatioDamge,    ParameterPerk::CritDamage};

  // Adds one typed entry per (parameter name, value text), in order. Returns
  // false, with the error in `error`, at the first name that is no parameter
  // or a parameter given twice; the entries before it stay.
  bool ApplyData(const Dictionary<std::string, std::string>& configs, std::string* error = nullptr);

  // The entry of that kind; a missing one is logged and reads as 0, 0, an
  // empty text or false.
  float GetFloatData(ParameterPerk parameter) const;
  int GetIntData(ParameterPerk parameter) const;
  std::string GetStringData(ParameterPerk parameter) const;
  bool GetBoolData(ParameterPerk parameter) const;
  // The int entry as a float, else the float entry; a missing one is logged
  // and reads as 0.
  float GetNumber(ParameterPerk parameter) const;
  // The int entries, then the float entries, in order; ratios times 100.
  std::vector<float> GetValues() const;

  bool empty() const { return StringDatas.empty() && IntDatas.empty() && FloatDatas.empty() && BoolDatas.empty(); }
};

// The value table authored as an object under `key` ("Damage": 5, ...); none
// when absent, bad entries (numbers outside their parameter's sane range
// among them) logged and left out.
PerkDatas ReadPerkDatas(const ContentReader& owner, std::string_view key);

// A perk's spreadsheet row (authoring time). Value cells hold one
// "Name:value" line per parameter.
struct PerkCloud {
  std::string perkName;  // a PerkID name
  std::string Owner;
  std::string TypePerk;
  std::string VisualName;
  std::string Describe;
  int Weight = 0;
  bool CanUse = false;
  bool isPeakCanEarn = false;
  int LevelMax = 0;
  Dictionary<std::string, std::string> ValueBase;
  Dictionary<std::string, std::string> ValueLevel;
  Dictionary<std::string, std::string> ValueUpgrade;
};

// A perk's definition.
class PerkCloudData : public DataAsset {
 public:
#define TYPE_PERK_MEMBERS(X) \
  X(Generic, 0)              \
  X(Hero, 1)                 \
  X(Tower, 2)
  // Generic: any battle deals it; Hero: only with its owner hero in the
  // battle; Tower: only with its owner tower in the deck.
  VARDEL_NESTED_ENUM(TypePerk, int32_t, TYPE_PERK_MEMBERS)
#undef TYPE_PERK_MEMBERS

  PerkID perkId = PerkID::NONE;
  TypePerk typePerk = TypePerk::Generic;
  std::string Source;  // template of the perk object
  bool CanUse = false;  // may be dealt as a card
  std::string Onwer;    // HeroID name of a hero perk, TowerID name of a tower perk
  std::string IconPerk;
  std::string VisualName;
  std::string Describe;
  bool isPeakCanEarn = false;  // one-shot: never owned, stays among the cards
  int LevelMax = 0;
  int Weight = 0;
  PerkDatas ValueBase;   // values at level 0
  PerkDatas ValueLevel;  // increments per level
  PerkDatas ValueUpgrade;

  // Fills the record from a sheet row. False (with the error) when the row
  // names no perk kind or carries a bad parameter; the record is then not
  // to be used.
  bool UpdateData(const PerkCloud& onwer, std::string* error = nullptr);
  // The description at a perk level: the text keyed by the perk's name with
  // {0} and {1} the first two values at that level, in green.
  std::string GetDescribe(int level) const;

  // Authored form: the row's fields, the value tables as objects of
  // "Parameter": value (typed by their JSON kind).
  void Read(ContentReader& r);
};

// Process-wide first-value-wins caches of config values, safe from any
// thread. A value that does not parse as the kind raises std::invalid_argument.
class ConfigTypeValue {
 public:
  static std::string GetStringCached(const std::string& key, const std::string& val);
  static int GetIntCached(const std::string& key, const std::string& val);
  static float GetFloatCached(const std::string& key, const std::string& val);
  static bool GetBoolCached(const std::string& key, const std::string& val);
};
