/*
 * Fills numbered items in a text in one pass from left to right. FormatText copies plain
 * characters and hands each single opening brace to readItem, which either returns the position
 * after the item or rejects it. Inserted arguments are not scanned again, so braces inside them
 * stay as they are.
 */
#include "foundation/TextFormat.h"

#include <charconv>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one item "{index[,alignment][:format]}" starting at the brace; the
// position after it, or npos when the text there is no well-formed item.
size_t readItem(std::string_view f, size_t at, size_t& index, long& alignment) {
  size_t i = at + 1;
  size_t start = i;
  while (i < f.size() && isDigit(f[i])) ++i;
  // Six digits at most always fit the number, so the result of from_chars needs no check; a longer
  // index makes the item malformed.
  if (i == start || i - start > 6) return std::string_view::npos;
  std::from_chars(f.data() + start, f.data() + i, index);
  alignment = 0;
  while (i < f.size() && f[i] == ' ') ++i;
  if (i < f.size() && f[i] == ',') {
    ++i;
    while (i < f.size() && f[i] == ' ') ++i;
    bool negative = i < f.size() && f[i] == '-';
    if (negative) ++i;
    size_t digits = i;
    while (i < f.size() && isDigit(f[i])) ++i;
    if (i == digits || i - digits > 4) return std::string_view::npos;
    std::from_chars(f.data() + digits, f.data() + i, alignment);
    if (negative) alignment = -alignment;
    while (i < f.size() && f[i] == ' ') ++i;
  }
  // The format part is skipped unread. An opening brace stops the skip and then fails the closing
  // check below.
  if (i < f.size() && f[i] == ':') {
    while (i < f.size() && f[i] != '}' && f[i] != '{') ++i;
  }
  if (i >= f.size() || f[i] != '}') return std::string_view::npos;
  return i + 1;
}
}  // namespace

std::string FormatText(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // Doubled braces are tested before items, so "{{0}}" gives "{0}" and not the argument.
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c == '{') {
      size_t index = 0;
      long alignment = 0;
      size_t next = readItem(format, i, index, alignment);
      if (next != std::string_view::npos && index < args.size()) {
        const std::string& text = args[index];
        auto width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        // The comparison keeps the unsigned subtraction from wrapping when the text is wider than
        // the field. Width counts bytes: "{0,6}" with "abc" puts three spaces in front.
        size_t pad = width > text.size() ? width - text.size() : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += text;
        if (alignment < 0) out.append(pad, ' ');
        i = next;
        continue;
      }
    }
    // A rejected item also lands here. Only its brace is copied and scanning goes on right behind
    // it, so in "{x {0}" the second item is still filled.
    out += c;
    ++i;
  }
  return out;
}
