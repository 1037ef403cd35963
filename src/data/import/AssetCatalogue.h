#pragma once
#include <filesystem>

#include "data/import/SheetImporter.h"

// The asset names an import may refer to, from a game assets folder:
// sprites (every sprite of the sheets in "sprites/index.json", its aliases
// and the whole images "sprites/<name>.png"), textures (those images) and
// audio clips (the files of "audio/", by name without extension). Materials
// and object templates have no catalogue here: a cell of those kinds stops
// the import.
namespace AssetCatalogue {

SheetImportContext::Catalogue FromAssetsFolder(std::filesystem::path assets);

}  // namespace AssetCatalogue
