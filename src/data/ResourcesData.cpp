/*
 * Builds the content registry from one JSON asset and answers lookups on it. The first lookup goes
 * through Instance, which loads the asset and has FromJson turn its arrays into lists of records;
 * later lookups reuse the registry kept in one static slot, which SetInstance can swap or empty.
 * Lists searched by a key drop entries that are not objects, while lists read by stage position
 * keep a blank in their place, so the way a list is filled must match the way its getter reads it.
 */
#include "data/ResourcesData.h"

#include "engine/core/Assets.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"

namespace {

// One slot shared by SetInstance and Instance, returned by reference so both can replace what it
// holds. Being a function-local static, it is ready even when first used during static
// initialization elsewhere.
std::shared_ptr<ResourcesData>& held() {
  static std::shared_ptr<ResourcesData> registry;
  return registry;
}

// The path of an entry for log lines: source "ResourcesData", key "petDatabases" and i 2 give
// "ResourcesData.petDatabases[2]".
std::string entrySource(const ContentReader& r, std::string_view key, size_t i) {
  return r.source() + "." + std::string(key) + "[" + std::to_string(i) + "]";
}

// Records of one list. An entry that is not an object (a null, a number) is
// logged; it is left out of a list searched by id or name, and stands as an
// empty record in a list read by stage position.
template <class T>
std::vector<std::shared_ptr<T>> readRecords(const ContentReader& r, std::string_view key, bool positional) {
  // With three entries of which the second is a number, a positional list gets three records, the
  // second left as constructed, and a searched list gets two. No null is ever pushed, which
  // first() relies on.
  std::vector<std::shared_ptr<T>> records;
  const Json* array = contentArray(r, key);
  if (!array) return records;
  for (size_t i = 0; i < array->size(); ++i) {
    ContentReader entry((*array)[i], entrySource(r, key, i));
    auto record = std::make_shared<T>();
    if (!entry.isObject()) {
      eng::log::error("{}: not an object; {}", entry.source(), positional ? "an empty entry keeps its place" : "left out");
      if (positional) records.push_back(std::move(record));
      continue;
    }
    // An entry that is an object is kept whatever its members hold; only its JSON kind decides
    // whether it is left out.
    record->Read(entry);
    records.push_back(std::move(record));
  }
  return records;
}

// The test is given *entry, so a list passed here must hold no null pointers. With duplicate keys
// the earlier entry hides the later one.
template <class T, class Test>
std::shared_ptr<T> first(const std::vector<std::shared_ptr<T>>& list, Test test) {
  for (const auto& entry : list)
    if (test(*entry)) return entry;
  return nullptr;
}

// Entry stage - 1; a stage outside the list is logged and finds nothing.
template <class T>
std::shared_ptr<T> atStage(const std::vector<std::shared_ptr<T>>& list, int stage, const char* what) {
  // Stage 1 is index 0. Testing before the subtraction keeps 0 and negative stages from turning
  // into huge unsigned indices, and an empty list refuses every stage.
  if (stage < 1 || stage > static_cast<int>(list.size())) {
    eng::log::error("ResourcesData: no {} for stage {} (the list has {})", what, stage, list.size());
    return nullptr;
  }
  return list[static_cast<size_t>(stage - 1)];
}

}  // namespace

std::shared_ptr<ResourcesData> ResourcesData::FromJson(const Json& object, std::string source) {
  auto registry = std::make_shared<ResourcesData>();
  ContentReader r(object, source);
  // The registry returned here is empty but not null, so Instance can dereference the result
  // either way.
  if (!r.isObject()) {
    eng::log::error("{}: the content registry is not an object; no content", source);
    return registry;
  }
  registry->name = std::string(kAssetName);
  registry->heroDatabases = readRecords<HeroCloudData>(r, "heroDatabases", false);
  registry->petDatabases = readRecords<PetDatabase>(r, "petDatabases", false);
  registry->enemyDatabases = readRecords<EnemyDatabase>(r, "enemyDatabases", false);
  // Towers come in several classes, so a factory picks the class from the entry. It returns
  // nullptr for an entry it cannot place, and the test keeps that null out of the list.
  if (const Json* towers = contentArray(r, "towerDatabases")) {
    for (size_t i = 0; i < towers->size(); ++i)
      if (auto tower = TowerDatabase::Read((*towers)[i], entrySource(r, "towerDatabases", i)))
        registry->towerDatabases.push_back(std::move(tower));
  }
  registry->mapDatabases = readRecords<MapDatabase>(r, "mapDatabases", false);
  registry->mapTournamentDatabases = readRecords<MapDatabase>(r, "mapTournamentDatabases", false);
  registry->rewardsVictories = readRecords<RewardsVictory>(r, "rewardsVictories", true);
  registry->rewardsDefeats = readRecords<RewardsDefeat>(r, "rewardsDefeats", true);
  // QuestData is abstract, so readRecords could not construct it; quests go through their own
  // factory as the towers do.
  if (const Json* quests = contentArray(r, "questdatas")) {
    for (size_t i = 0; i < quests->size(); ++i)
      if (auto quest = QuestData::Read((*quests)[i], entrySource(r, "questdatas", i)))
        registry->questdatas.push_back(std::move(quest));
  }
  registry->itemDatabases = readRecords<ItemDatabase>(r, "itemDatabases", false);
  registry->equipmentDatabases = readRecords<EquipmentDatabase>(r, "equipmentDatabases", false);
  registry->dataSpawnEnemiesNormal = readRecords<DataSpawnEnemy>(r, "dataSpawnEnemiesNormal", false);
  // Positional, unlike the normal wave data above: that list is searched by name, so a dropped
  // entry shifts nothing there.
  registry->dataSpawnEnemiesTournament = readRecords<DataSpawnEnemy>(r, "dataSpawnEnemiesTournament", true);
  return registry;
}

// This drops the slot's hold on the old registry, so references to its lists taken earlier stay
// valid only while some other shared_ptr keeps it alive.
void ResourcesData::SetInstance(std::shared_ptr<ResourcesData> registry) { held() = std::move(registry); }

ResourcesData& ResourcesData::Instance() {
  std::shared_ptr<ResourcesData>& registry = held();
  if (!registry) {
    if (std::optional<Json> asset = foundationAssets().loadJson(kAssetName)) {
      registry = FromJson(*asset);
    } else {
      eng::log::error("ResourcesData: the content registry \"{}\" could not be loaded; no content", kAssetName);
      // The empty registry is stored as well, so a failed load is not tried again at each lookup;
      // only SetInstance changes that.
      registry = std::make_shared<ResourcesData>();
    }
  }
  return *registry;
}

std::shared_ptr<HeroCloudData> ResourcesData::GetHeroDatabase(HeroID heroID) {
  const std::string& wanted = ExtensionMethods::ToStringCached(heroID);
  return first(Instance().heroDatabases, [&](const HeroCloudData& h) { return h.name == wanted; });
}
const std::vector<std::shared_ptr<HeroCloudData>>& ResourcesData::GetHeroDatabases() { return Instance().heroDatabases; }

std::shared_ptr<PetDatabase> ResourcesData::GetPetDatabase(PetID petID) {
  return first(Instance().petDatabases, [&](const PetDatabase& p) { return p.petID == petID; });
}
const std::vector<std::shared_ptr<PetDatabase>>& ResourcesData::GetPetDatabases() { return Instance().petDatabases; }

std::shared_ptr<EnemyDatabase> ResourcesData::GetEnemyDatabase(EnemyID enemyID) {
  return first(Instance().enemyDatabases, [&](const EnemyDatabase& e) { return e.enemyID == enemyID; });
}
const std::vector<std::shared_ptr<EnemyDatabase>>& ResourcesData::GetEnemyDatabases() {
  return Instance().enemyDatabases;
}

std::shared_ptr<TowerDatabase> ResourcesData::GetTowerDatabase(TowerID towerID) {
  return first(Instance().towerDatabases, [&](const TowerDatabase& t) { return t.towerID == towerID; });
}
const std::vector<std::shared_ptr<TowerDatabase>>& ResourcesData::GetTowerDatabases() {
  return Instance().towerDatabases;
}

const std::vector<std::shared_ptr<MapDatabase>>& ResourcesData::GetMapDatabases() { return Instance().mapDatabases; }
std::shared_ptr<MapDatabase> ResourcesData::GetMapDatabases(int stage) {
  return first(Instance().mapDatabases, [&](const MapDatabase& m) { return m.stage == stage; });
}
// Counts the records kept, so an entry left out while reading lowers the number of stages.
int ResourcesData::GetCountStage() { return static_cast<int>(Instance().mapDatabases.size()); }

const std::vector<std::shared_ptr<MapDatabase>>& ResourcesData::GetMapTournamentDatabases() {
  return Instance().mapTournamentDatabases;
}
std::shared_ptr<MapDatabase> ResourcesData::GetMapTournamentDatabase(int stage) {
  return first(Instance().mapTournamentDatabases, [&](const MapDatabase& m) { return m.stage == stage; });
}
int ResourcesData::GetCountStageTournament() { return static_cast<int>(Instance().mapTournamentDatabases.size()); }

std::shared_ptr<RewardsVictory> ResourcesData::GetRewardsVictory(int stage) {
  return atStage(Instance().rewardsVictories, stage, "victory rewards");
}
std::shared_ptr<RewardsDefeat> ResourcesData::GetRewardsDefeats(int stage) {
  return atStage(Instance().rewardsDefeats, stage, "defeat rewards");
}

const std::vector<std::shared_ptr<QuestData>>& ResourcesData::GetQuestDatas() { return Instance().questdatas; }

const std::vector<std::shared_ptr<ItemDatabase>>& ResourcesData::GetItemDatabases() { return Instance().itemDatabases; }
std::shared_ptr<ItemDatabase> ResourcesData::GetItemDatabase(ItemID itemID) {
  return first(Instance().itemDatabases, [&](const ItemDatabase& i) { return i.itemID == itemID; });
}

const std::vector<std::shared_ptr<EquipmentDatabase>>& ResourcesData::GetEquipmentDatabases() {
  return Instance().equipmentDatabases;
}
std::shared_ptr<EquipmentDatabase> ResourcesData::GetEquipmentDatabase(EquipmentID equipmentID) {
  return first(Instance().equipmentDatabases, [&](const EquipmentDatabase& e) { return e.equipmentID == equipmentID; });
}

std::shared_ptr<DataSpawnEnemy> ResourcesData::GetDataSpawnEnemyNormal(std::string_view stage) {
  return first(Instance().dataSpawnEnemiesNormal, [&](const DataSpawnEnemy& d) { return d.name == stage; });
}
std::shared_ptr<DataSpawnEnemy> ResourcesData::GetDataSpawnEnemyTournament(int stage) {
  return atStage(Instance().dataSpawnEnemiesTournament, stage, "tournament wave data");
}
