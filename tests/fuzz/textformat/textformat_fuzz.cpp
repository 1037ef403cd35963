// The text formatter: the input's first line is the format, the other lines
// its arguments.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzzText(data, size);
  size_t end = text.find('\n');
  std::string_view format = text.substr(0, end);
  std::vector<std::string> args;
  while (end != std::string_view::npos) {
    size_t next = text.find('\n', end + 1);
    args.emplace_back(text.substr(end + 1, next == std::string_view::npos ? next : next - end - 1));
    end = next;
  }
  (void)FormatText(format, args);
  return 0;
}
