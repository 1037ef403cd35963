// Imports a spreadsheet tab into a table of the cloud-settings asset.
//
//   sheet_import --table LevelProgressCustom --csv curves.csv [--cloud assets/CloudSettings.json]
//   sheet_import --table LevelProgressCustom --host https://HOST [--sheet ID] [--grid GID]
//   sheet_import --edit-url --host https://HOST [--sheet ID] [--grid GID]
//
// A fetch without --sheet/--grid takes the ids kept in the asset. The asset
// is rewritten only when the whole tab imported.
#include <cstdio>
#include <string>

#include "data/import/CloudTableImport.h"
#include "ToolArgs.h"

#ifndef VARDEL_SOURCE_DIR
#define VARDEL_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  std::string table, csv, sheet, grid, cloud = std::string(VARDEL_SOURCE_DIR) + "/assets/CloudSettings.json";
  bool editUrl = false;
  ToolArgs args(argc, argv,
                "usage: sheet_import --table NAME (--csv FILE | --host URL [--sheet ID] [--grid GID]) [--cloud FILE]\n"
                "       sheet_import --edit-url --host URL --sheet ID --grid GID\n");
  while (args.next()) {
    if (args.is("--table")) table = args.value();
    else if (args.is("--csv")) csv = args.value();
    else if (args.is("--sheet")) sheet = args.value();
    else if (args.is("--grid")) grid = args.value();
    else if (args.is("--host")) SheetImporter::settings().host = args.value();
    else if (args.is("--timeout")) SheetImporter::settings().timeoutSeconds = args.number();
    else if (args.is("--cloud")) cloud = args.value();
    else if (args.is("--edit-url")) editUrl = true;
    else args.usage();
  }
  if (editUrl) {
    // Opening the tab in a browser is left to the author: the address is printed.
    std::printf("%s\n", SheetImporter::EditUrl(sheet, grid).c_str());
    return 0;
  }
  std::string error;
  bool ok = !csv.empty() ? CloudTableImport::ImportFile(table, csv, cloud, &error)
                         : CloudTableImport::ImportSheet(table, sheet, grid, cloud, &error);
  if (!ok) {
    std::fprintf(stderr, "sheet_import: %s (the asset is unchanged)\n", error.c_str());
    return 1;
  }
  return 0;
}
