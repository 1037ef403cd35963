#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// HTML colours and their conversions.
struct WheelChairColors {
  static inline const std::string c_Violet;
  static inline const std::string c_DarkViolet = "#E700E3";
  static inline const std::string c_Purple;
  static inline const std::string c_DarkGreen = "#737373";
  static inline const std::string c_lightGreen;
  static inline const std::string c_Green;
  static inline const std::string c_DarkBlue = "#0092D9";
  static inline const std::string c_LightBlue;
  static inline const std::string c_Blue;
  static inline const std::string c_DarkOrange = "#FFAB00";
  static inline const std::string c_LightOrange;
  static inline const std::string c_Orange;

  // 0xRRGGBB, opaque.
  static eng::Color ToColor(uint32_t HexVal);
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; opaque white for
  // anything else.
  static eng::Color HexdecimalToColor(std::string_view hexHtml);
  // Reads an HTML colour; false (and `out` untouched) when the text is none.
  static bool TryParseHtmlString(std::string_view html, eng::Color& out);
};
