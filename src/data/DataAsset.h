#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/JsonParse.h"

// Base of every authored content record: its own asset name, by which the
// registry finds heroes and wave data.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  std::string name;
};

// Reads the members of one authored JSON object into a record. A member that
// is absent keeps the record's default; a member of the wrong type is logged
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
    if (std::optional<T> value = JsonParse::TryFromJsonValue<T>(*it)) {
      out = std::move(*value);
    } else {
      eng::log::error("{}: member \"{}\" has an unreadable value {}; using its default", source_, key,
                      JsonParse::dump(*it));
    }
    return *this;
  }

  // The member, or nullptr when absent.
  const Json* member(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

 private:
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
