// Imports spreadsheet tabs into the cloud-settings asset, or syncs the sample
// list asset.
//
//   sheet_import --table EnemiesCloud --csv enemies.csv [--cloud assets/CloudSettings.json]
//   sheet_import --table EnemiesCloud --host https://HOST [--sheet ID] [--grid GID]
//   sheet_import --example --host https://HOST [--asset assets/ExampleCloudList.json] [--sheet ID] [--grid GID]
//   sheet_import --edit-url --host https://HOST (--table NAME | --example | --sheet ID --grid GID)
//   sheet_import --tables
//
// A fetch without --sheet/--grid takes the ids kept in the asset (SheetId and
// the table's grid-id setting; sheetId and gridId of the sample list). An
// asset is rewritten only when the whole tab imported. Cells naming sprites,
// textures or sounds are looked up in the assets folder (--assets).
#include <cstdio>
#include <optional>
#include <string>

#include "data/import/AssetCatalogue.h"
#include "data/import/CloudTableImport.h"
#include "data/import/ExampleCloudList.h"
#include "ToolArgs.h"

#ifndef VARDEL_SOURCE_DIR
#define VARDEL_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  const std::string root = VARDEL_SOURCE_DIR;
  std::string table, csv, sheet, grid, cloud = root + "/assets/CloudSettings.json",
                                       example = root + "/assets/ExampleCloudList.json", assets = root + "/assets";
  bool editUrl = false, syncExample = false, listTables = false;
  ToolArgs args(argc, argv,
                "usage: sheet_import --table NAME (--csv FILE | --host URL [--sheet ID] [--grid GID]) [--cloud FILE]\n"
                "       sheet_import --example --host URL [--asset FILE] [--sheet ID] [--grid GID]\n"
                "       sheet_import --edit-url --host URL (--table NAME | --example | --sheet ID --grid GID)\n"
                "       sheet_import --tables\n"
                "       (also --assets DIR: where named sprites and sounds are looked up; --timeout SECONDS)\n");
  while (args.next()) {
    if (args.is("--table")) table = args.value();
    else if (args.is("--csv")) csv = args.value();
    else if (args.is("--sheet")) sheet = args.value();
    else if (args.is("--grid")) grid = args.value();
    else if (args.is("--host")) SheetImporter::settings().host = args.value();
    else if (args.is("--timeout")) SheetImporter::settings().timeoutSeconds = args.number();
    else if (args.is("--cloud")) cloud = args.value();
    else if (args.is("--asset")) example = args.value();
    else if (args.is("--assets")) assets = args.value();
    else if (args.is("--example")) syncExample = true;
    else if (args.is("--edit-url")) editUrl = true;
    else if (args.is("--tables")) listTables = true;
    else args.usage();
  }
  if (listTables) {
    for (const CloudTableImport::Table& t : CloudTableImport::Tables())
      std::printf("%.*s (tab id in %.*s)\n", static_cast<int>(t.name.size()), t.name.data(),
                  static_cast<int>(t.gridIdKey.size()), t.gridIdKey.data());
    return 0;
  }
  std::string error;
  if (editUrl) {
    // Opening the tab in a browser is left to the author: the address is
    // printed. The ids not given are the asset's.
    std::string url;
    if (syncExample) {
      std::optional<Json> json;
      if (auto text = CloudTableImport::ReadText(example)) json = JsonParse::parse(*text);
      std::optional<ExampleCloudList> list = json ? ExampleCloudList::FromJson(*json, example) : std::nullopt;
      if (!list) return 1;
      if (!sheet.empty()) list->sheetId = sheet;
      if (!grid.empty()) list->gridId = grid;
      url = list->OpenSheet();
    } else if (!table.empty()) {
      if (!CloudTableImport::TabIds(table, cloud, sheet, grid, &error)) return 1;
      url = SheetImporter::EditUrl(sheet, grid);
    } else {
      url = SheetImporter::EditUrl(sheet, grid);
    }
    std::printf("%s\n", url.c_str());
    return 0;
  }
  SheetImporter::settings().catalogue = AssetCatalogue::FromAssetsFolder(assets);
  bool ok = false;
  if (syncExample) ok = ExampleCloudList::SyncFile(example, sheet, grid, &error);
  else if (table.empty()) args.usage();
  else if (!csv.empty()) ok = CloudTableImport::ImportFile(table, csv, cloud, &error);
  else ok = CloudTableImport::ImportSheet(table, sheet, grid, cloud, &error);
  if (!ok) {
    std::fprintf(stderr, "sheet_import: %s (the asset is unchanged)\n", error.c_str());
    return 1;
  }
  // The shipped waves are budgeted from the enemies' powers.
  if (table == "EnemiesCloud") std::printf("sheet_import: enemies changed; run wave_generator to remake the waves\n");
  return 0;
}
