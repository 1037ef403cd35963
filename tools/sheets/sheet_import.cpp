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

#ifndef VARDEL_SOURCE_DIR
#define VARDEL_SOURCE_DIR "."
#endif

int main(int argc, char** argv) {
  std::string table, csv, sheet, grid, cloud = std::string(VARDEL_SOURCE_DIR) + "/assets/CloudSettings.json";
  bool editUrl = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--table") table = value();
    else if (a == "--csv") csv = value();
    else if (a == "--sheet") sheet = value();
    else if (a == "--grid") grid = value();
    else if (a == "--host") SheetImporter::settings().host = value();
    else if (a == "--timeout") SheetImporter::settings().timeoutSeconds = std::stod(value());
    else if (a == "--cloud") cloud = value();
    else if (a == "--edit-url") editUrl = true;
    else {
      std::fprintf(stderr,
                   "usage: sheet_import --table NAME (--csv FILE | --host URL [--sheet ID] [--grid GID]) [--cloud FILE]\n"
                   "       sheet_import --edit-url --host URL --sheet ID --grid GID\n");
      return 2;
    }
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
