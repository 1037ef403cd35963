/*
 * Turns the cloud settings JSON into typed tables of enemies, heroes, level curves and perks, and
 * answers lookups on them. Instance() loads the asset on first use through FromJson, unless
 * SetInstance has already put a setting in the shared holder. FromJson fills the tables through
 * readList and readPerks, which hand every kept entry to the Read method of its record type. The
 * enemy lookups remember their answers in two caches on the setting, while the hero, perk and
 * level lookups search on each call. Lookups hand out shared pointers to the table's own records,
 * so a change made through one is seen by every other holder.
 */
#include "data/VardelCloudSetting.h"

#include "foundation/ExtensionMethods.h"
#include "engine/core/Assets.h"
#include "foundation/FoundationServices.h"

// ---- Unit records

void UnitCloudData::Read(ContentReader& r) {
  // "name" and "Name" are two separate keys that differ only in case: the first fills the member
  // inherited from DataAsset, the second the unit's code name.
  r.field("name", name)
      .field("Name", Name)
      .field("VisualName", VisualName)
      .field("Icon", Icon)
      .field("Describe", Describe)
      .field("Source", Source)
      .field("maxHp", maxHp, bounds::kHitPoints)
      .field("armor", armor, bounds::kDefence)
      .field("MDef", MDef, bounds::kDefence)
      .field("speedMove", speedMove, bounds::kSpeed)
      .field("CanAttack", CanAttack)
      .field("NormalAttacks", NormalAttacks, bounds::kDamage)
      .field("range", range, bounds::kRange)
      .field("rangeExtent", rangeExtent, bounds::kRange)
      .field("timeAttack", timeAttack, bounds::kSeconds)  // 0 keeps the template's
      .field("movingType", movingType)
      .field("TypesTargetAtk", TypesTargetAtk)
      .field("UnChaos", UnChaos)
      .field("UnStun", UnStun)
      .field("UnSlow", UnSlow)
      .field("UnFreeze", UnFreeze);
}

// Builds the new list aside and replaces the old one at the end, so an empty input clears the
// targets.
void UnitCloudData::SetTypesTargetAtk(const std::vector<std::string>& TypesTarget) {
  std::vector<MovingType> types;
  for (const std::string& text : TypesTarget) {
    bool matched = false;
    for (const auto& member : vardelEnumTable(MovingType{}).members) {
      if (member.name == text) {
        types.push_back(member.value);
        matched = true;
        break;
      }
    }
    if (matched) continue;
    bool isNumber = false;
    // Reached only when no member name matched the untrimmed text. The range test comes before the
    // cast because a value such as 3000000000 does not fit in 32 bits; it is dropped. A number
    // that fits is kept even if no member has that value.
    if (auto n = enum_detail::parseDecimal(enum_detail::trim(text), isNumber);
        n && *n >= INT32_MIN && *n <= INT32_MAX)
      types.push_back(static_cast<MovingType>(static_cast<int32_t>(*n)));
  }
  TypesTargetAtk = std::move(types);
}

// The base reads from the same reader first, so unit and enemy keys sit side by side in one JSON
// object.
void EnemyCloudData::Read(ContentReader& r) {
  UnitCloudData::Read(r);
  r.field("EnemyID", EnemyID)
      .field("Boss", Boss)
      .field("price", price, bounds::kPrice)
      .field("Soul", Soul, bounds::kCount)
      .field("timeSpawn", timeSpawn, bounds::kSeconds)
      .field("BonusPower", BonusPower, bounds::kFactor)
      .field("TotalPower", TotalPower, bounds::kWeight);
}

// ---- The asset

namespace {

// Returns a reference to the pointer itself, so SetInstance and Instance replace the same one.
// Being a function-local static, it is built on first use and does not depend on initialization
// order between source files.
std::shared_ptr<VardelCloudSetting>& held() {
  static std::shared_ptr<VardelCloudSetting> setting;
  return setting;
}

// Path used in log messages: source "cfg", key "HeroesCloud" and index 2 give
// "cfg.HeroesCloud[2]".
std::string entrySource(const ContentReader& r, std::string_view key, size_t i) {
  return r.source() + "." + std::string(key) + "[" + std::to_string(i) + "]";
}

// The records of one list; entries that are not objects are logged and left
// out.
template <class T>
std::vector<std::shared_ptr<T>> readList(const ContentReader& r, std::string_view key) {
  std::vector<std::shared_ptr<T>> records;
  const Json* array = contentArray(r, key);
  if (!array) return records;
  for (size_t i = 0; i < array->size(); ++i) {
    // The index is the position in the JSON array. After a skipped entry the later records move
    // up, so a record's place in the result can be lower than the index logged for it.
    ContentReader entry((*array)[i], entrySource(r, key, i));
    if (!entry.isObject()) {
      eng::log::error("{}: not an object; left out", entry.source());
      continue;
    }
    auto record = std::make_shared<T>();
    record->Read(entry);
    records.push_back(std::move(record));
  }
  return records;
}

// A perk table: a list of perk records, keyed by their perkId. A record
// without a perk, or a second record of one perk, is logged and left out.
Dictionary<PerkID, std::shared_ptr<PerkCloudData>> readPerks(const ContentReader& r, std::string_view key) {
  Dictionary<PerkID, std::shared_ptr<PerkCloudData>> table;
  std::vector<std::shared_ptr<PerkCloudData>> records = readList<PerkCloudData>(r, key);
  // Here i counts the records readList kept, not JSON positions, which is why the messages below
  // give no index.
  for (size_t i = 0; i < records.size(); ++i) {
    auto& perk = records[i];
    if (perk->perkId == PerkID::NONE) {
      eng::log::error("{}.{}: a perk record without a perk (\"{}\"); left out", r.source(), key, perk->name);
    } else if (!table.tryAdd(perk->perkId, perk)) {
      eng::log::error("{}.{}: a second record of {}; left out", r.source(), key,
                      ExtensionMethods::ToStringCached(perk->perkId));
    }
  }
  return table;
}

}  // namespace

// Never returns null: input that is not an object gives a setting with its default members.
std::shared_ptr<VardelCloudSetting> VardelCloudSetting::FromJson(const Json& object, std::string source) {
  auto setting = std::make_shared<VardelCloudSetting>();
  ContentReader r(object, source);
  if (!r.isObject()) {
    eng::log::error("{}: the cloud settings are not an object; no tables", source);
    return setting;
  }
  setting->name = std::string(kAssetName);
  r.field("SheetId", setting->SheetId)
      .field("EnemyGridId", setting->EnemyGridId)
      .field("HeroGridId", setting->HeroGridId)
      .field("TowerGridId", setting->TowerGridId)
      .field("SoldierGridId", setting->SoldierGridId)
      .field("PerkBattleGridId", setting->PerkBattleGridId)
      .field("PerkLevelGridId", setting->PerkLevelGridId)
      .field("LevelProgressGridId", setting->LevelProgressGridId);
  setting->EnemiesCloud = readList<EnemyCloudData>(r, "EnemiesCloud");
  setting->levelProgressDefault = readList<LevelProgress>(r, "levelProgressDefault");
  setting->LevelProgressCustom = readList<LevelProgress>(r, "LevelProgressCustom");
  setting->HeroesCloud = readList<HeroCloudData>(r, "HeroesCloud");
  setting->perkBattleCloudDatas = readPerks(r, "perkBattleCloudDatas");
  setting->perkLevelCloudDatas = readPerks(r, "perkLevelCloudDatas");
  return setting;
}

// Passing null empties the holder, and the next Instance() loads the asset again. A reference
// taken earlier from Instance() stays valid only while something still owns the replaced setting.
void VardelCloudSetting::SetInstance(std::shared_ptr<VardelCloudSetting> setting) { held() = std::move(setting); }

VardelCloudSetting& VardelCloudSetting::Instance() {
  std::shared_ptr<VardelCloudSetting>& setting = held();
  if (!setting) {
    if (std::optional<Json> asset = foundationAssets().loadJson(kAssetName)) {
      setting = FromJson(*asset);
    } else {
      eng::log::error("VardelCloudSetting: the cloud settings \"{}\" could not be loaded; no tables", kAssetName);
      // Storing an empty setting keeps the reference below valid and stops later calls from
      // repeating the load and the error.
      setting = std::make_shared<VardelCloudSetting>();
    }
  }
  return *setting;
}

std::shared_ptr<EnemyCloudData> VardelCloudSetting::GetEnemiesData(EnemyID codeName) {
  if (auto it = loadCache.find(codeName); it != loadCache.end()) return it->second;
  std::shared_ptr<EnemyCloudData> found;
  for (const auto& enemy : EnemiesCloud) {
    if (enemy->EnemyID == codeName) {
      found = enemy;
      break;
    }
  }
  // A miss is cached as null too. Once an ID has been asked for, later changes to EnemiesCloud do
  // not alter its answer.
  loadCache.emplace(codeName, found);
  return found;
}

std::shared_ptr<EnemyCloudData> VardelCloudSetting::GetEnemiesData(const std::string& codeName) {
  if (auto it = loadCacheEnemies.find(codeName); it != loadCacheEnemies.end()) return it->second;
  std::shared_ptr<EnemyCloudData> found;
  for (const auto& enemy : EnemiesCloud) {
    // Compares with the text of the EnemyID, not with the record's Name field.
    if (ExtensionMethods::ToStringCached(enemy->EnemyID) == codeName) {
      found = enemy;
      break;
    }
  }
  loadCacheEnemies.emplace(codeName, found);
  return found;
}

// Matches the Name field, so it can also find a hero whose heroID is none, which GetDataHeros
// leaves out.
std::shared_ptr<HeroCloudData> VardelCloudSetting::GetHeroData(std::string_view codeName) const {
  for (const auto& hero : HeroesCloud)
    if (hero->Name == codeName) return hero;
  return nullptr;
}

std::vector<std::shared_ptr<HeroCloudData>> VardelCloudSetting::GetDataHeros() const {
  std::vector<std::shared_ptr<HeroCloudData>> heroes;
  for (const auto& hero : HeroesCloud)
    if (hero->heroID != HeroID::none) heroes.push_back(hero);
  return heroes;
}

std::shared_ptr<PerkCloudData> VardelCloudSetting::GetPerkCloudData(PerkID perkName) {
  VardelCloudSetting& setting = Instance();
  // The battle table is asked first, so a perk present in both tables yields its battle record.
  if (const auto* perk = setting.perkBattleCloudDatas.tryGet(perkName)) return *perk;
  if (const auto* perk = setting.perkLevelCloudDatas.tryGet(perkName)) return *perk;
  return nullptr;
}

// The first custom curve for exactly this level wins. Any other level gets a pick from the default
// list that does not depend on the level number.
std::shared_ptr<LevelProgress> VardelCloudSetting::GetLevelProgress(int level) {
  VardelCloudSetting& setting = Instance();
  for (const auto& curve : setting.LevelProgressCustom)
    if (curve->Level == level) return curve;
  return ExtensionMethods::SimplePickRandom(setting.levelProgressDefault);
}
