/*
 * Brings one asset's character rows up to date from a spreadsheet tab and carries them between
 * JSON and memory. SyncFile drives the rest: it reads the file, builds a list with FromJson, lets
 * Sync fetch new rows through SheetImporter, and writes the text of ToJson back. The row's field
 * names stand in the SheetFields table, in FromJson and in ToJson, so a new field must be added to
 * all three or it is lost on one of the paths.
 */
#include "data/import/ExampleCloudList.h"

#include "data/import/CloudTableImport.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"

template <>
const SheetFields<CharacterConfig>& SheetFieldsOf<CharacterConfig>() {
  // Built once, at the first call. A name must equal its column's header cell letter for letter,
  // and the member's type picks the conversion: upgradeCost turns "10;20;30" into three whole
  // numbers.
  static const SheetFields<CharacterConfig> fields = [] {
    using C = CharacterConfig;
    SheetFields<C> f;
    f.add("characterName", &C::characterName)
        .add("characterAvatar", &C::characterAvatar)
        .add("hp", &C::hp)
        .add("damage", &C::damage)
        .add("unlockLevel", &C::unlockLevel)
        .add("unlockType", &C::unlockType)
        .add("unlockCost", &C::unlockCost)
        .add("upgradeCost", &C::upgradeCost);
    return f;
  }();
  return fields;
}

bool ExampleCloudList::Sync() {
  if (sheetId.empty() || gridId.empty()) {
    eng::log::error("{}: no sheet id or grid id to sync from", kAssetName);
    return false;
  }
  // The callback runs before FillData returns, so the captured this is still alive. A tab without
  // record lines counts as a success and empties the list.
  return SheetImporter::FillData<CharacterConfig>(
      sheetId, gridId, [this](std::vector<CharacterConfig> list) { characters = std::move(list); });
}

std::string ExampleCloudList::OpenSheet() const { return SheetImporter::EditUrl(sheetId, gridId); }

std::optional<ExampleCloudList> ExampleCloudList::FromJson(const Json& object, std::string source) {
  ContentReader r(object, source);
  if (!r.isObject()) {
    eng::log::error("{}: not an object", source);
    return std::nullopt;
  }
  ExampleCloudList list;
  list.name = std::string(kAssetName);
  r.field("sheetId", list.sheetId).field("gridId", list.gridId);
  const Json* rows = contentArray(r, "characters");
  for (size_t i = 0; rows && i < rows->size(); ++i) {
    // The index is the row's place in the JSON array, which runs ahead of its place in the list
    // once a row is left out.
    ContentReader c((*rows)[i], source + ".characters[" + std::to_string(i) + "]");
    if (!c.isObject()) {
      eng::log::error("{}: not an object; left out", c.source());
      continue;
    }
    CharacterConfig character;
    c.field("characterName", character.characterName)
        .field("characterAvatar", character.characterAvatar.name)
        .field("hp", character.hp)
        .field("damage", character.damage)
        .field("unlockLevel", character.unlockLevel)
        .field("unlockType", character.unlockType)
        .field("unlockCost", character.unlockCost)
        .field("upgradeCost", character.upgradeCost);
    list.characters.push_back(std::move(character));
  }
  return list;
}

Json ExampleCloudList::ToJson() const {
  Json rows = Json::array();
  for (const CharacterConfig& c : characters)
    rows.push_back(Json{{"characterName", c.characterName},
                        {"characterAvatar", c.characterAvatar.name},
                        {"hp", c.hp},
                        {"damage", c.damage},
                        {"unlockLevel", c.unlockLevel},
                        {"unlockType", ExtensionMethods::ToStringCached(c.unlockType)},
                        {"unlockCost", c.unlockCost},
                        {"upgradeCost", c.upgradeCost}});
  return Json{{"name", kAssetName}, {"sheetId", sheetId}, {"gridId", gridId}, {"characters", std::move(rows)}};
}

bool ExampleCloudList::SyncFile(const std::filesystem::path& file, std::string sheetId, std::string gridId,
                                std::string* error) {
  auto fail = [&](std::string why) {
    // Logged first, because the next line moves the text away.
    eng::log::error("{}: {}", kAssetName, why);
    if (error) *error = std::move(why);
    return false;
  };
  std::optional<std::string> text = CloudTableImport::ReadText(file);
  if (!text) return fail(file.string() + " cannot be read");
  std::optional<Json> json = JsonParse::parse(*text);
  std::optional<ExampleCloudList> list = json ? FromJson(*json, file.string()) : std::nullopt;
  if (!list) return fail(file.string() + " is not a JSON object");
  // Ids given here are for this sync only; the asset keeps its own.
  ExampleCloudList fetch = *list;
  if (!sheetId.empty()) fetch.sheetId = std::move(sheetId);
  if (!gridId.empty()) fetch.gridId = std::move(gridId);
  if (!fetch.Sync()) return fail("the sync failed; the asset is kept");
  // Only the rows come back from the copy; taking the whole copy would write the caller's ids into
  // the file.
  list->characters = std::move(fetch.characters);
  if (!CloudTableImport::WriteTextAtomically(file, list->ToJson().dump(1) + "\n", error)) return false;
  eng::log::info("{}: {} characters", kAssetName, list->characters.size());
  return true;
}
