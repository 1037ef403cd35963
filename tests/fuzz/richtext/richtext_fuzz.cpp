// The rich-text markup of labels.
#include <vector>

#include "FuzzSupport.h"
#include "engine/ui/RichText.h"

// The same input goes to both parsers: first as label markup, then whole as a single colour.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<eng::RichRun> runs;
  eng::parseRichText(fuzzText(data, size), 32.0f, runs);
  eng::Color c;
  (void)eng::parseHtmlColor(fuzzText(data, size), c);
  return 0;
}
