// JSON assets and saves: parsed with the depth limit, then read as the
// content registry, the cloud settings and the wave data readers and the
// save's list and dictionary codecs read them.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/DataAsset.h"
#include "data/EnemyDatabase.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "foundation/Dictionary.h"
#include "foundation/JsonParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzzText(data, size);
  std::optional<Json> j = JsonParse::parse(text);
  if (!j) return 0;
  ContentReader reader(*j, "fuzz");
  DataSpawnEnemy waves;
  waves.Read(reader);
  (void)ResourcesData::FromJson(*j, "fuzz");
  (void)VardelCloudSetting::FromJson(*j, "fuzz");
  if (auto floats = JsonParse::TryFromJsonValue<std::vector<float>>(*j)) {
    auto back = JsonParse::TryFromJson<std::vector<float>>(JsonParse::ToJson(*floats));
    if (!back) __builtin_trap();  // a saved float list must read back
  }
  (void)JsonParse::TryFromJsonValue<Dictionary<int, std::vector<int>>>(*j);
  (void)JsonParse::TryFromJsonValue<Dictionary<std::string, std::string>>(*j);
  (void)JsonParse::dump(*j);
  return 0;
}
