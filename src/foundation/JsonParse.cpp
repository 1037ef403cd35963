#include "foundation/JsonParse.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

std::string JsonParse::dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> JsonParse::parse(std::string_view text) {
  if (eng::jsonTooDeep(text)) {
    eng::log::error("JSON text nests deeper than {} levels; not read", eng::kMaxJsonDepth);
    return std::nullopt;
  }
  try {
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
