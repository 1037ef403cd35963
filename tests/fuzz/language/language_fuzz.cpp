// The language table (tab-separated texts by language column).
#include <string>

#include "FuzzSupport.h"
#include "foundation/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  language::TextAsset table{"fuzz", std::string(fuzzText(data, size))};
  (void)language::LanguageAssets::GetTextFromFile(table);
  return 0;
}
