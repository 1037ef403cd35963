/*
 * Turns JSON assets into lookup tables for object templates, tower upgrade trees and per-stage
 * wave data, and answers questions about them. The FromJson functions log a bad entry and then
 * skip it or fall back to defaults, so one bad record does not stop the rest of a load. Two lazily
 * created singletons hold the results until Unload drops them. An upgrade tree is three ordered
 * lists of named levels, and a level's place in its list is what its number refers to, so the
 * order of the lists carries meaning. Templates are stored by name and resolved through the
 * current world at the moment of the request.
 */
#include "battle/CollectionManager.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

namespace {

using Levels = Dictionary<std::string, DataBuildTower>;

// Finds an entry by its zero-based place in iteration order, walking from the start. A negative
// position or one past the end gives null, so callers may pass size minus one for an empty list.
// The pointer refers into the dictionary itself and must not outlive it.
const std::pair<const std::string, DataBuildTower>* nth(const Levels& d, int position) {
  if (position < 0) return nullptr;
  int i = 0;
  for (const auto& e : d)
    if (i++ == position) return &e;
  return nullptr;
}

const std::string* firstName(const Levels& d) {
  auto* e = nth(d, 0);
  return e ? &e->first : nullptr;
}

// Gold a level may cost: a whole number, never negative, and far inside the
// int range so sums of costs cannot overflow.
constexpr int64_t kMaxCost = 10'000'000;

// A level's cost when it is a whole number within 0..kMaxCost; anything else
// is logged, naming the tree, the level and the field, and reads as 0.
int32_t readCost(const Json& c, std::string_view source, std::string_view level, std::string_view what) {
  // A float without a fraction also counts as whole: 50.0 passes and reads as 50, while 50.5 is
  // refused.
  bool whole = c.is_number_integer() || (c.is_number_float() && std::trunc(c.get<double>()) == c.get<double>());
  // A value that is not a number becomes -1, which the range test below refuses, so text and null
  // end up in the same error as a negative cost.
  double v = c.is_number() ? c.get<double>() : -1;
  // The range is tested on the double before the cast, because converting a double that does not
  // fit into int32_t is undefined.
  if (whole && std::isfinite(v) && v >= 0 && v <= static_cast<double>(kMaxCost)) return static_cast<int32_t>(v);
  eng::log::error("{}: \"cost\" of level \"{}\" of \"{}\" is {}, not a whole number 0..{}; using 0", source, level,
                  what, c.dump(), kMaxCost);
  return 0;
}

// Each level record: {"cost": 0, "tower": "...", "towerPVP": "...", "Icon": "..."}.
Levels readLevels(const Json& j, std::string_view source, std::string_view what) {
  Levels out;
  // A list that is absent from the tree arrives here as null and gives an empty list without an
  // error; only a value of another wrong type is logged.
  if (j.is_null()) return out;
  if (!j.is_object()) {
    eng::log::error("{}: \"{}\" is not an object of levels", source, what);
    return out;
  }
  for (auto& [name, rec] : j.items()) {
    DataBuildTower d;
    if (rec.is_object()) {
      if (auto c = rec.find("cost"); c != rec.end()) d.cost = readCost(*c, source, name, what);
      if (auto t = rec.find("tower"); t != rec.end() && t->is_string()) d.tower = t->get<std::string>();
      if (auto t = rec.find("towerPVP"); t != rec.end() && t->is_string()) d.towerPVP = t->get<std::string>();
      if (auto t = rec.find("Icon"); t != rec.end() && t->is_string()) d.Icon = t->get<std::string>();
    } else {
      // The level is still added below, since dropping it would move each later level one position
      // down and change which record a level number finds.
      eng::log::error("{}: level \"{}\" of \"{}\" is not an object; kept with defaults", source, name, what);
    }
    if (!out.tryAdd(name, d)) eng::log::error("{}: level \"{}\" is listed twice; the first is kept", source, name);
  }
  return out;
}

// A missing key and a value that is not a string both read as empty text, with nothing logged.
std::string readString(const Json& j, std::string_view key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// ---------------------------------------------------------------- TemplatesCollections

const eng::Template* TemplatesCollections::GetTemplate(const std::string& ConfigName,
                                                       TemplatesCollectionsType type) const {
  // Goes from group to template name to registered template, and a miss at any step ends in null.
  // With no current world the last step gives null too.
  const auto* group = Datas.tryGet(type);
  if (!group) return nullptr;
  const std::string* templateName = group->tryGet(ConfigName);
  if (!templateName) return nullptr;
  eng::World* w = eng::World::currentOrNull();
  return w ? w->templates().find(*templateName) : nullptr;
}

TemplatesCollections TemplatesCollections::FromJson(const Json& j, std::string_view source) {
  TemplatesCollections out;
  // Accepts the groups either wrapped in "Datas" or directly at the top level. The contains test
  // has to come first, as indexing a const Json with a missing key is not allowed.
  const Json* datas = j.is_object() && j.contains("Datas") ? &j["Datas"] : &j;
  if (!datas->is_object()) {
    eng::log::error("{}: the template collection is not an object of groups", source);
    return out;
  }
  for (auto& [groupName, names] : datas->items()) {
    TemplatesCollectionsType type;
    try {
      // ToEnum reports an unknown name by throwing; catching it inside the loop costs only this
      // group and lets the others load.
      type = ExtensionMethods::ToEnum<TemplatesCollectionsType>(groupName);
    } catch (const std::exception&) {
      eng::log::error("{}: unknown template group \"{}\"; skipped", source, groupName);
      continue;
    }
    if (!names.is_object()) {
      eng::log::error("{}: template group \"{}\" is not an object; skipped", source, groupName);
      continue;
    }
    auto& group = out.Datas[type];
    for (auto& [name, templ] : names.items()) {
      if (templ.is_string()) group.set(name, templ.get<std::string>());
      else eng::log::error("{}: template \"{}\" of group \"{}\" is not a name; skipped", source, name, groupName);
    }
  }
  return out;
}

// ---------------------------------------------------------------- DataBuildTower

const eng::Template* DataBuildTower::GetTower(bool pvp) const {
  // There is no fallback between the two names: a level with an empty towerPVP gives null in the
  // two-team battle even when tower is set.
  const std::string& n = pvp ? towerPVP : tower;
  eng::World* w = eng::World::currentOrNull();
  return w && !n.empty() ? w->templates().find(n) : nullptr;
}

// ---------------------------------------------------------------- BuildTowerConfig

std::string BuildTowerConfig::GetFirstNameBuildTower() const {
  const std::string* n = firstName(NormalDatas);
  return n ? *n : std::string();
}

std::string BuildTowerConfig::GetLastNormalBuildTower() const {
  // For an empty list the position is -1, which nth answers with null, so the result is empty
  // text.
  auto* e = nth(NormalDatas, static_cast<int>(NormalDatas.size()) - 1);
  return e ? e->first : std::string();
}

std::array<std::string, 2> BuildTowerConfig::GetFirstBranchBuildTower() const {
  const std::string* a = firstName(TypeADatas);
  const std::string* b = firstName(TypeBDatas);
  // Index 0 is always the TypeA branch and index 1 the TypeB branch; a missing branch leaves its
  // own slot empty and does not shift the other.
  return {a ? *a : std::string(), b ? *b : std::string()};
}

const DataBuildTower* BuildTowerConfig::GetDataConfig(TowerLevel level) const {
  const Levels* list = nullptr;
  int position = 0;
  // An x up to 3 selects the normal list and ignores y and z; above that, y is tried before z. For
  // example {2,0,0} reads NormalDatas at position 1, and {4,0,2} reads TypeBDatas at position 1.
  // An x of 0 gives position -1, which is logged as a missing level.
  if (level.x <= 3) {
    list = &NormalDatas;
    position = level.x - 1;
  } else if (level.y >= 1) {
    list = &TypeADatas;
    // A branch value of 4 reads the same record as 3, at position 2; without this case it would
    // ask for position 3.
    position = level.y == 4 ? 2 : level.y - 1;
  } else if (level.z >= 1) {
    list = &TypeBDatas;
    position = level.z == 4 ? 2 : level.z - 1;
  } else {
    // Past the normal levels with no branch chosen, as in {4,0,0}, there is no record to name, so
    // this returns null without logging.
    return nullptr;
  }
  auto* e = nth(*list, position);
  if (!e) {
    eng::log::error("Upgrade tree \"{}\" has no level {}", Key, level.ToKey());
    return nullptr;
  }
  return &e->second;
}

const DataBuildTower* BuildTowerConfig::GetDataConfig(const std::string& key) const {
  // The lists are searched in a fixed order, normal, TypeA, TypeB, so a name used in more than one
  // resolves to the earliest. The other lookups by key in this class keep the same order. Unlike
  // the overload above, an unknown key is not logged.
  if (auto* d = NormalDatas.tryGet(key)) return d;
  if (auto* d = TypeADatas.tryGet(key)) return d;
  if (auto* d = TypeBDatas.tryGet(key)) return d;
  return nullptr;
}

int BuildTowerConfig::GetLevel(const std::string& key) const {
  // The index is relative to whichever list holds the key, so the result does not say whether the
  // level is a normal or a branch one.
  for (const Levels* d : {&NormalDatas, &TypeADatas, &TypeBDatas})
    if (d->contains(key)) return ExtensionMethods::SearchIndex(*d, key);
  return 0;
}

TowerLevel BuildTowerConfig::ConvertLevel(const std::string& key) const {
  if (NormalDatas.contains(key)) return {ExtensionMethods::GetVollum(NormalDatas, key), 0, 0};
  if (TypeADatas.contains(key)) return {4, ExtensionMethods::GetVollum(TypeADatas, key), 0};
  if (TypeBDatas.contains(key)) return {4, 0, ExtensionMethods::GetVollum(TypeBDatas, key)};
  // An unknown key reads as the first normal level, so callers cannot detect a bad key from the
  // result.
  return {1, 0, 0};
}

// Adds one to the number within the same list and does not check that the list has such a level.
// It also never crosses from the normal list into a branch.
TowerLevel BuildTowerConfig::ConvertLevelUp(const std::string& key) const {
  if (NormalDatas.contains(key)) return {ExtensionMethods::GetVollum(NormalDatas, key) + 1, 0, 0};
  if (TypeADatas.contains(key)) return {4, ExtensionMethods::GetVollum(TypeADatas, key) + 1, 0};
  if (TypeBDatas.contains(key)) return {4, 0, ExtensionMethods::GetVollum(TypeBDatas, key) + 1};
  return {1, 0, 0};
}

bool BuildTowerConfig::CanUpgrade(const std::string& key, int cost, bool& isMaxNormal,
                                  std::vector<std::string>& KeyCanUpgrade) const {
  // Both outputs are reset first, so a caller may reuse its variables between calls and an early
  // return leaves no names from an earlier one.
  isMaxNormal = false;
  KeyCanUpgrade.clear();
  if (NormalDatas.contains(key)) {
    int p = ExtensionMethods::SearchIndex(NormalDatas, key);
    int count = static_cast<int>(NormalDatas.size());
    if (p < count - 1) {
      if (cost < nth(NormalDatas, p)->second.cost) return false;
      KeyCanUpgrade.push_back(nth(NormalDatas, p + 1)->first);
      return true;
    }
    isMaxNormal = true;
    // A tree without one of its branches offers only the other.
    auto* a = nth(TypeADatas, 0);
    auto* b = nth(TypeBDatas, 0);
    // Each branch is judged on its own price. With branches at 100 and 150, a cost of 120 offers
    // only TypeA and still returns true; 90 offers neither and returns false, with isMaxNormal
    // set.
    bool canA = a && cost >= a->second.cost;
    bool canB = b && cost >= b->second.cost;
    if (canA) KeyCanUpgrade.push_back(a->first);
    if (canB) KeyCanUpgrade.push_back(b->first);
    return canA || canB;
  }
  // This also holds for branch levels and for a key found in no list, so isMaxNormal being true
  // does not prove that the key exists.
  isMaxNormal = true;
  const Levels* d = TypeADatas.contains(key) ? &TypeADatas : TypeBDatas.contains(key) ? &TypeBDatas : nullptr;
  if (!d) return false;
  int p = ExtensionMethods::SearchIndex(*d, key);
  // The last level of a branch has nothing after it; returning here also keeps the p + 1 lookup
  // below from dereferencing null.
  if (p >= static_cast<int>(d->size()) - 1) return false;
  if (cost < nth(*d, p)->second.cost) return false;
  KeyCanUpgrade.push_back(nth(*d, p + 1)->first);
  return true;
}

std::shared_ptr<BuildTowerConfig> BuildTowerConfig::FromJson(const Json& j, std::string_view source) {
  if (!j.is_object()) {
    eng::log::error("{}: an upgrade tree is not an object; skipped", source);
    return nullptr;
  }
  auto c = std::make_shared<BuildTowerConfig>();
  c->Key = readString(j, "Key");
  std::string id = readString(j, "TowerID");
  if (!id.empty()) {
    // A name or number that is no tower reads as none, with an error.
    std::optional<::TowerID> parsed = enum_detail::tryParse<::TowerID>(id);
    if (parsed && enum_detail::EnumNames<::TowerID>::get().nameOf(static_cast<int32_t>(*parsed))) c->TowerID = *parsed;
    else eng::log::error("{}: \"TowerID\" \"{}\" names no tower; using none", source, id);
  }
  // A tree without its own key takes the name of its TowerID. This has to follow the TowerID
  // parsing above, and a tree with neither is refused.
  if (c->Key.empty()) c->Key = c->TowerID == ::TowerID::none ? std::string() : ExtensionMethods::ToStringCached(c->TowerID);
  if (c->Key.empty()) {
    eng::log::error("{}: upgrade tree without a \"Key\"; skipped", source);
    return nullptr;
  }
  c->TypeA = readString(j, "TypeA");
  c->TypeB = readString(j, "TypeB");
  auto get = [&](const char* k) -> const Json& {
    // The lambda returns a reference, so a missing key needs an object that outlives the call; the
    // shared null serves as that and reads as an empty list.
    static const Json none;
    auto it = j.find(k);
    return it == j.end() ? none : *it;
  };
  c->NormalDatas = readLevels(get("NormalDatas"), source, "NormalDatas");
  c->TypeADatas = readLevels(get("TypeADatas"), source, "TypeADatas");
  c->TypeBDatas = readLevels(get("TypeBDatas"), source, "TypeBDatas");
  return c;
}

// ---------------------------------------------------------------- LevelEnemiesCollections

LevelEnemiesCollections& LevelEnemiesCollections::Instance() {
  // The instance is set before the asset is read, so a missing asset leaves an empty collection
  // that is kept, and loading is not tried again until Unload.
  if (!instance_) {
    instance_ = std::make_unique<LevelEnemiesCollections>();
    if (auto j = eng::assets().loadJson("LevelEnemiesCollections"))
      *instance_ = FromJson(*j, "LevelEnemiesCollections");
  }
  return *instance_;
}

// References obtained from Instance() dangle after this, while data handed out by GetDataAI stays
// alive through its shared pointer.
void LevelEnemiesCollections::Unload() { instance_.reset(); }

std::shared_ptr<LevelEnemiesData> LevelEnemiesCollections::GetDataAI(int level) {
  auto* d = Instance().Datas.tryGet(level);
  return d ? *d : nullptr;
}

LevelEnemiesCollections LevelEnemiesCollections::FromJson(const Json& j, std::string_view source) {
  constexpr int kMaxStage = 1000;
  LevelEnemiesCollections out;
  const Json* datas = j.is_object() && j.contains("Datas") ? &j["Datas"] : &j;
  if (!datas->is_object()) {
    eng::log::error("{}: \"Datas\" is not an object of stages", source);
    return out;
  }
  for (auto& [stage, data] : datas->items()) {
    try {
      size_t used = 0;
      int s = std::stoi(stage, &used);
      // stoi stops at the first character it cannot use, so "12abc" would pass as 12; comparing
      // the used length refuses it. The throw joins the exceptions stoi raises for text without
      // digits or out of int range, so one handler reports them all.
      if (used != stage.size() || s < 1 || s > kMaxStage) throw std::invalid_argument(stage);
      out.Datas.set(s, std::make_shared<LevelEnemiesData>(LevelEnemiesData{data}));
    } catch (const std::exception&) {
      eng::log::error("{}: stage \"{}\" is not a stage number 1..{}; skipped", source, stage, kMaxStage);
    }
  }
  return out;
}

// ---------------------------------------------------------------- CollectionManager

CollectionManager& CollectionManager::Instance() {
  if (!instance_) {
    instance_ = std::make_unique<CollectionManager>();
    instance_->Init(eng::assets());
  }
  return *instance_;
}

// Pointers from GetConfig, and level records reached through them, are owned by this instance's
// trees and must not be kept across the call.
void CollectionManager::Unload() { instance_.reset(); }

void CollectionManager::Init(const eng::Assets& assets) {
  // Without this asset the template collection stays as it is, and the upgrade trees are still
  // loaded.
  if (auto j = assets.loadJson("PrefabsCollections")) TemplatesPool = TemplatesCollections::FromJson(*j, "PrefabsCollections");
  for (auto& [name, j] : assets.loadAllJson("BuildTowerTypeConfig")) {
    std::shared_ptr<::BuildTowerConfig> tree = ::BuildTowerConfig::FromJson(j, name);
    // FromJson has already logged the reason, so nothing more is reported here.
    if (!tree) continue;
    // The first tree loaded under a key wins, so the order in which loadAllJson delivers the files
    // decides between duplicates.
    if (BuildTowerConfig.contains(tree->Key)) {
      eng::log::error("{}: upgrade tree key \"{}\" is taken already; this tree is skipped", name, tree->Key);
      continue;
    }
    BuildTowerConfig.add(tree->Key, tree);
  }
}

const ::BuildTowerConfig* CollectionManager::GetConfig(const std::string& key) const {
  auto* t = BuildTowerConfig.tryGet(key);
  return t ? t->get() : nullptr;
}
