#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of enumeration members.
//
// Content is found by the names of its identifiers (a hero record by its
// HeroID name, an effect template by its EffectType name) and save keys are
// built from them, so every content enumeration is declared through
// VARDEL_ENUM, which gives the members their declared names at run time:
//
//   #define HERO_ID_MEMBERS(X) X(none, -1) X(Arden, 1) X(Arden_Tut, 3)
//   VARDEL_ENUM(HeroID, int32_t, HERO_ID_MEMBERS)
//   #undef HERO_ID_MEMBERS
//
// A member is X(name) or X(name, value); values may have gaps. An enumeration
// declared inside a class uses VARDEL_NESTED_ENUM with the same arguments.
// ToStringCached and ToEnum (ExtensionMethods.h) read the names.

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <class E, std::size_t N>
struct EnumTable {
  std::string_view typeName;
  std::array<EnumMember<E>, N> members;
};

template <class E, std::size_t N>
constexpr EnumTable<E, N> makeEnumTable(std::string_view typeName, const std::array<EnumMember<E>, N>& members) {
  return {typeName, members};
}

#define VARDEL_ENUM_DECLARE_MEMBER_(member, ...) member __VA_OPT__(= __VA_ARGS__),
#define VARDEL_ENUM_TABLE_ENTRY_(member, ...) ::EnumMember<VardelEnumSelf_>{VardelEnumSelf_::member, #member},

#define VARDEL_ENUM_TABLE_BODY_(Name, MEMBERS)                                              \
  {                                                                                         \
    using VardelEnumSelf_ = Name;                                                           \
    return ::makeEnumTable(#Name, std::to_array<::EnumMember<Name>>({MEMBERS(VARDEL_ENUM_TABLE_ENTRY_)})); \
  }

#define VARDEL_ENUM(Name, Underlying, MEMBERS)                   \
  enum class Name : Underlying { MEMBERS(VARDEL_ENUM_DECLARE_MEMBER_) }; \
  constexpr auto vardelEnumTable(Name) VARDEL_ENUM_TABLE_BODY_(Name, MEMBERS)

#define VARDEL_NESTED_ENUM(Name, Underlying, MEMBERS)            \
  enum class Name : Underlying { MEMBERS(VARDEL_ENUM_DECLARE_MEMBER_) }; \
  friend constexpr auto vardelEnumTable(Name) VARDEL_ENUM_TABLE_BODY_(Name, MEMBERS)

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { vardelEnumTable(E{}); };

// Raised by ToEnum when a text names no member and the enumeration has no NONE
// to fall back to.
class EnumParseError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

namespace enum_detail {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// A decimal integer with an optional sign, the whole text; nullopt when it is
// not one or does not fit 64 bits.
inline std::optional<long long> parseDecimal(std::string_view s, bool& isNumber) {
  isNumber = false;
  if (s.empty()) return std::nullopt;
  bool negative = false;
  std::string_view digits = s;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  isNumber = true;
  unsigned long long magnitude = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  constexpr unsigned long long maxPositive = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  if (negative) {
    if (magnitude > maxPositive + 1) return std::nullopt;
    return magnitude == maxPositive + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(magnitude);
  }
  if (magnitude > maxPositive) return std::nullopt;
  return static_cast<long long>(magnitude);
}

// The run-time name table of one enumeration: names as shared texts, sorted by
// value for the lookup of ToStringCached.
template <ReflectedEnum E>
class EnumNames {
 public:
  using U = std::underlying_type_t<E>;

  static const EnumNames& get() {
    static const EnumNames table;  // built once, thread-safe
    return table;
  }

  std::string_view typeName() const { return typeName_; }

  // The declared name of the member with this value; nullptr when none has it.
  const std::string* nameOf(U value) const {
    auto it = std::lower_bound(byValue_.begin(), byValue_.end(), value,
                               [](const Entry& e, U v) { return e.value < v; });
    return (it != byValue_.end() && it->value == value) ? &it->name : nullptr;
  }

  // The member named `name`: the exact spelling first, else the first member,
  // in declaration order, whose name differs only in letter case.
  std::optional<U> valueOf(std::string_view name) const {
    for (const Entry& e : declared_)
      if (e.name == name) return e.value;
    for (const Entry& e : declared_)
      if (equalsIgnoreCase(e.name, name)) return e.value;
    return std::nullopt;
  }

  // The text of a value that no member has: its decimal number, stored on
  // first request and shared from then on.
  const std::string& unnamed(U value) const {
    std::lock_guard lock(mutex_);
    auto it = unnamed_.find(value);
    if (it == unnamed_.end()) it = unnamed_.emplace(value, std::to_string(value)).first;
    return it->second;
  }

 private:
  struct Entry {
    U value;
    std::string name;
  };

  EnumNames() {
    constexpr auto table = vardelEnumTable(E{});
    typeName_ = table.typeName;
    for (const auto& m : table.members) declared_.push_back({static_cast<U>(m.value), std::string(m.name)});
    byValue_ = declared_;
    // Two members with one value never happen in the game's enumerations; the
    // first declared keeps the name.
    std::stable_sort(byValue_.begin(), byValue_.end(), [](const Entry& a, const Entry& b) { return a.value < b.value; });
  }

  std::string_view typeName_;
  std::vector<Entry> declared_;
  std::vector<Entry> byValue_;
  mutable std::mutex mutex_;
  mutable std::map<U, std::string> unnamed_;
};

// The platform's ignore-case parse: a name, a decimal number, or names joined
// by commas (their bitwise union).
template <ReflectedEnum E>
std::optional<E> tryParse(std::string_view text) {
  using U = std::underlying_type_t<E>;
  const EnumNames<E>& names = EnumNames<E>::get();
  std::string_view s = trim(text);
  if (s.empty()) return std::nullopt;
  bool isNumber = false;
  if (auto n = parseDecimal(s, isNumber)) {
    if (*n < static_cast<long long>(std::numeric_limits<U>::min())) return std::nullopt;
    if constexpr (std::is_unsigned_v<U> && sizeof(U) == sizeof(long long)) {
      // fits by construction
    } else {
      if (*n > static_cast<long long>(std::numeric_limits<U>::max())) return std::nullopt;
    }
    return static_cast<E>(static_cast<U>(*n));
  }
  if (isNumber) return std::nullopt;  // digits, but out of range
  using Bits = std::make_unsigned_t<U>;
  Bits bits = 0;
  while (true) {
    std::size_t comma = s.find(',');
    std::string_view part = trim(s.substr(0, comma));
    if (part.empty()) return std::nullopt;
    std::optional<U> v = names.valueOf(part);
    if (!v) return std::nullopt;
    bits = static_cast<Bits>(bits | static_cast<Bits>(*v));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return static_cast<E>(static_cast<U>(bits));
}

}  // namespace enum_detail
