#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/EnumReflection.h"
#include "foundation/JsonParse.h"

// Base of every authored content record: its own asset name, by which the
// registry finds heroes and wave data.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  std::string name;
};

// The sane range of a number read from content, both ends included. Values
// outside it, or not finite, are refused where they are read.
struct Bounds {
  double lo, hi;

  bool contains(double v) const { return std::isfinite(v) && v >= lo && v <= hi; }
  // "0..3600", or "at most 3600" when any number below is allowed.
  std::string text() const {
    if (lo <= -std::numeric_limits<float>::max()) return fmt::format("at most {}", hi);
    return fmt::format("{}..{}", lo, hi);
  }
};

// The ranges content numbers are held to, by what the game does with them.
namespace bounds {
inline constexpr double kAnyBelow = -std::numeric_limits<float>::max();
inline constexpr Bounds kHitPoints{0, 1e8};
inline constexpr Bounds kDamage{0, 1e7};
inline constexpr Bounds kDefence{0, 1000};  // armour and magic defence, in percent-like points
inline constexpr Bounds kSpeed{0, 100};     // map units a second
inline constexpr Bounds kRange{0, 1000};    // map units
inline constexpr Bounds kSeconds{0, 3600};  // timers, cooldowns, revive times (0: none)
inline constexpr Bounds kInstantOrSeconds{kAnyBelow, 3600};  // 0 or less is an instant effect
inline constexpr Bounds kPrice{0, 1e7};     // gold, gems, crystals, badges
inline constexpr Bounds kCount{0, 1e6};     // soldiers, souls, gifts, quest targets
inline constexpr Bounds kStage{0, 1000};    // 0: from the start
inline constexpr Bounds kLevel{0, 1000};
inline constexpr Bounds kFactor{0, 1000};   // multipliers, ratios and percentages
inline constexpr Bounds kOrder{0, 1000};    // menu order
inline constexpr Bounds kWeight{0, 1e6};    // weighted draws
}  // namespace bounds

// Reads the members of one authored JSON object into a record. A member that
// is absent keeps the record's default; a member of the wrong type, an
// enumeration value no member has, or a number outside its bounds is logged
// (naming the asset and the member) and keeps the default too, so one bad
// value never costs the rest of the record.
class ContentReader {
 public:
  ContentReader(const Json& object, std::string source) : object_(object), source_(std::move(source)) {}

  bool isObject() const { return object_.is_object(); }
  const std::string& source() const { return source_; }

  template <class T>
  ContentReader& field(std::string_view key, T& out) {
    if (!object_.is_object()) return *this;
    auto it = object_.find(key);
    if (it == object_.end()) return *this;
    std::optional<T> value = JsonParse::TryFromJsonValue<T>(*it);
    if (!value) {
      eng::log::error("{}: member \"{}\" has an unreadable value {}; using its default", source_, key,
                      JsonParse::dump(*it));
    } else if (!named(*value)) {
      eng::log::error("{}: member \"{}\" is {}, which names nothing; using its default", source_, key,
                      JsonParse::dump(*it));
    } else {
      out = std::move(*value);
    }
    return *this;
  }

  // A number, or a list of numbers, held to `range`: checked as written,
  // before any cast, so a value past the type's range never reaches it.
  template <class T>
  ContentReader& field(std::string_view key, T& out, Bounds range) {
    const Json* v = member(key);
    if (!v) return *this;
    if (const Json* bad = outside(*v, range)) {
      eng::log::error("{}: member \"{}\" is {}, not {}; using its default", source_, key, JsonParse::dump(*bad),
                      range.text());
      return *this;
    }
    return field(key, out);
  }

  // The member, or nullptr when absent.
  const Json* member(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

 private:
  // The first number of `v` (itself, or an entry of a list) outside `range`.
  static const Json* outside(const Json& v, Bounds range) {
    if (v.is_number()) return range.contains(v.get<double>()) ? nullptr : &v;
    if (v.is_array())
      for (const Json& e : v)
        if (e.is_number() && !range.contains(e.get<double>())) return &e;
    return nullptr;
  }

  // Whether an enumeration value is one of its members (a list: every entry).
  template <class T>
  static bool named(const T& value) {
    if constexpr (ReflectedEnum<T>) {
      using U = std::underlying_type_t<T>;
      return enum_detail::EnumNames<T>::get().nameOf(static_cast<U>(value)) != nullptr;
    } else if constexpr (requires { typename T::value_type; value.begin(); } && !std::is_same_v<T, std::string>) {
      for (const auto& e : value)
        if (!named(e)) return false;
      return true;
    } else {
      return true;
    }
  }

  const Json& object_;
  std::string source_;
};

// The JSON array under `key` of a record (nullptr when absent); a member that
// is not an array is logged and read as absent.
inline const Json* contentArray(const ContentReader& reader, std::string_view key) {
  const Json* array = reader.member(key);
  if (!array) return nullptr;
  if (!array->is_array()) {
    eng::log::error("{}: member \"{}\" is not a list; read as empty", reader.source(), key);
    return nullptr;
  }
  return array;
}
