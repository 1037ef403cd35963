/*
 * Measures nesting in one pass over the text without recursion, so the check itself cannot run out
 * of stack.
 */
#include "engine/core/JsonDepth.h"

namespace eng {

std::size_t jsonDepth(std::string_view text, std::size_t limit) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          // With limit 128 this returns 129, enough for jsonTooDeep().
          if (deepest > limit) return deepest;
        }
        break;
      case ']':
      case '}':
        // An unmatched closing bracket must not wrap the unsigned depth.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

}  // namespace eng
