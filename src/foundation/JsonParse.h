#pragma once
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/Dictionary.h"
#include "foundation/EnumReflection.h"

// Lists, dictionaries, tuples and dates as the JSON texts the save keeps.
// The saved form is fixed: compact text; enumerations as their numbers; a
// dictionary as an object named by its keys in decimal (texts as they are),
// in the dictionary's order; a tuple as an object of "Item1".."Item7"; a date
// as its ISO 8601 round-trip text in quotes; a missing value as null.
//
// A record type joins by specialising JsonCodec<T> with
//   static Json write(const T&);  static bool read(const Json&, T& out);
// (types that nlohmann itself can convert work without one).
using Json = nlohmann::ordered_json;

template <class T, class = void>
struct JsonCodec {
  static Json write(const T& value) { return Json(value); }
  static bool read(const Json& j, T& out) {
    try {
      out = j.template get<T>();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
};

class JsonParse {
 public:
  // The JSON text of `obj`. Never throws: texts that are not UTF-8 have their
  // bad bytes replaced.
  template <class T>
  static std::string ToJson(const T& obj) {
    return dump(JsonCodec<std::decay_t<T>>::write(obj));
  }
  static std::string ToJson(const char* obj) { return obj ? dump(Json(obj)) : std::string("null"); }

  // The value `json` describes; nullopt for the JSON null and whenever reading
  // fails (an empty text, text that is not JSON or does not fit T). Never
  // throws.
  template <class T>
  static std::optional<T> TryFromJson(std::string_view json) {
    std::optional<Json> j = parse(json);
    if (!j) return std::nullopt;
    return TryFromJsonValue<T>(*j);
  }
  template <class T>
  static std::optional<T> TryFromJsonValue(const Json& j) {
    try {
      if (j.is_null() && !IsOptional<T>::value) return std::nullopt;
      T value{};
      if (!JsonCodec<T>::read(j, value)) return std::nullopt;
      return value;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  // TryFromJson, with the type's default for nullopt: an empty list or
  // dictionary, 0, the zero date. Callers that must tell "null" from "empty"
  // use TryFromJson.
  template <class T>
  static T FromJson(std::string_view json) {
    std::optional<T> value = TryFromJson<T>(json);
    return value ? std::move(*value) : T{};
  }

  static std::string dump(const Json& j);
  static std::optional<Json> parse(std::string_view text);

 private:
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};
};

namespace json_detail {

template <class I>
bool readInteger(const Json& j, I& out) {
  if (j.is_number_unsigned()) {
    auto v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_integer()) {
    auto v = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    } else {
      if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) || v > static_cast<int64_t>(std::numeric_limits<I>::max()))
        return false;
    }
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_float()) {
    // 3.0 reads as 3; 3.5, NaN or a value out of range do not.
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    if (d < static_cast<double>(std::numeric_limits<I>::min()) || d > static_cast<double>(std::numeric_limits<I>::max()))
      return false;
    out = static_cast<I>(d);
    return true;
  }
  return false;
}

// A dictionary key as its member name and back.
template <class K>
std::string keyText(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key) + 0);
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key + 0);
  } else {
    static_assert(std::is_convertible_v<const K&, std::string_view>, "dictionary keys are numbers, enumerations or texts");
    return std::string(key);
  }
}

template <class K>
bool readKey(const std::string& text, K& out) {
  if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
    bool isNumber = false;
    if (auto n = enum_detail::parseDecimal(text, isNumber)) {
      using U = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
      U value{};
      if (!readInteger(Json(*n), value)) return false;
      out = static_cast<K>(value);
      return true;
    }
    if constexpr (ReflectedEnum<K>) {
      if (auto e = enum_detail::tryParse<K>(text)) {
        out = *e;
        return true;
      }
    }
    return false;
  } else {
    out = K(text);
    return true;
  }
}

template <std::size_t... I, class Tuple>
Json writeItems(const Tuple& t, std::index_sequence<I...>) {
  Json j = Json::object();
  ((j["Item" + std::to_string(I + 1)] = JsonCodec<std::decay_t<std::tuple_element_t<I, Tuple>>>::write(std::get<I>(t))), ...);
  return j;
}

// Members missing from the object keep their default, as the platform's reader
// does; a member of the wrong type fails the read.
template <std::size_t... I, class Tuple>
bool readItems(const Json& j, Tuple& t, std::index_sequence<I...>) {
  if (!j.is_object()) return false;
  bool ok = true;
  auto one = [&](auto index, auto& slot) {
    auto it = j.find("Item" + std::to_string(decltype(index)::value + 1));
    if (it == j.end()) return;
    using E = std::decay_t<decltype(slot)>;
    if (!JsonCodec<E>::read(*it, slot)) ok = false;
  };
  (one(std::integral_constant<std::size_t, I>{}, std::get<I>(t)), ...);
  return ok;
}

}  // namespace json_detail

template <>
struct JsonCodec<bool> {
  static Json write(bool v) { return Json(v); }
  static bool read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
};

template <class I>
struct JsonCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static Json write(I v) { return Json(v); }
  static bool read(const Json& j, I& out) { return json_detail::readInteger(j, out); }
};

// A float is written in its shortest round-trip digits (0.1f as 0.1, not as
// the double it widens to). Only finite numbers are saved or read: a NaN is
// kept as 0 and an infinity, or a saved number past the type's range, as the
// largest finite value of its sign (a null in a saved list would make the
// whole list unreadable).
template <class F>
struct JsonCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static F finite(double d) {
    if (std::isnan(d)) return F(0);
    constexpr double top = static_cast<double>(std::numeric_limits<F>::max());
    return static_cast<F>(d > top ? top : d < -top ? -top : d);
  }
  static Json write(F v) {
    v = finite(static_cast<double>(v));
    if constexpr (std::is_same_v<F, float>) {
      char buffer[32];
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
      double widened = v;
      if (ec == std::errc()) std::from_chars(buffer, end, widened);
      return Json(widened);
    } else {
      return Json(static_cast<double>(v));
    }
  }
  static bool read(const Json& j, F& out) {
    if (!j.is_number()) return false;
    out = finite(j.get<double>());
    return true;
  }
};

template <class E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static Json write(E v) { return Json(static_cast<U>(v)); }
  static bool read(const Json& j, E& out) {
    U value{};
    if (json_detail::readInteger(j, value)) {
      out = static_cast<E>(value);
      return true;
    }
    if constexpr (ReflectedEnum<E>) {
      if (j.is_string()) {
        if (auto e = enum_detail::tryParse<E>(j.get_ref<const std::string&>())) {
          out = *e;
          return true;
        }
      }
    }
    return false;
  }
};

template <>
struct JsonCodec<std::string> {
  static Json write(const std::string& v) { return Json(v); }
  static bool read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
};

template <>
struct JsonCodec<std::nullptr_t> {
  static Json write(std::nullptr_t) { return Json(nullptr); }
  static bool read(const Json& j, std::nullptr_t&) { return j.is_null(); }
};

template <>
struct JsonCodec<DateTime> {
  static Json write(const DateTime& v) { return Json(v.toRoundTripString()); }
  static bool read(const Json& j, DateTime& out) {
    if (!j.is_string()) return false;
    const std::string& text = j.get_ref<const std::string&>();
    std::optional<DateTime> d = DateTime::parseRoundTrip(text);
    if (!d) d = DateTime::parseGeneral(text);
    if (!d) return false;
    out = *d;
    return true;
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json write(const std::optional<T>& v) { return v ? JsonCodec<T>::write(*v) : Json(nullptr); }
  static bool read(const Json& j, std::optional<T>& out) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!JsonCodec<T>::read(j, value)) return false;
    out = std::move(value);
    return true;
  }
};

template <class T, class A>
struct JsonCodec<std::vector<T, A>> {
  static Json write(const std::vector<T, A>& v) {
    Json j = Json::array();
    for (const auto& e : v) j.push_back(JsonCodec<T>::write(e));
    return j;
  }
  static bool read(const Json& j, std::vector<T, A>& out) {
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (const Json& e : j) {
      T value{};
      if (!JsonCodec<T>::read(e, value)) return false;
      out.push_back(std::move(value));
    }
    return true;
  }
};

template <class K, class V, class H, class Q>
struct JsonCodec<Dictionary<K, V, H, Q>> {
  static Json write(const Dictionary<K, V, H, Q>& d) {
    Json j = Json::object();
    for (const auto& [key, value] : d) j[json_detail::keyText(key)] = JsonCodec<V>::write(value);
    return j;
  }
  static bool read(const Json& j, Dictionary<K, V, H, Q>& out) {
    if (!j.is_object()) return false;
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      K key{};
      V value{};
      if (!json_detail::readKey(it.key(), key) || !JsonCodec<V>::read(it.value(), value)) return false;
      if (!out.tryAdd(key, std::move(value))) return false;  // "1" and "01" name one key
    }
    return true;
  }
};

template <class... T>
struct JsonCodec<std::tuple<T...>> {
  static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 7, "tuples of 1 to 7 items");
  static Json write(const std::tuple<T...>& t) { return json_detail::writeItems(t, std::index_sequence_for<T...>{}); }
  static bool read(const Json& j, std::tuple<T...>& out) {
    return json_detail::readItems(j, out, std::index_sequence_for<T...>{});
  }
};

template <class A, class B>
struct JsonCodec<std::pair<A, B>> {
  static Json write(const std::pair<A, B>& p) {
    return json_detail::writeItems(std::tuple<const A&, const B&>(p.first, p.second), std::index_sequence<0, 1>{});
  }
  static bool read(const Json& j, std::pair<A, B>& out) {
    std::tuple<A&, B&> refs(out.first, out.second);
    return json_detail::readItems(j, refs, std::index_sequence<0, 1>{});
  }
};
