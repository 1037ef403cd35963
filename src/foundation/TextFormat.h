#pragma once
#include <fmt/format.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/ExtensionMethods.h"

// Fills "{0}", "{1}", ... of a text with its arguments. Texts that serve as
// formats come from the language tables and the spreadsheet, so a mistake in
// one must never stop the game: a brace that opens no well-formed item, or an
// item whose number has no argument, stays in the result as written. "{{" and
// "}}" give single braces; "{0,6}" pads to 6 (negative: to the left side) and
// the part after a colon is dropped, since the arguments are texts already.
std::string FormatText(std::string_view format, std::span<const std::string> args);
inline std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
  return FormatText(format, std::span<const std::string>(args));
}

// The text of one argument: numbers in their shortest form, enumerations by
// name.
template <class A>
std::string FormatArgument(const A& a) {
  if constexpr (std::is_convertible_v<const A&, std::string_view>) {
    return std::string(std::string_view(a));
  } else if constexpr (ReflectedEnum<A>) {
    return ExtensionMethods::ToStringCached(a);
  } else if constexpr (std::is_enum_v<A>) {
    return fmt::format("{}", static_cast<std::underlying_type_t<A>>(a));
  } else {
    return fmt::format("{}", a);
  }
}

template <class... A>
std::string FormatText(std::string_view format, const A&... args) {
  std::array<std::string, sizeof...(A)> texts{FormatArgument(args)...};
  return FormatText(format, std::span<const std::string>(texts.data(), texts.size()));
}
