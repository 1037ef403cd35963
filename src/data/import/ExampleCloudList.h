#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAsset.h"
#include "data/import/SheetImporter.h"
#include "foundation/EnumReflection.h"

// A sample data asset bound to one spreadsheet tab: the smallest whole use of
// the importer, kept as a model for new tables. Nothing in the game reads it;
// the sheet tool syncs it on request (sheet_import --example).

#define UNLOCK_TYPE_MEMBERS(X) \
  X(Free, 0)                   \
  X(Coin, 1)                   \
  X(Ads, 2)                    \
  X(Gem, 3)
VARDEL_ENUM(UnlockType, int32_t, UNLOCK_TYPE_MEMBERS)
#undef UNLOCK_TYPE_MEMBERS

// One sample row.
struct CharacterConfig {
  std::string characterName;
  SheetSprite characterAvatar;
  std::string hp;
  std::string damage;
  std::string unlockLevel;
  UnlockType unlockType = UnlockType::Free;
  std::string unlockCost;
  std::vector<int32_t> upgradeCost;

  bool operator==(const CharacterConfig&) const = default;
};

template <>
const SheetFields<CharacterConfig>& SheetFieldsOf<CharacterConfig>();

class ExampleCloudList : public DataAsset {
 public:
  static constexpr std::string_view kAssetName = "ExampleCloudList";

  std::string sheetId;  // settings of the asset: which sheet and tab it reads
  std::string gridId;
  std::vector<CharacterConfig> characters;

  // Fetches the tab and replaces `characters` with its rows. On any failure
  // (no ids, a failed fetch, a bad cell) it is logged, false is returned and
  // `characters` stay as they were.
  bool Sync();
  // The address of the tab's edit page; opening it is left to the author.
  std::string OpenSheet() const;

  // A bad member is logged and keeps its default; nullopt (logged) when the
  // asset is no JSON object.
  static std::optional<ExampleCloudList> FromJson(const Json& object, std::string source = std::string(kAssetName));
  Json ToJson() const;

  // The asset file: read, then synced and written back only when the sync
  // succeeded, so a failed sync leaves the file byte for byte.
  static bool SyncFile(const std::filesystem::path& file, std::string sheetId, std::string gridId, std::string* error);
};
