/*
 * Answers which asset names of a given kind exist, by looking in the assets folder. The returned
 * function keeps only the path and reads the disk again on each call, so it sees files added
 * since. An empty list means that the folder offered no names, while nullopt means that there is
 * no catalogue to check against.
 */
#include "data/import/AssetCatalogue.h"

#include <algorithm>
#include <system_error>

#include "data/import/CloudTableImport.h"
#include "engine/core/Log.h"
#include "foundation/JsonParse.h"

namespace AssetCatalogue {
namespace {

// File names without extension of one folder, sorted.
std::vector<std::string> stems(const std::filesystem::path& folder, std::string_view extension = {}) {
  std::vector<std::string> names;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    if (!extension.empty() && entry.path().extension() != extension) continue;
    names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::string>> sprites(const std::filesystem::path& folder) {
  std::optional<std::string> text = CloudTableImport::ReadText(folder / "index.json");
  std::optional<Json> index = text ? JsonParse::parse(*text) : std::nullopt;
  if (!index || !index->is_object()) {
    eng::log::error("Sheet import: {} cannot be read; no sprite catalogue", (folder / "index.json").string());
    return std::nullopt;
  }
  // The names are gathered from three places and neither sorted nor freed of duplicates, so an
  // alias that shares its name with an image is listed twice.
  std::vector<std::string> names;
  if (auto sheets = index->find("sheets"); sheets != index->end() && sheets->is_array())
    for (const Json& sheet : *sheets)
      if (auto list = sheet.find("sprites"); sheet.is_object() && list != sheet.end() && list->is_object())
        for (const auto& [name, rect] : list->items()) names.push_back(name);
  if (auto aliases = index->find("aliases"); aliases != index->end() && aliases->is_object())
    for (const auto& [name, target] : aliases->items()) names.push_back(name);
  for (std::string& image : stems(folder, ".png")) names.push_back(std::move(image));
  return names;
}

}  // namespace

SheetImportContext::Catalogue FromAssetsFolder(std::filesystem::path assets) {
  // The path is captured by value because the function outlives this call.
  return [assets](SheetAssetKind kind, std::string_view) -> std::optional<std::vector<std::string>> {
    switch (kind) {
      case SheetAssetKind::Sprite:
        return sprites(assets / "sprites");
      case SheetAssetKind::Texture:
        return stems(assets / "sprites", ".png");
      case SheetAssetKind::AudioClip:
        return stems(assets / "audio");
      case SheetAssetKind::Material:
      case SheetAssetKind::SceneObject:
        break;
    }
    return std::nullopt;
  };
}

}  // namespace AssetCatalogue
