#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/VardelCloudSetting.h"
#include "data/import/CloudRows.h"

// The import commands: a tab's rows become one table of the cloud-settings
// asset ("CloudSettings.json"). The asset is rewritten only once the whole
// tab was fetched and every row converted; on any failure it is left as it
// was, byte for byte.
//
// Rows are matched to the records already in the table (enemies and heroes
// by Name, perks by perk, tower levels by tower and level), and what the sheet
// does not carry (icons, templates, a hero's unlock rule, prices and skins) is
// kept from the old record; a row with no old record gets defaults there and
// a warning. The table then holds the tab's rows, in the tab's order.
//
// Every imported table is named in the asset's "ImportedTables" list, which
// the table script (tools/content/make_tables.py) reads to leave those tables
// alone.
namespace CloudTableImport {

inline constexpr std::string_view kImportedTables = "ImportedTables";

struct Table {
  std::string_view name;       // member of the asset
  std::string_view gridIdKey;  // the asset's setting that holds the tab id
};
// Enemies, heroes, towers, barracks soldiers, battle and level perks, the
// stage curves and the default curves.
const std::vector<Table>& Tables();
bool IsImportable(std::string_view table);

// Replaces `table` of the asset at `cloudFile` with the records of the CSV
// text. False with `error` on failure.
bool ImportText(std::string_view table, std::string_view csvText, const std::filesystem::path& cloudFile,
                std::string* error);
// The same from a local CSV file.
bool ImportFile(std::string_view table, const std::filesystem::path& csvFile, const std::filesystem::path& cloudFile,
                std::string* error);
// The same from the tab `gridId` of the sheet `sheetId` (SheetImporter's
// settings give the host); empty ids are taken from the asset's SheetId and
// the table's grid-id setting.
bool ImportSheet(std::string_view table, std::string sheetId, std::string gridId,
                 const std::filesystem::path& cloudFile, std::string* error);

// The ids of the tab a table is imported from: those given, else the
// asset's SheetId and the table's grid-id setting. False (with `error`) when
// either is missing.
bool TabIds(std::string_view table, const std::filesystem::path& cloudFile, std::string& sheetId, std::string& gridId,
            std::string* error);

// The tower-level tables ("TowersCloud", "SoldiersCloud") of a cloud-settings
// object. The game keeps them with the asset but reads its tower stats from
// the tower databases; bad entries are logged and left out.
std::vector<std::shared_ptr<TowerCloudData>> ReadTowerTable(const Json& cloud, std::string_view table);

// Whole-file helpers of the import commands.
std::optional<std::string> ReadText(const std::filesystem::path& path);
// Written beside the file and moved over it, so a failed write never leaves
// half a file.
bool WriteTextAtomically(const std::filesystem::path& path, const std::string& text, std::string* error);

}  // namespace CloudTableImport
