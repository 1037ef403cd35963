#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "data/LevelProgress.h"
#include "data/import/SheetImporter.h"

template <>
const SheetFields<RawLevelProgress>& SheetFieldsOf<RawLevelProgress>();

// The import commands: a tab's rows become one table of the cloud-settings
// asset ("CloudSettings.json"). The asset is rewritten only once the whole
// tab was fetched and every row converted; on any failure it is left as it
// was, byte for byte.
namespace CloudTableImport {

// The tables that can be imported: the wave-difficulty curves
// "LevelProgressCustom" and "levelProgressDefault" (rows of RawLevelProgress).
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
// the table's grid id (LevelProgressGridId).
bool ImportSheet(std::string_view table, std::string sheetId, std::string gridId,
                 const std::filesystem::path& cloudFile, std::string* error);

}  // namespace CloudTableImport
