/*
 * Turns packed integers and HTML colour texts into engine colours. Every successful conversion
 * ends in fromBytes, which scales the four channels to the range 0 to 1. TryParseHtmlString does
 * the reading of texts, and HexdecimalToColor wraps it with a white fallback.
 */
#include "foundation/WheelChairColors.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

// Expects channels from 0 to 255, which the callers ensure by masking or by their digit counts;
// 128 becomes about 0.502.
eng::Color fromBytes(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // The marker for a character that is no hex digit; the parser tests for it before combining
  // digits.
  return -1;
}

// The colour names the label's rich text knows.
constexpr std::array<std::pair<std::string_view, uint32_t>, 20> kNames{{
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"magenta", 0xFF00FFFF}, {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},    {"black", 0x000000FF},  {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},   {"maroon", 0x800000FF},  {"green", 0x008000FF},  {"olive", 0x808000FF},
}};

}  // namespace

eng::Color WheelChairColors::ToColor(uint32_t HexVal) {
  // Bits above the lowest 24 are ignored, so an alpha in the top byte has no effect. 0xFF8000
  // gives red 1, green about 0.502 and blue 0.
  return fromBytes((HexVal >> 16) & 0xFF, (HexVal >> 8) & 0xFF, HexVal & 0xFF, 255);
}

bool WheelChairColors::TryParseHtmlString(std::string_view html, eng::Color& out) {
  if (html.empty()) return false;
  if (html.front() != '#') {
    std::string lower(html);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can have.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, rgba] : kNames) {
      if (name == lower) {
        // The table packs alpha in the lowest byte, so red sits at bit 24, unlike in ToColor.
        out = fromBytes(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
        return true;
      }
    }
    return false;
  }
  std::string_view hex = html.substr(1);
  // All digits are checked before any is converted, so the helpers below never see -1 and a bad
  // text leaves `out` alone.
  for (char c : hex)
    if (hexDigit(c) < 0) return false;
  auto pair = [&](size_t i) { return static_cast<uint32_t>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])); };
  // Times 17 repeats the digit, as the short form means: 8 becomes 136, which is 0x88, and F
  // becomes 255.
  auto single = [&](size_t i) { return static_cast<uint32_t>(hexDigit(hex[i]) * 17); };
  switch (hex.size()) {
    case 3: out = fromBytes(single(0), single(1), single(2), 255); return true;
    case 4: out = fromBytes(single(0), single(1), single(2), single(3)); return true;
    case 6: out = fromBytes(pair(0), pair(2), pair(4), 255); return true;
    case 8: out = fromBytes(pair(0), pair(2), pair(4), pair(6)); return true;
    default: return false;
  }
}

eng::Color WheelChairColors::HexdecimalToColor(std::string_view hexHtml) {
  eng::Color c;
  if (TryParseHtmlString(hexHtml, c)) return c;
  return eng::Color::white();
}
