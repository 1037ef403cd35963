// The map data reader, and the lanes built from what it accepts; the theme
// records, template collections and upgrade trees on the same bytes.
#include "FuzzSupport.h"
#include "battle/CollectionManager.h"
#include "battle/Map.h"
#include "battle/MapCreatorData.h"
#include "battle/MapVisual.h"
#include "foundation/JsonParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<Json> j = JsonParse::parse(fuzzText(data, size));
  if (!j) return 0;
  (void)MapVisualDatas::FromJson(*j, "fuzz");
  (void)TemplatesCollections::FromJson(*j, "fuzz");
  (void)LevelEnemiesCollections::FromJson(*j, "fuzz");
  if (auto tree = BuildTowerConfig::FromJson(*j, "fuzz")) {
    bool maxNormal = false;
    std::vector<std::string> next;
    for (const auto& [key, level] : tree->NormalDatas) (void)tree->CanUpgrade(key, level.cost, maxNormal, next);
  }
  std::optional<MapCreatorData> d = MapCreatorData::FromJson(*j, "fuzz");
  if (!d) return 0;
  for (auto& [type, paths] : d->paths)
    for (const PathData& p : paths) {
      CreateWayModuls lanes(p.pos, d->pointDistance, d->radius, d->countLand);
      (void)lanes.GetPath();
    }
  return 0;
}
