#pragma once
#include <cstddef>
#include <string_view>

namespace eng {

// The deepest nesting a data file or save may have. Our deepest files (a map's
// walkable area, a saved dictionary of lists) stay below 10 levels; a file
// nested past this is refused before it is parsed, so that nothing that walks
// the parsed tree (copies, dumps, comparisons) can run out of stack.
inline constexpr std::size_t kMaxJsonDepth = 128;

// How deeply the arrays and objects of a JSON text nest (brackets inside
// strings do not count). Stops counting once past `limit`.
std::size_t jsonDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);

// True when the text nests deeper than kMaxJsonDepth.
inline bool jsonTooDeep(std::string_view text) { return jsonDepth(text) > kMaxJsonDepth; }

}  // namespace eng
