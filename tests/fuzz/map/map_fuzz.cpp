// The map data reader, and the lanes built from what it accepts.
#include "FuzzSupport.h"
#include "battle/Map.h"
#include "battle/MapCreatorData.h"
#include "foundation/JsonParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<Json> j = JsonParse::parse(fuzzText(data, size));
  if (!j) return 0;
  std::optional<MapCreatorData> d = MapCreatorData::FromJson(*j, "fuzz");
  if (!d) return 0;
  for (auto& [type, paths] : d->paths)
    for (const PathData& p : paths) {
      CreateWayModuls lanes(p.pos, d->pointDistance, d->radius, d->countLand);
      (void)lanes.GetPath();
    }
  return 0;
}
