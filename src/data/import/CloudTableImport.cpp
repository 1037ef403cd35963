/*
 * Turns a spreadsheet tab, given as CSV text, into one table of the game's cloud JSON file.
 * ImportSheet and ImportFile only fetch the text; both end in ImportText, which picks the
 * converter from kinds(), builds the new records, lets the game's own reader try them and then
 * replaces the file. A converter lists only what the sheet has, so an old record without a row
 * disappears, while members the sheet does not carry are copied from the old record. Errors in a
 * row are thrown as SheetImportError and become a false result with a message, before anything is
 * written.
 */
#include "data/import/CloudTableImport.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/JsonParse.h"

namespace CloudTableImport {
namespace {

// ---------------------------------------------------------------- JSON values

// The shortest decimal that reads back as the same float.
Json number(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  // Going through text keeps the file readable: 0.1f becomes the double 0.1, whereas a direct cast
  // would be written as 0.10000000149011612.
  return Json(std::stod(std::string(buf, end)));
}

Json numbers(const std::vector<float>& values) {
  Json list = Json::array();
  for (float v : values) list.push_back(number(v));
  return list;
}

template <class E>
std::string nameOf(E value) {
  return ExtensionMethods::ToStringCached(value);
}

// k is the zero-based index of the record, so the first record is reported as row 3 and k = 4 as
// row 7.
std::string rowLabel(size_t k) { return "row " + std::to_string(k + 3); }

// A member named exactly (letter case included), never the NONE stand-in:
// a record keyed by none would be found by no lookup.
template <class E>
E identifier(const std::string& text, size_t k, std::string_view what) {
  // An empty cell is caught first, to get a message that says what is missing instead of a failed
  // enum conversion.
  if (text.empty()) throw SheetImportError(rowLabel(k) + ": no " + std::string(what));
  E value;
  try {
    value = sheet_convert::toEnum<E>(text);
  } catch (const SheetImportError& e) {
    // The conversion error does not know its row, so it is thrown again with the row label in
    // front.
    throw SheetImportError(rowLabel(k) + ": " + e.what());
  }
  if (text == "none" || text == "NONE")
    throw SheetImportError(rowLabel(k) + ": \"" + text + "\" names no " + std::string(what));
  return value;
}

void requireUnique(std::set<std::string>& seen, const std::string& key, size_t k, std::string_view what) {
  // insert reports false when the key is already in the set, so the second row is the one named in
  // the error.
  if (!seen.insert(key).second)
    throw SheetImportError(rowLabel(k) + ": a second row of " + std::string(what) + " \"" + key + "\"");
}

// A value cell ("Name:value" lines) typed as the game reads it, written with
// canonical parameter names in the cell's order.
Json perkDatas(const Dictionary<std::string, std::string>& cell, size_t k, std::string_view column) {
  // ApplyData decides the type of each value. Its result is used for the types and values only;
  // the loop below walks the cell again to keep the cell's order.
  PerkDatas datas;
  std::string error;
  if (!datas.ApplyData(cell, &error)) throw SheetImportError(rowLabel(k) + ", " + std::string(column) + ": " + error);
  Json out = Json::object();
  for (const auto& [text, value] : cell) {
    (void)value;
    // Converting the text to the enum and back gives the canonical name that becomes the JSON key.
    ParameterPerk p = ExtensionMethods::ToEnum<ParameterPerk>(text);
    const std::string& key = nameOf(p);
    // A parameter is looked for among the bools, then the ints, then the floats. What is in none
    // of them must be a string, so at() is used last.
    if (const bool* b = datas.BoolDatas.tryGet(p)) out[key] = *b;
    else if (const int* i = datas.IntDatas.tryGet(p)) out[key] = *i;
    else if (const float* f = datas.FloatDatas.tryGet(p)) out[key] = number(*f);
    else out[key] = datas.StringDatas.at(p);
  }
  return out;
}

// The stats every unit row carries, as the game's unit record holds them.
// Icon and Source are not in the sheet: empty here, kept from the old record.
Json unitRecord(const RawUnitCloudData& raw, size_t k) {
  // An empty MoveType cell means Walk; a filled cell that names no member is an error.
  MovingType moving = MovingType::Walk;
  if (!raw.MoveType.empty()) {
    try {
      moving = sheet_convert::toEnum<MovingType>(raw.MoveType);
    } catch (const SheetImportError& e) {
      throw SheetImportError(rowLabel(k) + ", MoveType: " + e.what());
    }
  }
  UnitCloudData unit;
  unit.SetTypesTargetAtk(raw.TypesTarget);
  Json targets = Json::array();
  for (MovingType t : unit.TypesTargetAtk) {
    // Only values listed in the enum's member table have a name to write, so others are dropped.
    // If the cell has three classes and two are kept, the warning below reports 1 of 3.
    bool member = false;
    for (const auto& m : vardelEnumTable(MovingType{}).members) member = member || m.value == t;
    if (member) targets.push_back(nameOf(t));
  }
  if (targets.size() != raw.TypesTarget.size())
    eng::log::warning("Sheet import: {} \"{}\": {} of its {} target classes name no movement class and are left out",
                      rowLabel(k), raw.Name, raw.TypesTarget.size() - targets.size(), raw.TypesTarget.size());
  // The name is written twice: "Name" is the member by which the enemies and heroes converters
  // find the old record.
  return Json{{"name", raw.Name},
              {"Name", raw.Name},
              {"VisualName", raw.VisualName},
              {"Icon", ""},
              {"Describe", raw.Describe},
              {"Source", ""},
              {"maxHp", number(static_cast<float>(raw.maxHp))},
              {"armor", number(raw.Armor)},
              {"MDef", number(raw.MDef)},
              {"speedMove", number(raw.speedMove)},
              {"CanAttack", raw.CanAttack},
              {"NormalAttacks", numbers(raw.NormalAttacks)},
              {"range", number(raw.range)},
              {"rangeExtent", number(raw.rangeExtent)},
              {"timeAttack", number(raw.timeAttack)},
              {"movingType", nameOf(moving)},
              {"TypesTargetAtk", std::move(targets)},
              {"UnChaos", raw.UnChaos},
              {"UnStun", raw.UnStun},
              {"UnSlow", raw.UnSlow},
              {"UnFreeze", raw.UnFreeze}};
}

// The old record of a table list whose `key` member equals `value`.
const Json* findRecord(const Json* list, std::string_view key, const Json& value) {
  // A missing or malformed list counts as having no old record, so a first import into an empty
  // table works. With duplicates the first match wins.
  if (!list || !list->is_array()) return nullptr;
  for (const Json& record : *list)
    if (record.is_object() && record.contains(key) && record.at(key) == value) return &record;
  return nullptr;
}

// The sheet's values over the old record: the `carried` members of the old
// record stay; without an old record they keep the defaults of `fresh`.
Json merged(const Json* old, Json fresh, const std::set<std::string>& carried, const std::string& what) {
  if (!old || !old->is_object()) {
    eng::log::warning("Sheet import: {} is new to the table; set what the sheet does not carry in the asset", what);
    return fresh;
  }
  // Starting from the old record keeps members that the importer does not know at all. A carried
  // member takes the fresh default only if the old record lacks it: an old Icon stays although
  // fresh has "", but maxHp is replaced.
  Json out = *old;
  for (auto& [key, value] : fresh.items())
    if (!carried.count(key) || !out.contains(key)) out[key] = std::move(value);
  return out;
}

// ---------------------------------------------------------------- tables

// The tab's rows. A column of the row type that the tab lacks is pointed
// out: every record of the table gets that field's default.
template <class Row>
std::vector<Row> rowsOf(std::string_view csv) {
  SheetTable table = SheetImporter::TableFromText(csv);
  std::vector<Row> rows = SheetImporter::RecordsFromTable<Row>(table);
  // Without this check an empty tab would replace the table with an empty list. It also comes
  // before table[0] is read.
  if (rows.empty()) throw SheetImportError("the tab has no rows; the table is kept");
  std::set<std::string> header;
  for (const auto& cell : table[0]) {
    if (!cell) continue;
    std::string name = *cell;
    // A carriage return left in a header cell would make a column that is present look missing.
    std::erase(name, '\r');
    header.insert(std::move(name));
  }
  std::string missing;
  // A missing column is only a warning, since the field's default may be what is wanted.
  for (const std::string& name : SheetFieldsOf<Row>().names()) {
    if (header.count(name)) continue;
    if (!missing.empty()) missing += ", ";
    missing += name;
  }
  if (!missing.empty()) eng::log::warning("Sheet import: the tab has no column {}; those fields take their defaults", missing);
  return rows;
}

// The old table is not needed, because every member of a curve record is derived from the sheet.
// The record name comes from the level, so level 3 gives "LevelProgress3".
Json curves(std::string_view csv, const Json*) {
  Json list = Json::array();
  for (const RawLevelProgress& raw : rowsOf<RawLevelProgress>(csv)) {
    LevelProgress curve;
    curve.UpdateData(raw);
    list.push_back(Json{{"name", "LevelProgress" + std::to_string(curve.Level)},
                        {"Level", curve.Level},
                        {"Note", numbers(curve.Note)},
                        {"Val", numbers(curve.Val)}});
  }
  return list;
}

// Each row is checked first, then built in full, then merged over the old record of the same Name.
// The result follows the order of the sheet.
Json enemies(std::string_view csv, const Json* old) {
  std::vector<RawEnemyCloudData> rows = rowsOf<RawEnemyCloudData>(csv);
  Json list = Json::array();
  std::set<std::string> seen;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RawEnemyCloudData& raw = rows[k];
    // Called only for its checks; the record stores the text itself, which is by then known to
    // name a member.
    identifier<EnemyID>(raw.Name, k, "enemy");
    requireUnique(seen, raw.Name, k, "the enemy");
    Json fresh = unitRecord(raw, k);
    fresh["EnemyID"] = raw.Name;
    fresh["Boss"] = raw.Boss;
    fresh["price"] = raw.price;
    fresh["Soul"] = raw.Soul;
    fresh["timeSpawn"] = number(raw.timeSpawn);
    fresh["BonusPower"] = number(raw.BonusPower);
    fresh["TotalPower"] = number(raw.TotalPower);
    list.push_back(merged(findRecord(old, "Name", raw.Name), std::move(fresh), {"Icon", "Source"}, "enemy " + raw.Name));
  }
  return list;
}

Json heroes(std::string_view csv, const Json* old) {
  std::vector<RawHeroCloudData> rows = rowsOf<RawHeroCloudData>(csv);
  Json list = Json::array();
  std::set<std::string> seen;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RawHeroCloudData& raw = rows[k];
    identifier<HeroID>(raw.Name, k, "hero");
    requireUnique(seen, raw.Name, k, "the hero");
    Json passives = Json::array();
    // Each passive must name a real perk; one bad entry stops the whole import.
    for (const std::string& perk : raw.PassiveLvs) passives.push_back(nameOf(identifier<PerkID>(perk, k, "perk")));
    Json fresh = unitRecord(raw, k);
    // timeMainSkill has no place in the hero record: the game does not use it.
    fresh.update(Json{{"heroID", raw.Name},
                      {"timeReborn", number(raw.timeReborn)},
                      {"timeLoadMainSkill", number(raw.timeLoadMainSkill)},
                      {"stackSkill", raw.stackSkill},
                      {"damageSkill", number(raw.damageSkill)},
                      {"IconSkill", ""},
                      {"AmountSkin", raw.AmountSkin},
                      {"UpgradeBase", perkDatas(raw.UpgradeBase, k, "UpgradeBase")},
                      {"Playable", raw.Playable},
                      {"PassiveLvs", std::move(passives)},
                      {"unlockAwake", false},
                      {"stageOpen", 0},
                      {"levelMax", 1},
                      {"levelToUnlockIntrinsic", Json::array()},
                      {"iconIntrinsics", Json::array()},
                      {"largeImages", Json::array()},
                      {"priceUnlock", 0},
                      {"priceUnlockSkins", Json::array()},
                      {"sources", Json::array()},
                      {"sourcesBot", Json::array()}});
    // These are the members whose values above are mere defaults for a new hero. A default added
    // there must be listed here too, or each import would overwrite the value set in the asset.
    static const std::set<std::string> kCarried = {"Icon",       "Source",          "IconSkill",      "unlockAwake",
                                                   "stageOpen",  "levelMax",        "levelToUnlockIntrinsic",
                                                   "iconIntrinsics", "largeImages", "priceUnlock",
                                                   "priceUnlockSkins", "sources",   "sourcesBot"};
    list.push_back(merged(findRecord(old, "Name", raw.Name), std::move(fresh), kCarried, "hero " + raw.Name));
  }
  return list;
}

// Levels that carry stats: tiers 1 to 3, then levels 1 to 3 of one branch.
bool isStatLevel(const std::vector<int>& l) {
  // {2,0,0} and {4,0,3} are accepted. {4,0,0} is refused because no branch level is chosen, and
  // {4,1,1} because it takes both branches.
  if (l.size() != 3) return false;
  if (l[0] >= 1 && l[0] <= 3) return l[1] == 0 && l[2] == 0;
  if (l[0] != 4) return false;
  return (l[1] >= 1 && l[1] <= 3 && l[2] == 0) || (l[1] == 0 && l[2] >= 1 && l[2] <= 3);
}

// Towers and barracks soldiers: one entry per tower, one level record per row.
Json towerLevels(std::string_view csv, const Json* old) {
  std::vector<RawTowerLevel> rows = rowsOf<RawTowerLevel>(csv);
  Json list = Json::array();
  std::set<std::string> seen;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RawTowerLevel& raw = rows[k];
    identifier<TowerID>(raw.Name, k, "tower");
    if (!isStatLevel(raw.Level))
      throw SheetImportError(rowLabel(k) + ": Level must be tier;0;0 (tier 1 to 3), 4;a;0 or 4;0;b (1 to 3)");
    Json level = Json::array({raw.Level[0], raw.Level[1], raw.Level[2]});
    // A tower has several rows, so the key joins name and level, as in the tower's name followed
    // by "[2,0,0]". The same tower may come back with another level.
    requireUnique(seen, raw.Name + " " + level.dump(), k, "the tower level");

    // The entry is searched anew for each row, because push_back on the list can move its elements
    // and leave an older pointer dangling. Rows of one tower therefore need not be adjacent.
    Json* entry = nullptr;
    for (Json& e : list)
      if (e["TowerID"] == raw.Name) entry = &e;
    const Json* oldEntry = findRecord(old, "TowerID", Json(raw.Name));
    if (!entry) {
      // The old entry is copied for its other members, but its Levels are emptied, so a level
      // without a row in the sheet is dropped.
      Json e = oldEntry && oldEntry->is_object() ? *oldEntry : Json{{"name", raw.Name}, {"TowerID", raw.Name}};
      e["Levels"] = Json::array();
      list.push_back(std::move(e));
      entry = &list.back();
    }
    Json fresh = Json{{"Level", level}};
    fresh.update(unitRecord(raw, k));
    fresh["ValueBase"] = perkDatas(raw.ValueBase, k, "ValueBase");
    fresh["price"] = raw.price;
    fresh["TowerID"] = raw.Name;
    // The old level is looked up inside the old entry by comparing whole level tuples, and
    // supplies Icon and Source.
    const Json* oldLevel = oldEntry ? findRecord(oldEntry->contains("Levels") ? &oldEntry->at("Levels") : nullptr,
                                                 "Level", level)
                                    : nullptr;
    (*entry)["Levels"].push_back(
        merged(oldLevel, std::move(fresh), {"Icon", "Source"}, "tower level " + raw.Name + " " + level.dump()));
  }
  return list;
}

Json perks(std::string_view csv, const Json* old) {
  std::vector<PerkCloud> rows = rowsOf<PerkCloud>(csv);
  Json list = Json::array();
  std::set<std::string> seen;
  for (size_t k = 0; k < rows.size(); ++k) {
    const PerkCloud& raw = rows[k];
    identifier<PerkID>(raw.perkName, k, "perk");
    requireUnique(seen, raw.perkName, k, "the perk");
    PerkCloudData perk;
    std::string error;
    // UpdateData makes the checked record from which most members are written; the three value
    // columns are converted from the raw cells instead.
    if (!perk.UpdateData(raw, &error)) throw SheetImportError(rowLabel(k) + ": " + error);
    Json fresh{{"name", raw.perkName},
               {"perkId", raw.perkName},
               {"typePerk", nameOf(perk.typePerk)},
               {"Source", ""},
               {"CanUse", perk.CanUse},
               {"Onwer", perk.Onwer},
               {"IconPerk", ""},
               {"VisualName", perk.VisualName},
               {"Describe", perk.Describe},
               {"isPeakCanEarn", perk.isPeakCanEarn},
               {"LevelMax", perk.LevelMax},
               {"Weight", perk.Weight},
               {"ValueBase", perkDatas(raw.ValueBase, k, "ValueBase")},
               {"ValueLevel", perkDatas(raw.ValueLevel, k, "ValueLevel")},
               {"ValueUpgrade", perkDatas(raw.ValueUpgrade, k, "ValueUpgrade")}};
    list.push_back(merged(findRecord(old, "perkId", Json(raw.perkName)), std::move(fresh), {"Source", "IconPerk"},
                          "perk " + raw.perkName));
  }
  return list;
}

// Joins a table's public description to its converter; old is the present table, or null if the
// file has none.
struct TableKind {
  Table table;
  Json (*convert)(std::string_view csv, const Json* old);
};

// Towers and soldiers share a converter, as do the two perk tables and the two curve tables. To
// make another table importable, add it here; Tables, IsImportable and the error text follow from
// this list.
const std::vector<TableKind>& kinds() {
  static const std::vector<TableKind> k = {
      {{"EnemiesCloud", "EnemyGridId"}, enemies},
      {{"HeroesCloud", "HeroGridId"}, heroes},
      {{"TowersCloud", "TowerGridId"}, towerLevels},
      {{"SoldiersCloud", "SoldierGridId"}, towerLevels},
      {{"perkBattleCloudDatas", "PerkBattleGridId"}, perks},
      {{"perkLevelCloudDatas", "PerkLevelGridId"}, perks},
      {{"LevelProgressCustom", "LevelProgressGridId"}, curves},
      {{"levelProgressDefault", "LevelProgressGridId"}, curves},
  };
  return k;
}

// The name must match exactly. The pointer refers to the static list and so stays valid.
const TableKind* kindOf(std::string_view table) {
  for (const TableKind& k : kinds())
    if (k.table.name == table) return &k;
  return nullptr;
}

// The first error the game's reader logs for the new table (empty when it
// reads cleanly): a value it would refuse is an import error, never a record
// that silently loses a field at load.
std::string refusedByReader(const std::string& table, const Json& records) {
  std::string first;
  // The readers report bad values through the log, so a temporary subscriber picks up the first
  // error. It holds a reference to the local string and must be removed before this function
  // returns.
  int token = eng::log::subscribe([&](eng::LogLevel level, const std::string& message) {
    if (level == eng::LogLevel::Error && first.empty()) first = message;
  });
  // The new table is read by itself, so errors in other tables of the file cannot block this
  // import.
  Json alone{{table, records}};
  if (table == "TowersCloud" || table == "SoldiersCloud") ReadTowerTable(alone, table);
  else VardelCloudSetting::FromJson(alone);
  eng::log::unsubscribe(token);
  return first;
}

// Logs and stores the same message; the constant false lets callers end with "return fail(...)".
// The caller may pass null for error.
bool fail(std::string* error, std::string why) {
  eng::log::error("Sheet import: {}", why);
  if (error) *error = std::move(why);
  return false;
}

std::string notImportable(std::string_view table) {
  // Appended, not "\"" + ...: g++ 12 warns (-Wrestrict) about that insert.
  std::string message = "\"";
  message += table;
  message += "\" is not a table that can be imported (";
  for (const TableKind& k : kinds()) {
    message += k.table.name;
    // The last table closes the parenthesis; the others are followed by a comma.
    message += k.table.name == kinds().back().table.name ? ")" : ", ";
  }
  return message;
}

}  // namespace

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = [] {
    std::vector<Table> t;
    for (const TableKind& k : kinds()) t.push_back(k.table);
    return t;
  }();
  return tables;
}

bool IsImportable(std::string_view table) { return kindOf(table) != nullptr; }

// Binary mode keeps line endings as they are. An empty file gives an empty string; nullopt means
// that it could not be opened.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text goes to a temporary file beside the target, which then takes the target's name, so a
// failed write leaves the old file as it was. For "cloud.json" the temporary file is
// "cloud.json.import".
bool WriteTextAtomically(const std::filesystem::path& path, const std::string& text, std::string* error) {
  std::filesystem::path temp = path;
  temp += ".import";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Output is buffered, so a full disk may show only at the flush; the stream is tested after
    // it. The enclosing block closes the file before the rename.
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return fail(error, temp.string() + " cannot be written");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return fail(error, path.string() + ": " + ec.message());
  }
  return true;
}

// All changes are made to the parsed copy in memory. The file is written at the very end, after
// the conversion and the reader's trial have succeeded, and other tables in it are written back
// with it.
bool ImportText(std::string_view table, std::string_view csvText, const std::filesystem::path& cloudFile,
                std::string* error) {
  const TableKind* kind = kindOf(table);
  if (!kind) return fail(error, notImportable(table));
  std::optional<std::string> old = ReadText(cloudFile);
  if (!old) return fail(error, cloudFile.string() + " cannot be read");
  std::optional<Json> cloud = JsonParse::parse(*old);
  if (!cloud || !cloud->is_object()) return fail(error, cloudFile.string() + " is not a JSON object");
  const std::string key(table);
  Json records;
  try {
    records = kind->convert(csvText, cloud->contains(key) ? &cloud->at(key) : nullptr);
  } catch (const SheetImportError& e) {
    return fail(error, e.what());
  }
  if (std::string refused = refusedByReader(key, records); !refused.empty())
    return fail(error, "the game's reader refuses the imported table: " + refused);
  // Counted now because the records are moved into the document on the next line.
  size_t count = records.size();
  (*cloud)[key] = std::move(records);

  // operator[] creates a null member if there is none yet, which quietly becomes a list; the
  // warning is for a value of another type.
  Json& imported = (*cloud)[std::string(kImportedTables)];
  if (!imported.is_array()) {
    if (!imported.is_null()) eng::log::warning("Sheet import: \"{}\" was not a list; it now names only the imported tables", kImportedTables);
    imported = Json::array();
  }
  // Importing the same table again must not list its name twice.
  if (std::find(imported.begin(), imported.end(), Json(key)) == imported.end()) imported.push_back(key);

  if (!WriteTextAtomically(cloudFile, cloud->dump(1) + "\n", error)) return false;
  eng::log::info("Sheet import: {} now holds {} records", table, count);
  return true;
}

bool ImportFile(std::string_view table, const std::filesystem::path& csvFile, const std::filesystem::path& cloudFile,
                std::string* error) {
  std::optional<std::string> text = ReadText(csvFile);
  if (!text) return fail(error, csvFile.string() + " cannot be read");
  return ImportText(table, *text, cloudFile, error);
}

// The ids are taken by value so that TabIds can fill in the empty ones without touching the
// caller's strings.
bool ImportSheet(std::string_view table, std::string sheetId, std::string gridId,
                 const std::filesystem::path& cloudFile, std::string* error) {
  if (!TabIds(table, cloudFile, sheetId, gridId, error)) return false;
  std::string csv;
  try {
    csv = SheetImporter::LoadWebClient(sheetId, gridId);
  } catch (const SheetImportError& e) {
    return fail(error, e.what());
  }
  return ImportText(table, csv, cloudFile, error);
}

// sheetId and gridId are both input and output: an id passed in is kept, and only an empty one is
// looked up.
bool TabIds(std::string_view table, const std::filesystem::path& cloudFile, std::string& sheetId, std::string& gridId,
            std::string* error) {
  const TableKind* kind = kindOf(table);
  if (!kind) return fail(error, notImportable(table));
  // With both ids given, the file is not read at all.
  if (sheetId.empty() || gridId.empty()) {
    std::optional<std::string> text = ReadText(cloudFile);
    std::optional<Json> cloud = text ? JsonParse::parse(*text) : std::nullopt;
    if (!cloud || !cloud->is_object()) return fail(error, cloudFile.string() + " is not a JSON object");
    // A setting that is absent or not a string counts as empty, which the last check reports.
    auto setting = [&](std::string_view name) {
      auto it = cloud->find(name);
      return it != cloud->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (sheetId.empty()) sheetId = setting("SheetId");
    if (gridId.empty()) gridId = setting(kind->table.gridIdKey);
  }
  if (sheetId.empty() || gridId.empty())
    return fail(error, "no sheet id or grid id to fetch (set SheetId and " + std::string(kind->table.gridIdKey) +
                           " in the asset, or pass them)");
  return true;
}

// Bad entries are logged as errors and skipped while reading goes on. During an import,
// refusedByReader turns the first such error into a refusal, so what is tolerated at load is not
// accepted from a sheet.
std::vector<std::shared_ptr<TowerCloudData>> ReadTowerTable(const Json& cloud, std::string_view table) {
  std::vector<std::shared_ptr<TowerCloudData>> towers;
  ContentReader root(cloud, std::string(VardelCloudSetting::kAssetName));
  const Json* list = contentArray(root, table);
  if (!list) return towers;
  for (size_t i = 0; i < list->size(); ++i) {
    std::string source = root.source() + "." + std::string(table) + "[" + std::to_string(i) + "]";
    ContentReader r((*list)[i], source);
    if (!r.isObject()) {
      eng::log::error("{}: not an object; left out", source);
      continue;
    }
    auto tower = std::make_shared<TowerCloudData>();
    r.field("name", tower->name).field("TowerID", tower->TowerID);
    const Json* levels = contentArray(r, "Levels");
    // A tower without a Levels list is still returned, with no levels.
    for (size_t j = 0; levels && j < levels->size(); ++j) {
      ContentReader lr((*levels)[j], source + ".Levels[" + std::to_string(j) + "]");
      std::vector<int> tuple;
      lr.field("Level", tuple);
      // The size is checked before the three elements are used as the key below.
      if (!lr.isObject() || tuple.size() != 3) {
        eng::log::error("{}: a level without a level tuple; left out", lr.source());
        continue;
      }
      auto level = std::make_shared<TowerLevelData>();
      level->Read(lr);
      lr.field("price", level->price).field("TowerID", level->TowerID);
      level->ValueBase = ReadPerkDatas(lr, "ValueBase");
      // tryAdd keeps the first record of a level and rejects a later one with the same tuple.
      if (!tower->Levels.tryAdd(TowerLevel(tuple[0], tuple[1], tuple[2]), level))
        eng::log::error("{}: a second record of level {}; left out", lr.source(), TowerLevel(tuple[0], tuple[1], tuple[2]).ToKey());
    }
    towers.push_back(std::move(tower));
  }
  return towers;
}

}  // namespace CloudTableImport
