#include "foundation/SavePrefs.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/EncodingData.h"
#include "foundation/FoundationServices.h"

namespace {
// The encoded form of a key, remembered for the last few keys read: a value
// read every frame (the music volume during a cross-fade) then costs no heap
// call. The reference holds until the next call.
const std::string& encodedKey(std::string_view key) {
  struct Entry {
    std::string key;
    std::string encoded;
    bool set = false;
  };
  thread_local std::array<Entry, 8> cache;
  thread_local size_t next = 0;
  for (Entry& e : cache)
    if (e.set && e.key == key) return e.encoded;
  Entry& e = cache[next];
  next = (next + 1) % cache.size();
  e.key.assign(key);
  e.encoded = EncodingData::Encode(key);
  e.set = true;
  return e.encoded;
}

// The stored number under the encoded key, or the legacy plain entry's (or the
// default's) value when there is no encoded text. A text that is not an
// encoded number (a damaged store) reads as the caller's default.
template <class T>
float storedNumber(std::string_view key, T legacy, T valueDefault) {
  eng::Prefs& prefs = foundationPrefs();
  const std::string& encoded = encodedKey(key);
  if (!prefs.hasKey(encoded)) return static_cast<float>(legacy);
  std::string text = prefs.getString(encoded, EncodingData::Encode(static_cast<float>(legacy)));
  std::optional<float> value = EncodingData::TryDecode(text);
  if (!value) {
    eng::log::warning("SavePrefs: the entry of \"{}\" holds no readable number; using {}", key, valueDefault);
    return static_cast<float>(valueDefault);
  }
  return *value;
}
}  // namespace

void SavePrefs::SetInt(std::string_view key, int value) {
  foundationPrefs().setString(EncodingData::Encode(key), EncodingData::Encode(static_cast<float>(value)));
}

void SavePrefs::SetFloat(std::string_view key, float value) {
  foundationPrefs().setString(EncodingData::Encode(key), EncodingData::Encode(value));
}

int SavePrefs::GetInt(std::string_view key, int valueDefault) {
  int legacy = foundationPrefs().getInt(key, valueDefault);
  float value = storedNumber(key, legacy, valueDefault);
  // Truncation toward zero; a value no integer can hold never converts:
  // NaN and infinities give the default, finite values beyond the range
  // saturate (SetInt of INT_MAX is stored as 2^31 and reads back INT_MAX).
  if (!std::isfinite(value)) {
    eng::log::warning("SavePrefs: the entry of \"{}\" holds {}, not an integer; using {}", key, value, valueDefault);
    return valueDefault;
  }
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
  float legacy = foundationPrefs().getFloat(key, valueDefault);
  return storedNumber(key, legacy, valueDefault);
}

void SavePrefs::SetString(std::string_view key, std::string_view value) { foundationPrefs().setString(key, value); }

void SavePrefs::SetString(std::string_view key, const char* value) {
  foundationPrefs().setString(key, value ? std::string_view(value) : std::string_view());
}

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
  return foundationPrefs().getString(key, valueDefault);
}

void SavePrefs::DeleteKey(std::string_view key) { foundationPrefs().deleteKey(key); }

void SavePrefs::DeleteAll() { foundationPrefs().deleteAll(); }
